# Lo que comparten los scripts de comparación de bench/: dónde está la
# construcción, la caché de entradas grandes, el cronómetro (hyperfine o un
# bucle sobre date, o vueltas alternadas), las medianas y las filas
# alineadas «nombre  valor» con su «cumplido» o «NO cumplido».
#
# Se carga con «source "$(dirname "$0")/comun.sh"» tras «set -euo pipefail»;
# cargarlo dos veces (un script que carga otro que también lo carga) no hace
# nada la segunda. Cada script puede cambiar después CONSTRUCCION,
# EJECUCIONES y ANCHO_FILA.
# shellcheck shell=bash disable=SC2034 # las variables las usan los scripts

[[ -n ${ZENTIPO_BENCH_COMUN:-} ]] && return 0
ZENTIPO_BENCH_COMUN=1

# Números con punto decimal para awk y sort sea cual sea el idioma del
# usuario, y longitudes de texto en caracteres para alinear las columnas.
export LC_ALL=C.UTF-8

RAIZ=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
CONSTRUCCION=$RAIZ/build
EJECUCIONES=10
CACHE=${ZENTIPO_CACHE_BENCH:-${XDG_CACHE_HOME:-$HOME/.cache}/zentipo-bench}
# Dónde empieza la columna de los valores en fila.
ANCHO_FILA=44
# El nombre con que los mensajes de error dicen quién falla.
NOMBRE_SCRIPT=${0##*/}

TEMPORAL=$(mktemp -d)
# Un Xvfb que se quedó en marcha por un error también se para al salir.
PID_XVFB=
limpiar() {
  if [[ -n $PID_XVFB ]]; then kill "$PID_XVFB" 2>/dev/null || true; fi
  rm -rf "$TEMPORAL"
}
trap limpiar EXIT

hay() { command -v "$1" >/dev/null 2>&1; }

omitir() { printf '  (omitida: %s)\n' "$1"; }

# Con qué se cronometra medir.
cronometro() { if hay hyperfine; then echo hyperfine; else echo date; fi; }

# Una orden como una sola cadena que hyperfine vuelve a partir como un shell.
citar() {
  local r='' a
  for a in "$@"; do r+="$(printf '%q' "$a") "; done
  printf '%s' "${r% }"
}

# Mediana, en ms, de una lista de números en ms (uno por línea).
mediana() {
  sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) exit 1
    if (NR % 2) printf "%.1f", v[(NR + 1) / 2]; else printf "%.1f", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# printf rellena por bytes; ${#…} cuenta caracteres, y aquí hay eñes y ×.
fila() {
  local hueco=$((ANCHO_FILA - ${#1}))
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

# Lo mismo con el límite por debajo: si VALOR ≥ LÍMITE.
veredicto_minimo() { awk -v v="$1" -v l="$2" 'BEGIN { print (v >= l) ? "cumplido" : "NO cumplido" }'; }

# cronometrar ORDEN…: deja en MS la mediana, en ms, de EJECUCIONES
# ejecuciones, tras dos en caliente. La salida de la orden se descarta.
MS=
cronometrar() {
  if hay hyperfine; then
    if ! hyperfine -N --style none --warmup 2 --runs "$EJECUCIONES" \
      --export-csv "$TEMPORAL/medida.csv" "$(citar "$@")" >/dev/null 2>"$TEMPORAL/errores.txt"; then
      cat "$TEMPORAL/errores.txt" >&2
      return 1
    fi
    # La orden, en la primera columna, puede llevar comas: la mediana se
    # cuenta desde el final de la fila.
    MS=$(awk -F, 'NR == 1 { for (i = 1; i <= NF; i++) if ($i == "median") c = i - NF }
                  NR == 2 { printf "%.1f", $(NF + c) * 1000 }' "$TEMPORAL/medida.csv")
  else
    local i t0 t1
    "$@" >/dev/null 2>&1 # en caliente, como el --warmup de hyperfine
    for ((i = 0; i < EJECUCIONES; i++)); do
      t0=$(date +%s%N)
      "$@" >/dev/null 2>&1
      t1=$(date +%s%N)
      awk -v ns=$((t1 - t0)) 'BEGIN { printf "%.3f\n", ns / 1e6 }'
    done >"$TEMPORAL/medida.txt"
    MS=$(mediana <"$TEMPORAL/medida.txt")
  fi
}

# medir ETIQUETA ORDEN…: cronometrar y una fila con la mediana; si la orden
# falla, el script termina.
medir() {
  local etiqueta=$1
  shift
  if ! cronometrar "$@"; then
    echo "$NOMBRE_SCRIPT: falla la medida «$etiqueta»" >&2
    exit 1
  fi
  fila "$etiqueta" "$MS ms"
}

# Con «medir ETIQUETA sh -c "$CON_ENTRADA" ARCHIVO ORDEN…» la orden lee ARCHIVO
# por la entrada estándar (hyperfine -N no redirige). El sh que la lanza cuesta
# lo mismo a las dos partes de una comparación.
# shellcheck disable=SC2016 # lo expande el sh de la medida, no este
CON_ENTRADA='exec "$@" <"$0"'

# El prefijo de las órdenes de alternar: nada, o unos núcleos
# («taskset -c 0,1»).
NUCLEOS=()
# Si no está vacío, una función a la que alternar llama, fuera del
# cronómetro, antes de cada ejecución, con el índice de la orden que va a
# correr (para vaciar su carpeta de salida, por ejemplo).
ANTES=

# alternar ORDEN… (cada una como una cadena que se parte como en un shell):
# EJECUCIONES turnos, en cada uno una ejecución de cada orden, y en MEDIANAS
# la mediana en ms de cada una, en el mismo orden. Una vuelta en caliente
# antes. La salida de las órdenes se descarta; una que falla para todo.
MEDIANAS=()
alternar() {
  local i k t0 t1 orden
  local -a tiempos=()
  for ((k = 0; k < $#; k++)); do tiempos[k]=; done
  for ((i = -1; i < EJECUCIONES; i++)); do
    k=0
    for orden in "$@"; do
      if [[ -n $ANTES ]]; then "$ANTES" "$k"; fi
      t0=$EPOCHREALTIME
      # shellcheck disable=SC2086 # la orden va partida a propósito
      if ! "${NUCLEOS[@]}" $orden >/dev/null 2>"$TEMPORAL/errores.txt"; then
        cat "$TEMPORAL/errores.txt" >&2
        echo "$NOMBRE_SCRIPT: falla «$orden»" >&2
        exit 1
      fi
      t1=$EPOCHREALTIME
      ((i >= 0)) && tiempos[k]+="$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", (b - a) * 1000 }') "
      k=$((k + 1))
    done
  done
  MEDIANAS=()
  for ((k = 0; k < $#; k++)); do
    MEDIANAS+=("$(tr ' ' '\n' <<<"${tiempos[k]}" | grep . | mediana)")
  done
}

# El pico de memoria residente de una orden, en KiB.
pico_kib() {
  /usr/bin/time -f '%M' -o "$TEMPORAL/pico.txt" "$@" >/dev/null 2>&1
  cat "$TEMPORAL/pico.txt"
}

# Bytes que deja una orden en su salida estándar.
bytes_salida() { "$@" 2>/dev/null | wc -c; }

# El programa construido, o vacío si no está.
programa_zentipo() {
  local ruta=$CONSTRUCCION/zentipo
  if [[ -x $ruta ]]; then printf '%s' "$ruta"; fi
}

# Un ejecutable de los benchmarks, o vacío si no está construido.
ejecutable() {
  local ruta=$CONSTRUCCION/bench/$1
  if [[ -x $ruta ]]; then printf '%s' "$ruta"; fi
}

# --- Entradas en la caché --------------------------------------------------

# generar ARCHIVO OPCIONES…: hace ARCHIVO en la caché con convert, si no
# está ya; se escribe al lado con otro nombre y la misma extensión (que
# convert mira para el formato) y se renombra, para no dejar uno a medias.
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

# Algo parecido a una foto de 24 Mpx para el compresor: un plasma suave
# ampliado, con ruido de sensor encima; calidad 90 y submuestreo 4:2:0, lo
# que guarda una cámara.
JPEG_GRANDE=$CACHE/foto_6000x4000_q90.jpg
preparar_jpeg_grande() {
  generar "$JPEG_GRANDE" -seed 7 -size 1500x1000 plasma:fractal -blur 0x1 -resize '6000x4000!' \
    -attenuate 0.4 +noise Gaussian -quality 90 -sampling-factor 2x2
}

# Una foto de 24 Mpx en BMP de 24 bits: lo que cuesta el proceso entero con
# una imagen grande, leerla y escribirla incluido. Se hace como la JPEG
# grande, sin comprimir.
FOTO_BMP=$CACHE/foto_6000x4000.bmp
preparar_foto_bmp() {
  generar "$FOTO_BMP" -seed 9 -size 1500x1000 plasma:fractal -blur 0x1 -resize '6000x4000!' \
    -attenuate 0.4 +noise Gaussian -type TrueColor -define bmp:format=bmp3
}

# Un mega de texto corriente: palabras sueltas en líneas de 40 a 80
# caracteres, solo ASCII para que figlet y zentipo lean lo mismo.
TEXTO_1MB=$CACHE/texto_1mb.txt
preparar_texto_1mb() {
  [[ -s $TEXTO_1MB ]] && return 0
  mkdir -p "$CACHE"
  echo "  (generando $TEXTO_1MB)"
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
  }' >"$TEXTO_1MB.tmp"
  mv "$TEXTO_1MB.tmp" "$TEXTO_1MB"
}

# --- Listas de comparaciones con nombre --------------------------------------

# Los scripts con varias comparaciones las tienen en COMPARACIONES, una
# «nombre|qué se compara» por elemento, y cada una en una función
# comparacion_NOMBRE.

# listar ANCHO: los nombres en una columna de ANCHO y lo que hace cada una.
listar() {
  local c
  for c in "${COMPARACIONES[@]}"; do printf "  %-${1}s %s\n" "${c%%|*}" "${c#*|}"; done
}

# descripcion NOMBRE: lo que compara NOMBRE, o vacío si no hay ninguna así.
descripcion() {
  local c
  for c in "${COMPARACIONES[@]}"; do
    if [[ ${c%%|*} == "$1" ]]; then printf '%s' "${c#*|}"; fi
  done
}

# elegir NOMBRE…: ELEGIDAS son esas (todas sin ninguna); con una que no
# existe, el script termina con un error de uso antes de medir nada.
ELEGIDAS=()
# leer_opciones ULTIMA_LINEA_AYUDA ANCHO_LISTA ARGUMENTOS…: las opciones que
# comparten las comparaciones (-C, -n, -l, -h; la ayuda es el comentario de
# cabecera hasta esa línea) y después las comparaciones elegidas.
leer_opciones() {
  local ultima=$1 ancho=$2 opcion OPTIND=1
  shift 2
  while getopts 'C:n:lh' opcion; do
    case $opcion in
    C) CONSTRUCCION=$(cd "$OPTARG" && pwd) ;;
    n) EJECUCIONES=$OPTARG ;;
    l) listar "$ancho"; exit 0 ;;
    h) sed -n "2,${ultima}s/^# \{0,1\}//p" "$0"; exit 0 ;;
    *) sed -n "2,${ultima}s/^# \{0,1\}//p" "$0" >&2; exit 2 ;;
    esac
  done
  shift $((OPTIND - 1))
  elegir "$@"
}

# correr_elegidas: cada comparación elegida, con su título.
correr_elegidas() {
  local nombre
  for nombre in "${ELEGIDAS[@]}"; do
    echo
    echo "== $nombre: $(descripcion "$nombre")"
    "comparacion_$nombre"
  done
}

elegir() {
  ELEGIDAS=("$@")
  local c nombre
  if ((${#ELEGIDAS[@]} == 0)); then
    for c in "${COMPARACIONES[@]}"; do ELEGIDAS+=("${c%%|*}"); done
  fi
  for nombre in "${ELEGIDAS[@]}"; do
    if [[ -z $(descripcion "$nombre") ]]; then
      echo "$NOMBRE_SCRIPT: no hay ninguna comparación «$nombre»; -l las lista" >&2
      exit 2
    fi
  done
}
