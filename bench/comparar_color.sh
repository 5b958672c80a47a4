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
export LC_ALL=C.UTF-8

RAIZ=$(cd "$(dirname "$0")/.." && pwd)
CONSTRUCCION=$RAIZ/build
EJECUCIONES=10
CACHE=${ZENTIPO_CACHE_BENCH:-${XDG_CACHE_HOME:-$HOME/.cache}/zentipo-bench}

# nombre|qué se compara
COMPARACIONES=(
  "jp2a|zentipo ascii --color 24bits de la JPEG de 6000 × 4000 a 200 columnas frente a jp2a --colors (≤ 0,8×)"
  "chafa|lo mismo frente a chafa en símbolos ASCII, color de 24 bits y un hilo (≤ 0,5×)"
  "dentro|dentro del proceso: el PNG de un arte de 200 × 100 (< 30 ms) y la ventana en color (< 100 ms)"
)

TEMPORAL=$(mktemp -d)
trap 'rm -rf "$TEMPORAL"' EXIT

hay() { command -v "$1" >/dev/null 2>&1; }
omitir() { printf '  (omitida: %s)\n' "$1"; }

citar() {
  local r='' a
  for a in "$@"; do r+="$(printf '%q' "$a") "; done
  printf '%s' "${r% }"
}

mediana() {
  sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) exit 1
    if (NR % 2) printf "%.1f", v[(NR + 1) / 2]; else printf "%.1f", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# medir ETIQUETA ORDEN…: deja en MS la mediana y escribe una línea con ella.
MS=
medir() {
  local etiqueta=$1
  shift
  if hay hyperfine; then
    if ! hyperfine -N --style none --warmup 2 --runs "$EJECUCIONES" \
      --export-csv "$TEMPORAL/medida.csv" "$(citar "$@")" >/dev/null 2>"$TEMPORAL/errores.txt"; then
      cat "$TEMPORAL/errores.txt" >&2
      echo "comparar_color.sh: falla la medida «$etiqueta»" >&2
      exit 1
    fi
    MS=$(awk -F, 'NR == 1 { for (i = 1; i <= NF; i++) if ($i == "median") c = i - NF }
                  NR == 2 { printf "%.1f", $(NF + c) * 1000 }' "$TEMPORAL/medida.csv")
  else
    local i t0 t1
    "$@" >/dev/null 2>&1
    for ((i = 0; i < EJECUCIONES; i++)); do
      t0=$(date +%s%N)
      "$@" >/dev/null 2>&1
      t1=$(date +%s%N)
      awk -v ns=$((t1 - t0)) 'BEGIN { printf "%.3f\n", ns / 1e6 }'
    done >"$TEMPORAL/medida.txt"
    MS=$(mediana <"$TEMPORAL/medida.txt")
  fi
  fila "$etiqueta" "$MS ms"
}

fila() {
  local hueco=$((52 - ${#1}))
  printf '  %s%*s %s\n' "$1" $((hueco > 0 ? hueco : 0)) '' "$2"
}

dividir() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

veredicto() {
  awk -v v="$1" -v l="$2" -v e="${3:-}" 'BEGIN {
    ok = (e == "estricto") ? (v < l) : (v <= l)
    print ok ? "cumplido" : "NO cumplido" }'
}

programa_zentipo() {
  local ruta=$CONSTRUCCION/zentipo
  if [[ -x $ruta ]]; then printf '%s' "$ruta"; fi
}

# La misma foto que comparar.sh: un plasma suave ampliado con ruido de
# sensor, calidad 90 y submuestreo 4:2:0.
JPEG_GRANDE=$CACHE/foto_6000x4000_q90.jpg
preparar_jpeg_grande() {
  [[ -s $JPEG_GRANDE ]] && return 0
  hay convert || return 1
  mkdir -p "$CACHE"
  echo "  (generando $JPEG_GRANDE)"
  local temporal=${JPEG_GRANDE%.*}.tmp.jpg
  convert -seed 7 -size 1500x1000 plasma:fractal -blur 0x1 -resize '6000x4000!' \
    -attenuate 0.4 +noise Gaussian -quality 90 -sampling-factor 2x2 "$temporal"
  mv "$temporal" "$JPEG_GRANDE"
}

bytes_salida() { "$@" 2>/dev/null | wc -c; }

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

ayuda() { sed -n '2,18s/^# \{0,1\}//p' "$0"; }

listar() {
  local c
  for c in "${COMPARACIONES[@]}"; do printf '  %-8s %s\n' "${c%%|*}" "${c#*|}"; done
}

while getopts 'C:n:lh' opcion; do
  case $opcion in
  C) CONSTRUCCION=$(cd "$OPTARG" && pwd) ;;
  n) EJECUCIONES=$OPTARG ;;
  l) listar; exit 0 ;;
  h) ayuda; exit 0 ;;
  *) ayuda >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

elegidas=("$@")
if ((${#elegidas[@]} == 0)); then
  for c in "${COMPARACIONES[@]}"; do elegidas+=("${c%%|*}"); done
fi

echo "Zentipo en color: comparaciones en $(uname -n), $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "  construcción $CONSTRUCCION, $EJECUCIONES ejecuciones por medida, cronómetro: $(hay hyperfine && echo hyperfine || echo date)"
for nombre in "${elegidas[@]}"; do
  descripcion=
  for c in "${COMPARACIONES[@]}"; do
    if [[ ${c%%|*} == "$nombre" ]]; then descripcion=${c#*|}; fi
  done
  if [[ -z $descripcion ]]; then
    echo "comparar_color.sh: no hay ninguna comparación «$nombre»; -l las lista" >&2
    exit 2
  fi
  echo
  echo "== $nombre: $descripcion"
  "comparacion_$nombre"
done
