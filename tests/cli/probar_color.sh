#!/usr/bin/env bash
# Pruebas del arte en color y de los formatos de salida: --color en sus cinco
# valores, -o con su terminación y --formato, en ascii y en figlet. Lo que se
# mira es lo que ve quien lo usa: el mismo texto que sin color, las
# secuencias donde tocan, los archivos con su forma y su tamaño.
set -u
# shellcheck source=comun.sh
. "$(dirname "$0")/comun.sh"

mosaico=$datos/mosaico_7x5.bmp # 7 × 5 de colores distintos
franja=$datos/franja_negra.bmp # 3 × 3: fila blanca, fila negra, fila blanca
ESC=$'\e'

# Quita las secuencias SGR: lo que queda es el texto que se ve.
sin_sgr() { sed "s/$ESC\[[0-9;]*m//g"; }

# Cada línea con algo acaba en ESC[0m, ninguna vacía lleva secuencias y no
# hay dos secuencias iguales seguidas (solo donde cambia el color).
forma_ansi() { # descripción, archivo
    python3 - "$1" "$2" <<'PY' || falla "$1: forma de las secuencias"
import re, sys
desc, ruta = sys.argv[1], sys.argv[2]
texto = open(ruta, encoding="utf-8").read()
assert texto.endswith("\n"), "no acaba en LF"
for n, linea in enumerate(texto[:-1].split("\n"), 1):
    if linea == "":
        continue
    assert linea.startswith("\x1b[") and linea.endswith("\x1b[0m"), "línea %d: %r" % (n, linea[:40])
    secuencias = re.findall(r"\x1b\[[0-9;]*m", linea[:-4])
    partes = re.split(r"\x1b\[[0-9;]*m", linea[:-4])
    for a, b, entre in zip(secuencias, secuencias[1:], partes[1:]):
        assert a != b, "línea %d: %s repetida tras %r" % (n, a, entre)
PY
}

# Sin color, con «no» y sin nada, el arte de siempre; con color, el mismo
# texto una vez quitadas las secuencias, en los tres modos.
for modo in grises bordes antialias; do
    "$zentipo" ascii "$datos/muestra.jpg" --ancho 23 --modo "$modo" >"$tmp/plano"
    "$zentipo" ascii "$datos/muestra.jpg" --ancho 23 --modo "$modo" --color no >"$tmp/no"
    cmp -s "$tmp/plano" "$tmp/no" || falla "$modo --color no: no es el arte de siempre"
    for p in 24bits 256 16; do
        "$zentipo" ascii "$datos/muestra.jpg" --ancho 23 --modo "$modo" --color $p >"$tmp/color"
        sin_sgr <"$tmp/color" | cmp -s - "$tmp/plano" || falla "$modo --color $p: otro texto bajo los colores"
        forma_ansi "$modo --color $p" "$tmp/color"
    done
done

# Las secuencias de cada profundidad; el primer píxel del mosaico es
# RGB(10, 5, 0), casi negro.
primera() { "$zentipo" ascii "$mosaico" --sin-escalar --color "$1" | head -1 | cut -c1-"$2"; }
[ "$(primera 24bits 14)" = "$ESC[38;2;10;5;0m" ] || falla "24bits: $(primera 24bits 14 | cat -v)"
[ "$(primera 256 11)" = "$ESC[38;5;232m" ] || falla "256: $(primera 256 11 | cat -v)"
[ "$(primera 16 5)" = "$ESC[30m" ] || falla "16: $(primera 16 5 | cat -v)"
# La fila negra de grises se queda, con su color.
"$zentipo" ascii "$franja" --sin-escalar --color 24bits >"$tmp/franja"
n=$(caracter_de_nivel 0)
printf '%s\n' "$ESC[38;2;255;255;255m   $ESC[0m" "$ESC[38;2;0;0;0m$n$n$n$ESC[0m" "$ESC[38;2;255;255;255m   $ESC[0m" |
    cmp -s - "$tmp/franja" || falla "franja en color: $(cat -v "$tmp/franja")"

# auto: sin terminal no hay color; en una terminal (la de «script»), 24 bits
# con COLORTERM=truecolor o 24bit, 256 con otro, nada con NO_COLOR no vacío.
"$zentipo" ascii "$mosaico" --sin-escalar --color auto >"$tmp/tuberia"
"$zentipo" ascii "$mosaico" --sin-escalar >"$tmp/plano"
cmp -s "$tmp/tuberia" "$tmp/plano" || falla "auto por una tubería lleva color"
en_terminal() { # entorno…: la primera línea de auto en una terminal, con sus secuencias
    env -u NO_COLOR -u COLORTERM "$@" script -qec "'$zentipo' ascii '$mosaico' --sin-escalar --color auto" /dev/null </dev/null |
        head -1 | tr -d '\r'
}
while IFS='|' read -r entorno empieza; do
    # shellcheck disable=SC2086
    linea=$(en_terminal $entorno)
    [[ $linea == "$empieza"* ]] || falla "auto con «$entorno»: $(printf '%s' "$linea" | cut -c1-30 | cat -v)"
done <<FIN
COLORTERM=truecolor|$ESC[38;2;10;5;0m
COLORTERM=24bit|$ESC[38;2;
COLORTERM=yes|$ESC[38;5;232m
TERM=xterm|$ESC[38;5;
COLORTERM=truecolor NO_COLOR=1|@
COLORTERM=truecolor NO_COLOR=|$ESC[38;2;
FIN

# -o y --formato: el .ans es lo que sale por la salida estándar; sin
# terminación, el texto de siempre.
"$zentipo" ascii "$mosaico" --sin-escalar --color 24bits >"$tmp/ansi24"
"$zentipo" ascii "$mosaico" --sin-escalar --color 256 >"$tmp/ansi256"
"$zentipo" ascii "$mosaico" --sin-escalar -o "$tmp/arte.ans" >"$tmp/salida"
cmp -s "$tmp/arte.ans" "$tmp/ansi24" || falla "-o .ans no es el texto de --color 24bits"
[ -s "$tmp/salida" ] && falla "-o .ans también escribe en la salida estándar"
"$zentipo" ascii "$mosaico" --sin-escalar --color 256 -o "$tmp/arte256.ANS"
cmp -s "$tmp/arte256.ANS" "$tmp/ansi256" || falla "-o .ANS --color 256"
"$zentipo" ascii "$mosaico" --sin-escalar --formato ans -o "$tmp/arte.dat"
cmp -s "$tmp/arte.dat" "$tmp/ansi24" || falla "--formato ans -o .dat"
"$zentipo" ascii "$mosaico" --sin-escalar --formato ans | cmp -s - "$tmp/ansi24" || falla "--formato ans sin -o"
"$zentipo" ascii "$mosaico" --sin-escalar -o "$tmp/arte.txt"
"$zentipo" ascii "$mosaico" --sin-escalar -o "$tmp/sin_terminacion"
"$zentipo" ascii "$mosaico" --sin-escalar --color 24bits -o "$tmp/color.txt"
cmp -s "$tmp/arte.txt" "$tmp/sin_terminacion" || falla "-o sin terminación no es el texto de siempre"
cmp -s "$tmp/arte.txt" "$tmp/color.txt" || falla "-o .txt con --color no es el texto de siempre"

# HTML, SVG y PNG: su forma, y el PNG de columnas × celda por filas × celda.
read -r cw ch <<<"$("$zentipo" densidades 2>/dev/null | head -1 | tr -dc '0-9x' | tr x ' ')"
"$zentipo" ascii "$mosaico" --sin-escalar -o "$tmp/arte.html"
"$zentipo" ascii "$mosaico" --sin-escalar -o "$tmp/arte.svg"
"$zentipo" ascii "$mosaico" --sin-escalar -o "$tmp/arte.png"
"$zentipo" ascii "$mosaico" --sin-escalar --color 16 -o "$tmp/arte16.png"
[ "$(head -c 18 "$tmp/arte.html")" = $'\xef\xbb\xbf<!DOCTYPE html>' ] || falla "html: el principio"
grep -q "<pre>" "$tmp/arte.html" || falla "html: sin <pre>"
python3 - "$tmp/arte.svg" "$((7 * cw))" "$((5 * ch))" <<'PY' || falla "svg: no es el XML esperado"
import sys, xml.etree.ElementTree as ET
raiz = ET.parse(sys.argv[1]).getroot()
S = "{http://www.w3.org/2000/svg}"
assert raiz.tag == S + "svg" and raiz.get("width") == sys.argv[2] and raiz.get("height") == sys.argv[3]
filas = raiz.findall(".//" + S + "text")
assert len(filas) == 5, len(filas)
assert all(f.findall(S + "tspan") for f in filas)
PY
[ "$(identify -format '%w %h' "$tmp/arte.png")" = "$((7 * cw)) $((5 * ch))" ] ||
    falla "png: $(identify -format '%w %h' "$tmp/arte.png") en vez de $((7 * cw)) $((5 * ch))"
cmp -s "$tmp/arte.png" "$tmp/arte16.png" && falla "png: --color 16 da el mismo dibujo que 24 bits"

# figlet -o: la rejilla monocroma del arte de siempre.
"$zentipo" figlet Hola --carpeta-fuentes "$datos/figlet" --fuente dos >"$tmp/letras"
filas=$(wc -l <"$tmp/letras")
columnas=$(awk '{ if (length($0) > n) n = length($0) } END { print n }' "$tmp/letras")
"$zentipo" figlet Hola --carpeta-fuentes "$datos/figlet" --fuente dos -o "$tmp/letras.png"
[ "$(identify -format '%w %h' "$tmp/letras.png")" = "$((columnas * cw)) $((filas * ch))" ] ||
    falla "figlet png: $(identify -format '%w %h' "$tmp/letras.png")"
"$zentipo" figlet Hola --carpeta-fuentes "$datos/figlet" --fuente dos -o "$tmp/letras.ans"
cmp -s "$tmp/letras.ans" "$tmp/letras" || falla "figlet .ans: no es el arte de siempre"
"$zentipo" figlet Hola --carpeta-fuentes "$datos/figlet" --fuente dos -o "$tmp/letras.svg"
python3 -c "import sys, xml.etree.ElementTree as E; E.parse(sys.argv[1])" "$tmp/letras.svg" || falla "figlet svg"
"$zentipo" figlet Hola --carpeta-fuentes "$datos/figlet" --fuente dos -o "$tmp/letras.html"
grep -q "<span" "$tmp/letras.html" && falla "figlet html: monocromo con <span>"
"$zentipo" figlet Hola --carpeta-fuentes "$datos/figlet" --fuente dos -o "$tmp/letras.txt"
# El arte de FIGlet acaba en CR LF y el guardado añade el suyo.
{ printf 'Ascii Art generado por Zentipo. Fuente: Lucida Console Tamaño: 6\r\n'; sed 's/$/\r/' "$tmp/letras"; printf '\r\n'; } |
    cmp -s - "$tmp/letras.txt" || falla "figlet .txt: no es el guardado de la ventana"

# Un arte de más de 16 Mi celdas sale en texto, pero no en color: código 1 y
# el porqué, sin ningún archivo a medias.
convert -size 1000x2750 xc:red "$tmp/alta.png" || falla "convert"
"$zentipo" ascii "$tmp/alta.png" --ancho 4000 -o "$tmp/alta.txt" || falla "4000 × 5000 en texto"
"$zentipo" ascii "$tmp/alta.png" --ancho 4000 -o "$tmp/alta.ans" 2>"$tmp/errores"
codigo=$?
{ [ $codigo = 1 ] && grep -q "demasiado grande para escribirlo en color" "$tmp/errores" && [ ! -e "$tmp/alta.ans" ]; } ||
    falla "4000 × 5000 en color: código $codigo: $(cat "$tmp/errores")"

# Llamadas mal hechas: código 2 y el mensaje; nada escrito.
caso() { # texto del mensaje, argumentos…
    local nombra=$1
    shift
    "$zentipo" "$@" >/dev/null 2>"$tmp/errores"
    local codigo=$?
    [ $codigo = 2 ] && grep -qF -- "$nombra" "$tmp/errores" || falla "$* → código $codigo: $(head -1 "$tmp/errores")"
}
caso "«8»" ascii "$mosaico" --color 8
caso "foto.jpg" ascii "$mosaico" -o "$tmp/foto.jpg"
caso "«gif»" ascii "$mosaico" --formato gif
caso "«rojo»" ascii "$mosaico" --color-fondo rojo -o "$tmp/x.png"
caso "letras.bmp" figlet Hola -o "$tmp/letras.bmp"
[ -e "$tmp/foto.jpg" ] && falla "-o .jpg dejó un archivo"

terminar "cli color"
