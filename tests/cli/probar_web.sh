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
"$zentipo" anim "$datos/carpeta_animart" -o "$tmp/c.html" --ancho 8
grep -q 'var max_pics=2;' "$tmp/c.html" || falla "anim: la carpeta"

codigo "web sin -o" 2 "$zentipo" web "$datos/muestra.png"
codigo "web con un tamaño de 6" 2 "$zentipo" web "$datos/muestra.png" -o "$tmp/x.html" --tamano 6
codigo "web con un borde que no existe" 2 "$zentipo" web "$datos/muestra.png" -o "$tmp/x.html" --bordes centro
codigo "web con una imagen mala" 1 "$zentipo" web "$datos/malos/jpeg_cortado.jpg" -o "$tmp/x.html"
codigo "anim con un fotograma de más" 2 "$zentipo" anim "$datos/dos_fotogramas.gif" -o "$tmp/x.html" --fotogramas 3
codigo "dividir sin carpeta" 2 "$zentipo" dividir "$datos/dos_fotogramas.gif"
codigo "dividir un GIF que no está" 1 "$zentipo" dividir "$tmp/no.gif" "$tmp/otra"

terminar "web, dividir y anim"
