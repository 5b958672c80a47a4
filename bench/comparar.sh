#!/usr/bin/env bash
# Zentipo al lado de las herramientas habituales para el mismo trabajo y sobre
# las mismas entradas, como procesos enteros; escribe los tiempos (mediana de
# varias ejecuciones), las proporciones y si se cumple cada objetivo.
#
#   bench/comparar.sh [-C CONSTRUCCION] [-n EJECUCIONES] [-l] [NOMBRE…]
#
#   -C  árbol de construcción con los benchmarks (por omisión, build/)
#   -n  ejecuciones por medida (por omisión, 10)
#   -l  lista las comparaciones y termina
#
# Sin NOMBRE se hacen todas. Cada comparación es una función comparacion_NOMBRE
# con su línea en COMPARACIONES; una que necesita una herramienta ausente se
# salta y dice qué paquete la trae. Las entradas grandes se generan una vez en
# la caché (ZENTIPO_CACHE_BENCH, o ~/.cache/zentipo-bench), nunca en el
# repositorio. Con hyperfine instalado se cronometra con él; si no, con un
# bucle sobre date.
set -euo pipefail
source "$(dirname "$0")/comun.sh"

# nombre|qué se compara
COMPARACIONES=(
  "arranque|arranque del proceso hasta la ventana principal expuesta (objetivo < 150 ms)"
  "jpeg_grande|cargar una JPEG de 6000 × 4000 frente a djpeg (≤ 1,3×) y su memoria (< 3× BGRA)"
  "ascii_jp2a|zentipo ascii de la JPEG de 6000 × 4000 a 200 columnas frente a jp2a (≤ 0,6×)"
  "figlet_1mb|zentipo figlet con standard de 1 MB de texto frente a figlet (≤ 0,1×)"
  "dividir_gifsicle|zentipo dividir de un GIF de 100 fotogramas frente a gifsicle --explode (≤ 0,2×)"
  "filtros_convert|zentipo filtro frente a convert (≤ 0,3×) y vips (≤ 1,0×), un hilo, sobre un BMP de 6000 × 4000"
)

# --- Comparaciones -------------------------------------------------------

# El proceso entero: bibliotecas, plataforma de Qt, ventana y salida. Sobre
# Xvfb se arranca un solo servidor para todas las ejecuciones, así que su
# propio arranque (el de xvfb-run) no cuenta.
comparacion_arranque() {
  local programa
  programa=$(ejecutable arranque_proceso)
  [[ -n $programa ]] || { omitir "falta $CONSTRUCCION/bench/arranque_proceso"; return; }

  medir "offscreen, proceso entero" env QT_QPA_PLATFORM=offscreen "$programa"
  fila "  objetivo < 150 ms" "$(veredicto "$MS" 150 estricto)"
  local i
  for ((i = 0; i < EJECUCIONES; i++)); do
    QT_QPA_PLATFORM=offscreen "$programa" --tiempo 2>/dev/null
  done >"$TEMPORAL/interno.txt"
  fila "offscreen, desde main hasta expuesta" "$(mediana <"$TEMPORAL/interno.txt") ms"

  if ! hay Xvfb; then
    omitir "xcb: falta Xvfb (paquete xvfb)"
    return
  fi
  Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$TEMPORAL/pantalla" 2>/dev/null &
  PID_XVFB=$!
  for ((i = 0; i < 50; i++)); do
    [[ -s $TEMPORAL/pantalla ]] && break
    sleep 0.1
  done
  if [[ ! -s $TEMPORAL/pantalla ]]; then
    omitir "xcb: Xvfb no arranca"
    return
  fi
  local pantalla
  pantalla=:$(tr -d '[:space:]' <"$TEMPORAL/pantalla")
  medir "xcb sobre Xvfb, proceso entero" env QT_QPA_PLATFORM=xcb DISPLAY="$pantalla" "$programa"
  fila "  objetivo < 150 ms" "$(veredicto "$MS" 150 estricto)"
  kill "$PID_XVFB" 2>/dev/null || true
  wait "$PID_XVFB" 2>/dev/null || true
  PID_XVFB=
}

comparacion_jpeg_grande() {
  local programa
  programa=$(ejecutable carga_imagen)
  [[ -n $programa ]] || { omitir "falta $CONSTRUCCION/bench/carga_imagen"; return; }
  hay djpeg || { omitir "falta djpeg (paquete libjpeg-turbo-progs)"; return; }
  preparar_jpeg_grande || { omitir "falta convert (paquete imagemagick) para generar la imagen"; return; }
  fila "archivo" "$(basename "$JPEG_GRANDE"), $(($(stat -c %s "$JPEG_GRANDE") / 1024)) KiB"

  medir "djpeg -outfile /dev/null" djpeg -outfile /dev/null "$JPEG_GRANDE"
  local referencia=$MS
  medir "zentipo (CargarImagen + CargarNueva)" "$programa" "$JPEG_GRANDE"
  local propia=$MS
  local veces
  veces=$(dividir "$propia" "$referencia")
  fila "proporción" "${veces}×"
  fila "  objetivo ≤ 1,3×" "$(veredicto "$veces" 1.3)"

  local i
  for ((i = 0; i < EJECUCIONES; i++)); do
    "$programa" --informe "$JPEG_GRANDE" >"$TEMPORAL/informe.txt"
    awk -F= '$1 == "ms_carga" { print $2 }' "$TEMPORAL/informe.txt"
  done >"$TEMPORAL/carga.txt"
  fila "zentipo, solo la carga dentro del proceso" "$(mediana <"$TEMPORAL/carga.txt") ms"

  # La memoria no varía de una ejecución a otra: basta el último informe.
  local bgra pico veces_pico cargada veces_cargada
  bgra=$(awk -F= '$1 == "bytes_bgra" { print $2 }' "$TEMPORAL/informe.txt")
  pico=$(awk -F= '$1 == "bytes_pico" { print $2 }' "$TEMPORAL/informe.txt")
  veces_pico=$(awk -F= '$1 == "veces_bgra_pico" { printf "%.2f", $2 }' "$TEMPORAL/informe.txt")
  cargada=$(awk -F= '$1 == "bytes_cargada" { print $2 }' "$TEMPORAL/informe.txt")
  veces_cargada=$(awk -F= '$1 == "veces_bgra_cargada" { printf "%.2f", $2 }' "$TEMPORAL/informe.txt")
  fila "tamaño BGRA" "$(dividir "$bgra" 1048576) MiB"
  fila "memoria: crecimiento del pico (VmHWM)" "$(dividir "$pico" 1048576) MiB = ${veces_pico}× BGRA"
  fila "memoria: residente con la imagen cargada" "$(dividir "$cargada" 1048576) MiB = ${veces_cargada}× BGRA"
  fila "  objetivo < 3× BGRA" "$(veredicto "$veces_pico" 3 estricto)"
}

# El mismo trabajo que jp2a: la foto entera a texto de 200 columnas por la
# salida estándar. jp2a escala promediando y con su propia proporción de
# celda, así que los dos textos no coinciden: lo que se compara es el tiempo.
comparacion_ascii_jp2a() {
  local programa
  programa=$(programa_zentipo)
  [[ -n $programa ]] || { omitir "falta $CONSTRUCCION/zentipo"; return; }
  hay jp2a || { omitir "falta jp2a (paquete jp2a)"; return; }
  preparar_jpeg_grande || { omitir "falta convert (paquete imagemagick) para generar la imagen"; return; }
  fila "archivo" "$(basename "$JPEG_GRANDE"), $(($(stat -c %s "$JPEG_GRANDE") / 1024)) KiB"

  medir "jp2a --width=200" jp2a --width=200 "$JPEG_GRANDE"
  local referencia=$MS
  medir "zentipo ascii --ancho 200" "$programa" ascii "$JPEG_GRANDE" --ancho 200
  local propia=$MS
  local veces
  veces=$(dividir "$propia" "$referencia")
  fila "proporción" "${veces}×"
  fila "  objetivo ≤ 0,6×" "$(veredicto "$veces" 0.6)"
  fila "salida de jp2a" "$(bytes_salida jp2a --width=200 "$JPEG_GRANDE") bytes"
  fila "salida de zentipo" "$(bytes_salida "$programa" ascii "$JPEG_GRANDE" --ancho 200) bytes"
}

# figlet -W escribe cada glifo a su ancho completo, sin juntarlos, como el
# renderizador propio; -w 100000 evita que parta las líneas. Es solo la
# referencia de tiempo: las salidas no son iguales byte a byte.
comparacion_figlet_1mb() {
  local programa
  programa=$(programa_zentipo)
  [[ -n $programa ]] || { omitir "falta $CONSTRUCCION/zentipo"; return; }
  hay figlet || { omitir "falta figlet (paquete figlet)"; return; }
  preparar_texto_1mb
  fila "archivo" "$(basename "$TEXTO_1MB"), $(($(stat -c %s "$TEXTO_1MB") / 1024)) KiB, $(wc -l <"$TEXTO_1MB") líneas"

  medir "figlet -W -w 100000 -f standard" sh -c "$CON_ENTRADA" "$TEXTO_1MB" figlet -W -w 100000 -f standard
  local referencia=$MS
  medir "zentipo figlet --fuente standard" sh -c "$CON_ENTRADA" "$TEXTO_1MB" "$programa" figlet --fuente standard
  local propia=$MS
  local veces
  veces=$(dividir "$propia" "$referencia")
  fila "proporción" "${veces}×"
  fila "  objetivo ≤ 0,1×" "$(veredicto "$veces" 0.1)"
  fila "salida de figlet" "$(bytes_salida sh -c "$CON_ENTRADA" "$TEXTO_1MB" figlet -W -w 100000 -f standard) bytes"
  fila "salida de zentipo" "$(bytes_salida sh -c "$CON_ENTRADA" "$TEXTO_1MB" "$programa" figlet --fuente standard) bytes"
}

# Un GIF animado de 100 fotogramas de 320 × 240, cada uno distinto.
GIF_100=$CACHE/animacion_100.gif
preparar_gif_100() {
  generar "$GIF_100" -seed 5 -size 320x240 plasma:fractal -duplicate 99 -distort SRT '%[fx:t*3.6]' \
    -set delay 5 -loop 0
}

# Los dos hacen archivos de fotograma; sus salidas son de distinta clase (los
# de gifsicle se decodifican y se vuelven a codificar, los de zentipo son
# trozos del original), así que se compara lo que cuesta tenerlos.
comparacion_dividir_gifsicle() {
  local programa
  programa=$(programa_zentipo)
  [[ -n $programa ]] || { omitir "falta $CONSTRUCCION/zentipo"; return; }
  hay gifsicle || { omitir "falta gifsicle (paquete gifsicle)"; return; }
  preparar_gif_100 || { omitir "falta convert (paquete imagemagick) para generar el GIF"; return; }
  fila "archivo" "$(basename "$GIF_100"), $(($(stat -c %s "$GIF_100") / 1024)) KiB"
  mkdir -p "$TEMPORAL/gifsicle" "$TEMPORAL/zentipo"
  medir "gifsicle --explode" gifsicle --explode "$GIF_100" -o "$TEMPORAL/gifsicle/f"
  local referencia=$MS
  medir "zentipo dividir" "$programa" dividir "$GIF_100" "$TEMPORAL/zentipo"
  local propia=$MS
  local veces
  veces=$(dividir "$propia" "$referencia")
  fila "proporción" "${veces}×"
  fila "  objetivo ≤ 0,2× (5 veces más rápido)" "$(veredicto "$veces" 0.2)"
  fila "fotogramas de zentipo" "$(find "$TEMPORAL/zentipo" -name 'Fotograma *' | wc -l)"
}

# Los bytes de píxeles de dos BMP de 24 bits con cabecera de 54 bytes: «sí» si
# son iguales o el tanto por ciento de bytes distintos.
mismos_pixeles() {
  local total distintos
  total=$(($(stat -c %s "$1") - 54))
  distintos=$(cmp -l <(tail -c +55 "$1") <(tail -c +55 "$2") 2>/dev/null | wc -l)
  if ((distintos == 0)); then echo sí; else echo "no, $(dividir $((distintos * 100)) "$total") % de bytes distintos"; fi
}

# Cada trabajo con la orden de convert y la de vips que hacen lo mismo o
# casi: el negativo y los volteos dan los mismos píxeles; los grises
# redondean de otra manera, el desenfoque de zentipo (la media de los 8
# vecinos, truncada) y su dilatación dejan el borde como estaba, y los dos
# tramados (el ordenado de 4 × 4 y Floyd-Steinberg) no reparten igual. vips
# no tiene tramados: esos solo frente a convert. zentipo usa un hilo, así que
# los otros también (convert -limit thread 1, VIPS_CONCURRENCY=1). Todos leen
# el mismo BMP y escriben un BMP (vips, con el cargador y el escritor de
# ImageMagick, que son los suyos para BMP).
comparacion_filtros_convert() {
  local programa
  programa=$(programa_zentipo)
  [[ -n $programa ]] || { omitir "falta $CONSTRUCCION/zentipo"; return; }
  hay convert || { omitir "falta convert (paquete imagemagick)"; return; }
  preparar_foto_bmp || { omitir "falta convert (paquete imagemagick)"; return; }
  fila "archivo" "$(basename "$FOTO_BMP"), $(($(stat -c %s "$FOTO_BMP") / 1024)) KiB"
  local con_vips=1
  hay vips || { con_vips=; omitir "vips: falta vips (paquete libvips-tools)"; }
  # La media de los 8 vecinos y el bloque de 3 × 3 de la dilatación.
  printf '3 3 8 0\n1 1 1\n1 0 1\n1 1 1\n' >"$TEMPORAL/media.mat"
  printf '3 3\n255 255 255\n255 255 255\n255 255 255\n' >"$TEMPORAL/bloque.mat"
  local filtro opciones operacion argumentos un_hilo propia veces
  while IFS='|' read -r filtro opciones operacion argumentos; do
    echo "  -- $filtro (convert $opciones${operacion:+; vips $operacion${argumentos:+ ${argumentos//@/}}})"
    # shellcheck disable=SC2086 # las opciones de convert van partidas
    medir "convert -limit thread 1" convert -limit thread 1 "$FOTO_BMP" $opciones -type TrueColor \
      "BMP3:$TEMPORAL/convert.bmp"
    un_hilo=$MS
    medir "zentipo filtro $filtro" "$programa" filtro "$filtro" "$FOTO_BMP" "$TEMPORAL/zentipo.bmp"
    propia=$MS
    veces=$(dividir "$propia" "$un_hilo")
    fila "proporción frente a convert" "${veces}×"
    fila "  objetivo ≤ 0,3×" "$(veredicto "$veces" 0.3)"
    fila "mismos píxeles que convert" "$(mismos_pixeles "$TEMPORAL/zentipo.bmp" "$TEMPORAL/convert.bmp")"
    [[ -n $con_vips && -n $operacion ]] || continue
    # shellcheck disable=SC2086 # los argumentos de vips van partidos
    medir "vips $operacion" env VIPS_CONCURRENCY=1 vips "$operacion" "$FOTO_BMP" "$TEMPORAL/vips.bmp" \
      ${argumentos//@/$TEMPORAL/}
    veces=$(dividir "$propia" "$MS")
    fila "proporción frente a vips" "${veces}×"
    fila "  objetivo ≤ 1,0×" "$(veredicto "$veces" 1.0)"
  done <<'FIN'
negativo|-negate|invert|
grises|-colorspace Gray|colourspace|b-w
desenfocar|-define convolve:scale=! -convolve 1,1,1,1,0,1,1,1,1|conv|@media.mat --precision integer
dilatar|-morphology Dilate Square:1|morph|@bloque.mat dilate
BN3|-ordered-dither o4x4||
BN4|-dither FloydSteinberg -monochrome||
VoltearVertical|-flip|flip|vertical
VoltearHorizontal|-flop|flip|horizontal
FIN
}

# --- Programa ------------------------------------------------------------

leer_opciones 17 14 "$@"

echo "Zentipo: comparaciones en $(uname -n), $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "  construcción $CONSTRUCCION, $EJECUCIONES ejecuciones por medida, cronómetro: $(cronometro)"
correr_elegidas
