#!/usr/bin/env bash
# La calidad del AsciiArt de Zentipo al lado de la de chafa y jp2a: cada arte
# pintado de nuevo con DejaVu Sans Mono en celdas de 8 × 16 píxeles y
# comparado con la imagen (MS-SSIM, SSIM tras desenfocar media celda,
# similitud de bordes y ΔE2000), con la media sobre el conjunto de imágenes
# de README.md y las proporciones frente a chafa con los mismos símbolos.
#
#   bench/calidad/comparar.sh [BINARIO_ZENTIPO] [opciones de medir.py…]
#
# Sin BINARIO_ZENTIPO, el zentipo de build/. Las opciones pasan a medir.py
# (--columnas N, -j N, --solo NOMBRE…, --detalle, --guardar CARPETA,
# --opciones-zentipo "…", --json ARCHIVO); «medir.py --help» las explica.
# Lo que este zentipo aún no entiende sale como n/d.
set -euo pipefail
export LC_ALL=C.UTF-8

AQUI=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
RAIZ=$(cd "$AQUI/../.." && pwd)

binario=$RAIZ/build/zentipo
if [[ $# -gt 0 && $1 != -* ]]; then
  binario=$1
  shift
fi
[[ -x $binario ]] || { echo "comparar.sh: no hay $binario (¿construido?)" >&2; exit 1; }

faltan=()
for orden in chafa jp2a convert; do
  command -v "$orden" >/dev/null 2>&1 || faltan+=("$orden")
done
/usr/bin/python3 -c 'import numpy, scipy, PIL' 2>/dev/null || faltan+=("python3-numpy python3-scipy python3-pil")
[[ -d /usr/lib/python3/dist-packages/skimage/data ]] || faltan+=("python3-skimage")
[[ -f /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf ]] || faltan+=("fonts-dejavu-core")
if [[ ${#faltan[@]} -gt 0 ]]; then
  echo "comparar.sh: falta ${faltan[*]} (scripts/preparar.sh lo instala)" >&2
  exit 1
fi

echo "zentipo: $binario"
echo "chafa: $(chafa --version | head -n 1)"
echo "jp2a: $(jp2a --version 2>&1 | head -n 1)"
echo
exec /usr/bin/python3 "$AQUI/medir.py" --zentipo "$binario" "$@"
