#!/usr/bin/env bash
# Los caminos rápidos de la línea de órdenes dan lo mismo que los de siempre:
# los argumentos llegan enteros a la orden (ninguno se lo queda Qt), y el
# filtro por franjas de un BMP a otro escribe los mismos bytes que el de la
# imagen entera.
set -u
# shellcheck source=comun.sh
. "$(dirname "$0")/comun.sh"

# Qt se quedaba con sus propias opciones antes de que la orden las viera:
# «-reverse» desaparecía y «-platform xcb» abortaba el proceso sin pantalla.
# Ahora son argumentos como los demás: una opción que la orden no conoce.
echo hola >"$tmp/hola.txt"
for orden in "estadisticas -platform xcb $tmp/hola.txt" "figlet -reverse" "densidades -session x" \
    "ascii $datos/muestra.png -platform xcb" "filtro 2 $datos/mosaico_7x5.bmp $tmp/x.bmp -reverse"; do
    # shellcheck disable=SC2086 # la orden va partida
    env -u DISPLAY "$zentipo" $orden </dev/null >/dev/null 2>"$tmp/errores"
    r=$?
    [ $r = 2 ] || falla "«$orden»: código $r, se esperaba 2"
    grep -q 'opción desconocida: -' "$tmp/errores" || falla "«$orden»: $(head -1 "$tmp/errores")"
done

# BMP de todas las formas que se leen sin Qt: de abajo arriba y de arriba
# abajo, anchos con relleno (a basura en la entrada), hueco antes de los
# píxeles, 32 bits, la cabecera de 108 bytes, una fila, una columna, y dos que
# ocupan varias franjas de filas.
python3 - "$tmp" <<'PY'
import os, random, struct, sys
random.seed(11)
def bmp(nombre, w, h, bits=24, cabecera=40, abajo_arriba=True, hueco=0):
    fila = (w * bits + 31) // 32 * 4
    datos = 14 + cabecera + hueco
    with open(os.path.join(sys.argv[1], nombre), "wb") as f:
        f.write(b"BM" + struct.pack("<IHHI", datos + fila * h, 0, 0, datos))
        f.write(struct.pack("<IiiHHIIiiII", cabecera, w, h if abajo_arriba else -h, 1, bits, 0, fila * h, 2835, 2835, 0, 0))
        f.write(bytes(cabecera - 40) + os.urandom(hueco) + os.urandom(fila * h))
bmp("impar.bmp", 13, 11)
bmp("arriba_abajo.bmp", 10, 9, abajo_arriba=False, hueco=5)
bmp("b32.bmp", 9, 7, bits=32)
bmp("v4.bmp", 6, 5, cabecera=108)
bmp("fila.bmp", 37, 1)
bmp("columna.bmp", 1, 23)
bmp("franjas.bmp", 2001, 150)
bmp("franjas_arriba_abajo.bmp", 3000, 301, abajo_arriba=False)
PY
# El filtro de cada clase: de punto, el tramado ordenado, de 3 × 3, el de 5 ×
# 5 y los de su sitio; y uno que necesita la imagen entera.
for bmp in impar arriba_abajo b32 v4 fila columna franjas franjas_arriba_abajo; do
    for f in 2 12 14 18 20 31 32 7 13 25 8 24 1 3 5 6 17; do
        "$zentipo" filtro $f "$tmp/$bmp.bmp" "$tmp/franjas_$f.bmp" || falla "filtro $f $bmp: código $?"
        # Por la entrada estándar se carga entera, como siempre.
        "$zentipo" filtro $f - "$tmp/entera_$f.bmp" <"$tmp/$bmp.bmp" || falla "filtro $f - <$bmp: código $?"
        cmp -s "$tmp/franjas_$f.bmp" "$tmp/entera_$f.bmp" || falla "filtro $f de $bmp no da los bytes de la imagen entera"
    done
done
# Y con SALIDA «-», por un archivo de paso.
"$zentipo" filtro 2 "$tmp/franjas.bmp" - >"$tmp/tubo.bmp" || falla "filtro 2 a la salida estándar: código $?"
"$zentipo" filtro 2 "$tmp/franjas.bmp" "$tmp/archivo.bmp"
cmp -s "$tmp/tubo.bmp" "$tmp/archivo.bmp" || falla "filtro 2 a la salida estándar no da el archivo"
# La misma entrada que salida: se lee mientras se escribe el archivo de paso,
# que la sustituye al acabar.
cp "$tmp/franjas.bmp" "$tmp/misma.bmp"
"$zentipo" filtro 12 "$tmp/misma.bmp" "$tmp/misma.bmp" || falla "filtro sobre su propia entrada: código $?"
"$zentipo" filtro 12 "$tmp/franjas.bmp" "$tmp/otra.bmp"
cmp -s "$tmp/misma.bmp" "$tmp/otra.bmp" || falla "filtro sobre su propia entrada no da lo mismo"

# ascii de una JPEG decodifica solo lo que la conversión mira: da lo mismo que
# la imagen entera del lector de siempre, que aquí se guarda sin pérdidas en un
# BMP (dos volteos la dejan como estaba). Las JPEG de cada clase: 4:4:4, 4:2:0
# y 4:2:2, progresiva, gris, con un reinicio en cada fila de bloques, tamaños
# impares, una que pasa de 4 Mpx (la decodifican dos hilos), CMYK (la deja al
# lector de Qt) y una con los datos del final dañados (también).
convert -seed 3 -size 301x203 plasma:fractal "$tmp/escena.ppm" || falla "convert de la escena"
convert -seed 4 -size 525x512 plasma:fractal -resize '2101x2049!' -attenuate 0.3 +noise Gaussian "$tmp/grande.ppm" ||
    falla "convert de la escena grande"
cjpeg -quality 90 -sample 1x1 "$tmp/escena.ppm" >"$tmp/j444.jpg"
cjpeg -quality 85 -sample 2x2 "$tmp/escena.ppm" >"$tmp/j420.jpg"
cjpeg -quality 75 -sample 2x1 "$tmp/escena.ppm" >"$tmp/j422.jpg"
cjpeg -quality 90 -progressive -sample 2x2 "$tmp/escena.ppm" >"$tmp/jprog.jpg"
cjpeg -quality 90 -grayscale "$tmp/escena.ppm" >"$tmp/jgris.jpg"
cjpeg -quality 90 -restart 1B -sample 2x2 "$tmp/escena.ppm" >"$tmp/jreinicio.jpg"
cjpeg -quality 80 -sample 2x2 "$tmp/grande.ppm" >"$tmp/jgrande.jpg"
convert "$tmp/escena.ppm" -colorspace CMYK "$tmp/jcmyk.jpg"
# Sin un FF, el lector de Qt la decodifica igual, con lo que salga.
cp "$tmp/j420.jpg" "$tmp/jdanada.jpg"
tam=$(stat -c %s "$tmp/jdanada.jpg")
printf '\x13\x77\x00\xa5\x5a\x0f' | dd of="$tmp/jdanada.jpg" bs=1 seek=$((tam - 60)) conv=notrunc 2>/dev/null
for j in j444 j420 j422 jprog jgris jreinicio jgrande jcmyk jdanada; do
    "$zentipo" filtro VoltearVertical "$tmp/$j.jpg" "$tmp/v.bmp" && "$zentipo" filtro VoltearVertical "$tmp/v.bmp" "$tmp/$j.bmp" ||
        falla "$j: no se puede guardar en BMP"
    for args in "--ancho 80" "--ancho 80 --modo bordes --relleno" "--ancho 37 --modo antialias --luminosidad 20" "" \
        "--ancho 500" "--ancho 20 --sin-escalar"; do
        # shellcheck disable=SC2086 # las opciones van partidas
        mismo_arte "$tmp/$j.jpg" "$tmp/$j.bmp" "la imagen entera" $args
    done
    "$zentipo" ascii - --ancho 60 <"$tmp/$j.jpg" >"$tmp/de_tubo.txt" || falla "ascii - <$j: código $?"
    "$zentipo" ascii "$tmp/$j.bmp" --ancho 60 >"$tmp/de_bmp.txt"
    cmp -s "$tmp/de_bmp.txt" "$tmp/de_tubo.txt" || falla "ascii - <$j no da el arte de la imagen entera"
done
# Los errores, como siempre y por el mismo orden: una JPEG cuyo final no
# acepta el lector de Qt, y una cortada, que se dice antes que una fuente que
# no está.
cp "$tmp/j420.jpg" "$tmp/mala.jpg"
printf '\xff\x13\x77\xff\x00\xa5' | dd of="$tmp/mala.jpg" bs=1 seek=$((tam - 60)) conv=notrunc 2>/dev/null
"$zentipo" ascii "$tmp/mala.jpg" --ancho 80 2>"$tmp/errores" >/dev/null
[ $? = 1 ] || falla "ascii de una JPEG que Qt no lee no sale con 1"
grep -q 'imagen JPEG dañada o incompleta' "$tmp/errores" || falla "ascii de una JPEG que Qt no lee: $(cat "$tmp/errores")"
head -c 2000 "$tmp/j420.jpg" >"$tmp/cortada.jpg"
"$zentipo" ascii "$tmp/cortada.jpg" --fuente "No Existe Ninguna" 2>"$tmp/errores" >/dev/null
[ $? = 1 ] || falla "ascii de una JPEG cortada no sale con 1"
grep -q 'incompleta' "$tmp/errores" || falla "ascii de una JPEG cortada: $(cat "$tmp/errores")"

terminar probar_rendimiento
