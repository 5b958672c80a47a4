#pragma once
// La caché de lo que cuesta medir en cada arranque (la tabla de densidades,
// las máscaras de formas): un archivo por clave en la carpeta de caché del
// usuario (XDG_CACHE_HOME/zentipo, o ~/.cache/zentipo), privado (0600) y
// escrito de una vez. Lo guardado vale mientras no cambie ninguno de los
// archivos de los que depende; un archivo roto, de otra clave o de otra
// versión se ignora y se vuelve a medir. Nada de esto falla hacia fuera: sin
// caché (ZENTIPO_SIN_CACHE=1, una carpeta de solo lectura) solo se tarda más.

#include "core/SobreCache.hpp"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>

namespace zentipo {

// La carpeta de la caché; vacía si está desactivada.
QString CarpetaCacheMedidas();
// El archivo que guarda esa clave (dentro de la carpeta).
QString ArchivoCacheMedidas(std::string_view clave);

HuellaArchivo HuellaDe(const QString& ruta);

std::optional<std::string> LeerCacheMedidas(std::string_view clave);
void EscribirCacheMedidas(std::string_view clave, std::string_view datos, const QStringList& dependencias);

} // namespace zentipo
