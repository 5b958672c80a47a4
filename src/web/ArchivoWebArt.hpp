#pragma once
// Escribir una página (WebArt o AnimArt) en disco: en la codificación del
// sistema y, en UTF-8, con la marca de orden de bytes delante para que el
// navegador lea bien los caracteres 128-255. De golpe, sin dejar nada a medias.

#include <QString>

#include <string>

namespace zentipo {

// Devuelve vacío si todo fue bien, o el motivo.
QString EscribirPagina(const QString& ruta, const std::string& paginaWin1252);

} // namespace zentipo
