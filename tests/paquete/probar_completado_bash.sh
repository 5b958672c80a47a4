#!/usr/bin/env bash
# El completado de bash de zentipo, con el programa construido: lo que ofrece
# en cada punto de una línea a medio escribir.
#   probar_completado_bash.sh ZENTIPO COMPLETADO DATOS_DE_PRUEBA
set -uo pipefail
zentipo=$(realpath "$1")
completado=$(realpath "$2")
datos=$(realpath "$3")
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }

ayudante=/usr/share/bash-completion/bash_completion
if [ ! -f "$ayudante" ]; then
    echo "sin bash-completion ($ayudante): no se prueba"
    exit 77
fi
# shellcheck source=/dev/null
. "$ayudante"
# shellcheck source=/dev/null
. "$completado"
[ "$(complete -p zentipo 2>/dev/null)" = "complete -F _zentipo zentipo" ] ||
    falla "el archivo no registra _zentipo para zentipo"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/carpeta"
touch "$tmp/foto.png" "$tmp/gato.gif" "$tmp/FOTO.BMP" "$tmp/notas.txt" "$tmp/otra.jpg"
cd "$tmp" || exit 1

# Lo que ofrece el completado al final de LINEA (el programa va delante), uno
# por línea y en orden.
completar() {
    local linea="$zentipo $1"
    COMP_LINE=$linea
    COMP_POINT=${#linea}
    read -r -a COMP_WORDS <<<"$linea"
    [[ $linea == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _zentipo "$zentipo" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort -u | sed '/^$/d'
}

# Con los nombres españoles y los ingleses.
opciones_de() {
    { LC_ALL=C.UTF-8 "$zentipo" "$@" --help; LC_ALL=C.UTF-8 "$zentipo" --idioma en "$@" --help; } | sed -n -E 's/^ {2,6}(-[A-Za-z], )?(--[a-z0-9-]+).*/\1\2/p' |
        tr -d ' ' | tr ',' '\n' | sort -u
}
ordenes=$({ LC_ALL=C.UTF-8 "$zentipo" --help; LC_ALL=C.UTF-8 "$zentipo" --idioma en --help; } |
    sed -n -E 's/^  ([a-z][a-z0-9-]*)  +[^ -].*/\1/p' | sort -u)

struct_casos=(
    # línea                                    lo que se espera (separado por espacios)
    "asc|ascii"
    "fi|figlet filter filtro"
    "--v|--version"
    "ascii --mo|--mode --modo"
    "spl|split"
    "ascii --wi|--width"
    "anim gato.gif --mode |antialias bordes grises"
    "split gato.gif |carpeta/"
    "filter nega|Negativo"
    "figlet --font-dir $datos/figlet --font |dos tres"
    "densities --palette |0 1 2 3"
    "--lang|--language"
    "ascii --modo |antialias bordes grises"
    "ascii --modo=b|bordes"
    "anim g.gif --paleta |0 1 2 3"
    "web foto.png --tamano |1 2 3 4 5"
    "web foto.png --bordes arriba,ab|arriba,abajo"
    "web foto.png --bordes arriba,abajo,|arriba,abajo,derecha arriba,abajo,izquierda"
    "filtro --formato |bmp png"
    "filtro nega|Negativo"
    "filtro FiltroNeg|FiltroNegativo"
    "filtro voltearh|VoltearHorizontal"
    "filtro espejoa|EspejoAenB"
    "filtro 1|1 10 11 12 13 14 15 16 17 18 19"
    "figlet --fuente sl|slant"
    "figlet --carpeta-fuentes $datos/figlet --fuente |dos tres"
    "ascii |FOTO.BMP carpeta/ foto.png gato.gif otra.jpg"
    "ascii --ancho 40 --modo bordes |FOTO.BMP carpeta/ foto.png gato.gif otra.jpg"
    "ascii foto.png -o |FOTO.BMP carpeta/ foto.png gato.gif notas.txt otra.jpg"
    "dividir gato.gif |carpeta/"
    "anim |carpeta/ gato.gif"
    "filtro negativo foto.png |FOTO.BMP carpeta/ foto.png"
    "estadisticas |FOTO.BMP carpeta/ foto.png gato.gif notas.txt otra.jpg"
    "densidades |"
)
for caso in "${struct_casos[@]}"; do
    linea=${caso%%|*}
    esperado=$(tr ' ' '\n' <<<"${caso#*|}" | sed '/^$/d' | sort -u)
    obtenido=$(completar "$linea")
    # _filedir marca las carpetas con / al mostrarlas; aquí se comparan así.
    obtenido=$(while IFS= read -r o; do [ -d "$o" ] && o=${o%/}/; echo "$o"; done <<<"$obtenido" | sed '/^$/d' | sort -u)
    [ "$obtenido" = "$esperado" ] ||
        falla "«zentipo $linea»: se esperaba [$(echo $esperado)] y sale [$(echo $obtenido)]"
done

# Las órdenes y las opciones son las de la ayuda, todas.
[ "$(completar "")" = "$(printf '%s\n' $ordenes FOTO.BMP carpeta foto.png gato.gif otra.jpg | sort -u)" ] ||
    falla "«zentipo »: no ofrece las órdenes de zentipo --help y las imágenes"
for o in $ordenes; do
    [ "$(completar "$o -")" = "$(opciones_de "$o")" ] ||
        falla "«zentipo $o -»: no ofrece las opciones de zentipo $o --help"
done

[ $fallos = 0 ] && echo "completado de bash: todo bien"
exit $((fallos > 0))
