#pragma once
// Archivos de texto en la codificación del sistema: UTF-8 en Linux y macOS (el
// carácter de Windows-1252 de cada código), la página ANSI en Windows. Se
// escriben de golpe: primero a un archivo temporal de la misma carpeta y
// luego se cambia de nombre, así que un fallo nunca deja un archivo a medias
// ni estropea el que había.

#include "core/Resultado.hpp"

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>

namespace zentipo {

QByteArray TextoSistema(std::string_view win1252);
// Lo contrario. Un archivo que no es UTF-8 válido se toma tal cual como Windows-1252.
std::string TextoDesdeSistema(const QByteArray& bytes);

// Marca de orden de bytes con que empiezan las páginas HTML en UTF-8.
QByteArray MarcaPaginaHtml();

// Devuelve vacío si todo fue bien, o el motivo del fallo.
QString EscribirArchivo(const QString& ruta, const QByteArray& datos);
Resultado<QByteArray> LeerArchivo(const QString& ruta, qint64 limite = qint64{1} << 30);

} // namespace zentipo
