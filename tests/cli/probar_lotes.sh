#!/usr/bin/env bash
# Varias entradas de una vez: cada archivo del lote es byte a byte el de la
# orden con esa sola entrada, con uno o con varios hilos; los fallos de cada
# entrada se dicen como los diría la orden sola, en el orden de las entradas,
# y las demás siguen.
. "$(dirname "$0")/comun.sh"
limitar_memoria

# Entradas de varias clases, con una rota en medio: JPEG corriente,
# progresiva y 4:2:0, PNG, BMP y GIF.
mkdir "$tmp/en"
cp "$datos/muestra.jpg" "$tmp/en/a.jpg"
convert "$datos/muestra.png" -interlace JPEG -quality 80 "$tmp/en/b_progresiva.jpg"
convert "$datos/muestra.png" -sampling-factor 2x2 -quality 70 "$tmp/en/c_420.jpg"
cp "$datos/muestra.png" "$tmp/en/d.png"
cp "$datos/malos/bmp_filas_que_faltan.bmp" "$tmp/en/e_rota.bmp"
cp "$datos/mosaico_7x5.bmp" "$tmp/en/f.bmp"
cp "$datos/dos_fotogramas.gif" "$tmp/en/g.gif"
entradas=("$tmp"/en/*)

# Lo que da la orden sola con cada entrada: el archivo, y los mensajes de
# las que fallan, en su orden.
solas() { # carpeta terminación orden [opciones…] (la entrada y la salida van donde diga {E} y {S})
    local carpeta=$1 fin=$2
    shift 2
    mkdir -p "$carpeta"
    : >"$carpeta.err"
    for e in "${entradas[@]}"; do
        local nombre final=$fin
        nombre=$(basename "${e%.*}")
        # filtro: la terminación de la entrada si es png o bmp; si no, png.
        if [ "$fin" = filtro ]; then
            case $e in *.png | *.bmp) final=${e##*.} ;; *) final=png ;; esac
        fi
        local args=()
        for a in "$@"; do
            a=${a//\{E\}/$e}
            args+=("${a//\{S\}/$carpeta/$nombre.$final}")
        done
        "$zentipo" "${args[@]}" 2>>"$carpeta.err"
    done
}
comparar() { # nombre carpeta_sola carpeta_lote errores_lote código
    diff -r "$2" "$3" >/dev/null || falla "$1: el lote no escribe lo mismo que la orden sola ($(diff -rq "$2" "$3" | head -1))"
    cmp -s "$2.err" "$4" || falla "$1: los mensajes del lote no son los de la orden sola: $(diff "$2.err" "$4" | head -3)"
    [ "$5" = 1 ] || falla "$1: código $5 con una entrada rota, se esperaba 1"
}

# ascii: en txt y en html, con 1 y con 4 hilos.
for formato in txt html; do
    solas "$tmp/ascii_$formato" $formato ascii {E} --ancho 50 --modo antialias -o {S} --formato $formato
    for h in 1 4; do
        "$zentipo" ascii "${entradas[@]}" --ancho 50 --modo antialias --formato $formato -o "$tmp/lote_$formato$h/" --hilos $h \
            2>"$tmp/lote_$formato$h.err"
        comparar "ascii --formato $formato --hilos $h" "$tmp/ascii_$formato" "$tmp/lote_$formato$h" "$tmp/lote_$formato$h.err" $?
    done
done
grep -q 'e_rota.bmp' "$tmp/lote_txt1.err" || falla "ascii: el fallo de la entrada rota no la nombra"

# filtro: la terminación de la entrada si es .png o .bmp, .png si no; con
# --semilla, el azar de cada entrada es el de la orden sola.
solas "$tmp/filtro_solas" filtro filtro grises {E} {S}
"$zentipo" filtro grises "${entradas[@]}" "$tmp/filtro_lote/" --hilos 3 2>"$tmp/filtro_lote.err"
comparar "filtro grises" "$tmp/filtro_solas" "$tmp/filtro_lote" "$tmp/filtro_lote.err" $?
solas "$tmp/ruido_solas" bmp filtro ruido {E} {S} --semilla 7 --formato bmp
"$zentipo" filtro ruido "${entradas[@]}" "$tmp/ruido_lote/" --semilla 7 --formato bmp --hilos 4 \
    2>"$tmp/ruido_lote.err"
comparar "filtro con --semilla" "$tmp/ruido_solas" "$tmp/ruido_lote" "$tmp/ruido_lote.err" $?

# web (la copia exacta, que no tiene azar) y anim, de un GIF y de una carpeta.
solas "$tmp/web_solas" html web {E} -o {S} --exacta --tamano 3
"$zentipo" web "${entradas[@]}" -o "$tmp/web_lote/" --exacta --tamano 3 --hilos 4 2>"$tmp/web_lote.err"
comparar "web" "$tmp/web_solas" "$tmp/web_lote" "$tmp/web_lote.err" $?
mkdir "$tmp/anim_solas"
"$zentipo" anim "$datos/cinco_fotogramas.gif" -o "$tmp/anim_solas/cinco_fotogramas.html" --ancho 30
"$zentipo" anim "$datos/carpeta_animart" -o "$tmp/anim_solas/carpeta_animart.html" --ancho 30
"$zentipo" anim "$datos/cinco_fotogramas.gif" "$datos/carpeta_animart/" -o "$tmp/anim_lote/" --ancho 30 --hilos 2 ||
    falla "anim: el lote falla"
diff -r "$tmp/anim_solas" "$tmp/anim_lote" >/dev/null || falla "anim: el lote no escribe lo mismo que la orden sola"

# Una sola entrada con la salida acabada en «/»: también a la carpeta.
"$zentipo" ascii "$datos/muestra.jpg" --ancho 50 --modo antialias -o "$tmp/una/" || falla "ascii a una carpeta"
cmp -s "$tmp/una/muestra.txt" "$tmp/ascii_txt/a.txt" || falla "ascii de una entrada a una carpeta"

# Dos entradas que dan el mismo nombre: la primera lo escribe, la otra falla.
"$zentipo" ascii "$datos/muestra.jpg" "$datos/muestra.png" --ancho 50 -o "$tmp/iguales/" 2>"$tmp/iguales.err"
[ $? = 1 ] || falla "ascii: dos entradas con el mismo nombre no es un fallo"
grep -q 'muestra.png' "$tmp/iguales.err" || falla "ascii: el nombre repetido no nombra la segunda entrada"
cmp -s "$tmp/iguales/muestra.txt" <("$zentipo" ascii "$datos/muestra.jpg" --ancho 50 -o - 2>/dev/null) ||
    falla "ascii: con el nombre repetido no escribe la primera"

# Llamadas que no valen: «-» en un lote, varias sin -o, --hilos fuera de rango.
# Desde la carpeta temporal, para ver que «-» no se crea como carpeta.
zentipo=$(realpath "$zentipo")
datos=$(realpath "$datos")
pushd "$tmp" >/dev/null || exit 1
while IFS='|' read -r descripcion args; do
    # shellcheck disable=SC2086 # los argumentos de la tabla se parten en palabras
    "$zentipo" $args >/dev/null 2>"$tmp/mal.err"
    codigo=$?
    [ $codigo = 2 ] || falla "$descripcion: código $codigo, se esperaba 2"
    [ "$(wc -l <"$tmp/mal.err")" = 2 ] || falla "$descripcion: el error no es una línea y la pista"
done <<FIN
«-» en un lote|ascii - $datos/muestra.jpg -o $tmp/m/
varias sin -o|ascii $datos/muestra.jpg $datos/muestra.png
--hilos 0|ascii $datos/muestra.jpg $datos/muestra.png -o $tmp/m/ --hilos 0
--hilos de más|filtro negativo $datos/muestra.jpg $tmp/m/ --hilos 5000
varias a la salida estándar|web $datos/muestra.jpg $datos/muestra.png -o -
varias a la salida estándar|filtro grises $datos/muestra.jpg $datos/muestra.png -
FIN
popd >/dev/null || exit 1
[ -e "$tmp/-" ] && falla "un lote a «-» crea una carpeta «-»"

# El avance, solo a un terminal: sin él, un lote que va bien no escribe nada.
"$zentipo" ascii "$datos/muestra.jpg" "$datos/mosaico_7x5.bmp" --ancho 20 -o "$tmp/callado/" 2>"$tmp/callado.err" ||
    falla "ascii: el lote de dos falla"
[ -s "$tmp/callado.err" ] && falla "ascii: el lote escribe en la salida de errores sin ser un terminal"
if command -v script >/dev/null; then
    script -qec "'$zentipo' ascii '$datos/muestra.jpg' '$datos/mosaico_7x5.bmp' --ancho 20 -o '$tmp/terminal/'" /dev/null \
        >"$tmp/terminal.txt"
    grep -q '[0-9] de 2 hechas' "$tmp/terminal.txt" || falla "ascii: en un terminal no dice cuántas van ($(tr '\r\033' '^~' <"$tmp/terminal.txt"))"
fi

terminar "lotes"
