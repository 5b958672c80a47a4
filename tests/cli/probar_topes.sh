#!/usr/bin/env bash
# Archivos pequeños que piden un trabajo enorme: cada uno se rechaza pronto,
# con su mensaje, código 1 y nada escrito. «timeout» solo guarda de un
# cuelgue; no mide la velocidad.
. "$(dirname "$0")/comun.sh"
topes=$datos/topes

# La orden acaba con el código esperado y su mensaje contiene el texto.
espera() {
    local codigo=$1 texto=$2
    shift 2
    local salida r=0
    salida=$(timeout 60 "$zentipo" "$@" 2>&1 >/dev/null) || r=$?
    [ "$r" = "$codigo" ] || falla "$*: código $r en vez de $codigo ($salida)"
    [[ $salida == *"$texto"* ]] || falla "$*: el mensaje «$salida» no dice «$texto»"
    [ "$(printf '%s' "$salida" | wc -l)" -le 1 ] || falla "$*: más de una línea: $salida"
}

espera 1 "es demasiado alta (1 × 30000000 píxeles) para convertirla a 80 columnas" \
    ascii "$topes/tall_1x30000000_rle8.bmp" --ancho 80
espera 1 "demasiado alta" ascii "$topes/tall_1x30000000_rle8.bmp" --ancho 4000 --modo antialias -o "$tmp/a.txt"
[ -e "$tmp/a.txt" ] && falla "ascii dejó a.txt"
# Con --alto, la rejilla entera: 12 000 × 12 000 píxeles reducidos.
espera 1 "es demasiado grande (1 × 30000000 píxeles) para convertirla a 4000 × 4000 caracteres" \
    ascii "$topes/tall_1x30000000_rle8.bmp" --ancho 4000 --alto 4000 --modo antialias

espera 1 "el GIF pide escribir" dividir "$topes/dividir_amplification.gif" "$tmp/cortes"
[ -e "$tmp/cortes" ] && falla "dividir creó la carpeta de un corte rechazado"

# /dev/zero y las tuberías no llegan a leerse: véase probar_entradas.sh.

# Pasado «ulimit -f» la escritura falla con su motivo y no queda nada a medias.
# El motivo es el texto del sistema, en inglés sin LANGUAGE (con la
# traducción de la biblioteca de C instalada, LANGUAGE=es lo daría en español).
convert -size 300x300 xc: +noise Random "BMP3:$tmp/rojo.bmp" || falla "convert"
(
    ulimit -f 64
    export LANGUAGE=
    espera 1 "File too large" web "$tmp/rojo.bmp" -o "$tmp/limitada.html" --exacta --tamano 5
    espera 1 "File too large" filtro negativo "$tmp/rojo.bmp" "$tmp/limitado.bmp"
    espera 1 "File too large" ascii "$tmp/rojo.bmp" --ancho 4000 -o "$tmp/limitado.txt"
)
for f in limitada.html limitado.bmp limitado.txt; do
    [ -e "$tmp/$f" ] && falla "quedó $f a medias"
done
ls "$tmp" | grep -q '\.tmp$' && falla "quedó un temporal: $(ls "$tmp")"

# dividir cambia la carpeta de una vez: si un fotograma no cabe, los del
# corte anterior siguen ahí, intactos, y no queda ninguna carpeta de paso.
mkdir -p "$tmp/corte"
"$zentipo" dividir "$datos/cinco_fotogramas.gif" "$tmp/corte" >/dev/null || falla "dividir de referencia"
antes=$(cd "$tmp/corte" && md5sum ./*)
convert -seed 7 -delay 10 -size 200x200 xc: +noise Random xc: +noise Random "$tmp/ruido.gif" ||
    falla "convert del GIF"
(
    ulimit -f 20
    export LANGUAGE=
    espera 1 "File too large" dividir "$tmp/ruido.gif" "$tmp/corte"
)
[ "$(cd "$tmp/corte" && md5sum ./*)" = "$antes" ] || falla "dividir a medias cambió la carpeta"
ls -a "$tmp" | grep -q 'corte-' && falla "quedó la carpeta de paso: $(ls -a "$tmp")"
n=$("$zentipo" dividir "$tmp/ruido.gif" "$tmp/corte") || falla "dividir sin tope"
[ "$n" -lt 5 ] || falla "el GIF de ruido da $n fotogramas; la prueba necesita menos de 5"
[ "$(ls "$tmp/corte" | wc -l)" = "$n" ] || falla "sobran fotogramas del corte anterior: $(ls "$tmp/corte")"

# Una señal a media escritura: el trabajo sale por su camino, descarta su
# temporal y el proceso acaba por la señal. 9000 × 8000 píxeles tardan en
# escribirse lo bastante para llegar a verlo. El temporal no tiene nombre
# mientras se escribe (o lo tiene, donde el sistema no deja otra cosa): se
# busca en /proc.
python3 - "$tmp/enorme.bmp" <<'PY'
import struct, sys
w, h = 9000, 8000
fila = (w * 3 + 3) & ~3
with open(sys.argv[1], "wb") as f:
    f.write(b"BM" + struct.pack("<IHHI", 54 + fila * h, 0, 0, 54))
    f.write(struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, fila * h, 2835, 2835, 0, 0))
    f.write(bytes(fila * h))
PY
for senal in INT TERM HUP; do
    "$zentipo" filtro negativo "$tmp/enorme.bmp" "$tmp/senal.bmp" 2>"$tmp/senal.err" &
    pid=$!
    for _ in $(seq 1 2000); do
        ls -l "/proc/$pid/fd" 2>/dev/null | grep -q -e "-> $tmp/#" -e "-> $tmp/senal.bmp" && break
        sleep 0.005
    done
    # Si ya había acabado no hay nada que mirar (y nada a medias).
    if ! kill -"$senal" "$pid" 2>/dev/null; then
        wait "$pid" || falla "filtro sin señal"
        rm -f "$tmp/senal.bmp"
        continue
    fi
    r=0
    wait "$pid" || r=$?
    [ "$r" -gt 128 ] || falla "filtro tras SIG$senal: código $r"
    compgen -G "$tmp/senal.bmp*" >/dev/null && falla "SIG$senal dejó $(ls "$tmp" | grep senal.bmp)"
done
rm -f "$tmp/enorme.bmp"

# Sobre un enlace simbólico, los dos caminos escriben en su destino y le
# dejan sus permisos.
for ext in bmp png; do
    cp "$datos/rectangulo_5x4.bmp" "$tmp/real.$ext"
    chmod 640 "$tmp/real.$ext"
    ln -sf "real.$ext" "$tmp/enlace.$ext"
    "$zentipo" filtro negativo "$datos/rectangulo_5x4.bmp" "$tmp/enlace.$ext" || falla "filtro sobre el enlace .$ext"
    [ -L "$tmp/enlace.$ext" ] || falla "el enlace .$ext se ha sustituido por un archivo"
    [ "$(stat -c %a "$tmp/real.$ext")" = 640 ] || falla "el destino .$ext perdió sus permisos"
done

# El escape de la página AnimArt es lineal: dos fotogramas de 400 × 400 a
# 2000 columnas (antes, medio minuto). El límite solo guarda de un cuelgue.
convert -seed 3 -delay 10 -size 400x400 xc: +noise Random xc: +noise Random "$tmp/ancho.gif" || falla "convert"
timeout 20 "$zentipo" anim "$tmp/ancho.gif" -o "$tmp/ancho.html" --ancho 2000 || falla "anim a 2000 columnas"
grep -q '&amp;\|&lt;' "$tmp/ancho.html" || falla "la página ancha no escapa nada"

# anim tras Ctrl+C: ni la carpeta privada ni la página a medias. 150
# fotogramas iguales de 400 × 400 (el segundo del GIF ancho, repetido) a 1500
# columnas tardan lo bastante y dan unos 210 MB, bajo el tope de la página.
# La señal llega con la página ya abierta (el temporal de QSaveFile puede no
# tener nombre: se mira en /proc).
repetir_segundo() {
    python3 - "$tmp/ancho.gif" "$2" "$1" <<'PY'
import sys
b = open(sys.argv[1], "rb").read()
primero = b.index(b"\x21\xf9")
segundo = b.index(b"\x21\xf9", primero + 1)
open(sys.argv[2], "wb").write(b[:primero] + b[primero:segundo] * int(sys.argv[3]) + b";")
PY
}
repetir_segundo 150 "$tmp/largo.gif"
mkdir -p "$tmp/privado" "$tmp/ejecucion"
chmod 700 "$tmp/ejecucion"
XDG_RUNTIME_DIR=$tmp/ejecucion TMPDIR=$tmp/privado "$zentipo" anim "$tmp/largo.gif" -o "$tmp/largo.html" --ancho 1500 2>/dev/null &
pid=$!
for _ in $(seq 1 2000); do
    ls -l "/proc/$pid/fd" 2>/dev/null | grep -q -e "-> $tmp/#" -e "-> $tmp/largo.html" && break
    sleep 0.005
done
if kill -INT "$pid" 2>/dev/null; then
    r=0
    wait "$pid" || r=$?
    [ "$r" -gt 128 ] || falla "anim tras SIGINT: código $r"
    [ -z "$(ls -A "$tmp/privado")" ] || falla "anim dejó su carpeta privada: $(ls -A "$tmp/privado")"
    compgen -G "$tmp/largo.html*" >/dev/null && falla "anim dejó la página a medias"
else
    wait "$pid" || falla "anim sin señal"
fi

# El GIF de 115 KB con 5000 fotogramas en una pantalla de 11000 × 11000: se
# rechaza por lo que pide decodificar, antes de empezar.
espera 1 "pide decodificar 605000 millones de píxeles" anim "$topes/gif_11000x11000_5000_frames.gif" -o "$tmp/bomba.html"
[ -e "$tmp/bomba.html" ] && falla "anim dejó la página de la bomba"

# Una fuente de más de 64 MB dice que es demasiado grande; el arte de una
# línea de 10 MB no se tiene entero en memoria (antes, 1,9 GB).
truncate -s 70M "$tmp/enorme.flf"
espera 1 "es demasiado grande (más de 64 MB)" figlet hola --fuente "$tmp/enorme.flf"
rm -f "$tmp/enorme.flf"
python3 -c "print('ab' * 5000000, end='')" >"$tmp/linea.txt"
(
    limitar_memoria
    ldd "$zentipo" 2>/dev/null | grep -q libasan || ulimit -v 1000000
    "$zentipo" figlet --fuente standard <"$tmp/linea.txt" | tail -c 100 >/dev/null
) || falla "figlet de una línea de 10 MB con 1 GB de memoria virtual"

# Nombres que no son UTF-8: se toman como los bytes del sistema.
latino=$tmp/$(printf 'lat\xe9')
mkdir -p "$latino"
cp "$datos/rectangulo_5x4.bmp" "$latino/$(printf 'im\xe1gen').bmp"
"$zentipo" ascii "$latino/$(printf 'im\xe1gen').bmp" --ancho 5 >/dev/null || falla "ascii con un nombre en Latin-1"
"$zentipo" filtro negativo "$latino/$(printf 'im\xe1gen').bmp" "$latino/neg.bmp" || falla "filtro con nombres en Latin-1"
[ -s "$latino/neg.bmp" ] || falla "filtro no escribió en la carpeta en Latin-1"

# Huecos pequeños: una lista de fotogramas vacía, un intercambio que no
# existe, un PNG que libpng no escribe.
espera 2 "no nombra ningún fotograma" anim "$datos/cinco_fotogramas.gif" -o "$tmp/p.html" --fotogramas ,,,
espera 2 "no es un intercambio de 1 a 5" filtro 16 "$datos/rectangulo_5x4.bmp" "$tmp/i.bmp" --parametro 6
espera 1 "no cabe en un PNG" filtro 2 "$topes/tall_1x30000000_rle8.bmp" "$tmp/alto.png"
for f in p.html i.bmp alto.png; do
    [ -e "$tmp/$f" ] && falla "quedó $f"
done

# Un tope de memoria virtual más justo para lo que sigue; con
# AddressSanitizer no se puede (véase limitar_memoria).
con_memoria() {
    local kb=$1
    shift
    if ldd "$zentipo" 2>/dev/null | grep -q libasan; then
        "$@"
    else
        (ulimit -v "$kb" && "$@")
    fi
}

# Un GIF de 43 bytes con una pantalla de 1791 × 65281 (117 Mpx, bajo el tope
# de píxeles): componer su fotograma no tiene en memoria más que su lienzo
# (antes, 1,4 GB), y el AnimArt tampoco lo carga dos veces.
python3 - "$tmp/pantalla.gif" <<'PY'
import struct, sys
gif = b"GIF89a" + struct.pack("<HHBBB", 1791, 65281, 0x80, 0, 0) + b"\x00\x00\x00\xff\xff\xff"
gif += b"\x21\xf9\x04\x00\x00\x00\x00\x00"
gif += b"\x2c" + struct.pack("<HHHHB", 0, 0, 1, 1, 0) + b"\x02\x02\x4c\x01\x00\x3b"
open(sys.argv[1], "wb").write(gif)
PY
n=$(con_memoria 900000 "$zentipo" dividir "$tmp/pantalla.gif" "$tmp/pantalla" --componer) ||
    falla "dividir --componer del GIF de pantalla enorme con 900 MB"
[ "$n" = 1 ] && [ "$(stat -c %s "$tmp/pantalla/Fotograma 01.bmp")" -gt 300000000 ] ||
    falla "dividir --componer del GIF de pantalla enorme: $n, $(ls -l "$tmp/pantalla")"
rm -rf "$tmp/pantalla"
con_memoria 1100000 "$zentipo" anim "$tmp/pantalla.gif" -o "$tmp/pantalla.html" ||
    falla "anim del GIF de pantalla enorme con 1,1 GB"
# Con menos, la memoria que falta se dice como tal, con el nombre.
if ! ldd "$zentipo" 2>/dev/null | grep -q libasan; then
    (
        ulimit -v 400000
        espera 1 "no hay memoria suficiente para decodificar la imagen (1791 × 65281 píxeles)" \
            ascii "$tmp/pantalla.gif"
        espera 1 "no hay memoria suficiente para hacer el AnimArt de «$tmp/pantalla.gif»" \
            anim "$tmp/pantalla.gif" -o "$tmp/pantalla2.html"
    )
    [ -e "$tmp/pantalla2.html" ] && falla "anim sin memoria dejó la página"
fi

# Páginas que pasarían del tope de 256 MB: se dice lo que ocuparían y no se
# escribe nada. Un damero de 4000 × 4000 en un GIF de 28 KB cambia de color en
# cada celda (641 MB en copia exacta); un BMP RLE de 64 bytes con 40 millones
# de filas de un píxel, 267 MB.
convert -size 4000x4000 pattern:gray50 "$tmp/damero.gif" || falla "convert del damero"
python3 - "$tmp/alto.bmp" <<'PY'
import struct, sys
paleta = b"\x00\x00\x00\x00\xff\xff\xff\x00"
datos = b"\x00\x01"  # fin del mapa de bits: el resto, del color 0
cab = 14 + 40 + len(paleta)
bmp = b"BM" + struct.pack("<IHHI", cab + len(datos), 0, 0, cab)
bmp += struct.pack("<IiiHHIIiiII", 40, 1, 40_000_000, 1, 8, 1, len(datos), 2835, 2835, 2, 0)
open(sys.argv[1], "wb").write(bmp + paleta + datos)
PY
(
    limitar_memoria
    espera 1 "la página WebArt ocuparía unos 641 MB; el tope es 256 MB" web "$tmp/damero.gif" --exacta -o "$tmp/damero.html"
    espera 1 "la página WebArt ocuparía unos 267 MB; el tope es 256 MB" web "$tmp/alto.bmp" --exacta -o "$tmp/alto.html"
    espera 1 "la página WebArt ocuparía unos 267 MB" web "$tmp/alto.bmp" --exacta -o -
)
# 300 fotogramas del GIF ancho a 1500 columnas se estiman en 293 MB; 200, en
# 195, pero al escapar sus «&» pasan del tope mientras se escriben.
repetir_segundo 300 "$tmp/trescientos.gif"
repetir_segundo 200 "$tmp/doscientos.gif"
espera 1 "la página AnimArt ocuparía unos 293 MB; el tope es 256 MB" \
    anim "$tmp/trescientos.gif" -o "$tmp/trescientos.html" --ancho 1500
espera 1 "la página AnimArt pasa del tope de 256 MB" anim "$tmp/doscientos.gif" -o "$tmp/doscientos.html" --ancho 1500
for f in damero.html alto.html trescientos.html doscientos.html; do
    [ -e "$tmp/$f" ] && falla "quedó $f"
done
ls -a "$tmp" | grep -q '\.tmp$\|^\.#' && falla "quedó un temporal de página: $(ls -a "$tmp")"
rm -f "$tmp"/damero.gif "$tmp"/alto.bmp "$tmp"/trescientos.gif "$tmp"/doscientos.gif

# Una JPEG de 6000 × 6000 con 200 MB de memoria virtual: ascii solo reserva
# sus muestras y la convierte; filtro y web, que la necesitan entera, dicen
# que falta memoria, nunca que está dañada.
convert -size 6000x6000 gradient:red-blue -quality 80 "$tmp/grande.jpg" || falla "convert de la JPEG grande"
if ! ldd "$zentipo" 2>/dev/null | grep -q libasan; then
    (
        ulimit -v 200000
        "$zentipo" ascii "$tmp/grande.jpg" --ancho 80 >/dev/null 2>"$tmp/grande.err" ||
            falla "ascii de la JPEG de 6000 × 6000 con 200 MB: $(cat "$tmp/grande.err")"
        for orden in "filtro negativo $tmp/grande.jpg $tmp/grande.bmp" "web $tmp/grande.jpg -o $tmp/grande.html"; do
            r=0
            # shellcheck disable=SC2086 # la orden va partida
            "$zentipo" $orden 2>"$tmp/grande.err" || r=$?
            [ $r = 0 ] || grep -q "no hay memoria suficiente" "$tmp/grande.err" ||
                falla "$orden con 200 MB: código $r, $(cat "$tmp/grande.err")"
            grep -q "dañada" "$tmp/grande.err" && falla "$orden con 200 MB: $(cat "$tmp/grande.err")"
        done
    )
fi

# Una JPEG cortada a la que se pega el marcador de fin se rechaza como sin
# él, y no deja nada; lo que va tras el fin de una entera no cuenta.
python3 - "$tmp/grande.jpg" "$tmp/cortada.jpg" "$tmp/con_fin.jpg" "$tmp/con_cola.jpg" <<'PY'
import sys
b = open(sys.argv[1], "rb").read()
open(sys.argv[2], "wb").write(b[:len(b) // 2])
open(sys.argv[3], "wb").write(b[:len(b) // 2] + b"\xff\xd9")
open(sys.argv[4], "wb").write(b + b"datos de otro programa")
PY
for f in cortada con_fin; do
    espera 1 "imagen JPEG incompleta" ascii "$tmp/$f.jpg" -o "$tmp/$f.txt"
    espera 1 "imagen JPEG incompleta" filtro negativo "$tmp/$f.jpg" "$tmp/$f.bmp"
    [ -e "$tmp/$f.txt" ] || [ -e "$tmp/$f.bmp" ] && falla "la JPEG $f dejó salida"
done
"$zentipo" ascii "$tmp/con_cola.jpg" --ancho 60 >"$tmp/con_cola.txt" || falla "ascii de la JPEG con cola"
"$zentipo" ascii "$tmp/grande.jpg" --ancho 60 >"$tmp/sin_cola.txt"
cmp -s "$tmp/con_cola.txt" "$tmp/sin_cola.txt" || falla "la cola tras el fin cambia el arte"
rm -f "$tmp"/grande.* "$tmp"/cortada.* "$tmp"/con_fin.* "$tmp"/con_cola.*

# Un lote de 16 JPEG de 4000 × 4000 con 16 hilos y 800 MB de memoria
# virtual: las imágenes empiezan cuando caben, y salen todas.
mkdir -p "$tmp/lote"
convert -size 4000x4000 gradient:red-blue -quality 70 "$tmp/lote/f01.jpg" || falla "convert del lote"
for i in $(seq -w 2 16); do cp "$tmp/lote/f01.jpg" "$tmp/lote/f$i.jpg"; done
con_memoria 800000 timeout 120 "$zentipo" web "$tmp"/lote/*.jpg -o "$tmp/paginas/" --tamano 1 --hilos 16 2>"$tmp/lote.err" ||
    falla "lote de 16 JPEG con 800 MB: $(head -3 "$tmp/lote.err")"
[ "$(ls "$tmp/paginas" | wc -l)" = 16 ] || falla "el lote con 800 MB dejó $(ls "$tmp/paginas" | wc -l) páginas"
rm -rf "$tmp/lote" "$tmp/paginas"

terminar "topes"
