#!/usr/bin/env bash
# zentipo web, dividir y anim con los archivos de prueba.
set -u
# shellcheck source=comun.sh
. "$(dirname "$0")/comun.sh"
codigo() { # descripción, esperado, orden...
    local desc=$1 esperado=$2; shift 2
    "$@" >/dev/null 2>&1
    local obtenido=$?
    [ "$obtenido" = "$esperado" ] || falla "$desc: código $obtenido, se esperaba $esperado"
}

# dividir: los fotogramas, el recuento, y en la carpeta del usuario solo se
# borran los fotogramas de antes.
mkdir -p "$tmp/cortes"
touch "$tmp/cortes/Fotograma 07.bmp" "$tmp/cortes/mio.bmp"
n=$("$zentipo" dividir "$datos/cinco_fotogramas.gif" "$tmp/cortes")
[ "$n" = 5 ] || falla "dividir: dice «$n» fotogramas"
[ "$(ls "$tmp/cortes" | tr '\n' '|')" = "Fotograma 01.bmp|Fotograma 02.bmp|Fotograma 03.bmp|Fotograma 04.bmp|Fotograma 05.bmp|mio.bmp|" ] ||
    falla "dividir: la carpeta tiene $(ls "$tmp/cortes" | tr '\n' ' ')"
[ "$(tail -c 1 "$tmp/cortes/Fotograma 05.bmp" | od -An -tx1 | tr -d ' ')" != 3b ] || falla "dividir: el último acaba en 3B"
[ "$("$zentipo" dividir "$datos/dos_fotogramas.gif" "$tmp/nueva/sub")" = 2 ] || falla "dividir: no crea la carpeta"
# En Linux otras mayúsculas son otro archivo, que no es del corte.
mkdir "$tmp/ajenos"
touch "$tmp/ajenos/FOTOGRAMA 01.BMP" "$tmp/ajenos/fotograma 05.bmp"
"$zentipo" dividir "$datos/dos_fotogramas.gif" "$tmp/ajenos" >/dev/null
[ -e "$tmp/ajenos/FOTOGRAMA 01.BMP" ] && [ -e "$tmp/ajenos/fotograma 05.bmp" ] ||
    falla "dividir: borra archivos que solo se parecen a los fotogramas"
"$zentipo" dividir "$tmp/no.gif" "$tmp/sin_crear" 2>/dev/null
[ -e "$tmp/sin_crear" ] && falla "dividir: crea la carpeta para un GIF que no se lee"
# Lo que no es un GIF no da cero fotogramas: es un fallo que nombra el archivo
# y no crea la carpeta ni toca la que hay.
printf 'root:x:0:0\n' >"$tmp/passwd"
: >"$tmp/vacio.gif"
for otro in "$tmp/passwd" "$tmp/vacio.gif" "$datos/muestra.png"; do
    "$zentipo" dividir "$otro" "$tmp/no_gif" >"$tmp/salida" 2>"$tmp/errores"
    [ $? = 1 ] || falla "dividir $otro: no es un fallo"
    [ -s "$tmp/salida" ] && falla "dividir $otro: escribe «$(cat "$tmp/salida")»"
    [ "$(wc -l <"$tmp/errores")" = 1 ] && grep -qF "«$otro»" "$tmp/errores" ||
        falla "dividir $otro: el mensaje no es una línea que lo nombre: $(cat "$tmp/errores")"
    [ -e "$tmp/no_gif" ] && falla "dividir $otro: crea la carpeta"
    rm -rf "$tmp/no_gif"
done
"$zentipo" dividir "$tmp/passwd" "$tmp/cortes" >/dev/null 2>&1
[ -e "$tmp/cortes/Fotograma 01.bmp" ] || falla "dividir de algo que no es un GIF borra los fotogramas de antes"
# Un fotograma que no cabe (aquí, por el límite de tamaño de archivo) es un
# fallo. Lo que sigue al GIF va a parar al último fotograma: 4 KB.
{ cat "$datos/cinco_fotogramas.gif"; head -c 4000 /dev/zero; } >"$tmp/largo.gif"
(trap '' XFSZ; ulimit -f 1; "$zentipo" dividir "$tmp/largo.gif" "$tmp/lleno" >/dev/null 2>&1)
[ $? = 1 ] || falla "dividir: un fotograma que no se escribe entero no es un fallo"

# web: la marca de orden de bytes, la cabecera y los bordes.
"$zentipo" web "$datos/muestra.png" -o "$tmp/p.html" --exacta --tamano 5 --bordes arriba,izquierda --fondo '#0a00ff'
head -c 3 "$tmp/p.html" | od -An -tx1 | grep -q 'ef bb bf' || falla "web: sin marca de orden de bytes"
grep -q '<head><body bgcolor="#0A00FF">' "$tmp/p.html" || falla "web: el fondo"
grep -q 'color:rgb(-1,0,0)' "$tmp/p.html" || falla "web: los bordes"
[ "$(grep -c '<br>$' <(tr -d '\r' < "$tmp/p.html"))" -ge 9 ] || falla "web: faltan filas"
"$zentipo" web "$datos/muestra.png" -o "$tmp/m.html" --texto '<b>&'
grep -q '&lt;b&gt;&amp;' "$tmp/m.html" || falla "web: el texto del usuario sin escapar"

# anim: max_pics y los bloques de los fotogramas elegidos.
"$zentipo" anim "$datos/cinco_fotogramas.gif" -o "$tmp/a.html" --fotogramas 1,3 --ancho 8
grep -q 'var max_pics=2;' "$tmp/a.html" || falla "anim: max_pics con dos fotogramas"
grep -q 'div id="text2"' "$tmp/a.html" && ! grep -q 'div id="text3"' "$tmp/a.html" || falla "anim: los bloques"
# Como en la ventana, un conjunto en orden: 3,1,3 es 1,3.
"$zentipo" anim "$datos/cinco_fotogramas.gif" -o "$tmp/a2.html" --fotogramas 3,1,3 --ancho 8
cmp -s "$tmp/a.html" "$tmp/a2.html" || falla "anim: --fotogramas 3,1,3 no da lo mismo que 1,3"
"$zentipo" anim "$datos/carpeta_animart" -o "$tmp/c.html" --ancho 8
grep -q 'var max_pics=2;' "$tmp/c.html" || falla "anim: la carpeta"
# Las opciones de ascii valen para cada fotograma.
"$zentipo" anim "$datos/carpeta_animart" -o "$tmp/b.html" --ancho 8 --modo bordes --relleno ||
    falla "anim: no acepta --modo ni --relleno"
cmp -s "$tmp/b.html" "$tmp/c.html" && falla "anim: --modo bordes da lo mismo que grises"
"$zentipo" anim "$datos/carpeta_animart" -o "$tmp/s.html" --sin-escalar --modo antialias || falla "anim: no acepta --sin-escalar"
# La pareja 0x21 0xF9 en la paleta global: el corte da trozos que no se leen,
# pero los fotogramas son las dos imágenes del GIF, y el primero es el GIF
# como se carga.
"$zentipo" anim "$datos/paleta_con_21f9.gif" -o "$tmp/pal.html" --sin-escalar || falla "anim: el GIF de la paleta"
grep -q 'var max_pics=2;' "$tmp/pal.html" || falla "anim: el GIF de la paleta no da sus dos imágenes"
primera=$("$zentipo" ascii "$datos/paleta_con_21f9.gif" --sin-escalar | head -1 | sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g')
tr -d '\r' <"$tmp/pal.html" | sed -n '/<div id="text1">/,/<\/div>/p' | grep -qxF -- "$primera" ||
    falla "anim: el primer fotograma del GIF de la paleta no es el GIF cargado"
mkdir "$tmp/sin_imagenes"
touch "$tmp/sin_imagenes/nota.txt"
codigo "anim de una carpeta sin imágenes" 1 "$zentipo" anim "$tmp/sin_imagenes" -o "$tmp/vacia.html"
[ -e "$tmp/vacia.html" ] && falla "anim: una carpeta sin imágenes deja página"
codigo "anim de algo que no es un GIF" 1 "$zentipo" anim "$datos/muestra.jpg" -o "$tmp/jpg.html"

# Una tubería como destino se escribe por dentro: no se cambia por un archivo.
mkfifo "$tmp/tubo"
cat "$tmp/tubo" >"$tmp/leido" &
"$zentipo" anim "$datos/carpeta_animart" -o "$tmp/tubo" --ancho 8 || falla "anim: no escribe en una tubería"
wait
[ -p "$tmp/tubo" ] || falla "anim: la tubería ha pasado a ser un archivo"
cmp -s "$tmp/leido" "$tmp/c.html" || falla "anim: por la tubería no llega la página"
cat "$tmp/tubo" >"$tmp/leido" &
"$zentipo" web "$datos/muestra.png" -o "$tmp/tubo" --exacta || falla "web: no escribe en una tubería"
wait
[ -p "$tmp/tubo" ] && grep -q '</html>' "$tmp/leido" || falla "web: la página no llega por la tubería"

codigo "web sin -o" 2 "$zentipo" web "$datos/muestra.png"
codigo "web con un tamaño de 6" 2 "$zentipo" web "$datos/muestra.png" -o "$tmp/x.html" --tamano 6
codigo "web con un borde que no existe" 2 "$zentipo" web "$datos/muestra.png" -o "$tmp/x.html" --bordes centro
codigo "web con una imagen mala" 1 "$zentipo" web "$datos/malos/jpeg_cortado.jpg" -o "$tmp/x.html"
codigo "anim con un fotograma de más" 2 "$zentipo" anim "$datos/dos_fotogramas.gif" -o "$tmp/x.html" --fotogramas 3
codigo "dividir sin carpeta" 2 "$zentipo" dividir "$datos/dos_fotogramas.gif"
codigo "dividir un GIF que no está" 1 "$zentipo" dividir "$tmp/no.gif" "$tmp/otra"

terminar "web, dividir y anim"
