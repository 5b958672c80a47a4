#!/usr/bin/env bash
# zentipo figlet con la disposición estándar frente a figlet, como procesos
# enteros y sobre el mismo texto de 1 MB: «figlet -w 100000 -s» y «zentipo
# figlet --disposicion fusionada --ancho-linea 100000» con la standard.flf.
# Escribe los tiempos (mediana de varias ejecuciones), cuántas veces más
# rápido va zentipo (objetivo ≥ 20×) y si las dos salidas son iguales byte a
# byte.
#
#   bench/comparar_figlet.sh [-C CONSTRUCCION] [-n EJECUCIONES]
#
# El texto se genera una vez en la caché (ZENTIPO_CACHE_BENCH, o
# ~/.cache/zentipo-bench), nunca en el repositorio: es el mismo de
# comparar.sh. Con hyperfine se cronometra con él; si no, con date.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
OBJETIVO=20

while getopts "C:n:" o; do
  case $o in
  C) CONSTRUCCION=$OPTARG ;;
  n) EJECUCIONES=$OPTARG ;;
  *) echo "uso: $0 [-C CONSTRUCCION] [-n EJECUCIONES]" >&2; exit 2 ;;
  esac
done

ZENTIPO=$CONSTRUCCION/zentipo
[[ -x $ZENTIPO ]] || { echo "comparar_figlet.sh: falta $ZENTIPO" >&2; exit 1; }
hay figlet || { echo "comparar_figlet.sh: falta figlet (paquete figlet)" >&2; exit 1; }
FUENTES=$CONSTRUCCION/data/Fonts
[[ -f $FUENTES/standard.flf ]] || { echo "comparar_figlet.sh: falta $FUENTES/standard.flf" >&2; exit 1; }

preparar_texto_1mb
TEXTO=$TEXTO_1MB

FIGLET=(figlet -d "$FUENTES" -f standard -w 100000 -s)
PROPIO=("$ZENTIPO" figlet --carpeta-fuentes "$FUENTES" --fuente standard --disposicion fusionada --ancho-linea 100000)

# con_texto ORDEN…: deja en MS la mediana en ms de EJECUCIONES ejecuciones
# con el texto por la entrada estándar (un sh lo pone, y cuesta lo mismo a
# los dos).
con_texto() {
  if ! cronometrar sh -c "$CON_ENTRADA" "$TEXTO" "$@"; then
    echo "comparar_figlet.sh: falla la medida de «$*»" >&2
    exit 1
  fi
}

printf 'texto: %s, %d KiB, %d líneas\n' "$(basename "$TEXTO")" $(($(stat -c %s "$TEXTO") / 1024)) "$(wc -l <"$TEXTO")"
"${FIGLET[@]}" <"$TEXTO" >"$TEMPORAL/figlet.txt"
"${PROPIO[@]}" <"$TEXTO" >"$TEMPORAL/zentipo.txt"
if cmp -s "$TEMPORAL/figlet.txt" "$TEMPORAL/zentipo.txt"; then
  printf 'salidas: iguales byte a byte (%d bytes)\n' "$(stat -c %s "$TEMPORAL/zentipo.txt")"
else
  printf 'salidas: DISTINTAS (figlet %d bytes, zentipo %d bytes)\n' \
    "$(stat -c %s "$TEMPORAL/figlet.txt")" "$(stat -c %s "$TEMPORAL/zentipo.txt")"
fi
con_texto "${FIGLET[@]}"
referencia=$MS
printf '%-52s %10s ms\n' "figlet -w 100000 -s" "$referencia"
con_texto "${PROPIO[@]}"
propio=$MS
printf '%-52s %10s ms\n' "zentipo figlet --disposicion fusionada" "$propio"
awk -v r="$referencia" -v p="$propio" -v o="$OBJETIVO" 'BEGIN {
  v = r / p
  printf "proporción: %.1f× más rápido (objetivo ≥ %d×): %s\n", v, o, (v >= o) ? "cumplido" : "NO cumplido" }'
