#!/usr/bin/env bash
# Un dibujo hecho como lo hace una persona, con el ratón y el teclado de
# xdotool sobre un Xvfb: lápiz (también arrastrado de un salto), caja,
# relleno deshecho y vuelto a hacer, texto (también con la ñ de un teclado
# español, una tecla muerta y la de componer), selección reflejada con
# caracteres, guardar y cerrar. El archivo guardado tiene que ser justo el
# esperado.
# Uso: probar_dibujo_xdotool.sh ZENTIPO
# Sin xdotool, Xvfb, import, setxkbmap o python3 se salta (código 77).
set -u
zentipo=$1
for programa in xdotool xvfb-run import setxkbmap python3; do
    command -v "$programa" >/dev/null || { echo "falta $programa: se salta"; exit 77; }
done

if [ -z "${DENTRO_XVFB:-}" ]; then
    DENTRO_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x720x24" bash "$0" "$@"
fi

tmp=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }
pausa() { sleep 0.25; }

export XDG_RUNTIME_DIR=$tmp HOME=$tmp QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR
"$zentipo" editor &
pid=$!
# Sin gestor de ventanas nadie da el foco: se le da a la ventana que toca.
enfocar() {
    local ventana
    ventana=$(xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | tail -1)
    [ -n "$ventana" ] && xdotool windowfocus --sync "$ventana" && sleep 0.3
}
if ! enfocar "Editor Ascii"; then
    echo "FALLO: no aparece la ventana del editor"
    exit 1
fi
sleep 1

# La esquina del lienzo: el primer cruce de líneas de la cuadrícula (gris
# E0E0E0, con blanco dentro de la celda) mirando la pantalla de arriba abajo.
import -window root -depth 8 "$tmp/pantalla.ppm"
read -r X0 Y0 < <(python3 - "$tmp/pantalla.ppm" <<'FIN'
import sys
datos = open(sys.argv[1], "rb").read()
# Cabecera P6: ancho, alto y máximo 255 separados por un blanco cada uno.
campos, i = [], 2
while len(campos) < 3:
    while datos[i:i + 1].isspace():
        i += 1
    j = i
    while not datos[j:j + 1].isspace():
        j += 1
    campos.append(int(datos[i:j]))
    i = j
ancho, alto = campos[0], campos[1]
pixeles = datos[i + 1:]
def p(x, y):
    i = 3 * (y * ancho + x)
    return pixeles[i:i + 3]
gris, blanco = b"\xe0\xe0\xe0", b"\xff\xff\xff"
for y in range(alto - 30):
    for x in range(ancho - 30):
        if (p(x, y) == gris and p(x + 8, y) == gris and p(x, y + 12) == gris and p(x + 8, y + 12) == gris
                and p(x + 4, y + 6) == blanco and p(x + 1, y + 1) == blanco and p(x + 7, y + 11) == blanco):
            print(x, y)
            sys.exit(0)
print("0 0")
FIN
)
[ "$X0" != 0 ] || { echo "FALLO: no se encuentra el lienzo"; exit 1; }

# El centro de la celda (c, r) y el cruce de líneas de la esquina de arriba
# a la izquierda de la celda (c, r).
celda() { echo $((X0 + 8 * ($1 - 1) + 4)) $((Y0 + 12 * ($2 - 1) + 6)); }
cruce() { echo $((X0 + 8 * ($1 - 1))) $((Y0 + 12 * ($2 - 1))); }
clic() { xdotool mousemove $(celda "$1" "$2") click 1; pausa; }
arrastrar() {
    xdotool mousemove $(celda "$1" "$2") mousedown 1; pausa
    xdotool mousemove $(celda "$3" "$4"); pausa
    xdotool mouseup 1; pausa
}
caracter() { xdotool key ctrl+f; pausa; xdotool type "$1"; xdotool key Return; pausa; }

# Lápiz: tres celdas sueltas.
caracter '#'
xdotool key ctrl+1; pausa
clic 2 2; clic 3 2; clic 20 1
# Arrastres rápidos: el ratón salta de una punta a la otra y la línea sale
# entera, sin huecos.
arrastrar 30 1 45 1
arrastrar 30 3 35 8
# Caja de las columnas 5 a 12 y las filas 4 a 7.
xdotool key ctrl+3; pausa
xdotool mousemove $(cruce 5 4) mousedown 1; pausa
xdotool mousemove $(cruce 10 6); pausa
xdotool mousemove $(cruce 13 8); pausa
xdotool mouseup 1; pausa
# Relleno de dentro con puntos, deshecho, y con virgulillas.
caracter '.'
xdotool key ctrl+5; pausa
clic 8 5
xdotool key ctrl+z; pausa
caracter '~'
clic 8 5
# Texto en dos filas desde la columna 2.
xdotool key ctrl+6; pausa
clic 2 9
xdotool type 'Zentipo/('
xdotool key Return
xdotool type 'ok'
pausa
xdotool key BackSpace; pausa
# La fila del texto, seleccionada y reflejada con sus caracteres.
xdotool key ctrl+7; pausa
arrastrar 2 9 10 9
xdotool key ctrl+shift+h; pausa
xdotool key Escape; pausa
# Con un teclado español, como lo usa quien escribe en español: la ñ en su
# tecla, la ú con la tilde muerta y la é con la tecla de componer (Alt Gr).
# Las teclas están en la distribución: xdotool no tiene que inventarlas.
xdotool key ctrl+6; pausa
clic 2 12
setxkbmap -layout es -option compose:ralt; sleep 0.5
xdotool type 'Hola '
xdotool key ntilde
xdotool type 'and'
xdotool key dead_acute u
xdotool type ' '
xdotool key Multi_key apostrophe e
pausa
setxkbmap -layout us -option ''; sleep 0.5
xdotool key Escape; pausa

# Guardar como: el diálogo de Qt con la ruta escrita, y sí a crearlo.
destino=$tmp/dibujo.txt
xdotool key ctrl+shift+s
if enfocar "Guardar el AsciiArt"; then
    xdotool type "$destino"
    xdotool key Return
    sleep 0.7
    # «No existe. ¿Desea crearlo?»: sí.
    [ -s "$destino" ] || { enfocar "Guardar el AsciiArt" && xdotool key Return; sleep 0.7; }
else
    falla "no se abre el diálogo de guardar"
fi
for _ in $(seq 20); do [ -s "$destino" ] && break; sleep 0.2; done

# Guardado, se cierra sin preguntar.
enfocar "Editor Ascii"
xdotool key ctrl+w
for _ in $(seq 25); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
kill -0 "$pid" 2>/dev/null && falla "el editor no se cierra tras guardar"

python3 - "$destino" <<'FIN' || fallos=$((fallos + 1))
import sys
filas = [[" "] * 100 for _ in range(75)]
def poner(c, r, texto):
    for i, ch in enumerate(texto):
        filas[r - 1][c - 1 + i] = ch
poner(2, 2, "##")
poner(20, 1, "#")
poner(5, 4, "+------+")
for r in (5, 6):
    poner(5, r, "|~~~~~~|")
poner(5, 7, "+------+")
poner(2, 9, ")\\oqitneZ")
poner(2, 10, "o")
poner(30, 1, "#" * 16)
for i in range(6):
    poner(30 + i, 3 + i, "#")
poner(2, 12, "Hola ñandú é")
esperado = "".join("".join(f) + "\r\n" for f in filas).encode()
try:
    obtenido = open(sys.argv[1], "rb").read()
except OSError:
    print("FALLO: no se guardó el dibujo")
    sys.exit(1)
if obtenido != esperado:
    print("FALLO: el dibujo guardado no es el esperado")
    for n, (a, b) in enumerate(zip(obtenido.split(b"\r\n"), esperado.split(b"\r\n")), 1):
        if a != b:
            print(f"  fila {n}: {a!r}\n  esperada: {b!r}")
    sys.exit(1)
FIN

[ $fallos = 0 ] && echo "dibujo con xdotool: todo bien"
exit $((fallos > 0))
