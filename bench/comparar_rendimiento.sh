#!/usr/bin/env bash
# Lo que cuesta cada trabajo de Zentipo al lado de lo que la máquina permite:
# el arranque de cada orden, un filtro de un BMP a otro frente a cp y a
# ImageMagick, ascii de una foto JPEG frente a jp2a, la ventana con esa foto y
# ascii de 1000 JPEG de una vez (la comparación de comparar_lotes.sh).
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
source "$(dirname "$0")/comun.sh"
# La comparación «lotes» es la de comparar_lotes.sh.
source "$(dirname "$0")/comparar_lotes.sh"
EJECUCIONES=15
DOS_NUCLEOS=

# nombre|qué se compara
COMPARACIONES=(
  "arranque|el arranque de --version y de cada orden con una entrada pequeña"
  "filtros|zentipo filtro negativo y grises de un BMP de 6000 × 4000 a un nombre nuevo frente a cp (≤ 2,0×) y a convert de un hilo (≤ 0,3×), sustituyendo frente a cp, y su memoria (≤ 1,3× el archivo)"
  "ascii_jp2a|zentipo ascii de una JPEG de 6000 × 4000 a 200 columnas frente a jp2a (≤ 0,6×)"
  "ventana|la ventana con esa JPEG: cargarla frente a decodificarla (≤ 1,1×) y los deslizadores (< 30 ms)"
  "lotes|zentipo ascii de 1000 JPEG de 1920 × 1080 con --hilos 1 y tantos como núcleos (≥ 0,9 × núcleos), frente a xargs -P jp2a (≤ 0,5×), y la salida igual"
)

# --- Comparaciones -------------------------------------------------------

borrar_arranque() { rm -rf "$TEMPORAL/negativo.bmp" "$TEMPORAL/cortes"/*; }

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
  # Lo que sustituiría a lo de la vuelta anterior esperaría al disco: aquí se
  # mide el arranque, y cada vuelta escribe nombres nuevos.
  ANTES=borrar_arranque
  alternar "${ordenes[@]}"
  ANTES=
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

# Lo que va a escribir a un nombre nuevo la orden k de la comparación de
# filtros se borra antes, fuera del cronómetro; lo que sustituye, no.
borrar_nuevos() {
  case $1 in
  0) rm -f "$TEMPORAL/cp_nuevo.bmp" ;;
  2) rm -f "$TEMPORAL/convert_nuevo.bmp" ;;
  3) rm -f "$TEMPORAL/zentipo_nuevo.bmp" ;;
  esac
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
  # A un nombre nuevo (nada que perder: nadie espera al disco) y sustituyendo
  # un archivo que ya está: cp lo vacía y lo reescribe en su sitio, sin
  # esperar al disco; zentipo escribe al lado y no toma el nombre hasta que
  # lo nuevo está en el disco (fdatasync), así que su cifra lleva esa espera.
  while IFS='|' read -r filtro opciones; do
    echo "  -- $filtro (convert $opciones)"
    ANTES=borrar_nuevos
    # shellcheck disable=SC2086 # las opciones de convert van partidas
    alternar "cp $FOTO_BMP $t/cp_nuevo.bmp" "cp $FOTO_BMP $t/cp.bmp" \
      "convert -limit thread 1 $FOTO_BMP $opciones -type TrueColor BMP3:$t/convert_nuevo.bmp" \
      "$z filtro $filtro $FOTO_BMP $t/zentipo_nuevo.bmp" "$z filtro $filtro $FOTO_BMP $t/zentipo.bmp"
    ANTES=
    fila "cp a un nombre nuevo" "${MEDIANAS[0]} ms"
    fila "cp sustituyendo" "${MEDIANAS[1]} ms"
    fila "convert -limit thread 1 (nombre nuevo)" "${MEDIANAS[2]} ms"
    fila "zentipo filtro $filtro a un nombre nuevo" "${MEDIANAS[3]} ms"
    fila "zentipo filtro $filtro sustituyendo" "${MEDIANAS[4]} ms (con fdatasync)"
    veces=$(dividir "${MEDIANAS[3]}" "${MEDIANAS[0]}")
    fila "proporción frente a cp, nombre nuevo" "${veces}×"
    fila "  objetivo ≤ 2,0×" "$(veredicto "$veces" 2.0)"
    fila "proporción frente a cp, sustituyendo" "$(dividir "${MEDIANAS[4]}" "${MEDIANAS[1]}")× (zentipo espera al disco, cp no)"
    veces=$(dividir "${MEDIANAS[3]}" "${MEDIANAS[2]}")
    fila "proporción frente a convert" "${veces}×"
    fila "  objetivo ≤ 0,3×" "$(veredicto "$veces" 0.3)"
    pico=$(pico_kib "$z" filtro "$filtro" "$FOTO_BMP" "$t/zentipo.bmp")
    veces=$(dividir "$pico" "$kib")
    fila "pico de memoria (VmHWM)" "$((pico / 1024)) MiB = ${veces}× el archivo"
    fila "  objetivo ≤ 1,3×" "$(veredicto "$veces" 1.3)"
    if cmp -s <(tail -c +55 "$t/zentipo.bmp") <(tail -c +55 "$t/convert_nuevo.bmp"); then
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
  "${NUCLEOS[@]}" "$programa" -n "$EJECUCIONES" "$JPEG_GRANDE" 2>/dev/null
}

# --- Programa ------------------------------------------------------------

ayuda() { sed -n '2,19s/^# \{0,1\}//p' "$0"; }

while getopts 'C:n:2lh' opcion; do
  case $opcion in
  C) CONSTRUCCION=$(cd "$OPTARG" && pwd) ;;
  n) EJECUCIONES=$OPTARG ;;
  2) DOS_NUCLEOS=1 ;;
  l) listar 12; exit 0 ;;
  h) ayuda; exit 0 ;;
  *) ayuda >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

elegir "$@"

echo "Zentipo: rendimiento en $(uname -n), $(nproc) núcleos, $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "  construcción $CONSTRUCCION, $EJECUCIONES vueltas alternadas por medida, carga media $(cut -d' ' -f1-3 /proc/loadavg)"
pasadas=("")
if [[ -n $DOS_NUCLEOS ]]; then
  hay taskset || { echo "comparar_rendimiento.sh: -2 necesita taskset (paquete util-linux)" >&2; exit 2; }
  pasadas+=("taskset -c 0,1")
fi
for pasada in "${pasadas[@]}"; do
  # shellcheck disable=SC2206 # el prefijo va partido
  NUCLEOS=($pasada)
  for nombre in "${ELEGIDAS[@]}"; do
    echo
    echo "== $nombre${pasada:+ ($pasada)}: $(descripcion "$nombre")"
    "comparacion_$nombre"
  done
done
