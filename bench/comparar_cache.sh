#!/usr/bin/env bash
# Lo que da la caché de medidas de la fuente ASCII: el arranque de zentipo
# densidades con la caché caliente y sin ella (ZENTIPO_SIN_CACHE=1), y un lote
# de 200 JPEG de 1920 × 1080 a 120 columnas, cada una a su archivo de una
# carpeta, frente a repartir los archivos entre procesos de jp2a con xargs -P
# tantos como núcleos (objetivo < 0,45× con la caché caliente). Procesos
# enteros que se alternan, una vuelta de cada uno por turno; se da la mediana.
#
#   bench/comparar_cache.sh [-C CONSTRUCCION] [-n VUELTAS]
#
#   -C  árbol de construcción (por omisión, build/)
#   -n  vueltas por medida (por omisión, 11)
#
# Las fotos son las de comparar_lotes.sh (la misma serie, hasta 200 nombres),
# en la caché de entradas de bench/; la caché de medidas es una de paso, que
# nunca toca la del usuario.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/comparar_lotes.sh"

LOTE_ARCHIVOS=200
LOTE=$CACHE/lote_${LOTE_ARCHIVOS}_1920x1080_q90

principal_cache() {
  EJECUCIONES=11
  local opcion
  while getopts 'C:n:h' opcion; do
    case $opcion in
    C) CONSTRUCCION=$(cd "$OPTARG" && pwd) ;;
    n) EJECUCIONES=$OPTARG ;;
    h) sed -n '2,17s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *) sed -n '2,17s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
    esac
  done
  local z t=$TEMPORAL n
  z=$(programa_zentipo)
  [[ -n $z ]] || { echo "$NOMBRE_SCRIPT: falta $CONSTRUCCION/zentipo" >&2; exit 2; }
  n=$(nproc)
  echo "Zentipo: caché de medidas en $(uname -n), $n núcleos, $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "  construcción $CONSTRUCCION, $EJECUCIONES vueltas alternadas por medida, carga media $(cut -d' ' -f1-3 /proc/loadavg)"
  export XDG_CACHE_HOME=$t/cache
  "$z" densidades >/dev/null

  seccion_lote arranque "zentipo densidades (la tabla de la fuente de arranque) con la caché caliente y sin ella"
  alternar "$z densidades" "env ZENTIPO_SIN_CACHE=1 $z densidades"
  local caliente=${MEDIANAS[0]} sin=${MEDIANAS[1]}
  fila "con la caché caliente" "$caliente ms"
  fila "sin caché (mide la fuente)" "$sin ms"
  fila "proporción" "$(dividir "$caliente" "$sin")×"

  seccion_lote lote "zentipo ascii de $LOTE_ARCHIVOS a $LOTE_ANCHO columnas --hilos $n frente a xargs -P $n -n 1 jp2a (< 0,45× con la caché caliente)"
  preparar_lote || { omitir "falta convert (paquete imagemagick) para generar las fotos"; return; }
  hay jp2a || { omitir "falta jp2a (paquete jp2a)"; return; }
  escribir_ordenes_lote
  SALIDAS_LOTE=("$t/caliente" "$t/sin" "")
  ANTES=vaciar_salida_lote
  alternar "sh $t/lote_zentipo.sh $z $LOTE $t/caliente $n $LOTE_ANCHO" \
    "env ZENTIPO_SIN_CACHE=1 sh $t/lote_zentipo.sh $z $LOTE $t/sin $n $LOTE_ANCHO" \
    "sh $t/lote_jp2a.sh $LOTE $n $LOTE_ANCHO"
  ANTES=
  local lc=${MEDIANAS[0]} ls=${MEDIANAS[1]} jp2a=${MEDIANAS[2]} veces
  fila "xargs -P $n -n 1 jp2a" "$jp2a ms"
  fila "zentipo, caché caliente" "$lc ms"
  fila "zentipo, sin caché" "$ls ms"
  veces=$(dividir "$lc" "$jp2a")
  fila "proporción con la caché caliente" "${veces}×"
  fila "  objetivo < 0,45×" "$(veredicto "$veces" 0.45 estricto)"
  fila "proporción sin caché" "$(dividir "$ls" "$jp2a")×"
  if diff -r "$t/caliente" "$t/sin" >/dev/null; then
    fila "con y sin caché (diff -r)" "iguales, cumplido"
  else
    fila "con y sin caché (diff -r)" "DISTINTAS, NO cumplido"
  fi
}

principal_cache "$@"
