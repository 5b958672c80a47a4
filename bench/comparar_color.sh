#!/usr/bin/env bash
# El arte en color de Zentipo al lado de jp2a y chafa, como procesos enteros
# sobre la misma foto, y los casos de bench_color que tienen objetivo (el PNG
# exportado, la ventana que enseña el arte en color); escribe los tiempos
# (mediana de varias ejecuciones), las proporciones y si se cumple cada
# objetivo.
#
#   bench/comparar_color.sh [-C CONSTRUCCION] [-n EJECUCIONES] [-l] [NOMBRE…]
#
#   -C  árbol de construcción con los benchmarks (por omisión, build/)
#   -n  ejecuciones por medida (por omisión, 10)
#   -l  lista las comparaciones y termina
#
# Sin NOMBRE se hacen todas. La foto es la JPEG de 6000 × 4000 de
# comparar.sh, en la misma caché (ZENTIPO_CACHE_BENCH, o
# ~/.cache/zentipo-bench). Con hyperfine se cronometra con él; si no, con un
# bucle sobre date.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
# Las etiquetas de chafa son largas.
ANCHO_FILA=52

# nombre|qué se compara
COMPARACIONES=(
  "jp2a|zentipo ascii --color 24bits de la JPEG de 6000 × 4000 a 200 columnas frente a jp2a --colors (≤ 0,8×)"
  "chafa|lo mismo frente a chafa en símbolos ASCII, color de 24 bits y un hilo (≤ 0,5×)"
  "dentro|dentro del proceso: el PNG de un arte de 200 × 100 (< 30 ms) y la ventana en color (< 100 ms)"
)

# zentipo ascii en color frente a otra herramienta: REFERENCIA OBJETIVO ORDEN…
frente_a() {
  local nombre=$1 objetivo=$2
  shift 2
  local programa
  programa=$(programa_zentipo)
  [[ -n $programa ]] || { omitir "falta $CONSTRUCCION/zentipo"; return; }
  hay "$1" || { omitir "falta $1 (paquete $1)"; return; }
  preparar_jpeg_grande || { omitir "falta convert (paquete imagemagick) para generar la imagen"; return; }
  fila "archivo" "$(basename "$JPEG_GRANDE"), $(($(stat -c %s "$JPEG_GRANDE") / 1024)) KiB"
  medir "$*" "$@" "$JPEG_GRANDE"
  local referencia=$MS
  medir "zentipo ascii --ancho 200 --color 24bits" "$programa" ascii "$JPEG_GRANDE" --ancho 200 --color 24bits
  local propia=$MS veces
  veces=$(dividir "$propia" "$referencia")
  fila "proporción" "${veces}×"
  fila "  objetivo ≤ ${objetivo/./,}×" "$(veredicto "$veces" "$objetivo")"
  fila "salida de $nombre" "$(bytes_salida "$@" "$JPEG_GRANDE") bytes"
  fila "salida de zentipo" "$(bytes_salida "$programa" ascii "$JPEG_GRANDE" --ancho 200 --color 24bits) bytes"
}

# Los dos escalan a su manera (jp2a promedia, chafa elige el símbolo por su
# forma) y escriben otras secuencias: lo que se compara es el tiempo del
# mismo trabajo, una foto a 200 columnas de color verdadero en la terminal.
comparacion_jp2a() { frente_a jp2a 0.8 jp2a --width=200 --colors --color-depth=24; }
comparacion_chafa() {
  frente_a chafa 0.5 chafa --format symbols --symbols ascii -c full --size 200x --threads 1
}

comparacion_dentro() {
  local programa=$CONSTRUCCION/bench/bench_color
  [[ -x $programa ]] || { omitir "falta $programa"; return; }
  # La lista de objetivos que escribe Objetivos.hpp al final: nombre, cifra
  # (la mediana de las repeticiones), objetivo y veredicto.
  "$programa" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null |
    awk '/^Objetivos/ { dentro = 1; next } dentro && NF { n = $1; $1 = ""; sub(/^ +/, ""); print n "|" $0 }' |
    while IFS='|' read -r nombre resto; do
      fila "$nombre" "$resto"
    done
}

leer_opciones 18 8 "$@"

echo "Zentipo en color: comparaciones en $(uname -n), $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "  construcción $CONSTRUCCION, $EJECUCIONES ejecuciones por medida, cronómetro: $(cronometro)"
correr_elegidas
