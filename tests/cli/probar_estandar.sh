#!/usr/bin/env bash
# «-» como nombre de archivo: la entrada estándar en ascii, web, estadisticas,
# figlet, filtro, anim y dividir; la salida estándar con -o - (ascii, web,
# anim) y en la SALIDA de filtro. Lo que sale es lo mismo que con un archivo,
# y una entrada sin fin se rechaza al pasar del límite.
set -u
# shellcheck source=comun.sh
. "$(dirname "$0")/comun.sh"
zentipo=$(realpath "$zentipo")
datos=$(realpath "$datos")
mosaico=$datos/mosaico_7x5.bmp
# Cualquier «-» que se tomara por un nombre quedaría aquí.
cd "$tmp" || exit 1

# Los píxeles de un BMP de 24 bits, sin la cabecera.
pixeles() { tail -c +55 "$1" | od -An -v -tx1; }

# filtro: dos negativos por tuberías, en BMP y en PNG, devuelven el mosaico.
# Con cat la entrada es una tubería, que no dice su tamaño; con < es un archivo.
# shellcheck disable=SC2002
cat "$mosaico" | "$zentipo" filtro negativo - - | "$zentipo" filtro negativo - vuelta.bmp ||
    falla "filtro: la tubería de dos negativos falla"
[ "$(pixeles vuelta.bmp)" = "$(pixeles "$mosaico")" ] || falla "filtro: dos negativos por tuberías no dan el mosaico"
"$zentipo" filtro negativo "$mosaico" negativo.bmp
"$zentipo" filtro negativo - - <"$mosaico" >negativo_tubo.bmp
cmp -s negativo.bmp negativo_tubo.bmp || falla "filtro: SALIDA - no es el BMP del archivo"
"$zentipo" filtro negativo "$mosaico" negativo.png
"$zentipo" filtro negativo "$mosaico" - --formato png >negativo_tubo.png
cmp -s negativo.png negativo_tubo.png || falla "filtro: SALIDA - con --formato png no es el PNG del archivo"
"$zentipo" filtro negativo - - <negativo_tubo.png >vuelta_png.bmp
[ "$(pixeles vuelta_png.bmp)" = "$(pixeles "$mosaico")" ] || falla "filtro: un PNG por la entrada estándar no da el mosaico"

# ascii: la imagen por la entrada estándar da el mismo arte; -o - el archivo.
"$zentipo" ascii "$datos/muestra.png" --ancho 20 >arte.txt
"$zentipo" ascii - --ancho 20 <"$datos/muestra.png" >arte_tubo.txt
cmp -s arte.txt arte_tubo.txt || falla "ascii: - no da el arte de la imagen"
"$zentipo" ascii "$datos/muestra.png" --ancho 20 -o arte_guardado.txt
"$zentipo" ascii - --ancho 20 -o - <"$datos/muestra.png" >arte_guardado_tubo.txt
cmp -s arte_guardado.txt arte_guardado_tubo.txt || falla "ascii: -o - no es el archivo de -o"

# web y anim: -o - es la página que escribe -o.
"$zentipo" web "$datos/muestra.png" -o pagina.html --exacta
"$zentipo" web "$datos/muestra.png" -o - --exacta >pagina_tubo.html
cmp -s pagina.html pagina_tubo.html || falla "web: -o - no es la página de -o"
"$zentipo" web - -o - --exacta <"$datos/muestra.png" >pagina_tubo2.html
cmp -s pagina.html pagina_tubo2.html || falla "web: la imagen por la entrada estándar no da la misma página"
"$zentipo" anim "$datos/carpeta_animart" -o anim.html --ancho 8
"$zentipo" anim "$datos/carpeta_animart" -o - --ancho 8 >anim_tubo.html
cmp -s anim.html anim_tubo.html || falla "anim: -o - no es la página de -o"

# anim y dividir: el GIF por la entrada estándar da lo mismo que por su ruta,
# sin dejar nada en la carpeta temporal; lo que no es un GIF, el mismo fallo
# que un archivo que no lo es, sin tocar CARPETA.
gif=$datos/cinco_fotogramas.gif
mkdir paso
mkdir -m 700 qt
# Con su carpeta temporal aparte (y la de Qt fuera de ella), para mirarla.
en_paso() { TMPDIR=$PWD/paso XDG_RUNTIME_DIR=$PWD/qt "$@"; }
"$zentipo" anim "$gif" -o anim_gif.html --ancho 8
# shellcheck disable=SC2002
cat "$gif" | en_paso "$zentipo" anim - -o anim_gif_tubo.html --ancho 8 ||
    falla "anim: un GIF por la entrada estándar falla"
cmp -s anim_gif.html anim_gif_tubo.html || falla "anim: el GIF por la entrada estándar no da la misma página"
# Una carpeta que se llame «-» no cambia nada: «-» es la entrada estándar.
mkdir ./-
cp "$mosaico" ./-/
"$zentipo" anim - -o anim_gif_tubo2.html --ancho 8 <"$gif"
cmp -s anim_gif.html anim_gif_tubo2.html || falla "anim: con una carpeta «-», - no es la entrada estándar"
rm -r ./-
for componer in "" --componer; do
    # shellcheck disable=SC2086 # sin --componer, nada
    "$zentipo" dividir "$gif" "cortes$componer" $componer >cuenta
    # shellcheck disable=SC2086,SC2002
    cat "$gif" | en_paso "$zentipo" dividir - "cortes_tubo$componer" $componer >cuenta_tubo ||
        falla "dividir $componer: un GIF por la entrada estándar falla"
    cmp -s cuenta cuenta_tubo && diff -r "cortes$componer" "cortes_tubo$componer" >/dev/null ||
        falla "dividir $componer: el GIF por la entrada estándar no da los mismos archivos"
done
[ -n "$(ls -A paso)" ] && falla "anim y dividir -: queda en la carpeta temporal: $(ls -A paso)"
for orden in "anim {} -o no_gif.html" "dividir {} no_gif" "dividir {} no_gif --componer"; do
    # shellcheck disable=SC2086 # la orden va partida
    "$zentipo" ${orden//\{\}/$datos/muestra.png} 2>errores_archivo
    codigo_archivo=$?
    # shellcheck disable=SC2086
    "$zentipo" ${orden//\{\}/-} <"$datos/muestra.png" 2>errores_tubo
    codigo=$?
    esperado=$(sed "s|«$datos/muestra.png»|la entrada estándar|" errores_archivo)
    [ $codigo_archivo = 1 ] && [ $codigo = 1 ] && [ "$(cat errores_tubo)" = "$esperado" ] ||
        falla "${orden//\{\}/-} con un PNG: código $codigo, «$(cat errores_tubo)» en vez de «$esperado»"
done
[ -e no_gif.html ] || [ -e no_gif ] && falla "anim o dividir de un PNG por la entrada estándar escribe algo"

# estadisticas y figlet: el texto por la entrada estándar.
printf 'ab\r\ncd\r\n' >texto.txt
"$zentipo" estadisticas texto.txt >cuentas
"$zentipo" estadisticas - <texto.txt >cuentas_tubo
cmp -s cuentas cuentas_tubo || falla "estadisticas: - no da las cuentas del archivo"
[ "$(printf 'a b' | "$zentipo" figlet --carpeta-fuentes "$datos/figlet" -)" = \
    "$("$zentipo" figlet --carpeta-fuentes "$datos/figlet" 'a b')" ] || falla "figlet: - no lee la entrada estándar"

[ -e - ] && falla "queda un archivo llamado «-»"

# Una salida estándar cerrada es un fallo de escritura, con una línea.
for orden in "web $datos/muestra.png --exacta -o -" "anim $datos/carpeta_animart --ancho 8 -o -" \
    "filtro 2 $mosaico -" "ascii $datos/muestra.png --ancho 8 -o -"; do
    # shellcheck disable=SC2086
    "$zentipo" $orden >&- 2>errores
    codigo=$?
    [ $codigo = 1 ] && [ "$(wc -l <errores)" = 1 ] && grep -q 'salida estándar' errores ||
        falla "$orden con la salida cerrada: código $codigo, $(cat errores)"
done

# Una entrada sin fin se corta en el límite de los archivos, con su motivo; el
# tope de memoria hace que leerla entera falle pronto en vez de agotarla.
for orden in "estadisticas -" "figlet --carpeta-fuentes $datos/figlet -" "filtro 2 - x.bmp" "ascii - --ancho 8" \
    "anim - -o x.html" "dividir - cortes_cero"; do
    # shellcheck disable=SC2086
    (limitar_memoria; "$zentipo" $orden </dev/zero >/dev/null 2>errores)
    codigo=$?
    [ $codigo = 1 ] && [ "$(wc -l <errores)" = 1 ] && grep -q 'entrada estándar.*1 GiB' errores ||
        falla "$orden con una entrada sin fin: código $codigo, $(head -c 300 errores)"
done
[ -e x.bmp ] && falla "filtro: una entrada que no cabe deja SALIDA"
[ -e x.html ] || [ -e cortes_cero ] && falla "anim o dividir: una entrada que no cabe deja su salida"

terminar "la entrada y la salida estándar"
