#!/usr/bin/env bash
# zentipo figlet con las fuentes de prueba de tests/datos/figlet.
set -u
zentipo=$1
fuentes=$2/figlet
fallos=0

falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }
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
# Lo que no tiene ni un byte no es una fuente, llegue por donde llegue (un
# archivo vacío, /dev/null): un error de una línea que lo nombra, no una
# línea en blanco.
for vacia in "$arbol/vacia.flf" /dev/null; do
    salida=$(z --fuente "$vacia" x 2>"$arbol/error")
    r=$?
    [ $r = 1 ] || falla "fuente $vacia: código $r, se esperaba 1"
    [ -z "$salida" ] || falla "fuente $vacia: escribe «$salida»"
    { [ "$(wc -l <"$arbol/error")" = 1 ] && grep -qF "$vacia" "$arbol/error"; } ||
        falla "fuente $vacia: el error no es una línea que la nombre: $(cat "$arbol/error")"
done
grep -q 'está vacía' <(z --fuente "$arbol/vacia.flf" x 2>&1) || falla "fuente vacía: el error no dice que lo está"
rm -rf "$arbol"
# Sin --fuente, la primera de la lista; cada "$" es un espacio.
igual "texto" "$(z 'a b')" $'aa  bb\naa  bb'
igual "fuente con LF y su nombre sin .flf" "$(z --fuente tres 'ab')" $'aabb\naabb\naabb'
igual "varias líneas" "$(z $'a\nb')" $'aa\naa\nbb\nbb'
# El salto final de la entrada estándar (LF o CR LF) no da un bloque vacío,
# como en figlet; una línea vacía de verdad, sí.
for c in 'a\n:aa\naa\n' 'a\r\n:aa\naa\n' 'a\n\n:aa\naa\n\n\n' '\na\n:\n\naa\naa\n' 'a\nb\n:aa\naa\nbb\nbb\n' '\n:\n\n'; do
    igual "entrada estándar «${c%%:*}»" "$(printf "${c%%:*}" | z | od -c)" "$(printf "${c#*:}" | od -c)"
done
igual "entrada estándar con «-» como el argumento" "$(printf 'a b\n' | z - | od -c)" "$(z 'a b' | od -c)"
igual "euro y tabulador no dan nada" "$(z $'a€\tb')" $'aabb\naabb'
igual "información" "$(z --fuente tres.flf --info)" $'fuente tres\nsegunda línea'
codigo "fuente que no existe" 1 z --fuente nada x
codigo "archivo que no es fuente" 1 z --fuente "$fuentes/categoriestree.txt" x
codigo "opción desconocida" 2 z --nada x
codigo "dos textos" 2 z a b

# La disposición estándar: sin --disposicion todo sigue como antes.
estandar=$(mktemp -d)
printf 'flf2a$ 1 1 4 0 1 0 129\nprueba\n' >"$estandar/una.flf"
for c in $(seq 32 126) 1 2 3 4 5 6 7; do
    case $c in 97) printf 'x|@@\n' ;; 98) printf '|y@@\n' ;; 32) printf '$@@\n' ;; *) printf '@@\n' ;; esac
done >>"$estandar/una.flf"
printf 'tlf2a$ 1 1 4 0 1 0 64\n' >"$estandar/otra.tlf"
printf 't a b\n' >"$estandar/ab.flc"
e() { "$zentipo" figlet --carpeta-fuentes "$estandar" "$@"; }
igual "lista clásica sin las .tlf" "$(e --listar)" 'una.flf'
igual "lista de la disposición estándar" "$(e --listar --disposicion fusionada)" $'otra.tlf\nuna.flf'
igual "fusionada" "$(e --disposicion fusionada ab)" 'x|y'
igual "ajustada" "$(e --disposicion ajustada ab)" 'x||y'
igual "ancho y alineación" "$(e --disposicion fusionada --ancho-linea 10 --alinear derecha ab)" '      x|y'
igual "de derecha a izquierda" "$(e --disposicion completa --direccion derecha --alinear izquierda ab)" '|yx|'
igual "archivo de control sin .flc" "$(e --disposicion completa --control ab a)" '|y'
igual "dos archivos de control en orden" "$(e --disposicion completa --control ab --control "$estandar/ab.flc" a)" '|y'
igual "la entrada estándar" "$(printf 'a b\n' | e --disposicion ajustada)" 'x| |y'
# Como figlet: el salto final no da otro bloque, pero una línea vacía, o el
# CR de un CR LF, sí (figlet los lee como dos saltos).
for c in 'a b\n:x| |y\n' 'a b\n\n:x| |y\n\n' 'a b\r\n:x| |y\n\n' '\n:\n'; do
    igual "la entrada estándar «${c%%:*}»" "$(printf "${c%%:*}" | e --disposicion ajustada | od -c)" "$(printf "${c#*:}" | od -c)"
done
igual "información" "$(e --disposicion completa --info)" 'prueba'
codigo "modo que no existe" 2 e --disposicion rara ab
codigo "ancho fuera de rango" 2 e --disposicion completa --ancho-linea -1 ab
codigo "alineación que no existe" 2 e --disposicion completa --alinear arriba ab
codigo "archivo de control que no existe" 1 e --disposicion completa --control nada ab
codigo "fuente estándar que no vale" 1 e --disposicion completa --fuente "$estandar/ab.flc" ab
codigo "ancho sin disposición" 2 e --ancho-linea 10 ab
# -o y --formato también con la disposición estándar: el archivo que escribe
# el dibujo clásico del mismo arte (con esta fuente, «completa» y «ajustada»
# dan el suyo), y nada por la salida estándar.
for f in txt ans html svg png; do
    e -o "$estandar/clasico.$f" ab
    salida=$(e --disposicion ajustada -o "$estandar/estandar.$f" ab)
    r=$?
    [ $r = 0 ] || falla "disposición con -o .$f: código $r"
    [ -z "$salida" ] || falla "disposición con -o .$f: escribe por la salida estándar «$salida»"
    cmp -s "$estandar/clasico.$f" "$estandar/estandar.$f" || falla "disposición con -o .$f: no es el archivo del dibujo clásico"
done
python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' "$estandar/estandar.svg" ||
    falla "disposición con -o .svg: el SVG no está bien formado"
grep -qF 'x||y' "$estandar/estandar.svg" || falla "disposición con -o .svg: no lleva el arte"
igual "disposición con --formato, por la salida estándar" "$(e --disposicion ajustada --formato svg ab | md5sum)" \
    "$(md5sum <"$estandar/estandar.svg")"
igual "disposición con -o -" "$(e --disposicion ajustada -o - ab | md5sum)" "$(md5sum <"$estandar/estandar.txt")"
rm -rf "$estandar"

[ $fallos = 0 ] && echo "figlet: todo bien"
exit $((fallos > 0))
