#!/usr/bin/env bash
# zentipo filtro con un mosaico pequeño: los códigos de salida, la lista, los
# nombres, lo que hace cada volteo y espejo, la semilla y los archivos escritos.
set -u
# shellcheck source=comun.sh
. "$(dirname "$0")/comun.sh"

# 7 × 5 en BMP de 24 bits, un color distinto por píxel; el ancho impar deja
# relleno al final de cada fila y una columna en medio de los espejos.
mosaico=$datos/mosaico_7x5.bmp

# Los píxeles de un BMP de 24 bits de 7 × 5, una fila por línea de arriba abajo,
# sin el relleno: así dos archivos se comparan sin sus cabeceras.
filas() {
    od -An -v -tx1 -j54 "$1" | tr -d ' \n' | fold -w 48 | cut -c1-42 | sed 's/....../& /g; s/ $//' | tac
}
filtro() { "$zentipo" filtro "$@" >/dev/null 2>&1 || falla "filtro $*: código $?"; }

mkdir "$tmp/carpeta.png"
# descripción|código|lo que debe nombrar el mensaje|argumentos (ninguno lleva espacios)
while IFS='|' read -r desc esperado nombra argumentos; do
    # shellcheck disable=SC2086
    "$zentipo" filtro $argumentos >"$tmp/salida" 2>"$tmp/errores"
    obtenido=$?
    [ "$obtenido" = "$esperado" ] || falla "$desc: código $obtenido, se esperaba $esperado"
    if [ "$esperado" = 0 ]; then
        grep -q '^Uso: zentipo filtro' "$tmp/salida" || falla "$desc: sin la línea de uso"
    elif ! head -1 "$tmp/errores" | grep -qF -- "$nombra"; then
        falla "$desc: el mensaje no nombra «$nombra»: $(head -1 "$tmp/errores")"
    fi
    case $esperado in
    2) grep -q 'zentipo filtro --help' "$tmp/errores" || falla "$desc: sin la pista de la ayuda" ;;
    1) [ "$(wc -l <"$tmp/errores")" = 1 ] || falla "$desc: el error no es una línea" ;;
    esac
done <<FIN
el 28|2|28|28 $mosaico $tmp/x.png
el 33|2|33|33 $mosaico $tmp/x.png
un nombre que no existe|2|nitidez2|nitidez2 $mosaico $tmp/x.png
una salida que no es png ni bmp|2|x.jpg|2 $mosaico $tmp/x.jpg
sin salida|2|SALIDA|2 $mosaico
sin nada|2|FILTRO|
el 16 sin --parametro|2|--parametro|16 $mosaico $tmp/x.png
un parámetro de más de 32 bits|2|2147483648|2 $mosaico $tmp/x.png --parametro 2147483648
una semilla negativa|2|--semilla|29 $mosaico $tmp/x.png --semilla -1
un espejo con parámetro|2|--parametro|EspejoDenI $mosaico $tmp/x.png --parametro 1
Nitidez con -8 divide entre cero|2|-8|1 $mosaico $tmp/x.png --parametro -8
Realce del borde con -1 divide entre cero|2|-1|6 $mosaico $tmp/x.png --parametro -1
Nitidez con una cuenta de más de 32 bits|2|2147483647|1 $mosaico $tmp/x.png --parametro 2147483647
Contraste con una cuenta de más de 32 bits|2|-2147483648|17 $mosaico $tmp/x.png --parametro -2147483648
--listar con argumentos|2|--listar|--listar 2
una entrada que no está|1|«$tmp/no.bmp»|2 $tmp/no.bmp $tmp/x.png
una entrada que no es una imagen|1|«$datos/malos/jpeg_cortado.jpg»|2 $datos/malos/jpeg_cortado.jpg $tmp/x.png
una salida en una carpeta que no está|1|«$tmp/no/x.png»|2 $mosaico $tmp/no/x.png
una salida que es una carpeta|1|«$tmp/carpeta.png»|2 $mosaico $tmp/carpeta.png
--help|0||--help
FIN
[ -e "$tmp/x.png" ] && falla "una llamada que falla deja $tmp/x.png"
[ -z "$(ls -A "$tmp/carpeta.png")" ] || falla "escribir sobre una carpeta deja algo dentro"
# La extensión se mira antes de cargar: una entrada ausente con un .gif es 2.
"$zentipo" filtro 2 "$tmp/no.bmp" "$tmp/x.gif" 2>/dev/null
[ $? = 2 ] || falla "la extensión no se mira antes de cargar"

"$zentipo" filtro --listar >"$tmp/lista"
[ "$(wc -l <"$tmp/lista")" = 37 ] || falla "--listar: $(wc -l <"$tmp/lista") líneas, se esperaban 31 + 6"
for linea in '1\tFiltroNitidez\tNitidez\t0..100\t2' '16\tFiltroIntercambioRGB\tIntercambiar RGB\t\t' \
    '29\tFiltroRuido\tAñadir ruido\t1..100\t50' '\tEspejoBenA\tReflejar parte inferior en la superior\t\t'; do
    grep -qxF "$(printf '%b' "$linea")" "$tmp/lista" || falla "--listar: falta la línea «$linea»"
done
grep -q '^28' "$tmp/lista" && falla "--listar: lista el 28"

# Un valor del menú fuera del rango de su diálogo (el 0 de la corrección
# gamma, que deja la imagen casi negra) se cambia por el inicial del
# deslizador, que la lista dice en un sexto campo; las demás líneas siguen con
# cinco. En cada fila con rango, el valor que se usa cae dentro (en el método
# 1, el color RGB(v, v, v) de un umbral v).
grep -qxF "$(printf '31\tFiltroGamma\tCorrección gamma\t1..100\t0\t1')" "$tmp/lista" ||
    falla "--listar: la corrección gamma no dice que usa el 1"
fuera=$(awk -F'\t' '$4 != "" {
        split($4, r, /\.\./); v = NF >= 6 ? $6 : $5
        if ($1 == 18) { u = v % 256; if (v != u * 65793) u = -1 } else u = v
        if (u < r[1] || u > r[2] || NF > 6) print $1 }' "$tmp/lista")
[ -z "$fuera" ] || falla "--listar: filas con el valor fuera de su rango: $fuera"
[ "$(awk -F'\t' 'NF != 5' "$tmp/lista" | cut -f1)" = 31 ] || falla "--listar: otras filas sin cinco campos"
filtro gamma "$mosaico" "$tmp/gamma.bmp"
filtro gamma "$mosaico" "$tmp/gamma1.bmp" --parametro 1
filtro gamma "$mosaico" "$tmp/gamma0.bmp" --parametro 0
cmp -s "$tmp/gamma.bmp" "$tmp/gamma1.bmp" || falla "gamma sin --parametro no usa el 1"
[ "$(filas "$tmp/gamma.bmp")" = "$(filas "$mosaico")" ] || falla "gamma 1 cambia la imagen"
# Con un 0 explícito, la cuenta: lo que no es 255 pasa a 0.
! filas "$tmp/gamma0.bmp" | tr ' ' '\n' | fold -w2 | grep -qvx -e 00 -e ff || falla "gamma 0 no da la cuenta"
[ "$(filas "$tmp/gamma0.bmp")" != "$(filas "$mosaico")" ] || falla "gamma 0 no cambia nada"

# --formato manda sobre el final de SALIDA.
for f in png bmp; do
    filtro 2 "$mosaico" "$tmp/por_final.$f"
    filtro 2 "$mosaico" "$tmp/por_formato" --formato $f
    cmp -s "$tmp/por_final.$f" "$tmp/por_formato" || falla "--formato $f no escribe un .$f"
done
"$zentipo" filtro 2 "$mosaico" "$tmp/x.png" --formato jpg 2>/dev/null
[ $? = 2 ] || falla "--formato jpg no es un error de la llamada"

# Las tres formas de nombrar un filtro, y sin mirar mayúsculas.
for nombre in 2 negativo FiltroNegativo fIlTrOnEgAtIvO; do filtro "$nombre" "$mosaico" "$tmp/$nombre.bmp"; done
for nombre in negativo FiltroNegativo fIlTrOnEgAtIvO; do
    cmp -s "$tmp/2.bmp" "$tmp/$nombre.bmp" || falla "«$nombre» no da lo mismo que 2"
done
[ "$(filas "$tmp/2.bmp")" != "$(filas "$mosaico")" ] || falla "el negativo no cambia nada"
filtro 2 "$tmp/2.bmp" "$tmp/2x2.bmp"
[ "$(filas "$tmp/2x2.bmp")" = "$(filas "$mosaico")" ] || falla "dos negativos no devuelven el mosaico"

# Los enteros extremos que sí tienen cuenta: un bloque mayor que la imagen es
# la imagen entera, y el brillo y el ruido no se desbordan.
filtro 15 "$mosaico" "$tmp/pix7.bmp" --parametro 7
filtro 15 "$mosaico" "$tmp/pixmax.bmp" --parametro 2147483647
cmp -s "$tmp/pix7.bmp" "$tmp/pixmax.bmp" || falla "Pixelizar con el mayor entero no es un solo bloque"
filtro 14 "$mosaico" "$tmp/brillomax.bmp" --parametro 2147483647
filtro 29 "$mosaico" "$tmp/ruidomin.bmp" --parametro -2147483648

# Una tubería con nombre de imagen se escribe por dentro, en los dos formatos.
for f in bmp png; do
    mkfifo "$tmp/tubo.$f"
    cat "$tmp/tubo.$f" >"$tmp/leido.$f" &
    filtro 2 "$mosaico" "$tmp/tubo.$f"
    wait
    [ -p "$tmp/tubo.$f" ] || falla "la tubería .$f ha pasado a ser un archivo"
    filtro 2 "$mosaico" "$tmp/directo.$f"
    cmp -s "$tmp/leido.$f" "$tmp/directo.$f" || falla "por la tubería .$f no llega la imagen"
done

# Sin --parametro, el valor del menú: Brillo pasa 10.
filtro 14 "$mosaico" "$tmp/brillo.bmp"
filtro 14 "$mosaico" "$tmp/brillo10.bmp" --parametro 10
filtro 14 "$mosaico" "$tmp/brillo50.bmp" --parametro 50
cmp -s "$tmp/brillo.bmp" "$tmp/brillo10.bmp" || falla "Brillo sin --parametro no usa el 10 del menú"
cmp -s "$tmp/brillo.bmp" "$tmp/brillo50.bmp" && falla "Brillo no mira --parametro"

# Cada volteo y espejo, como permutación de las columnas (h) o de las filas
# (v) del mosaico: la posición k de la salida toma la columna o fila indicada.
while read -r nombre eje orden; do
    filtro "$nombre" "$mosaico" "$tmp/$nombre.bmp"
    esperado=$(filas "$mosaico" | awk -v eje="$eje" -v orden="$orden" '
        { for (k = 1; k <= NF; k++) p[NR, k] = $k; n = NF }
        END {
            for (f = 1; f <= NR; f++) {
                linea = ""
                for (k = 1; k <= n; k++) {
                    o = substr(orden, eje == "h" ? k : f, 1) + 1
                    linea = linea (k > 1 ? " " : "") (eje == "h" ? p[f, o] : p[o, k])
                }
                print linea
            }
        }')
    [ "$(filas "$tmp/$nombre.bmp")" = "$esperado" ] || falla "$nombre no deja el mosaico como se esperaba"
done <<'FIN'
VoltearHorizontal h 6543210
voltearvertical v 43210
EspejoDenI h 6543456
EspejoIenD h 0123210
EspejoBenA v 43234
EspejoAenB v 01210
FIN
filtro VoltearHorizontal "$tmp/VoltearHorizontal.bmp" "$tmp/dos_vueltas.bmp"
[ "$(filas "$tmp/dos_vueltas.bmp")" = "$(filas "$mosaico")" ] || falla "dos volteos no devuelven el mosaico"

# La semilla repite el ruido; otra semilla da otro.
filtro 29 "$mosaico" "$tmp/ruido1.bmp" --semilla 1
filtro 29 "$mosaico" "$tmp/ruido1b.bmp" --semilla 1
filtro 29 "$mosaico" "$tmp/ruido2.bmp" --semilla 4294967295
cmp -s "$tmp/ruido1.bmp" "$tmp/ruido1b.bmp" || falla "la misma semilla da dos ruidos distintos"
cmp -s "$tmp/ruido1.bmp" "$tmp/ruido2.bmp" && falla "dos semillas dan el mismo ruido"

# RGB de 24 bits: «BM» con 24 bits por píxel; PNG de 8 bits y color tipo 2.
filtro 12 "$mosaico" "$tmp/grises.BMP"
filtro 12 "$mosaico" "$tmp/grises.png"
[ "$(head -c 2 "$tmp/grises.BMP") $(od -An -tu2 -j28 -N2 "$tmp/grises.BMP" | tr -d ' ')" = "BM 24" ] ||
    falla "el BMP no es de 24 bits"
[ "$(od -An -c -j1 -N3 "$tmp/grises.png" | tr -d ' ')$(od -An -tu1 -j24 -N2 "$tmp/grises.png" | tr -s ' ')" = "PNG 8 2" ] ||
    falla "el PNG no es RGB de 8 bits"

# Los BMP con máscaras y los RLE, por el lector propio: el blanco de 16 bits
# es blanco, y lo que el RLE salta es el primer color de la paleta, el mismo
# en cada pasada (antes, lo que hubiera en la memoria).
python3 - "$tmp" <<'PY'
import struct, sys
def bmp(ruta, ancho, alto, bits, compresion, paleta, datos, mascaras=b""):
    info = struct.pack("<IiiHHIIiiII", 40, ancho, alto, 1, bits, compresion, len(datos), 2835, 2835, len(paleta) // 4, 0)
    inicio = 14 + len(info) + len(mascaras) + len(paleta)
    open(ruta, "wb").write(b"BM" + struct.pack("<IHHI", inicio + len(datos), 0, 0, inicio) + info + mascaras + paleta + datos)
carpeta = sys.argv[1]
bmp(carpeta + "/blanco565.bmp", 2, 1, 16, 3, b"", struct.pack("<HHI", 0xFFFF, 0xFFFF, 0), struct.pack("<III", 0xF800, 0x07E0, 0x1F))
# 64 × 64, solo la fila de abajo escrita: fin de línea y fin de imagen.
bmp(carpeta + "/huecos.bmp", 64, 64, 8, 1, bytes([30, 20, 10, 0, 0, 0, 255, 0]), bytes([64, 1, 0, 0, 0, 1]))
PY
"$zentipo" filtro negativo "$tmp/blanco565.bmp" "$tmp/blanco565_neg.bmp" || falla "filtro de un BMP de 16 bits"
[ "$(od -An -tu1 -j54 -N6 "$tmp/blanco565_neg.bmp" | tr -s ' ')" = " 0 0 0 0 0 0" ] ||
    falla "el blanco de 16 bits no es blanco: $(od -An -tu1 -j54 -N6 "$tmp/blanco565_neg.bmp")"
for i in 1 2 3; do
    "$zentipo" filtro negativo "$tmp/huecos.bmp" "$tmp/huecos$i.bmp" || falla "filtro de un RLE con huecos"
done
cmp -s "$tmp/huecos1.bmp" "$tmp/huecos2.bmp" && cmp -s "$tmp/huecos1.bmp" "$tmp/huecos3.bmp" ||
    falla "el RLE con huecos da otra imagen en cada pasada"
[ "$(od -An -tu1 -j$((54 + 63 * 192)) -N3 "$tmp/huecos1.bmp" | tr -s ' ')" = " 225 235 245" ] ||
    falla "un hueco del RLE no es el primer color de la paleta"
[ "$("$zentipo" ascii "$tmp/huecos.bmp" --ancho 16)" = "$("$zentipo" ascii "$tmp/huecos.bmp" --ancho 16)" ] ||
    falla "ascii de un RLE con huecos cambia en cada pasada"

terminar "filtro"
