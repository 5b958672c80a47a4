#!/usr/bin/env bash
# La animación como la enseña el GIF, frente a las herramientas de siempre,
# como procesos enteros y sobre el mismo archivo: un GIF optimizado de 100
# fotogramas de 640 × 480 (tras el primero, cada uno trae solo lo que cambia,
# con transparencia). Escribe los tiempos (mediana de varias ejecuciones), las
# proporciones y si se cumple cada objetivo.
#
#   bench/comparar_gif.sh [-C CONSTRUCCION] [-n EJECUCIONES]
#
#   -C  árbol de construcción (por omisión, build/)
#   -n  ejecuciones por medida (por omisión, 10)
#
# El GIF se genera una vez con convert en la caché (ZENTIPO_CACHE_BENCH, o
# ~/.cache/zentipo-bench), nunca en el repositorio. Con hyperfine se
# cronometra con él; si no, con un bucle sobre date.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
ANCHO_FILA=48

while getopts 'C:n:h' opcion; do
  case $opcion in
  C) CONSTRUCCION=$(cd "$OPTARG" && pwd) ;;
  n) EJECUCIONES=$OPTARG ;;
  h) sed -n '2,15s/^# \{0,1\}//p' "$0"; exit 0 ;;
  *) sed -n '2,15s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
  esac
done

# Una pelota de 80 píxeles que cruza un fondo fijo, en 100 fotogramas de
# 640 × 480, optimizados por convert -layers Optimize.
GIF=$CACHE/optimizado_100_640x480.gif
preparar_gif() {
  [[ -s $GIF ]] && return 0
  hay convert || return 1
  mkdir -p "$CACHE"
  echo "  (generando $GIF)"
  local fondo=$TEMPORAL/fondo.png pelota=$TEMPORAL/pelota.png
  convert -seed 11 -size 640x480 plasma:fractal -blur 0x2 "$fondo"
  convert -size 80x80 xc:none -fill '#c83214' -draw 'circle 40,40 40,2' "$pelota"
  local args=() i x y
  for ((i = 0; i < 100; i++)); do
    x=$((i * 56 / 10))
    y=$((200 + (i % 20 < 10 ? i % 20 : 20 - i % 20) * 15))
    args+=("(" "$fondo" "$pelota" -geometry "+$x+$y" -composite ")")
  done
  convert "${args[@]}" -set delay 4 -loop 0 -layers Optimize "$TEMPORAL/gif.gif"
  mv "$TEMPORAL/gif.gif" "$GIF"
}

PROGRAMA=$CONSTRUCCION/zentipo
[[ -x $PROGRAMA ]] || { echo "comparar_gif.sh: falta $PROGRAMA" >&2; exit 1; }
preparar_gif || { echo "comparar_gif.sh: falta convert (paquete imagemagick) para generar el GIF" >&2; exit 1; }

echo "Zentipo: la animación del GIF en $(uname -n), $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "  construcción $CONSTRUCCION, $EJECUCIONES ejecuciones por medida, cronómetro: $(cronometro)"
fila "archivo" "$(basename "$GIF"), $(($(stat -c %s "$GIF") / 1024)) KiB"
if hay gifsicle; then
  fila "fotogramas parciales (de 100)" "$(gifsicle --info "$GIF" | grep -c ' + image #[0-9]* [0-9]*x[0-9]* at')"
fi

echo
echo "== componer: los 100 fotogramas enteros, frente a gifsicle --unoptimize --explode (≤ 1,0×)"
if hay gifsicle; then
  mkdir -p "$TEMPORAL/gifsicle" "$TEMPORAL/compuestos"
  medir "gifsicle --unoptimize --explode" gifsicle --unoptimize --explode "$GIF" -o "$TEMPORAL/gifsicle/f"
  referencia=$MS
  medir "zentipo dividir --componer" "$PROGRAMA" dividir "$GIF" "$TEMPORAL/compuestos" --componer
  veces=$(dividir "$MS" "$referencia")
  fila "proporción" "${veces}×"
  fila "  objetivo ≤ 1,0×" "$(veredicto "$veces" 1.0)"
  fila "fotogramas de zentipo" "$(find "$TEMPORAL/compuestos" -name 'Fotograma *' | wc -l)"
else
  omitir "falta gifsicle, paquete gifsicle"
fi

echo
echo "== anim: la página de ese GIF a 100 columnas, frente a convert -coalesce +adjoin (≤ 1,5×)"
mkdir -p "$TEMPORAL/convert"
medir "convert -coalesce +adjoin frame%03d.bmp" convert "$GIF" -coalesce +adjoin "$TEMPORAL/convert/frame%03d.bmp"
referencia=$MS
medir "zentipo anim --ancho 100" "$PROGRAMA" anim "$GIF" -o "$TEMPORAL/anim.html" --ancho 100
veces=$(dividir "$MS" "$referencia")
fila "proporción" "${veces}×"
fila "  objetivo ≤ 1,5×" "$(veredicto "$veces" 1.5)"
