#pragma once
// Los argumentos del programa sin orden: abrir la ventana, quizá con una
// imagen; la ayuda y la versión, que no necesitan pantalla.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace zentipo::cli {

struct ArgumentosVentana {
    QString Imagen;
    // Con valor, el programa termina ya con este código (ayuda, versión o error).
    std::optional<int> Salida;
};

ArgumentosVentana LeerArgumentosVentana(const QStringList& argumentos);

// "zentipo editor [ARCHIVO]": el archivo y sus bytes, ya leídos para decir
// un error antes de pedir la pantalla; el editor los abre como documento.
struct ArgumentosEditor {
    QString Ruta;
    QByteArray Datos;
    std::optional<int> Salida;
};

// Recibe los argumentos que siguen a "editor".
ArgumentosEditor LeerArgumentosEditor(const QStringList& argumentos);

// Si la ventana puede abrirse: hay una pantalla o una plataforma sin ella.
bool HayPantalla(const QStringList& argumentos);
// La línea que explica qué hacer cuando no la hay.
QString MensajeSinPantalla();

QString TextoAyuda();

// "--idioma es|en" (o "--language"), delante de la orden o detrás, en
// cualquier sitio antes de "--": se quita de los argumentos y fija la lengua
// de la interfaz y de los mensajes; sin él, la del sistema. Se llama antes de escribir nada. Con
// valor, el programa termina ya con ese código (un valor que no vale).
std::optional<int> ElegirIdioma(int& argc, char** argv);
QString TextoVersion();

} // namespace zentipo::cli
