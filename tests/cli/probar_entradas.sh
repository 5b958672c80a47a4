#!/usr/bin/env bash
# Una entrada que no es un archivo normal se rechaza antes de leerla: una
# tubería sin nadie al otro lado (abrirla sin más espera para siempre) y un
# enlace a /dev/zero (que no acaba nunca) dan el código 1 y un mensaje que
# los nombra, sin memoria de más. «-» sigue leyendo la entrada estándar.
# «timeout» solo guarda de un cuelgue; no mide la velocidad.
. "$(dirname "$0")/comun.sh"

mkfifo "$tmp/f.jpg"
ln -s /dev/zero "$tmp/z.jpg"
mosaico=$datos/mosaico_7x5.bmp

# Sin una tubería ni un dispositivo, lo leería entero antes de rechazarlo.
con_poca_memoria() {
    if ldd "$zentipo" 2>/dev/null | grep -q libasan; then "$@"; else (ulimit -v 400000; "$@"); fi
}

# La orden, con {E} en lugar de la entrada, acaba con 1 y un mensaje que dice
# «no es un archivo normal» en cada línea que nombra la entrada.
rechaza() {
    local entrada=$1 r=0 salida
    shift
    local args=()
    for a in "$@"; do args+=("${a//\{E\}/$entrada}"); done
    salida=$(con_poca_memoria timeout -s KILL 60 "$zentipo" "${args[@]}" 2>&1 >/dev/null) || r=$?
    [ "$r" = 1 ] || falla "${args[*]}: código $r en vez de 1 ($salida)"
    [[ $salida == *"$entrada"*"no es un archivo normal"* ]] ||
        falla "${args[*]}: el mensaje «$salida» no nombra la entrada y dice «no es un archivo normal»"
}

for entrada in "$tmp/f.jpg" "$tmp/z.jpg" /dev/zero; do
    rechaza "$entrada" ascii {E}
    rechaza "$entrada" ascii {E} -o "$tmp/a.txt"
    rechaza "$entrada" web {E} -o "$tmp/w.html"
    rechaza "$entrada" filtro 2 {E} "$tmp/f.png"
    rechaza "$entrada" anim {E} -o "$tmp/a.html"
    rechaza "$entrada" dividir {E} "$tmp/cortes"
    rechaza "$entrada" estadisticas {E}
    rechaza "$entrada" figlet hola --fuente {E}
    rechaza "$entrada" figlet hola --disposicion completa --fuente {E}
    rechaza "$entrada" figlet hola --disposicion completa --control {E}
done
for f in a.txt w.html f.png a.html cortes; do
    [ -e "$tmp/$f" ] && falla "quedó $f de una entrada rechazada"
done

# Un lote: cada una se rechaza, cada una con su línea, y la normal se hace.
r=0
con_poca_memoria timeout -s KILL 60 "$zentipo" ascii "$tmp/f.jpg" "$tmp/z.jpg" "$mosaico" -o "$tmp/lote/" --hilos 4 \
    2>"$tmp/lote.err" || r=$?
[ "$r" = 1 ] || falla "lote: código $r en vez de 1"
[ "$(grep -c 'no es un archivo normal' "$tmp/lote.err")" = 2 ] || falla "lote: los mensajes: $(cat "$tmp/lote.err")"
[ -s "$tmp/lote/mosaico_7x5.txt" ] || falla "lote: la entrada normal no se ha hecho"
[ -e "$tmp/lote/f.txt" ] || [ -e "$tmp/lote/z.txt" ] && falla "lote: quedó la salida de una entrada rechazada"

# En inglés, el mismo motivo.
salida=$(timeout -s KILL 60 "$zentipo" --idioma en ascii "$tmp/f.jpg" 2>&1 >/dev/null)
[[ $salida == *"it is not a regular file"* ]] || falla "en inglés: $salida"

# Un enlace a un archivo normal, y el nombre de la entrada estándar, se leen.
ln -s "$(realpath "$mosaico")" "$tmp/enlace.bmp"
"$zentipo" ascii "$tmp/enlace.bmp" --sin-escalar >"$tmp/enlace.txt" || falla "un enlace a un archivo normal"
"$zentipo" ascii - --sin-escalar <"$mosaico" >"$tmp/estandar.txt" || falla "ascii - con un archivo"
cat "$mosaico" | "$zentipo" ascii - --sin-escalar >"$tmp/tubo.txt" || falla "ascii - con una tubería"
cmp -s "$tmp/enlace.txt" "$tmp/estandar.txt" && cmp -s "$tmp/enlace.txt" "$tmp/tubo.txt" ||
    falla "el enlace y la entrada estándar no dan el mismo arte"

# anim de una carpeta: la tubería y el enlace a /dev/zero no son imágenes y
# se saltan con un aviso; una imagen dañada (como en la ventana) repite el
# arte de la anterior, con otro aviso. La página se escribe y acaba con 0.
mkdir "$tmp/c"
cp "$datos/carpeta_animart/A.jpg" "$tmp/c/1.jpg"
printf '\377\330\377\340dañada' >"$tmp/c/2.jpg"
cp "$datos/carpeta_animart/b.bmp" "$tmp/c/3.bmp"
mkfifo "$tmp/c/4.jpg"
ln -s /dev/zero "$tmp/c/5.gif"
r=0
con_poca_memoria timeout -s KILL 60 "$zentipo" anim "$tmp/c" -o "$tmp/c.html" --ancho 8 2>"$tmp/c.err" || r=$?
[ "$r" = 0 ] || falla "anim de la carpeta: código $r ($(cat "$tmp/c.err"))"
grep -q 'var max_pics=3;' "$tmp/c.html" || falla "anim de la carpeta: no son tres imágenes"
for e in 4.jpg 5.gif; do
    grep -qF "aviso: se salta «$tmp/c/$e»: no es un archivo normal" "$tmp/c.err" || falla "anim: sin aviso de $e"
done
grep -qF "aviso: no se puede cargar la imagen «$tmp/c/2.jpg»" "$tmp/c.err" || falla "anim: sin aviso de la imagen dañada"
[ "$(wc -l <"$tmp/c.err")" = 3 ] || falla "anim: los avisos no son tres líneas: $(cat "$tmp/c.err")"
bloque() { tr -d '\r' <"$tmp/c.html" | sed -n "/div id=\"text$1\"/,/<\/div>/p" | sed 1d; }
[ "$(bloque 1)" = "$(bloque 2)" ] || falla "anim: el bloque de la imagen dañada no repite el anterior"

terminar probar_entradas
