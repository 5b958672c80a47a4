#!/usr/bin/env bash
# Los nombres ingleses de las órdenes y de las opciones: cada uno hace lo
# mismo que el español, en cualquier lengua; la ayuda enseña los de la suya;
# --idioma (o --language) vale también detrás de la orden.
set -u
# shellcheck source=comun.sh
. "$(dirname "$0")/comun.sh"

rect=$datos/rectangulo_5x4.bmp
gif=$datos/dos_fotogramas.gif

# Las palabras que se dicen igual en las dos lenguas.
iguales=" ascii anim editor figlet web color control info "

# Los nombres largos de una ayuda, en su orden (sin -h ni --help).
opciones() { # lengua, argumentos…
    local lengua=$1; shift
    "$zentipo" --idioma "$lengua" "$@" --help | sed -n -E 's/^ {2,6}(-[A-Za-z], )?--([a-z0-9-]+).*/\2/p' |
        grep -v -x help
}
ordenes() { "$zentipo" --idioma "$1" --help | sed -n -E 's/^  ([a-z][a-z0-9-]*)  +[^ -].*/\1/p'; }

# Cada nombre español con su inglés (la misma fila de las dos ayudas): que lo
# tenga, que no choque con otro y que la orden lo acepte.
emparejar() { # qué, archivo español, archivo inglés
    local que=$1 es=$2 en=$3
    [ "$(wc -l <"$es")" = "$(wc -l <"$en")" ] || { falla "$que: las dos ayudas no dicen los mismos nombres"; return; }
    while IFS=$'\t' read -r e i; do
        [ "$e" = "$i" ] && [[ $iguales != *" $e "* ]] && falla "$que: $e no tiene nombre inglés"
    done < <(paste "$es" "$en")
    # Un nombre inglés que repite otro, o que es el español de otra fila.
    local choques
    choques=$(awk 'NR == FNR { es[$0] = FNR; next }
                   ($0 in visto) || (($0 in es) && es[$0] != FNR) { print }
                   { visto[$0] = 1 }' "$es" "$en")
    [ -n "$choques" ] && falla "$que: nombres que chocan: ${choques//$'\n'/ }"
}
ordenes es >"$tmp/ordenes.es"
ordenes en >"$tmp/ordenes.en"
emparejar "las órdenes" "$tmp/ordenes.es" "$tmp/ordenes.en"
while IFS=$'\t' read -r orden order; do
    opciones es "$orden" >"$tmp/es"
    opciones en "$orden" >"$tmp/en"
    emparejar "$orden" "$tmp/es" "$tmp/en"
    # Un nombre que la orden no conoce es un error antes de llegar a --help.
    while IFS=$'\t' read -r e i; do
        valor=()
        "$zentipo" "$orden" --help | grep -q -E "^ {2,6}(-[A-Za-z], )?--$e [^ ]" && valor=(x)
        "$zentipo" "$order" "--$i" "${valor[@]}" --help >/dev/null 2>&1 || falla "$order no acepta --$i"
    done < <(paste "$tmp/es" "$tmp/en")
done < <(paste "$tmp/ordenes.es" "$tmp/ordenes.en")

# La misma salida (y el mismo archivo) con los nombres de cada lengua.
mismo() { # descripción, archivo que escribe (o vacío), línea española | línea inglesa
    local desc=$1 archivo=$2 linea=$3 i=0
    for l in "${linea%% | *}" "${linea#* | }"; do
        i=$((i + 1))
        [ -n "$archivo" ] && rm -rf "$archivo"
        # shellcheck disable=SC2086
        eval "\"\$zentipo\" $l" >"$tmp/mismo.$i" 2>&1
        echo "código $?" >>"$tmp/mismo.$i"
        [ -n "$archivo" ] && { cat "$archivo" || ls "$archivo"; } >>"$tmp/mismo.$i" 2>&1
    done
    cmp -s "$tmp/mismo.1" "$tmp/mismo.2" || { falla "$desc: en inglés no da lo mismo"; diff "$tmp/mismo.1" "$tmp/mismo.2" | head -5; }
}
mismo "ascii" "" 'ascii "$rect" --sin-escalar --modo bordes --paleta 1 --negativo --relleno | ascii "$rect" --no-scaling --mode bordes --palette 1 --negative --fill'
mismo "ascii a un tamaño" "$tmp/a.txt" 'ascii "$rect" --ancho=7 --alto 3 --luminosidad 20 --fuente Mono --tamano-fuente 8 --salida "$tmp/a.txt" | ascii "$rect" --width=7 --height 3 --brightness 20 --font Mono --font-size 8 --output "$tmp/a.txt"'
mismo "ascii formas" "" 'ascii "$rect" --ancho 4 --modo formas --simbolos bloques --tramado difusion --color 256 --solo-tinta | ascii "$rect" --width 4 --mode formas --symbols bloques --dither difusion --color 256 --ink-only'
mismo "web" "$tmp/p.html" 'web "$rect" -o "$tmp/p.html" --exacta --tamano 2 --texto Hola --fondo "#102030" --bordes arriba | web "$rect" -o "$tmp/p.html" --exact --size 2 --text Hola --background "#102030" --borders arriba'
mismo "filtro" "$tmp/f.png" 'filtro 2 "$rect" "$tmp/f.png" --semilla 3 --parametro 2 --formato png | filter 2 "$rect" "$tmp/f.png" --seed 3 --parameter 2 --format png'
mismo "filtro --listar" "" 'filtro --listar | filter --list'
mismo "figlet" "" 'figlet Hola --carpeta-fuentes "$datos/figlet" --fuente dos --disposicion ajustada --alinear derecha --ancho-linea 30 | figlet Hola --font-dir "$datos/figlet" --font dos --layout ajustada --align derecha --line-width 30'
mismo "densidades" "" 'densidades --paleta 2 | densities --palette 2'
mismo "dividir" "$tmp/cortes" 'dividir "$gif" "$tmp/cortes" --componer | split "$gif" "$tmp/cortes" --compose'
mismo "estadisticas" "" 'estadisticas "$tmp/a.txt" | statistics "$tmp/a.txt"'

# La lengua, también detrás de la orden.
"$zentipo" ascii --language en 2>"$tmp/errores"
[ "$(head -1 "$tmp/errores")" = "zentipo ascii: missing argument IMAGE" ] || falla "ascii --language en: $(head -1 "$tmp/errores")"
LANGUAGE=en "$zentipo" split "$gif" --idioma=es 2>"$tmp/errores"
[ "$(head -1 "$tmp/errores")" = "zentipo split: falta el argumento CARPETA" ] || falla "split --idioma=es: $(head -1 "$tmp/errores")"
"$zentipo" figlet -- --idioma >"$tmp/texto" 2>&1 || falla "figlet -- --idioma: tras «--» es el texto"

# Los mensajes nombran la opción como se escribió.
"$zentipo" --idioma en ascii "$rect" --width 0 2>"$tmp/errores"
[ "$(head -1 "$tmp/errores")" = 'zentipo ascii: --width: "0" is not a whole number from 1 to 4000' ] ||
    falla "--width 0: $(head -1 "$tmp/errores")"
"$zentipo" ascii "$rect" --symbols latin 2>"$tmp/errores"
[ "$(head -1 "$tmp/errores")" = "zentipo ascii: --symbols solo vale con --modo formas" ] ||
    falla "--symbols sin formas: $(head -1 "$tmp/errores")"
"$zentipo" --language xx 2>"$tmp/errores"
[ "$(head -1 "$tmp/errores")" = "zentipo: --language: «xx» no es ninguno de estos: es, en" ] ||
    falla "--language xx: $(head -1 "$tmp/errores")"

# La ayuda, con los nombres de su lengua.
ayuda=$("$zentipo" --idioma en ascii --help)
grep -q -E '^  +--width N ' <<<"$ayuda" || falla "ascii --help en inglés sin --width"
grep -q -e '--ancho' <<<"$ayuda" && falla "ascii --help en inglés dice --ancho"
grep -q -E '^  +--ancho N ' <<<"$("$zentipo" ascii --help)" || falla "ascii --help en español sin --ancho"
"$zentipo" ascii --help | grep -q -e '--width' && falla "ascii --help en español dice --width"
grep -q '^  split ' <<<"$(LANGUAGE=en "$zentipo" --help)" || falla "--help en inglés sin split"
grep -q '^  --language es|en ' <<<"$(LANGUAGE=en "$zentipo" --help)" || falla "--help en inglés sin --language"
[[ $("$zentipo" --idioma en split --help) == "Usage: zentipo split GIF FOLDER [--compose]"* ]] ||
    falla "split --help: $("$zentipo" --idioma en split --help | head -1)"

terminar "ingles"
