#!/usr/bin/env bash
# Instala lo que falte de los paquetes de Debian que Zentipo necesita para
# construirse, ejecutarse y probarse. Se puede repetir: lo ya instalado no se
# vuelve a pedir.
set -euo pipefail

paquetes=(
    # construir
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-qpa-plugins qt6-translations-l10n
    qt6-l10n-tools
    libwmf-dev libjpeg62-turbo-dev zlib1g-dev libfontconfig-dev
    # datos del programa
    figlet toilet-fonts
    # probar y medir
    libgtest-dev libbenchmark-dev fonts-dejavu-core
    xvfb xauth imagemagick libjpeg-turbo-progs hyperfine jp2a chafa gifsicle libvips-tools time
    # la calidad del arte frente a chafa y jp2a (bench/calidad/), con las fotos de skimage
    python3-numpy python3-scipy python3-pil python3-skimage
    # el arte ANSI del editor frente a como lo pinta la escena (con sus ejemplos)
    ansilove
    # el dibujo con el ratón y el teclado de verdad (y un teclado español)
    xdotool x11-xkb-utils
    clang libclang-rt-14-dev
    # el orden en que se sustituye un archivo (tests/cli/probar_escritura.sh)
    strace
    # las páginas en un navegador de verdad
    chromium python3
    # el manual, el icono, el completado y el paquete de Debian
    scdoc librsvg2-bin dpkg-dev file lintian desktop-file-utils appstream man-db bash-completion zsh
)

faltan=()
for p in "${paquetes[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        faltan+=("$p")
    fi
done
[ ${#faltan[@]} -eq 0 ] && exit 0

echo "Instalando: ${faltan[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq "${faltan[@]}" >/dev/null
