#pragma once
// Escribir una página (WebArt o AnimArt) en disco: en la codificación del
// sistema y, en UTF-8, con la marca de orden de bytes delante para que el
// navegador lea bien los caracteres 128-255. De golpe, sin dejar nada a medias.

#include "web/PaginaWebArt.hpp"

#include <QString>

#include <atomic>
#include <string>

namespace zentipo {

// Devuelve vacío si todo fue bien, o el motivo.
[[nodiscard]] QString EscribirPagina(const QString& ruta, const std::string& paginaWin1252);

// La página WebArt de una imagen escrita a trozos según se hace. Si
// "cancelar" se pone a true mientras tanto, para tras la fila en curso y no
// deja archivo (ni el temporal; uno que ya había sigue como estaba); devuelve
// vacío también entonces: quien lo pidió ya lo sabe. Una página que pasaría
// de LimiteBytesPagina (véase TopePagina) es un fallo: estimada, antes de
// abrir nada; escrita, en cuanto lo pasa, y tampoco deja archivo.
[[nodiscard]] QString EscribirPaginaWebArt(const QString& ruta, const ImagenBGRA& imagen, const OpcionesWebArt& opciones,
                             EstadoWebArt& estado, const std::function<void(int)>& progreso = {},
                             const std::atomic<bool>* cancelar = nullptr);

} // namespace zentipo
