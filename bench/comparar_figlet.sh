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
export LC_ALL=C.UTF-8

RAIZ=$(cd "$(dirname "$0")/.." && pwd)
CONSTRUCCION=$RAIZ/build
EJECUCIONES=10
CACHE=${ZENTIPO_CACHE_BENCH:-${XDG_CACHE_HOME:-$HOME/.cache}/zentipo-bench}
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
command -v figlet >/dev/null || { echo "comparar_figlet.sh: falta figlet (paquete figlet)" >&2; exit 1; }
FUENTES=$CONSTRUCCION/data/Fonts
[[ -f $FUENTES/standard.flf ]] || { echo "comparar_figlet.sh: falta $FUENTES/standard.flf" >&2; exit 1; }

TEMPORAL=$(mktemp -d)
trap 'rm -rf "$TEMPORAL"' EXIT

# Líneas de 40 a 80 caracteres de palabras corrientes, hasta 1 MiB.
TEXTO=$CACHE/texto_1mb.txt
if [[ ! -s $TEXTO ]]; then
  mkdir -p "$CACHE"
  echo "(generando $TEXTO)"
  awk 'BEGIN {
    n = split("el la los las un una de del en con por para sobre entre desde hasta " \
      "casa camino ciudad agua tierra noche tiempo luz calle mano libro puerta " \
      "ventana mundo vida ojos cielo mar rio monte arbol piedra viento fuego " \
      "dice tiene lleva mira busca encuentra vuelve sale entra sigue espera " \
      "grande nueva vieja blanca oscura larga clara lejos cerca siempre nunca " \
      "hoy ayer pronto tarde aqui alli todo nada mucho poco y o pero que como", p, " ")
    srand(11)
    total = 0
    while (total < 1048576) {
      largo = 40 + int(rand() * 41)
      linea = ""
      while (length(linea) < largo) {
        w = p[1 + int(rand() * n)]
        linea = linea == "" ? toupper(substr(w, 1, 1)) substr(w, 2) : linea " " w
      }
      linea = linea (rand() < 0.3 ? "," : ".")
      print linea
      total += length(linea) + 1
    }
  }' >"$TEXTO.tmp"
  mv "$TEXTO.tmp" "$TEXTO"
fi

FIGLET=(figlet -d "$FUENTES" -f standard -w 100000 -s)
PROPIO=("$ZENTIPO" figlet --carpeta-fuentes "$FUENTES" --fuente standard --disposicion fusionada --ancho-linea 100000)

# medir ORDEN…: la mediana en ms de EJECUCIONES ejecuciones con el texto por
# la entrada estándar.
medir() {
  if command -v hyperfine >/dev/null; then
    # hyperfine -N no redirige: un sh pone el texto en la entrada, y cuesta lo
    # mismo a los dos.
    local orden='' a
    # shellcheck disable=SC2016 # lo expande el sh de la medida
    for a in sh -c 'exec "$@" <"$0"' "$TEXTO" "$@"; do orden+="$(printf '%q' "$a") "; done
    if ! hyperfine -N --style none --warmup 2 --runs "$EJECUCIONES" \
      --export-csv "$TEMPORAL/m.csv" "$orden" >/dev/null 2>"$TEMPORAL/errores.txt"; then
      cat "$TEMPORAL/errores.txt" >&2
      exit 1
    fi
    awk -F, 'NR == 1 { for (i = 1; i <= NF; i++) if ($i == "median") c = i - NF }
             NR == 2 { printf "%.1f", $(NF + c) * 1000 }' "$TEMPORAL/m.csv"
  else
    local i t0 t1
    for ((i = 0; i < EJECUCIONES; i++)); do
      t0=$(date +%s%N)
      "$@" <"$TEXTO" >/dev/null
      t1=$(date +%s%N)
      echo $(((t1 - t0) / 1000))
    done | sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) / 1000 }'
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
referencia=$(medir "${FIGLET[@]}")
printf '%-52s %10s ms\n' "figlet -w 100000 -s" "$referencia"
propio=$(medir "${PROPIO[@]}")
printf '%-52s %10s ms\n' "zentipo figlet --disposicion fusionada" "$propio"
awk -v r="$referencia" -v p="$propio" -v o="$OBJETIVO" 'BEGIN {
  v = r / p
  printf "proporción: %.1f× más rápido (objetivo ≥ %d×): %s\n", v, o, (v >= o) ? "cumplido" : "NO cumplido" }'
