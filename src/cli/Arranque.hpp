#pragma once
// Los argumentos del programa sin orden: abrir la ventana, quizá con una
// imagen; la ayuda y la versión, que no necesitan pantalla.

#include <QString>
#include <QStringList>

#include <optional>

namespace zentipo::cli {

struct ArgumentosVentana {
    QString Imagen;
    // Con valor, el programa termina ya con este código (ayuda, versión o error).
    std::optional<int> Salida;
};

ArgumentosVentana LeerArgumentosVentana(const QStringList& argumentos);

// Si la ventana puede abrirse: hay una pantalla o una plataforma sin ella.
bool HayPantalla(const QStringList& argumentos);
// La línea que explica qué hacer cuando no la hay.
QString MensajeSinPantalla();

QString TextoAyuda();
QString TextoVersion();

} // namespace zentipo::cli
