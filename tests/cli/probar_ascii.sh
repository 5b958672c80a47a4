#!/usr/bin/env bash
# Pruebas de las órdenes ascii, densidades y estadisticas: se ejecuta el
# programa construido sobre imágenes y textos pequeños y se comparan su
# salida, los archivos que escribe y su código de salida.
set -u
# shellcheck source=comun.sh
. "$(dirname "$0")/comun.sh"

rect=$datos/rectangulo_5x4.bmp   # 7 × 6 blanco con un rectángulo negro de 5 × 4 dentro
franja=$datos/franja_negra.bmp   # 3 × 3: fila blanca, fila negra, fila blanca
printf 'ab\r\na' >"$tmp/ab.txt"
: >"$tmp/vacio.txt"
printf '\t\x7f\xf1' >"$tmp/win1252.txt"   # no es UTF-8: se lee como Windows-1252
printf '\xc3\xb1\xe2\x82\xac' >"$tmp/utf8.txt" # ñ€

# El programa de cada caso; algunos usan una copia con otra carpeta de datos.
programa=$zentipo

# exacta DESCRIPCIÓN SALIDA ARGUMENTOS…: la salida estándar, byte a byte
# (SALIDA con los escapes de printf %b), y el código 0.
exacta() {
    local desc=$1 esperada=$2; shift 2
    "$programa" "$@" >"$tmp/salida" 2>"$tmp/errores"
    local codigo=$?
    printf '%b' "$esperada" >"$tmp/esperada"
    if [ $codigo != 0 ] || ! cmp -s "$tmp/esperada" "$tmp/salida"; then
        falla "$desc (código $codigo)"
        diff "$tmp/esperada" "$tmp/salida" | head -20
        head -3 "$tmp/errores"
    fi
}

bordes='       \n ////\\ \n |   | \n |   | \n \\___/ \n       \n'
exacta "bordes del rectángulo" "$bordes" ascii "$rect" --modo bordes --sin-escalar
exacta "bordes con relleno" '       \n ////\\ \n |:::| \n |:::| \n \\___/ \n       \n' \
    ascii "$rect" --modo bordes --sin-escalar --relleno
n=$(caracter_de_nivel 0)
exacta "grises: la fila negra se queda en su sitio" "   \n$n$n$n\n   \n" ascii "$franja" --sin-escalar
exacta "estadísticas de ab CR LF a" \
    'Caracteres\t5\nLineas\t2\nColumnas\t2\n^J (Cod. 10)\t1\n^M (Cod. 13)\t1\na (Cod. 97)\t2\nb (Cod. 98)\t1\n' \
    estadisticas "$tmp/ab.txt"
exacta "estadísticas de un texto vacío" 'Caracteres\t0\nLineas\t0\nColumnas\t\n' estadisticas "$tmp/vacio.txt"
exacta "estadísticas de un archivo en Windows-1252" \
    'Caracteres\t3\nLineas\t1\nColumnas\t3\n^I (Cod. 9)\t1\n^? (Cod. 127)\t1\nñ (Cod. 241)\t1\n' \
    estadisticas "$tmp/win1252.txt"
exacta "estadísticas de un archivo en UTF-8" 'Caracteres\t2\nLineas\t1\nColumnas\t2\n€ (Cod. 128)\t1\nñ (Cod. 241)\t1\n' \
    estadisticas "$tmp/utf8.txt"
{ printf '\xef\xbb\xbf'; cat "$tmp/utf8.txt"; } >"$tmp/marca.txt"
exacta "estadísticas sin la marca de orden de bytes" 'Caracteres\t2\nLineas\t1\nColumnas\t2\n€ (Cod. 128)\t1\nñ (Cod. 241)\t1\n' \
    estadisticas "$tmp/marca.txt"

# En negativo el negro es el espacio (y su fila se queda) y el blanco el
# carácter más denso, el mismo que densidades da al nivel 255.
c=$(caracter_de_nivel 255 --negativo)
exacta "grises en negativo" "$c$c$c\n   \n$c$c$c\n" ascii "$franja" --sin-escalar --negativo

# -o: la cabecera de la ventana con la fuente pedida, y el arte con CR LF.
while IFS='|' read -r opciones cabecera; do
    # shellcheck disable=SC2086
    "$zentipo" ascii "$rect" --modo bordes --sin-escalar $opciones -o "$tmp/arte.txt" >"$tmp/salida"
    { printf '%s\r\n' "$cabecera"; printf '%b' "$bordes" | sed 's/$/\r/'; } >"$tmp/esperada"
    cmp -s "$tmp/esperada" "$tmp/arte.txt" || falla "-o $opciones: el archivo no es el de la ventana"
    [ -s "$tmp/salida" ] && falla "-o $opciones: también escribe en la salida estándar"
done <<'FIN'
|Ascii Art generado por Zentipo. Fuente: Lucida Console Tamaño: 6
--fuente DejaVu --tamano-fuente 10|Ascii Art generado por Zentipo. Fuente: DejaVu Tamaño: 10
FIN

# Cada línea tiene exactamente --ancho caracteres (la paleta 1 es ASCII, un
# byte por carácter); a 1 columna la foto, más ancha que alta, no llega a
# una fila y sale una línea vacía.
for caso in "grises 1" "grises 37" "bordes 37" "antialias 37"; do
    read -r modo ancho <<<"$caso"
    "$zentipo" ascii "$datos/muestra.jpg" --modo "$modo" --ancho "$ancho" --paleta 1 >"$tmp/salida"
    awk -v n="$ancho" 'length($0) != n && length($0) != 0 { malas++ } END { exit NR == 0 || malas > 0 }' \
        "$tmp/salida" || falla "ascii --modo $modo --ancho $ancho: líneas de otro ancho"
done

# --alto: con --ancho, la rejilla justa; solo, las columnas que dan la
# proporción de la imagen (el PNG dice su tamaño en los bytes 16 a 23) y la
# de la celda, al revés que con --ancho. Las filas y sus largos distintos.
read -r iw ih <<<"$(od -An -tu1 -j16 -N8 "$datos/muestra.png" |
    awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4, (($5 * 256 + $6) * 256 + $7) * 256 + $8 }')"
read -r cw ch <<<"$("$zentipo" densidades | head -1 | tr -dc '0-9x' | tr x ' ')"
while read -r modo ancho alto; do
    opciones=(--modo "$modo" --alto "$alto" --paleta 1)
    columnas=$ancho
    if [ "$ancho" = - ]; then
        columnas=$(python3 -c "print(max(1, round($alto * ($ch / $cw) * ($iw / $ih))))")
    else
        opciones+=(--ancho "$ancho")
    fi
    "$zentipo" ascii "$datos/muestra.png" "${opciones[@]}" >"$tmp/salida"
    forma="$(wc -l <"$tmp/salida") $(awk '{ print length($0) }' "$tmp/salida" | sort -u | tr '\n' ' ')"
    [ "$forma" = "$alto $columnas " ] || falla "ascii ${opciones[*]}: $forma, se esperaban $alto filas de $columnas"
done <<'FIN'
grises - 10
bordes - 10
antialias - 10
grises - 1
grises 33 7
bordes 33 7
antialias 33 7
antialias 1 40
FIN

# densidades: el formato de cada línea y lo que no depende del dibujo de la fuente.
hechos() { # primer y último código de la paleta, opciones de densidades
    local primero=$1 ultimo=$2; shift 2
    "$zentipo" densidades --fuente "DejaVu Sans Mono" "$@" | awk -F'\t' -v p="$primero" -v u="$ultimo" '
        function juntar(actual, nuevo) { return actual == "" || actual == nuevo ? nuevo : "varios" }
        NR == 1 { if ($0 !~ /^celda [1-9][0-9]*x[1-9][0-9]*$/) mal = 1; next }
        NR <= 257 {
            c = NR - 2
            if ($1 != c "" || $2 !~ /^[0-9]+\.[0-9][0-9][0-9][0-9][0-9][0-9]$/) mal = 1
            if (c == 32) espacio = $2
            if (c < 32) control = juntar(control, $2)
            else if (c < p || c > u) fuera = juntar(fuera, $2)
            next
        }
        {
            n = NR - 258
            if ($1 != n "" || $2 !~ /^[0-9]+$/ || $2 > 255) mal = 1
            if (n == 0) nivel0 = $2
            if (n == 255) nivel255 = $2
            if ($2 < p || $2 > u) mapa = "fuera"
        }
        END {
            print "lineas=" NR; print "formato=" (mal ? "mal" : "bien"); print "control=" control
            print "espacio=" espacio; print "nivel0=" nivel0; print "nivel255=" nivel255
            print "fuera=" (fuera == "" ? "ninguno" : fuera); print "mapa=" (mapa == "" ? "dentro" : mapa)
        }'
}
while IFS='|' read -r paleta opciones esperados; do
    # shellcheck disable=SC2086
    obtenidos=$(hechos $paleta $opciones)
    for h in $esperados; do
        grep -qx -- "$h" <<<"$obtenidos" || falla "densidades $opciones: se esperaba $h en: ${obtenidos//$'\n'/ }"
    done
done <<'FIN'
32 255||lineas=513 formato=bien control=100000.000000 espacio=255.000000 nivel255=32 fuera=ninguno
32 255|--negativo|formato=bien espacio=0.000000 nivel0=32
32 127|--paleta 1|formato=bien fuera=0.000000
48 57|--paleta 3|formato=bien fuera=0.000000 mapa=dentro
48 57|--paleta 3 --negativo|formato=bien fuera=0.000000
FIN
celda() { "$zentipo" densidades --fuente "DejaVu Sans Mono" --tamano-fuente "$1" | head -1 | tr -dc '0-9x\n' | tr x ' '; }
read -r w6 h6 <<<"$(celda 6)"
read -r w12 h12 <<<"$(celda 12)"
if [ "$w12" -le "$w6" ] || [ "$h12" -le "$h6" ]; then
    falla "densidades: la celda de 12 puntos ($w12×$h12) no es mayor que la de 6 ($w6×$h6)"
fi

# Códigos de salida: 2 una llamada mal hecha (mensaje y pista de la ayuda), 1
# un trabajo que no se pudo hacer (una línea que nombra el archivo).
caso() { # código esperado, texto que el mensaje debe contener, argumentos…
    local esperado=$1 nombra=$2; shift 2
    "$programa" "$@" >/dev/null 2>"$tmp/errores"
    local codigo=$? orden=$1 primera forma
    primera=$(head -1 "$tmp/errores")
    # Cuántas líneas hay y cuál es la última.
    forma="1 $primera"
    [ "$esperado" = 2 ] && forma="2 Pruebe «zentipo $orden --help»."
    if [ $codigo != "$esperado" ] || [[ $primera != "zentipo $orden: "*"$nombra"* ]] ||
        [ "$(wc -l <"$tmp/errores") $(tail -1 "$tmp/errores")" != "$forma" ]; then
        falla "$* → código $codigo, se esperaba $esperado con «$nombra»:"
        cat "$tmp/errores"
    fi
}
caso 2 "IMAGEN" ascii
caso 2 "--no-existe" ascii "$rect" --no-existe
caso 2 "«0»" ascii "$rect" --ancho 0
caso 2 "«4001»" ascii "$rect" --ancho 4001
caso 2 "«0»" ascii "$rect" --alto 0
caso 2 "«4001»" ascii "$rect" --alto 4001 --ancho 3
caso 2 "«mucho»" ascii "$rect" --ancho=mucho
caso 2 "--ancho" ascii "$rect" --ancho
caso 2 "«4»" ascii "$rect" --paleta 4
caso 2 "«101»" ascii "$rect" --luminosidad 101
caso 2 "«3»" ascii "$rect" --tamano-fuente 3
caso 2 "«acuarela»" ascii "$rect" --modo acuarela
caso 2 "--negativo" ascii "$rect" --negativo=1
caso 2 "«otra.bmp»" ascii "$rect" otra.bmp
caso 2 "«-1»" densidades --paleta -1
caso 2 "«sobra»" densidades sobra
caso 2 "ARCHIVO" estadisticas
caso 1 "$tmp/no-existe.png" ascii "$tmp/no-existe.png"
caso 1 "$datos/malos/texto_con_nombre_de_imagen.jpg" ascii "$datos/malos/texto_con_nombre_de_imagen.jpg"
caso 1 "$tmp/no-hay/arte.txt" ascii "$rect" -o "$tmp/no-hay/arte.txt"
caso 1 "$tmp/no-existe.txt" estadisticas "$tmp/no-existe.txt"
caso 1 "$tmp" estadisticas "$tmp"

# Sin paleta de bloques, o con una rota, el anti-aliasing no puede trabajar;
# las otras conversiones no la necesitan.
mkdir -p "$tmp/sin/data" "$tmp/rota/data"
cp "$zentipo" "$tmp/sin/zentipo" && cp "$zentipo" "$tmp/rota/zentipo"
printf '..\r\n..\r\n' >"$tmp/rota/data/Paleta 3x2.txt"
programa=$tmp/sin/zentipo caso 1 "$tmp/sin/data/Paleta 3x2.txt" ascii "$rect" --modo antialias
programa=$tmp/rota/zentipo caso 1 "$tmp/rota/data/Paleta 3x2.txt" ascii "$rect" --modo antialias
programa=$tmp/sin/zentipo exacta "bordes sin paleta de bloques" "$bordes" ascii "$rect" --modo bordes --sin-escalar

# Ninguna imagen rota hace caer el programa. (libpng escribe a veces su propia
# línea antes que la nuestra: aquí solo se pide la nuestra.)
for f in "$datos"/malos/*; do
    "$zentipo" ascii "$f" >/dev/null 2>"$tmp/errores"
    codigo=$?
    if [ $codigo != 1 ] || ! grep -qF "zentipo ascii: no se puede cargar la imagen «$f»" "$tmp/errores"; then
        falla "ascii $f: código $codigo: $(cat "$tmp/errores")"
    fi
done

for orden in ascii densidades estadisticas; do
    if ! salida=$("$zentipo" "$orden" --help) || [[ $salida != "Uso: zentipo $orden"* ]]; then
        falla "$orden --help"
    fi
    "$zentipo" --help | grep -q "^  $orden " || falla "zentipo --help no nombra $orden"
done

terminar "cli ascii"
