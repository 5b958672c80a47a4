#!/usr/bin/env bash
# zentipo figlet con las fuentes de prueba de tests/datos/figlet.
set -u
zentipo=$1
fuentes=$2/figlet
fallos=0

igual() { # descripción, obtenido, esperado
    if [ "$2" != "$3" ]; then
        echo "FALLO: $1"; echo "--- obtenido"; printf '%s\n' "$2"; echo "--- esperado"; printf '%s\n' "$3"
        fallos=$((fallos + 1))
    fi
}
codigo() { # descripción, esperado, orden...
    local desc=$1 esperado=$2; shift 2
    "$@" >/dev/null 2>&1
    local obtenido=$?
    [ "$obtenido" = "$esperado" ] || { echo "FALLO: $desc: código $obtenido, se esperaba $esperado"; fallos=$((fallos + 1)); }
}

z() { "$zentipo" figlet --carpeta-fuentes "$fuentes" "$@"; }

igual "lista" "$(z --listar)" $'dos.flf\ntres.flf'
igual "categorías" "$(z --categorias)" $'Pocas\n  Filas\n    dos\n    tres'
# Una fuente tras una categoría nueva cuelga aún de la última subcategoría.
arbol=$(mktemp -d)
cp "$fuentes/dos.flf" "$arbol/"
printf '[A]\r\n[A|s1]\r\nf1\r\n[B]\r\nf2\r\n[B|s2]\r\nf3\r\n' >"$arbol/categoriestree.txt"
igual "categorías en el orden del árbol" "$("$zentipo" figlet --carpeta-fuentes "$arbol" --categorias)" \
    $'A\n  s1\n    f1\n    f2\nB\n  s2\n    f3'
: >"$arbol/vacia.flf"
codigo "fuente vacía" 1 z --fuente "$arbol/vacia.flf" x
rm -rf "$arbol"
# Sin --fuente, la primera de la lista; cada "$" es un espacio.
igual "texto" "$(z 'a b')" $'aa  bb\naa  bb'
igual "fuente con LF y su nombre sin .flf" "$(z --fuente tres 'ab')" $'aabb\naabb\naabb'
igual "varias líneas" "$(z $'a\nb')" $'aa\naa\nbb\nbb'
igual "entrada estándar con su salto final" "$(printf 'a\n' | z | od -c | head -2)" "$(printf 'aa\naa\n\n\n' | od -c | head -2)"
igual "euro y tabulador no dan nada" "$(z $'a€\tb')" $'aabb\naabb'
igual "información" "$(z --fuente tres.flf --info)" $'fuente tres\nsegunda línea'
codigo "fuente que no existe" 1 z --fuente nada x
codigo "archivo que no es fuente" 1 z --fuente "$fuentes/categoriestree.txt" x
codigo "opción desconocida" 2 z --nada x
codigo "dos textos" 2 z a b

[ $fallos = 0 ] && echo "figlet: todo bien"
exit $((fallos > 0))
