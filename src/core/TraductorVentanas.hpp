#pragma once
// Las ventanas se escriben con sus textos en español; en inglés, un filtro de
// eventos de toda la aplicación traduce lo que se ve cuando un control se
// prepara, se muestra, se pinta o cambia de título o de ayuda: títulos,
// etiquetas, botones, casillas, marcos, elementos de las listas desplegables,
// pestañas, cabeceras de las listas, ayudas emergentes, textos de relleno,
// entradas de menús y barras. Cada campo guarda su español en una propiedad
// del control, así que traducir dos veces no cambia nada y el programa puede
// seguir leyendo el texto original (TextoOriginal). Un texto que cambia con
// la ventana a la vista se traduce al pintarse.
//
// Los elementos de las listas y árboles son datos (nombres de fuentes, de
// fotogramas, estadísticas) y no se tocan; tampoco el texto que escribe el
// usuario ni los controles de ControlesDeDatos.

#include <QString>

#include <vector>

class QApplication;
class QLabel;
class QObject;
class QWidget;

namespace zentipo {

// Pone el filtro en la aplicación si la lengua del proceso es el inglés.
void TraducirVentanas(QApplication& app);

// El texto que el programa puso en la etiqueta, aunque se vea traducido.
QString TextoOriginal(const QLabel* etiqueta);

// Si el texto de un control es un dato que no se traduce.
bool EsControlDeDatos(const QObject* control);

// Un texto que se ve en una ventana.
struct TextoVisible {
    QString Control;  // el camino de nombres desde la ventana: "frmMain/SBMain/Modo"
    QString Campo;    // "text", "toolTip", "title", "item 2", "cabecera 1"…
    QString Texto;    // lo que se ve
    QString Original; // el texto que puso el programa
};

// Los textos a la vista en una ventana y en sus menús y barras, sin los datos.
std::vector<TextoVisible> TextosVisibles(const QWidget* ventana);
// Si un texto visible está en la lengua del proceso: ha salido de la
// traducción, la traducción lo tiene (también los que son iguales en las dos
// lenguas, como "AsciiArt") o no es texto de ninguna lengua (números,
// direcciones, signos).
bool EstaTraducido(const TextoVisible& t);

} // namespace zentipo
