#!/usr/bin/env bash
# Construye el paquete de Debian de Zentipo y lo deja en CARPETA (la carpeta
# actual si no se dice) como zentipo_<versión>_<arquitectura>.deb.
#
#   scripts/empaquetar.sh [CARPETA]
#
# Instala lo que falte (scripts/preparar.sh) y construye en build-paquete/ (o
# en ZENTIPO_BUILD_PAQUETE) el programa solo, sin pruebas ni benchmarks, en
# Release, con las opciones de compilación de Debian (dpkg-buildflags:
# endurecimiento y rutas reproducibles) y para /usr. CPack lo empaqueta;
# dpkg-shlibdeps calcula las dependencias de bibliotecas a partir del
# ejecutable. Una segunda pasada solo recompila lo que ha cambiado.
set -euo pipefail
raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
destino=${1:-.}
mkdir -p "$destino"
destino=$(cd "$destino" && pwd)
build=${ZENTIPO_BUILD_PAQUETE:-$raiz/build-paquete}

"$raiz/scripts/preparar.sh"

# Las rutas de los fuentes que quedan en el ejecutable, relativas al árbol:
# dpkg-buildflags las calcula desde la carpeta actual.
cd "$raiz"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

# Los avisos como errores son para quien desarrolla; con otras opciones de
# compilación un aviso nuevo no debe impedir el paquete.
cmake -S "$raiz" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DZENTIPO_PRUEBAS=OFF -DZENTIPO_BENCH=OFF -DZENTIPO_FUZZ=OFF -DZENTIPO_SANITIZADORES=OFF \
    -DZENTIPO_WERROR=OFF -DZENTIPO_ENLAZAR_FUENTES=ON >/dev/null
cmake --build "$build"

rm -rf "$build/cpack"
cpack --config "$build/CPackConfig.cmake" -B "$build/cpack" >/dev/null
paquetes=("$build"/cpack/zentipo_*.deb)
if [ ${#paquetes[@]} -ne 1 ] || [ ! -f "${paquetes[0]}" ]; then
    echo "CPack no ha dejado un solo zentipo_*.deb en $build/cpack" >&2
    exit 1
fi
cp "${paquetes[0]}" "$destino/"
echo "$destino/$(basename "${paquetes[0]}")"
