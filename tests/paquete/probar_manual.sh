#!/usr/bin/env bash
# El manual y la ayuda dicen las mismas opciones: cada opción que lista
# «zentipo --help» o «zentipo ORDEN --help», en español o en inglés, está definida en la sección de esa
# orden de cada manual (español e inglés), y cada opción que define el manual
# la lista la ayuda. Solo se perdonan, con una nota, las opciones que el
# manual marca «en camino» mientras la ayuda aún no las muestre.
#   probar_manual.sh ZENTIPO CARPETA_DEL_MANUAL
set -uo pipefail
zentipo=$1
carpeta=$2
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }
nota() { echo "nota: $*"; }

ayuda() { LC_ALL=C.UTF-8 LANGUAGE= "$zentipo" "$@" --help; }
ayuda_en() { LC_ALL=C.UTF-8 LANGUAGE= "$zentipo" --idioma en "$@" --help; }

# «orden<TAB>opción» de una ayuda; las de -h y --help de cada orden son las del
# programa y se miran una vez.
opciones_de_ayuda() {
    local orden=$1
    { ayuda ${orden:+"$orden"}; ayuda_en ${orden:+"$orden"}; } | sed -n -E 's/^ {2,6}(-[A-Za-z], )?(--[a-z0-9-]+).*/\1\2/p' |
        tr -d ' ' | tr ',' '\n' |
        { if [ -n "$orden" ]; then grep -v -x -e -h -e --help; else cat; fi; } |
        sed "s/^/${orden:-zentipo}\t/"
}

# «orden<TAB>opción<TAB>en camino (0 o 1)» de un manual: las opciones
# definidas al principio de una línea, en OPCIONES (las del programa) o en la
# sección «## zentipo ORDEN».
opciones_del_manual() {
    awk -v archivo="$1" '
        /^# / { seccion = ($0 ~ /^# (OPCIONES|OPTIONS)$/) ? "zentipo" : ""; next }
        /^## zentipo [a-z]/ { seccion = $3; next }
        /^; en camino$/ { if (camino) print "ABIERTA\t" NR; camino = 1; next }
        /^; fin en camino$/ { if (!camino) print "SUELTA\t" NR; camino = 0; next }
        seccion != "" && /^\*-/ {
            linea = $0
            while (match(linea, /\*-[-A-Za-z0-9]+\*/)) {
                print seccion "\t" substr(linea, RSTART + 1, RLENGTH - 2) "\t" camino
                linea = substr(linea, RSTART + RLENGTH)
            }
        }
        END { if (camino) print "SIN_CERRAR\t" NR }' "$1"
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

ordenes=$(ayuda | sed -n -E 's/^  ([a-z][a-z0-9-]*)  +[^ -].*/\1/p')
# La cabecera de cada orden, con su nombre inglés cuando es otro.
cabeceras=$(paste <(echo "$ordenes") <(ayuda_en | sed -n -E 's/^  ([a-z][a-z0-9-]*)  +[^ -].*/\1/p') |
    awk -F'\t' '{ print "## zentipo " $1 ($1 == $2 ? "" : " (" $2 ")") }')
[ -n "$ordenes" ] || falla "zentipo --help no lista ninguna orden"
{
    opciones_de_ayuda ""
    for o in $ordenes; do opciones_de_ayuda "$o"; done
} | sort -u >"$tmp/ayuda"

for idioma in es en; do
    manual=$carpeta/zentipo.$idioma.1.scd
    [ -f "$manual" ] || { falla "falta $manual"; continue; }
    opciones_del_manual "$manual" >"$tmp/manual"
    while IFS=$'\t' read -r problema linea; do
        case $problema in
        ABIERTA) falla "$manual:$linea: «; en camino» dentro de otro sin cerrar" ;;
        SUELTA) falla "$manual:$linea: «; fin en camino» sin su «; en camino»" ;;
        SIN_CERRAR) falla "$manual: un «; en camino» no se cierra" ;;
        esac
    done < <(grep -E '^(ABIERTA|SUELTA|SIN_CERRAR)' "$tmp/manual")

    secciones=$(sed -n -E 's/^## zentipo ([a-z][a-z0-9-]*)( \([a-z][a-z0-9-]*\))?$/\1/p' "$manual" | sort)
    while IFS= read -r c; do
        grep -q -x -F "$c" "$manual" || falla "manual ($idioma): falta la cabecera «$c»"
    done <<<"$cabeceras"
    for o in $ordenes; do
        grep -qx "$o" <<<"$secciones" || falla "manual ($idioma): falta la sección de «zentipo $o»"
    done
    for s in $secciones; do
        grep -qx "$s" <<<"$ordenes" || falla "manual ($idioma): «zentipo $s» no es una orden de zentipo --help"
    done

    cut -f1,2 "$tmp/manual" | grep -v -E '^(ABIERTA|SUELTA|SIN_CERRAR)' | sort -u >"$tmp/definidas"
    while IFS=$'\t' read -r orden opcion; do
        falla "manual ($idioma): «$orden --help» lista $opcion y su sección no la define"
    done < <(comm -23 "$tmp/ayuda" "$tmp/definidas")
    while IFS=$'\t' read -r orden opcion; do
        if grep -q -x -F "$orden"$'\t'"$opcion"$'\t1' "$tmp/manual"; then
            nota "manual ($idioma): $orden $opcion está en camino (el manual la describe, --help aún no la lista)"
        else
            falla "manual ($idioma): define $opcion en «$orden» y «$orden --help» no la lista"
        fi
    done < <(comm -13 "$tmp/ayuda" "$tmp/definidas")
    while IFS=$'\t' read -r orden opcion _; do
        grep -q -x -F "$orden"$'\t'"$opcion" "$tmp/ayuda" &&
            nota "manual ($idioma): $orden $opcion ya está en --help; sobran sus marcas «en camino»"
    done < <(awk -F'\t' '$3 == 1' "$tmp/manual")
done

if [ $fallos = 0 ]; then
    echo "manual y --help: todo bien ($(wc -l <"$tmp/ayuda") opciones)"
fi
exit $((fallos > 0))
