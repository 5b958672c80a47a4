#!/usr/bin/env bash
# Lo que cuesta cada trabajo de Zentipo al lado de lo que la máquina permite:
# el arranque de cada orden, un filtro de un BMP a otro frente a cp y a
# ImageMagick, ascii de una foto JPEG frente a jp2a y la ventana con esa foto.
# Los procesos se cronometran alternándose, una vuelta de cada uno por turno,
# y se da la mediana; cada proporción va con su objetivo.
#
#   bench/comparar_rendimiento.sh [-C CONSTRUCCION] [-n VUELTAS] [-2] [-l] [NOMBRE…]
#
#   -C  árbol de construcción (por omisión, build/)
#   -n  vueltas por medida (por omisión, 15)
#   -2  todo además en dos núcleos (taskset -c 0,1), las dos partes igual
#   -l  lista las comparaciones y termina
#
# Sin NOMBRE se hacen todas. Las entradas grandes se generan una vez en la
# caché (ZENTIPO_CACHE_BENCH, o ~/.cache/zentipo-bench), las mismas que usa
# comparar.sh; nunca en el repositorio. Una comparación a la que le falta una
# herramienta se salta y dice qué paquete la trae.
set -euo pipefail
# Números con punto decimal para awk y sort sea cual sea el idioma del
# usuario, y longitudes de texto en caracteres para alinear las columnas.
export LC_ALL=C.UTF-8

RAIZ=$(cd "$(dirname "$0")/.." && pwd)
CONSTRUCCION=$RAIZ/build
VUELTAS=15
DOS_NUCLEOS=
CACHE=${ZENTIPO_CACHE_BENCH:-${XDG_CACHE_HOME:-$HOME/.cache}/zentipo-bench}

# nombre|qué se compara
COMPARACIONES=(
  "arranque|el arranque de --version y de cada orden con una entrada pequeña"
  "filtros|zentipo filtro negativo y grises de un BMP de 6000 × 4000 frente a cp (≤ 2,0×) y a convert de un hilo (≤ 0,3×), y su memoria (≤ 1,3× el archivo)"
  "ascii_jp2a|zentipo ascii de una JPEG de 6000 × 4000 a 200 columnas frente a jp2a (≤ 0,6×)"
  "ventana|la ventana con esa JPEG: cargarla frente a decodificarla (≤ 1,1×) y los deslizadores (< 30 ms)"
)

# --- Utilidades ----------------------------------------------------------

TEMPORAL=$(mktemp -d)
trap 'rm -rf "$TEMPORAL"' EXIT

hay() { command -v "$1" >/dev/null 2>&1; }

omitir() { printf '  (omitida: %s)\n' "$1"; }

# printf rellena por bytes; ${#…} cuenta caracteres, y aquí hay eñes y ×.
fila() {
  local hueco=$((44 - ${#1}))
  printf '  %s%*s %s\n' "$1" $((hueco > 0 ? hueco : 0)) '' "$2"
}

# a ÷ b con dos decimales.
dividir() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# veredicto VALOR LÍMITE [estricto]: si VALOR ≤ LÍMITE (o < con "estricto").
veredicto() {
  awk -v v="$1" -v l="$2" -v e="${3:-}" 'BEGIN {
    ok = (e == "estricto") ? (v < l) : (v <= l)
    print ok ? "cumplido" : "NO cumplido" }'
}

# El prefijo de cada orden: nada, o los dos núcleos de -2.
NUCLEOS=()

# alternar ORDEN… (cada una como una cadena que se parte como en un shell):
# VUELTAS turnos, en cada uno una ejecución de cada orden, y en MEDIANAS la
# mediana en ms de cada una, en el mismo orden. Una en caliente antes. La
# salida de las órdenes se descarta; una que falla para todo.
MEDIANAS=()
alternar() {
  local i k t0 t1
  local -a tiempos=()
  for ((k = 0; k < $#; k++)); do tiempos[k]=; done
  for ((i = -1; i < VUELTAS; i++)); do
    k=0
    for orden in "$@"; do
      t0=$EPOCHREALTIME
      # shellcheck disable=SC2086 # la orden va partida a propósito
      if ! "${NUCLEOS[@]}" $orden >/dev/null 2>"$TEMPORAL/errores.txt"; then
        cat "$TEMPORAL/errores.txt" >&2
        echo "comparar_rendimiento.sh: falla «$orden»" >&2
        exit 1
      fi
      t1=$EPOCHREALTIME
      ((i >= 0)) && tiempos[k]+="$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", (b - a) * 1000 }') "
      k=$((k + 1))
    done
  done
  MEDIANAS=()
  for ((k = 0; k < $#; k++)); do
    MEDIANAS+=("$(tr ' ' '\n' <<<"${tiempos[k]}" | grep . | sort -g | awk '{ v[NR] = $1 } END {
      if (NR % 2) printf "%.1f", v[(NR + 1) / 2]; else printf "%.1f", (v[NR / 2] + v[NR / 2 + 1]) / 2 }')")
  done
}

# El pico de memoria residente de una orden, en KiB.
pico_kib() {
  /usr/bin/time -f '%M' -o "$TEMPORAL/pico.txt" "$@" >/dev/null 2>&1
  cat "$TEMPORAL/pico.txt"
}

programa_zentipo() {
  local ruta=$CONSTRUCCION/zentipo
  if [[ -x $ruta ]]; then printf '%s' "$ruta"; fi
}

# generar ARCHIVO OPCIONES…: hace ARCHIVO en la caché con convert, si no
# está ya (como comparar.sh, con los mismos nombres: se comparten).
generar() {
  local archivo=$1
  shift
  [[ -s $archivo ]] && return 0
  hay convert || return 1
  mkdir -p "$CACHE"
  echo "  (generando $archivo)"
  local temporal=${archivo%.*}.tmp.${archivo##*.}
  convert "$@" "$temporal"
  mv "$temporal" "$archivo"
}

JPEG_GRANDE=$CACHE/foto_6000x4000_q90.jpg
preparar_jpeg_grande() {
  generar "$JPEG_GRANDE" -seed 7 -size 1500x1000 plasma:fractal -blur 0x1 -resize '6000x4000!' \
    -attenuate 0.4 +noise Gaussian -quality 90
}

FOTO_BMP=$CACHE/foto_6000x4000.bmp
preparar_foto_bmp() {
  generar "$FOTO_BMP" -seed 9 -size 1500x1000 plasma:fractal -blur 0x1 -resize '6000x4000!' \
    -attenuate 0.4 +noise Gaussian -type TrueColor -define bmp:format=bmp3
}

# --- Comparaciones -------------------------------------------------------

# Cada orden con una entrada de pocos bytes: lo que cuesta el proceso, sin el
# trabajo. Las que no dibujan con fuentes no crean la aplicación gráfica de
# Qt; ascii, densidades y anim sí (miden glifos).
comparacion_arranque() {
  local z
  z=$(programa_zentipo)
  [[ -n $z ]] || { omitir "falta $CONSTRUCCION/zentipo"; return; }
  hay convert || { omitir "falta convert (paquete imagemagick) para las entradas"; return; }
  local t=$TEMPORAL
  printf 'hola\n' >"$t/hola.txt"
  convert -size 8x8 xc:gray "BMP3:$t/gris.bmp"
  convert -size 8x8 xc:gray "$t/gris.jpg"
  convert -size 8x8 xc:gray "$t/gris.png"
  convert -delay 10 -size 8x8 xc:red xc:blue "$t/dos.gif"
  mkdir -p "$t/cortes"
  local -a ordenes=(
    "$z --version"
    "$z estadisticas $t/hola.txt"
    "$z figlet --fuente standard hola"
    "$z filtro negativo $t/gris.bmp $t/negativo.bmp"
    "$z dividir $t/dos.gif $t/cortes"
    "$z web $t/gris.png -o $t/pagina.html"
    "$z densidades"
    "$z ascii $t/gris.jpg --ancho 20"
    "$z anim $t/dos.gif -o $t/anim.html --ancho 20"
  )
  alternar "${ordenes[@]}"
  local k base=${MEDIANAS[0]}
  for ((k = 0; k < ${#ordenes[@]}; k++)); do
    local nombre=${ordenes[k]#"$z "}
    nombre=${nombre%% *}
    if ((k == 0)); then
      fila "zentipo $nombre" "${MEDIANAS[k]} ms"
    else
      fila "zentipo $nombre" "${MEDIANAS[k]} ms ($(dividir "${MEDIANAS[k]}" "$base")× --version)"
    fi
  done
}

comparacion_filtros() {
  local z
  z=$(programa_zentipo)
  [[ -n $z ]] || { omitir "falta $CONSTRUCCION/zentipo"; return; }
  hay convert || { omitir "falta convert (paquete imagemagick)"; return; }
  preparar_foto_bmp || { omitir "falta convert (paquete imagemagick)"; return; }
  local kib
  kib=$(($(stat -c %s "$FOTO_BMP") / 1024))
  fila "archivo" "$(basename "$FOTO_BMP"), $kib KiB"
  local t=$TEMPORAL filtro opciones veces pico
  while IFS='|' read -r filtro opciones; do
    echo "  -- $filtro (convert $opciones)"
    # shellcheck disable=SC2086 # las opciones de convert van partidas
    alternar "cp $FOTO_BMP $t/cp.bmp" "convert -limit thread 1 $FOTO_BMP $opciones -type TrueColor BMP3:$t/convert.bmp" \
      "$z filtro $filtro $FOTO_BMP $t/zentipo.bmp"
    fila "cp" "${MEDIANAS[0]} ms"
    fila "convert -limit thread 1" "${MEDIANAS[1]} ms"
    fila "zentipo filtro $filtro" "${MEDIANAS[2]} ms"
    veces=$(dividir "${MEDIANAS[2]}" "${MEDIANAS[0]}")
    fila "proporción frente a cp" "${veces}×"
    fila "  objetivo ≤ 2,0×" "$(veredicto "$veces" 2.0)"
    veces=$(dividir "${MEDIANAS[2]}" "${MEDIANAS[1]}")
    fila "proporción frente a convert" "${veces}×"
    fila "  objetivo ≤ 0,3×" "$(veredicto "$veces" 0.3)"
    pico=$(pico_kib "$z" filtro "$filtro" "$FOTO_BMP" "$t/zentipo.bmp")
    veces=$(dividir "$pico" "$kib")
    fila "pico de memoria (VmHWM)" "$((pico / 1024)) MiB = ${veces}× el archivo"
    fila "  objetivo ≤ 1,3×" "$(veredicto "$veces" 1.3)"
    if cmp -s <(tail -c +55 "$t/zentipo.bmp") <(tail -c +55 "$t/convert.bmp"); then
      fila "mismos píxeles que convert" "sí"
    else
      fila "mismos píxeles que convert" "no (redondean de otra manera)"
    fi
  done <<'FIN'
negativo|-negate
grises|-colorspace Gray
FIN
}

comparacion_ascii_jp2a() {
  local z
  z=$(programa_zentipo)
  [[ -n $z ]] || { omitir "falta $CONSTRUCCION/zentipo"; return; }
  hay jp2a || { omitir "falta jp2a (paquete jp2a)"; return; }
  preparar_jpeg_grande || { omitir "falta convert (paquete imagemagick) para generar la imagen"; return; }
  fila "archivo" "$(basename "$JPEG_GRANDE"), $(($(stat -c %s "$JPEG_GRANDE") / 1024)) KiB"
  local -a ordenes=("jp2a --width=200 $JPEG_GRANDE" "$z ascii $JPEG_GRANDE --ancho 200")
  hay djpeg && ordenes+=("djpeg -outfile /dev/null $JPEG_GRANDE")
  alternar "${ordenes[@]}"
  fila "jp2a --width=200" "${MEDIANAS[0]} ms"
  fila "zentipo ascii --ancho 200" "${MEDIANAS[1]} ms"
  [[ ${#MEDIANAS[@]} -gt 2 ]] && fila "djpeg (la imagen entera, como referencia)" "${MEDIANAS[2]} ms"
  local veces
  veces=$(dividir "${MEDIANAS[1]}" "${MEDIANAS[0]}")
  fila "proporción" "${veces}×"
  fila "  objetivo ≤ 0,6×" "$(veredicto "$veces" 0.6)"
  fila "pico de memoria de zentipo" "$(($(pico_kib "$z" ascii "$JPEG_GRANDE" --ancho 200) / 1024)) MiB"
}

comparacion_ventana() {
  local programa=$CONSTRUCCION/bench/ventana_ascii
  [[ -x $programa ]] || { omitir "falta $programa"; return; }
  preparar_jpeg_grande || { omitir "falta convert (paquete imagemagick) para generar la imagen"; return; }
  "${NUCLEOS[@]}" "$programa" -n "$VUELTAS" "$JPEG_GRANDE" 2>/dev/null
}

# --- Programa ------------------------------------------------------------

ayuda() { sed -n '2,18s/^# \{0,1\}//p' "$0"; }

listar() {
  local c
  for c in "${COMPARACIONES[@]}"; do printf '  %-12s %s\n' "${c%%|*}" "${c#*|}"; done
}

while getopts 'C:n:2lh' opcion; do
  case $opcion in
  C) CONSTRUCCION=$(cd "$OPTARG" && pwd) ;;
  n) VUELTAS=$OPTARG ;;
  2) DOS_NUCLEOS=1 ;;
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
for nombre in "${elegidas[@]}"; do
  encontrada=
  for c in "${COMPARACIONES[@]}"; do [[ ${c%%|*} == "$nombre" ]] && encontrada=1; done
  if [[ -z $encontrada ]]; then
    echo "comparar_rendimiento.sh: no hay ninguna comparación «$nombre»; -l las lista" >&2
    exit 2
  fi
done

echo "Zentipo: rendimiento en $(uname -n), $(nproc) núcleos, $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "  construcción $CONSTRUCCION, $VUELTAS vueltas alternadas por medida, carga media $(cut -d' ' -f1-3 /proc/loadavg)"
pasadas=("")
if [[ -n $DOS_NUCLEOS ]]; then
  hay taskset || { echo "comparar_rendimiento.sh: -2 necesita taskset (paquete util-linux)" >&2; exit 2; }
  pasadas+=("taskset -c 0,1")
fi
for pasada in "${pasadas[@]}"; do
  # shellcheck disable=SC2206 # el prefijo va partido
  NUCLEOS=($pasada)
  for nombre in "${elegidas[@]}"; do
    for c in "${COMPARACIONES[@]}"; do [[ ${c%%|*} == "$nombre" ]] && descripcion=${c#*|}; done
    echo
    echo "== $nombre${pasada:+ ($pasada)}: $descripcion"
    "comparacion_$nombre"
  done
done
