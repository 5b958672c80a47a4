#!/usr/bin/env bash
# Los nombres de fuera no llegan tal cual a la terminal: un nombre de archivo,
# el de una fuente o un valor escrito con ESC, BEL, un control C1 o bytes que
# no son UTF-8 sale en el mensaje escapado (\e, \xNN, \u{NN}), en español y
# en inglés, por cualquier camino (una orden sola, un lote, los argumentos de
# la ventana, un mensaje del motor). Y un SVG o una página con esos
# caracteres en la fuente o en el texto sigue siendo un XML que se lee.
set -u
# shellcheck source=comun.sh
. "$(dirname "$0")/comun.sh"

rect=$datos/rectangulo_5x4.bmp
unset LC_ALL LC_MESSAGES LANG LANGUAGE

# La salida de errores, sin nada que una terminal tome por una orden: ni un
# byte de control salvo el salto de línea, ni DEL, ni un control C1 en UTF-8.
sin_controles() { # archivo
    python3 - "$1" <<'EOF'
import sys
b = open(sys.argv[1], "rb").read()
malos = [x for x in b if (x < 0x20 and x != 0x0A) or x == 0x7F]
malos += [b[i + 1] for i in range(len(b) - 1) if b[i] == 0xC2 and 0x80 <= b[i + 1] < 0xA0]
sys.exit(1 if malos else 0)
EOF
}

# Cada nombre y cómo se ve en el mensaje.
nombres=(
    $'x\e]0;PWNED\a.jpg' # el título de la terminal
    $'c\e[31m.png'       # CSI: colores
    $'u\xc2\x9b31m.png'  # CSI de C1, en UTF-8 (U+009B)
    $'d\x7f.png'         # DEL
    $'l\xe9.png'         # Latin-1: no es UTF-8
    $'s\nl\r.png'        # un salto de línea no parte el mensaje
)
vistos=(
    'x\e]0;PWNED\x07.jpg'
    'c\e[31m.png'
    'u\u{9b}31m.png'
    'd\x7f.png'
    'l\xe9.png'
    's\nl\r.png'
)

# La orden falla con ese código, su salida de errores no lleva controles,
# nombra lo que se espera y tiene las líneas que se esperan.
mira() { # descripción código esperado visto líneas argumentos…
    local desc=$1 codigo=$2 visto=$3 lineas=$4
    shift 4
    "$zentipo" "$@" >/dev/null 2>"$tmp/err"
    local rc=$?
    [ $rc = "$codigo" ] || falla "$desc: código $rc, se esperaba $codigo"
    sin_controles "$tmp/err" || falla "$desc: caracteres de control en la salida de errores: $(od -c "$tmp/err" | head -3)"
    grep -qF -- "$visto" "$tmp/err" || falla "$desc: no dice «$visto»: $(cat "$tmp/err")"
    [ "$(wc -l <"$tmp/err")" = "$lineas" ] || falla "$desc: $(wc -l <"$tmp/err") líneas, se esperaban $lineas"
}

mkdir -p "$tmp/lote"
for i in "${!nombres[@]}"; do
    n=${nombres[$i]} v=${vistos[$i]}
    for idioma in es en; do
        d="${v} ($idioma)"
        mira "ascii de $d" 1 "$v" 1 --idioma $idioma ascii "$tmp/$n"
        mira "ascii -o en $d" 1 "$v" 1 --idioma $idioma ascii "$rect" -o "$tmp/$n/arte.txt"
        mira "estadisticas de $d" 1 "$v" 1 --idioma $idioma estadisticas "$tmp/$n"
        mira "figlet --fuente $d" 1 "$v" 1 --idioma $idioma figlet hola --fuente "$tmp/$n"
        mira "figlet --control $d" 1 "$v" 1 --idioma $idioma figlet hola --disposicion completa \
            --control "$tmp/$n" --carpeta-fuentes "$datos/figlet" --fuente dos
        mira "--ancho $d" 2 "$v" 2 --idioma $idioma ascii "$rect" --ancho "$n"
        mira "opción $d" 2 "$v" 2 --idioma $idioma ascii "$rect" "--$n"
        mira "filtro $d" 2 "$v" 2 --idioma $idioma filtro "$n" "$rect" "$tmp/salida.png"
        # Un lote dice el fallo de cada entrada desde su hilo.
        mira "lote con $d" 1 "$v" 1 --idioma $idioma ascii "$rect" "$tmp/$n" "$datos/mosaico_7x5.bmp" -o "$tmp/lote/" --hilos 2
    done
done

# Un mensaje que arma el motor con el nombre dentro no pasa por la cita de
# la línea de órdenes: lo escapa el último paso antes de la salida de
# errores (los cuatro primeros nombres; en uno de una línea, los saltos son
# espacios).
: >"$tmp/no-carpeta"
for i in 0 1 2 3; do
    mira "dividir en ${vistos[$i]}" 1 "${vistos[$i]}" 1 dividir "$datos/dos_fotogramas.gif" "$tmp/no-carpeta/${nombres[$i]}/f"
done

# Un archivo que existe con un nombre que no es UTF-8 se nombra con sus
# bytes, no con el descriptor por el que se abre.
printf 'no es una imagen' >"$tmp/$(printf 'mal\xe9.png')"
mira "un archivo que existe, en Latin-1" 1 'mal\xe9.png' 1 ascii "$tmp/$(printf 'mal\xe9.png')"
grep -q /proc/self "$tmp/err" && falla "un archivo en Latin-1 se nombra por su descriptor: $(cat "$tmp/err")"

# Los argumentos de la ventana y la lengua se leen antes que ninguna orden.
for idioma in es en; do
    mira "orden $idioma" 2 'z\e]0;t\x07' 3 --idioma $idioma "$(printf 'z\033]0;t\007')"
    mira "opción de la ventana $idioma" 2 '--\e[2J' 2 --idioma $idioma "$(printf -- '--\033[2J')"
done
mira "--idioma" 2 'e\e[5m\u{9b}' 2 --idioma "$(printf 'e\033[5m\302\233')"

# Un SVG con una fuente así es un XML bien formado; la página HTML y la de
# WebArt no llevan ningún carácter que XML no admita.
sin_prohibidos() { # archivo
    python3 - "$1" <<'EOF'
import sys
t = open(sys.argv[1], "rb").read().decode("utf-8")
sys.exit(1 if [c for c in t if (ord(c) < 0x20 and c not in "\t\n\r") or c in "\ufffe\uffff"] else 0)
EOF
}
fuente=$(printf 'Mono\001\033]0;t\007\357\277\276')
for idioma in es en; do
    "$zentipo" --idioma $idioma ascii "$rect" --ancho 5 --fuente "$fuente" -o "$tmp/fuente.svg" ||
        falla "ascii -o svg con una fuente con controles"
    python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' "$tmp/fuente.svg" 2>/dev/null ||
        falla "el SVG con una fuente con controles no es un XML bien formado"
    grep -qF "font-family=\"'Mono]0;t'" "$tmp/fuente.svg" || falla "el SVG no lleva la fuente sin sus controles"
done
"$zentipo" ascii "$rect" --ancho 5 --fuente "$fuente" -o "$tmp/fuente.html" || falla "ascii -o html con una fuente con controles"
sin_prohibidos "$tmp/fuente.html" || falla "la página HTML lleva controles de la fuente"
"$zentipo" web "$rect" -o "$tmp/web.html" --texto "$(printf 'a\033]0;t\007b\001')" || falla "web --texto con controles"
sin_prohibidos "$tmp/web.html" || falla "la página WebArt lleva los controles del texto"
grep -qF '>a]0;tba<br>' "$tmp/web.html" || falla "la página WebArt no recorre el texto sin sus controles"

# Las listas de fuentes son de nombres de archivo: cada uno en su línea, con
# sus controles escapados.
mkdir "$tmp/fuentes"
cp "$datos/figlet/dos.flf" "$tmp/fuentes/"
cp "$datos/figlet/dos.flf" "$tmp/fuentes/$(printf 'b\033]0;x\007\nc')".flf
for disposicion in "" "--disposicion completa"; do
    # shellcheck disable=SC2086
    "$zentipo" figlet --listar --carpeta-fuentes "$tmp/fuentes" $disposicion >"$tmp/lista" || falla "figlet --listar $disposicion"
    sin_controles "$tmp/lista" || falla "figlet --listar $disposicion: caracteres de control"
    [ "$(cat "$tmp/lista")" = "$(printf '%s\n' 'b\e]0;x\x07\nc.flf' dos.flf)" ] ||
        falla "figlet --listar $disposicion: $(cat "$tmp/lista")"
done

# estadisticas: ninguna fila lleva un carácter de control tal cual; los
# códigos que lo son se escriben como en la ventana (^A, ^?, M-^]).
python3 -c 'import sys; sys.stdout.buffer.write(bytes(range(1, 256)))' >"$tmp/todos.bin"
"$zentipo" estadisticas "$tmp/todos.bin" >"$tmp/estadisticas" || falla "estadisticas de los 255 códigos"
tr -d '\t\n' <"$tmp/estadisticas" >"$tmp/sin_separadores"
sin_controles "$tmp/sin_separadores" || falla "estadisticas escribe caracteres de control"
[ "$(wc -l <"$tmp/estadisticas")" = $((3 + 255)) ] || falla "estadisticas: una fila por código"
for fila in '^A (Cod. 1)' '^[ (Cod. 27)' '^? (Cod. 127)' 'M-^A (Cod. 129)' 'M-^] (Cod. 157)' '€ (Cod. 128)'; do
    grep -qxF "$fila	1" "$tmp/estadisticas" || falla "estadisticas: falta la fila «$fila»"
done

# El arte y el comentario de una fuente con un ESC y un BEL en sus glifos:
# en la terminal, cada control con su símbolo (␛, ␇), una columna cada uno.
python3 - "$tmp/mala.flf" <<'PY'
import sys
glifos = "".join("x\x1b]0;t\x07@@\n" for _ in range(32, 127))
# Comentario de una línea; cada glifo, una fila de 5 columnas.
open(sys.argv[1], "w", encoding="latin-1").write("flf2a$ 1 1 8 0 1\nnota \x1b[31mroja\x07\n" + glifos)
PY
for disposicion in "" "--disposicion completa"; do
    # shellcheck disable=SC2086
    "$zentipo" figlet --fuente "$tmp/mala.flf" $disposicion ab >"$tmp/arte_malo" || falla "figlet con la fuente mala $disposicion"
    sin_controles "$tmp/arte_malo" || falla "figlet $disposicion: el arte lleva los controles de la fuente"
    grep -qF 'x␛]0;t␇' "$tmp/arte_malo" || falla "figlet $disposicion: los controles no se ven: $(cat -v "$tmp/arte_malo")"
done
"$zentipo" figlet --fuente "$tmp/mala.flf" --info >"$tmp/info_mala" || falla "figlet --info de la fuente mala"
sin_controles "$tmp/info_mala" || falla "figlet --info lleva los controles del comentario"

terminar "escapes"
