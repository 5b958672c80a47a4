#pragma once
// La lengua de la interfaz. Los textos del programa se escriben en español, y
// en español se quedan salvo que el usuario tenga el escritorio en inglés (o
// lo pida con «--idioma en»): entonces cada texto se busca en la traducción
// inglesa (traducciones/zentipo_en.qm, hecha con lrelease desde
// translations/zentipo_en.ts). Lo que el programa escribe en archivos no pasa
// nunca por aquí.
//
// La lengua es una sola para todo el proceso, como la lista de traductores de
// Qt: se elige al arrancar, antes de escribir nada, y no cambia.

#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;

namespace zentipo {

enum class Idioma { Espanol, Ingles };

// "es" o "en"; cualquier otra cosa, ninguna.
std::optional<Idioma> IdiomaPorNombre(const QString& nombre);

// La primera lengua de la lista (la de QLocale::system().uiLanguages(), que
// sigue a LANGUAGE y a LC_ALL, LC_MESSAGES o LANG, como hace Qt) para la que
// hay textos: el español, que es el original, o el inglés. Sin ninguna de
// las dos, español.
Idioma IdiomaDeLista(const QStringList& idiomas);
Idioma IdiomaDelSistema();

// La carpeta de la traducción: traducciones/ en la carpeta de datos del
// programa. Vale antes de crear la aplicación.
QString CarpetaTraduccionesPredeterminada();

// Fija la lengua del proceso. Con el inglés carga zentipo_en.qm de la carpeta;
// si no está, el programa sigue en español y devuelve false.
bool PonerIdioma(Idioma idioma, const QString& carpeta = CarpetaTraduccionesPredeterminada());
Idioma IdiomaActual();

// El texto en la lengua del proceso. Primero el texto entero; si no está, el
// primer patrón que case ("Fuente: %1" → "Font: %1"), con cada trozo variable
// traducido a su vez si es un texto del programa. En español, o sin
// traducción, el mismo texto. Los CR LF del texto se conservan.
QString Traducir(const QString& espanol);
QString Traducir(const char* espanolUtf8);
// Si la traducción tiene ese texto, entero o por un patrón.
bool TieneTraduccion(const QString& espanol);
// Si el texto ha salido de una traducción en este proceso (así se reconoce
// un texto ya traducido por otro camino, como el botón de una acción).
bool EsTextoTraducido(const QString& texto);

// Lo que la aplicación necesita para la lengua elegida: el español de Qt en
// sus propios diálogos ("Sí", "Cancelar") o la traducción inglesa instalada
// también para tr(); la configuración regional por defecto, la de esa lengua.
void InstalarTraducciones(QCoreApplication& app);

} // namespace zentipo
