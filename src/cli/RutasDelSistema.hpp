#pragma once
// Los argumentos de la línea de órdenes son bytes del sistema, no texto: en
// Linux un nombre de archivo puede no ser UTF-8 («lat\xe9.png»), y QString no
// puede llevar esos bytes de vuelta al sistema. Un argumento así que nombra
// algo que existe se abre con sus propios bytes y pasa a ser
// /proc/self/fd/N, que Qt sí puede abrir; uno que no existe pero cuya
// carpeta sí, y cuyo último nombre es UTF-8, se nombra dentro de esa carpeta
// abierta. Lo demás queda como lo descodifica Qt.

#include <QString>

#include <optional>

namespace zentipo::cli {

QString ArgumentoComoRuta(const char* bytes);

// Lo contrario, para los mensajes: si "ruta" es (o está dentro de) una que
// ArgumentoComoRuta dio en lugar de los bytes del usuario, la ruta con esos
// bytes, escapada como en EscaparControles (lo que no es UTF-8, \xNN).
std::optional<QString> RutaComoLaDioElUsuario(const QString& ruta);

} // namespace zentipo::cli
