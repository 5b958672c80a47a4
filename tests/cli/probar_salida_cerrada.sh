#!/usr/bin/env bash
# Quien lee la salida estándar la cierra antes de tiempo («| head»): la orden
# acaba como cualquier herramienta de Unix, por SIGPIPE (código 141 en bash),
# sin una palabra en la salida de errores y sin dejar nada en la carpeta
# temporal. Otro fallo de escritura en la salida estándar (un disco lleno)
# sigue siendo un fallo, con su mensaje y el código 1.
set -u
# shellcheck source=comun.sh
. "$(dirname "$0")/comun.sh"

# La carpeta temporal de la orden, para ver que queda vacía; la de Qt va aparte.
export TMPDIR=$tmp/paso XDG_RUNTIME_DIR=$tmp/qt
mkdir "$TMPDIR"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Una imagen cuya página WebArt y cuyo BMP pasan de largo lo que cabe en una
# tubería (64 KiB): la orden escribe aún cuando «head» ya se ha ido.
python3 - "$tmp/grande.bmp" <<'PY'
import random, struct, sys
random.seed(7)
w, h = 600, 400
fila = (w * 3 + 3) // 4 * 4
d = bytes(random.randrange(256) for _ in range(fila * h))
open(sys.argv[1], "wb").write(b"BM" + struct.pack("<IHHI", 54 + len(d), 0, 0, 54) +
                              struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(d), 2835, 2835, 0, 0) + d)
PY
yes 'hola mundo' | head -c 200000 >"$tmp/largo.txt"
head -c 1000000 /dev/urandom >"$tmp/ruido.bin"
fig=(--carpeta-fuentes "$datos/figlet")

# Lo que deja la orden: su código, su salida de errores y la carpeta temporal.
comprobar() { # descripción código
    [ "$2" = 141 ] || falla "$1: código $2 en vez de 141 (SIGPIPE)"
    [ -s "$tmp/errores" ] && falla "$1: dice algo: $(head -c 300 "$tmp/errores")"
    [ -n "$(ls -A "$TMPDIR")" ] && falla "$1: deja en la carpeta temporal: $(ls -A "$TMPDIR")"
    rm -rf "${TMPDIR:?}"/* "${TMPDIR:?}"/.[!.]*
}

# Con «head»: la salida de cada una pasa de lejos de lo que cabe en la tubería.
while IFS='|' read -r desc orden lee; do
    # shellcheck disable=SC2086 # la orden va partida
    "$zentipo" $orden <"$tmp/grande.bmp" 2>"$tmp/errores" | head $lee >/dev/null
    comprobar "$desc" "${PIPESTATUS[0]}"
done <<EOF
web -o -|web $tmp/grande.bmp --tamano 1 -o -|-c 100
ascii|ascii $datos/muestra.jpg --ancho 4000|-1
ascii en color|ascii $datos/muestra.jpg --ancho 2000 --color 24bits|-1
ascii -o -|ascii $datos/muestra.jpg --ancho 4000 -o -|-c 10
anim de un GIF|anim $datos/cinco_fotogramas.gif --ancho 400 -o -|-c 10
filtro|filtro 2 - -|-c 10
EOF
# anim con el GIF por la entrada estándar: dos archivos de paso, ninguno se queda.
"$zentipo" anim - --ancho 400 -o - <"$datos/cinco_fotogramas.gif" 2>"$tmp/errores" | head -c 10 >/dev/null
comprobar "anim - de un GIF" "${PIPESTATUS[0]}"

# figlet a trozos, clásico y con la disposición estándar, con un texto largo.
"$zentipo" figlet "${fig[@]}" - <"$tmp/largo.txt" 2>"$tmp/errores" | head -1 >/dev/null
comprobar "figlet" "${PIPESTATUS[0]}"
"$zentipo" figlet "${fig[@]}" "$(head -c 30000 "$tmp/largo.txt")" 2>"$tmp/errores" | head -1 >/dev/null
comprobar "figlet TEXTO" "${PIPESTATUS[0]}"
"$zentipo" figlet "${fig[@]}" --disposicion ajustada - <"$tmp/largo.txt" 2>"$tmp/errores" | head -1 >/dev/null
comprobar "figlet --disposicion" "${PIPESTATUS[0]}"

# Las que escriben poco caben enteras en la tubería antes de que «head» lea:
# aquí la tubería ya no tiene a nadie al otro lado cuando la orden empieza.
exec {cerrada}> >(:)
wait $!
while IFS='|' read -r desc orden; do
    # shellcheck disable=SC2086 # la orden va partida
    "$zentipo" $orden 1>&"$cerrada" 2>"$tmp/errores"
    comprobar "$desc (tubería sin lector)" $?
done <<EOF
estadisticas|estadisticas $tmp/ruido.bin
densidades|densidades
figlet --listar|figlet ${fig[*]} --listar
dividir|dividir $datos/dos_fotogramas.gif $tmp/cortes
ayuda|ascii --help
web -o -|web $datos/muestra.png -o -
EOF
exec {cerrada}>&-

# Un disco lleno no es una tubería cerrada: un mensaje y el código 1.
while IFS='|' read -r desc orden; do
    # shellcheck disable=SC2086 # la orden va partida
    "$zentipo" $orden >/dev/full 2>"$tmp/errores"
    codigo=$?
    [ $codigo = 1 ] && [ "$(wc -l <"$tmp/errores")" = 1 ] && grep -q 'salida estándar' "$tmp/errores" ||
        falla "$desc a /dev/full: código $codigo, $(head -c 300 "$tmp/errores")"
done <<EOF
ascii|ascii $datos/muestra.png --ancho 20
web -o -|web $datos/muestra.png -o -
estadisticas|estadisticas $tmp/ruido.bin
figlet|figlet ${fig[*]} hola
ayuda|ascii --help
EOF
[ -n "$(ls -A "$TMPDIR")" ] && falla "un disco lleno deja en la carpeta temporal: $(ls -A "$TMPDIR")"

terminar "la salida estándar cerrada"
