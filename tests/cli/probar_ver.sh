#!/usr/bin/env bash
# zentipo ver en una terminal de verdad: un panel de tmux de tamaño conocido.
# El arte cabe en el panel sin desplazarlo; un GIF de tres fotogramas se ve
# entero, uno tras otro, y acaba solo; q, Ctrl+C, SIGTERM y SIGHUP paran y
# dejan el cursor a la vista y la terminal en su modo. Sin terminal, el mismo
# arte que ascii --modo formas.
# Uso: probar_ver.sh ZENTIPO DATOS
. "$(dirname "$0")/comun.sh"

command -v tmux >/dev/null && command -v convert >/dev/null || { echo "sin tmux o sin ImageMagick: se salta"; exit 77; }
servidor="zentipo_ver_$$"
tm() { tmux -L "$servidor" -f /dev/null "$@"; }
trap 'tm kill-server 2>/dev/null; rm -rf "$tmp"' EXIT

convert -size 320x240 gradient:red-blue -swirl 120 "$tmp/ancha.png"
convert -size 90x300 gradient:yellow-navy "$tmp/alta.png"
# Tres fotogramas planos de colores que no se confunden, 0,3 s cada uno.
convert -delay 30 -size 40x30 xc:'#FF0000' xc:'#00FF00' xc:'#0000FF' -loop 1 "$tmp/una_vuelta.gif"
convert -delay 30 -size 40x30 xc:'#FF0000' xc:'#00FF00' xc:'#0000FF' -loop 0 "$tmp/sin_fin.gif"

# Lo que corre en el panel: guarda el modo de la terminal antes y después, el
# pid de zentipo y su código, y se queda para que se pueda mirar el panel.
cat >"$tmp/correr.sh" <<'FIN'
d=$1; shift
trap : INT
ulimit -c 0
stty -g >"$d/antes"
sh -c 'echo $$ >"$0/pid"; exec "$@"' "$d" "$@"
echo $? >"$d/rc.tmp"
stty -g >"$d/despues"
mv "$d/rc.tmp" "$d/rc"
exec sleep 600
FIN

# Espera hasta que se cumpla la condición (unos 10 s como mucho).
esperar() {
    local i
    for ((i = 0; i < 200; i++)); do
        eval "$1" && return 0
        sleep 0.05
    done
    return 1
}
# Abre un panel de ANCHO × ALTO con zentipo ver y sus argumentos.
#   panel ANCHO ALTO argumentos…
panel() {
    local ancho=$1 alto=$2
    shift 2
    tm kill-server 2>/dev/null
    rm -rf "$tmp/p" && mkdir "$tmp/p"
    tm new-session -d -s v -x "$ancho" -y "$alto" \
        "env LANG=C.UTF-8 COLORTERM=truecolor bash $(printf '%q ' "$tmp/correr.sh" "$tmp/p" "$zentipo" ver "$@")"
}
estado() { tm display -p -t v "$1"; }
# Lo que le queda a la terminal tras acabar: el cursor a la vista y su modo.
terminal_sana() {
    [ "$(estado '#{cursor_flag}')" = 1 ] || falla "$1: el cursor sigue oculto"
    cmp -s "$tmp/p/antes" "$tmp/p/despues" || falla "$1: la terminal no vuelve a su modo (stty -g)"
}

# El arte cabe: ninguna línea más ancha que el panel, a lo más alto − 1 filas
# (el cursor queda debajo, sin desplazar nada), y llena una de las dos medidas.
while read -r ancho alto imagen; do
    que="${ancho}×${alto} $imagen"
    panel "$ancho" "$alto" "$tmp/$imagen"
    esperar '[ -f "$tmp/p/rc" ]' || { falla "$que: no acaba"; continue; }
    [ "$(cat "$tmp/p/rc")" = 0 ] || falla "$que: código $(cat "$tmp/p/rc")"
    filas=$(estado '#{cursor_y}')
    [ "$(estado '#{history_size}')" = 0 ] || falla "$que: el arte desplaza la terminal"
    largo=$(tm capture-pane -p -J -t v | LC_ALL=C.UTF-8 wc -L)
    ((filas >= 1 && filas <= alto - 1)) || falla "$que: $filas filas"
    ((largo <= ancho)) || falla "$que: líneas de $largo columnas"
    ((largo == ancho || filas == alto - 1)) || falla "$que: $largo × $filas no llena el panel"
    terminal_sana "$que"
done <<'FIN'
60 20 ancha.png
100 12 ancha.png
30 40 ancha.png
80 24 alta.png
FIN

# El fotograma que se ve: el color de la primera fila del panel.
fotograma() {
    local fila
    fila=$(tm capture-pane -p -e -t v -S 0 -E 0)
    case $fila in
    *'2;255;0;0'*) echo rojo ;;
    *'2;0;255;0'*) echo verde ;;
    *'2;0;0;255'*) echo azul ;;
    esac
}
# Una vuelta (dos pasadas): los tres fotogramas en su orden, y acaba solo.
panel 40 12 "$tmp/una_vuelta.gif"
vistos=
while [ ! -f "$tmp/p/rc" ] && ((${#vistos} < 400)); do
    f=$(fotograma)
    [ -n "$f" ] && [ "$f" != "${vistos##* }" ] && vistos="$vistos $f"
    sleep 0.05
done
esperar '[ -f "$tmp/p/rc" ]' || falla "el GIF de una vuelta no acaba"
[ "$(cat "$tmp/p/rc" 2>/dev/null)" = 0 ] || falla "el GIF de una vuelta: código $(cat "$tmp/p/rc" 2>/dev/null)"
[[ $vistos == " rojo verde azul"* ]] || falla "el GIF de una vuelta enseña [$vistos], no rojo verde azul"
terminal_sana "el GIF de una vuelta"

# Parar a media animación: el código de cada forma y la terminal sana.
# SIGQUIT no espera al bucle: restaura el propio manejador.
while read -r como codigo; do
    panel 40 12 "$tmp/sin_fin.gif"
    esperar '[ "$(estado "#{cursor_flag}")" = 0 ] && [ -n "$(fotograma)" ]' || falla "$como: el GIF no empieza"
    case $como in
    q) tm send-keys -t v q ;;
    C-c) tm send-keys -t v C-c ;;
    *) kill -"$como" "$(cat "$tmp/p/pid")" ;;
    esac
    esperar '[ -f "$tmp/p/rc" ]' || { falla "$como no para el GIF"; continue; }
    [ "$(cat "$tmp/p/rc")" = "$codigo" ] || falla "$como: código $(cat "$tmp/p/rc"), se esperaba $codigo"
    terminal_sana "$como"
done <<'FIN'
q 0
C-c 130
TERM 143
HUP 129
QUIT 131
FIN

# Sin terminal: el primer fotograma una vez, como lo escribe ascii.
while read -r idioma simbolos imagen; do
    LANG=$idioma "$zentipo" ver "$tmp/$imagen" >"$tmp/visto" 2>&1 || falla "ver $imagen sin terminal: código $?"
    if ! "$zentipo" ascii "$tmp/$imagen" --modo formas --simbolos "$simbolos" --color auto >"$tmp/ascii" 2>&1; then
        echo "ascii no convierte --modo formas --simbolos: no se compara con él"
        continue
    fi
    cmp -s "$tmp/visto" "$tmp/ascii" || falla "ver $imagen sin terminal ($idioma) no da lo que ascii --simbolos $simbolos"
done <<'FIN'
C.UTF-8 sextantes ancha.png
C ascii ancha.png
C.UTF-8 sextantes una_vuelta.gif
FIN
"$zentipo" ver - <"$tmp/ancha.png" >"$tmp/estandar" 2>&1 || falla "ver - : código $?"
"$zentipo" ver "$tmp/ancha.png" >"$tmp/visto" 2>&1
cmp -s "$tmp/estandar" "$tmp/visto" || falla "ver - no da lo que ver con la ruta"
[ "$(wc -l <"$tmp/visto")" -gt 1 ] || falla "ver sin terminal no escribe el arte"

# Un archivo que no se lee: una línea que lo nombra y 1.
"$zentipo" ver "$tmp/no_esta.png" >/dev/null 2>"$tmp/errores"
codigo=$?
[ $codigo = 1 ] || falla "ver de un archivo que no está: código $codigo"
[ "$(wc -l <"$tmp/errores")" = 1 ] && grep -q "no_esta.png" "$tmp/errores" ||
    falla "ver de un archivo que no está: $(cat "$tmp/errores")"

terminar probar_ver
