# shellcheck shell=bash disable=SC2034 # las variables son para quien carga este archivo
# Lo que comparten las pruebas de la línea de órdenes, que lo cargan con
# «. comun.sh» y sus dos argumentos: el programa construido, la carpeta de
# datos de prueba, una carpeta temporal que se borra al salir y la cuenta de
# fallos.
zentipo=$1
datos=$2
fallos=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Un tope de memoria virtual para que un límite roto falle pronto en vez de
# llenar la máquina. Con AddressSanitizer no se puede: reserva terabytes de
# memoria virtual para su sombra al arrancar.
limitar_memoria() {
    ldd "$zentipo" 2>/dev/null | grep -q libasan || ulimit -v 4000000
}

falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }
# ascii con esas opciones da de IMAGEN lo mismo que de REFERENCIA (la misma
# imagen guardada sin pérdidas), mensajes incluidos; QUÉ dice cuál es.
#   mismo_arte IMAGEN REFERENCIA QUÉ [opciones…]
mismo_arte() {
    local imagen=$1 referencia=$2 que=$3
    shift 3
    "$zentipo" ascii "$referencia" "$@" >"$tmp/arte_referencia.txt" 2>&1
    # Con -k: a un SIGTERM, zentipo espera a que acabe el trabajo.
    timeout -k 5 60 "$zentipo" ascii "$imagen" "$@" >"$tmp/arte.txt" 2>&1 ||
        falla "ascii $(basename "$imagen") $*: código $?, $(tail -n 1 "$tmp/arte.txt")"
    cmp -s "$tmp/arte_referencia.txt" "$tmp/arte.txt" || falla "ascii $(basename "$imagen") $* no da el arte de $que"
}
# El carácter que densidades da a un nivel de gris (0 el negro), en UTF-8.
#   caracter_de_nivel NIVEL [opciones de densidades…]
caracter_de_nivel() {
    local n=$1 codigo
    shift
    codigo=$("$zentipo" densidades "$@" | awk -F'\t' -v n="$n" 'NR == 258 + n { print $2 }')
    printf '%b' "$(printf '\\x%x' "$codigo")" | iconv -f CP1252 -t UTF-8
}
# El resumen y el código de salida, al final de cada guion.
terminar() {
    [ $fallos = 0 ] && echo "$1: todo bien"
    exit $((fallos > 0))
}
