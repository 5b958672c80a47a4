#!/usr/bin/env bash
# zentipo ascii con muchas entradas de una vez: 1000 JPEG de 1920 × 1080 a
# 120 columnas, cada una a su archivo de una carpeta. Cuánto gana --hilos
# tantos como núcleos frente a --hilos 1 (objetivo ≥ 0,9 × núcleos), frente a
# repartir los archivos entre procesos de jp2a con xargs -P tantos como núcleos
# (≤ 0,5×), y que la salida no depende de los hilos. Procesos enteros que se
# alternan, una vuelta de cada uno por turno; se da la mediana.
#
#   bench/comparar_lotes.sh [-C CONSTRUCCION] [-n VUELTAS] [-2]
#
#   -C  árbol de construcción (por omisión, build/)
#   -n  vueltas por medida (por omisión, 5)
#   -2  además en dos núcleos (taskset -c 0,1): --hilos 2 y xargs -P 2
#
# Las 1000 JPEG se generan una vez en la caché (ZENTIPO_CACHE_BENCH, o
# ~/.cache/zentipo-bench), nunca en el repositorio: 40 fotos distintas y
# copias de ellas hasta los 1000 nombres. comparar_rendimiento.sh carga este
# script y hace lo mismo como su comparación «lotes».
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/comun.sh"

LOTE=$CACHE/lote_1000_1920x1080_q90
LOTE_DISTINTAS=40
LOTE_ARCHIVOS=1000
LOTE_ANCHO=120

# Una foto de 1920 × 1080 de la serie: un plasma suave ampliado mezclado con
# un degradado de ángulo y colores propios, y ruido de sensor de 0,25 a 0,45,
# para que el compresor la trate como a una foto (de 300 a 600 KiB a calidad
# 90 y 4:2:0).
foto_del_lote() {
  local i=$1 destino=$2
  local -a colores=('#203040-#e0c090' '#402010-#90c0e0' '#103020-#f0e0b0' '#302040-#c0e090' '#101010-#f0f0f0')
  convert -seed "$i" -size 480x270 plasma:fractal -blur 0x1 -resize '1920x1080!' \
    \( -size 1920x1080 -define gradient:angle=$((i * 37 % 360)) "gradient:${colores[i % 5]}" \) \
    -compose blend -define compose:args=60 -composite \
    -attenuate "$(awk -v i="$i" 'BEGIN { printf "%.3f", 0.25 + (i % 9) * 0.025 }')" +noise Gaussian \
    -quality 90 -sampling-factor 2x2 "$destino"
}

# La carpeta del lote solo existe entera: se llena al lado y se renombra.
preparar_lote() {
  [[ -d $LOTE ]] && return 0
  hay convert || return 1
  echo "  (generando $LOTE: $LOTE_DISTINTAS fotos distintas y copias hasta $LOTE_ARCHIVOS)"
  local temporal=$LOTE.tmp i n
  rm -rf "$temporal"
  mkdir -p "$temporal/distintas"
  n=$(nproc)
  for ((i = 1; i <= LOTE_DISTINTAS; i++)); do
    foto_del_lote "$i" "$temporal/distintas/$i.jpg" &
    if ((i % n == 0)); then wait; fi
  done
  wait
  for ((i = 1; i <= LOTE_DISTINTAS; i++)); do
    [[ -s $temporal/distintas/$i.jpg ]] || { echo "$NOMBRE_SCRIPT: convert no hizo la foto $i" >&2; return 1; }
  done
  # Las vecinas son distintas: la serie da la vuelta cada LOTE_DISTINTAS.
  for ((i = 1; i <= LOTE_ARCHIVOS; i++)); do
    cp "$temporal/distintas/$(((i - 1) % LOTE_DISTINTAS + 1)).jpg" "$(printf '%s/foto_%04d.jpg' "$temporal" "$i")"
  done
  rm -r "$temporal/distintas"
  mv "$temporal" "$LOTE"
}

# Las órdenes que se cronometran, cada una por un sh que entra en el lote y
# expande *.jpg: las dos partes pagan el mismo sh y el mismo glob. Las 1000
# entradas van como argumentos, muy por debajo de ARG_MAX.
escribir_ordenes_lote() {
  cat >"$TEMPORAL/lote_zentipo.sh" <<'FIN'
# ZENTIPO LOTE CARPETA HILOS ANCHO
cd "$2" && exec "$1" ascii *.jpg --ancho "$5" -o "$3/" --hilos "$4"
FIN
  cat >"$TEMPORAL/lote_jp2a.sh" <<'FIN'
# LOTE PROCESOS ANCHO
cd "$1" && ls *.jpg | xargs -P "$2" -n 1 jp2a --width="$3" >/dev/null
FIN
}

# Cada ejecución de zentipo empieza con su carpeta vacía, como la primera
# vez, sin que el borrado cuente; jp2a no tiene carpeta.
SALIDAS_LOTE=()
vaciar_salida_lote() {
  local carpeta=${SALIDAS_LOTE[$1]}
  if [[ -n $carpeta ]]; then
    rm -rf "$carpeta"
    mkdir -p "$carpeta"
  fi
}

# cpu_lote ORDEN…: una ejecución más de ORDEN con /usr/bin/time, y en CPU
# «usuario + sistema» y cuántos núcleos ocupó de media.
CPU=
cpu_lote() {
  "${NUCLEOS[@]}" /usr/bin/time -f '%e %U %S' -o "$TEMPORAL/cpu.txt" "$@" >/dev/null 2>&1
  CPU=$(awk '{ printf "%.2f s + %.2f s, %.1f núcleos ocupados de media", $2, $3, ($1 > 0) ? ($2 + $3) / $1 : 0 }' \
    "$TEMPORAL/cpu.txt")
}

# lotes SECCION: las tres partes, cada una tras «SECCION NOMBRE DESCRIPCIÓN».
# Los hilos son los núcleos que deja NUCLEOS (nproc mira la afinidad).
lotes() {
  local seccion=$1 n z
  n=$("${NUCLEOS[@]}" nproc)
  "$seccion" hilos "zentipo ascii de las $LOTE_ARCHIVOS a $LOTE_ANCHO columnas con --hilos 1 frente a --hilos $n (≥ 0,9 × $n núcleos)"
  z=$(programa_zentipo)
  [[ -n $z ]] || { omitir "falta $CONSTRUCCION/zentipo"; return; }
  preparar_lote || { omitir "falta convert (paquete imagemagick) para generar las fotos"; return; }
  local con_jp2a=1
  hay jp2a || con_jp2a=
  local t=$TEMPORAL
  escribir_ordenes_lote
  local minimo maximo total
  read -r minimo maximo total < <(stat -c %s "$LOTE"/*.jpg | awk 'NR == 1 || $1 < a { a = $1 } $1 > b { b = $1 } { s += $1 }
    END { printf "%d %d %d\n", a / 1024, b / 1024, s / 1048576 }')
  fila "archivos" "$(find "$LOTE" -name '*.jpg' | wc -l) JPEG de 1920 × 1080 ($LOTE_DISTINTAS distintas), de $minimo a $maximo KiB, $total MiB"

  SALIDAS_LOTE=("$t/uno" "$t/todos" "")
  ANTES=vaciar_salida_lote
  local -a ordenes=("sh $t/lote_zentipo.sh $z $LOTE $t/uno 1 $LOTE_ANCHO"
    "sh $t/lote_zentipo.sh $z $LOTE $t/todos $n $LOTE_ANCHO")
  if [[ -n $con_jp2a ]]; then ordenes+=("sh $t/lote_jp2a.sh $LOTE $n $LOTE_ANCHO"); fi
  alternar "${ordenes[@]}"
  ANTES=
  local uno=${MEDIANAS[0]} todos=${MEDIANAS[1]} jp2a=${MEDIANAS[2]:-}
  local por_imagen
  por_imagen=$(dividir "$uno" "$LOTE_ARCHIVOS")
  fila "zentipo --hilos 1" "$uno ms ($por_imagen ms por imagen)"
  fila "zentipo --hilos $n" "$todos ms"
  local veces objetivo
  veces=$(dividir "$uno" "$todos")
  objetivo=$(awk -v n="$n" 'BEGIN { printf "%.1f", 0.9 * n }')
  fila "aceleración" "${veces}×"
  fila "  objetivo ≥ ${objetivo/./,}× (0,9 × $n)" "$(veredicto_minimo "$veces" "$objetivo")"
  # Una ejecución más de cada una, para ver dónde se va el tiempo: si con más
  # hilos crece la CPU de lo mismo, los hilos se estorban; si no, esperan.
  cpu_lote sh "$t/lote_zentipo.sh" "$z" "$LOTE" "$t/cpu" 1 "$LOTE_ANCHO"
  fila "CPU de --hilos 1" "$CPU"
  rm -rf "$t/cpu"
  cpu_lote sh "$t/lote_zentipo.sh" "$z" "$LOTE" "$t/cpu" "$n" "$LOTE_ANCHO"
  fila "CPU de --hilos $n" "$CPU"
  rm -rf "$t/cpu"

  "$seccion" jp2a "zentipo ascii --hilos $n frente a ls *.jpg | xargs -P $n -n 1 jp2a --width=$LOTE_ANCHO (≤ 0,5×)"
  if [[ -z $con_jp2a ]]; then
    omitir "falta jp2a (paquete jp2a)"
  else
    lote_frente_a_jp2a "$n" "$todos" "$jp2a"
  fi

  "$seccion" salidas "las de --hilos 1 y --hilos $n son las mismas, y las de una entrada sola"
  lote_salidas "$n" "$z"
}

# lote_frente_a_jp2a HILOS MS_ZENTIPO MS_JP2A
lote_frente_a_jp2a() {
  local n=$1 todos=$2 jp2a=$3 veces
  fila "xargs -P $n -n 1 jp2a" "$jp2a ms"
  fila "zentipo --hilos $n" "$todos ms"
  veces=$(dividir "$todos" "$jp2a")
  fila "proporción" "${veces}×"
  fila "  objetivo ≤ 0,5×" "$(veredicto "$veces" 0.5)"
  cpu_lote sh "$TEMPORAL/lote_jp2a.sh" "$LOTE" "$n" "$LOTE_ANCHO"
  fila "CPU de xargs -P $n jp2a" "$CPU"
}

# lote_salidas HILOS ZENTIPO: las carpetas que dejó la última vuelta de cada
# una, y una de las entradas sola.
lote_salidas() {
  local n=$1 z=$2 t=$TEMPORAL archivos
  archivos=$(find "$t/uno" -type f | wc -l)
  fila "archivos de --hilos 1 / --hilos $n" "$archivos / $(find "$t/todos" -type f | wc -l)"
  if diff -r "$t/uno" "$t/todos" >/dev/null && ((archivos == LOTE_ARCHIVOS)); then
    fila "--hilos 1 y --hilos $n (diff -r)" "iguales, cumplido"
  else
    fila "--hilos 1 y --hilos $n (diff -r)" "DISTINTAS, NO cumplido"
  fi
  "${NUCLEOS[@]}" "$z" ascii "$LOTE/foto_0001.jpg" --ancho "$LOTE_ANCHO" -o "$t/una.txt"
  if cmp -s "$t/una.txt" "$t/uno/foto_0001.txt"; then
    fila "foto_0001 sola (-o una.txt) y en el lote" "iguales, cumplido"
  else
    fila "foto_0001 sola (-o una.txt) y en el lote" "DISTINTAS, NO cumplido"
  fi
}

# Dentro de comparar_rendimiento.sh: las partes, bajo su «== lotes».
subseccion_lote() { echo "  -- $1: $2"; }
comparacion_lotes() { lotes subseccion_lote; }

# --- Programa ------------------------------------------------------------

seccion_lote() {
  echo
  echo "== $1${PASADA:+ ($PASADA)}: $2"
}

principal() {
  EJECUCIONES=5
  ANCHO_FILA=44
  local dos_nucleos='' opcion
  while getopts 'C:n:2h' opcion; do
    case $opcion in
    C) CONSTRUCCION=$(cd "$OPTARG" && pwd) ;;
    n) EJECUCIONES=$OPTARG ;;
    2) dos_nucleos=1 ;;
    h) sed -n '2,18s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *) sed -n '2,18s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
    esac
  done
  local -a pasadas=("")
  if [[ -n $dos_nucleos ]]; then
    hay taskset || { echo "$NOMBRE_SCRIPT: -2 necesita taskset (paquete util-linux)" >&2; exit 2; }
    pasadas+=("taskset -c 0,1")
  fi

  echo "Zentipo: lotes en $(uname -n), $(nproc) núcleos, $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "  construcción $CONSTRUCCION, $EJECUCIONES vueltas alternadas por medida, carga media $(cut -d' ' -f1-3 /proc/loadavg)"
  for PASADA in "${pasadas[@]}"; do
    # shellcheck disable=SC2206 # el prefijo va partido
    NUCLEOS=($PASADA)
    lotes seccion_lote
  done
}

# Cargado por otro script, solo deja las funciones.
if [[ ${BASH_SOURCE[0]} == "$0" ]]; then principal "$@"; fi
