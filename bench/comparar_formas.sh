#!/usr/bin/env bash
# El AsciiArt por formas como proceso entero sobre una foto de 1920 × 1080
# en JPEG, al lado de chafa con los mismos símbolos y de la conversión en
# grises en color de Zentipo; escribe los tiempos (mediana de varias
# ejecuciones), las proporciones y si se cumple cada objetivo.
#
#   bench/comparar_formas.sh [-C CONSTRUCCION] [-n EJECUCIONES] [-l] [NOMBRE…]
#
#   -C  árbol de construcción (por omisión, build/)
#   -n  ejecuciones por medida (por omisión, 10)
#   -l  lista las comparaciones y termina
#
# Sin NOMBRE se hacen todas. La foto se hace con convert y cjpeg en la caché
# de comparar.sh (ZENTIPO_CACHE_BENCH, o ~/.cache/zentipo-bench).
set -euo pipefail
source "$(dirname "$0")/comun.sh"
ANCHO_FILA=60

# nombre|qué se compara
COMPARACIONES=(
  "ascii|formas ascii --color 24bits a 120 columnas frente a chafa --symbols ascii -w 9 (≤ 0,8×)"
  "sextantes|formas sextantes frente a chafa --symbols sextant -w 9 (≤ 0,8×)"
  "bloques|formas bloques frente a chafa --symbols block -w 9 (≤ 0,8×)"
  "grises|formas ascii frente a grises --color 24bits de Zentipo (≤ 1,5×)"
)

COLUMNAS=120
JPEG_HD=$CACHE/foto_1920x1080_q90.jpg
preparar_jpeg_hd() {
  [[ -s $JPEG_HD ]] && return 0
  hay cjpeg || return 1
  local ppm=$CACHE/foto_1920x1080.ppm
  generar "$ppm" -seed 11 -size 480x270 plasma:fractal -blur 0x1 -resize '1920x1080!' \
    -attenuate 0.4 +noise Gaussian || return 1
  cjpeg -quality 90 "$ppm" >"$JPEG_HD.tmp" && mv "$JPEG_HD.tmp" "$JPEG_HD"
}

# Lo que necesitan todas; sin ello, la comparación se omite (1).
preparar() {
  PROGRAMA=$(programa_zentipo)
  [[ -n $PROGRAMA ]] || { omitir "falta $CONSTRUCCION/zentipo"; return 1; }
  preparar_jpeg_hd || { omitir "faltan convert y cjpeg (paquetes imagemagick, libjpeg-turbo-progs)"; return 1; }
  # Las filas que da Zentipo, para que chafa haga la misma rejilla.
  FILAS=$("$PROGRAMA" ascii "$JPEG_HD" --modo formas --ancho $COLUMNAS | wc -l)
}

# formas con JUEGO frente a chafa con SIMBOLOS: JUEGO SIMBOLOS
frente_a_chafa() {
  preparar || return 0
  hay chafa || { omitir "falta chafa (paquete chafa)"; return; }
  fila "rejilla" "$COLUMNAS × $FILAS"
  medir "chafa --symbols $2 -w 9" chafa --format symbols --symbols "$2" --size "${COLUMNAS}x$FILAS" --stretch -w 9 \
    "$JPEG_HD"
  local referencia=$MS
  medir "zentipo ascii --modo formas --simbolos $1" "$PROGRAMA" ascii "$JPEG_HD" --modo formas --simbolos "$1" \
    --ancho $COLUMNAS --color 24bits
  local veces
  veces=$(dividir "$MS" "$referencia")
  fila "proporción" "${veces}×"
  fila "  objetivo ≤ 0,8×" "$(veredicto "$veces" 0.8)"
}

comparacion_ascii() { frente_a_chafa ascii ascii; }
comparacion_sextantes() { frente_a_chafa sextantes sextant; }
comparacion_bloques() { frente_a_chafa bloques block; }

comparacion_grises() {
  preparar || return 0
  medir "zentipo ascii --color 24bits (grises)" "$PROGRAMA" ascii "$JPEG_HD" --ancho $COLUMNAS --color 24bits
  local referencia=$MS
  medir "zentipo ascii --modo formas --color 24bits" "$PROGRAMA" ascii "$JPEG_HD" --modo formas --ancho $COLUMNAS \
    --color 24bits
  local veces
  veces=$(dividir "$MS" "$referencia")
  fila "proporción" "${veces}×"
  fila "  objetivo ≤ 1,5×" "$(veredicto "$veces" 1.5)"
}

leer_opciones 14 10 "$@"

echo "Zentipo, AsciiArt por formas: comparaciones en $(uname -n), $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "  construcción $CONSTRUCCION, $EJECUCIONES ejecuciones por medida, cronómetro: $(cronometro)"
correr_elegidas
