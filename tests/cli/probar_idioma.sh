#!/usr/bin/env bash
# La lengua de la línea de órdenes: «--idioma en» o un entorno en inglés dan
# la ayuda y los mensajes en inglés; «--idioma es», un entorno en español o
# en una lengua sin traducción, los de siempre. Lo que se escribe (el arte, la
# página, las listas) es lo mismo en las dos.
set -u
# shellcheck source=comun.sh
. "$(dirname "$0")/comun.sh"

rect=$datos/rectangulo_5x4.bmp
unset LC_ALL LC_MESSAGES LANG LANGUAGE

# La misma orden en cada lengua escribe los mismos bytes (en la salida o en
# el archivo de -o).
iguales() { # descripción, archivo que escribe la orden (o vacío), argumentos…
    local desc=$1 archivo=$2; shift 2
    local i=0 primero=""
    for lengua in "--idioma es" "--idioma en" "LANGUAGE=en" "LANGUAGE=fr" "LC_ALL=en_US.UTF-8"; do
        i=$((i + 1))
        rm -f "$archivo"
        if [[ $lengua == --* ]]; then
            # shellcheck disable=SC2086
            "$zentipo" $lengua "$@" >"$tmp/salida.$i" 2>/dev/null
        else
            env "$lengua" "$zentipo" "$@" >"$tmp/salida.$i" 2>/dev/null
        fi
        [ -n "$archivo" ] && cat "$archivo" >>"$tmp/salida.$i"
        [ -s "$tmp/salida.$i" ] || falla "$desc con $lengua: no escribe nada"
        [ -z "$primero" ] && primero=$tmp/salida.$i && continue
        cmp -s "$primero" "$tmp/salida.$i" || falla "$desc con $lengua: escribe otra cosa que en español"
    done
}
iguales "ascii -o" "$tmp/arte.txt" ascii "$rect" --modo bordes --sin-escalar -o "$tmp/arte.txt"
grep -q "^Ascii Art generado por Zentipo. Fuente: Lucida Console Tamaño: 6" "$tmp/arte.txt" ||
    falla "la cabecera del arte no es la de siempre"
iguales "ascii a la salida" "" ascii "$rect" --sin-escalar
iguales "web" "$tmp/pagina.html" web "$rect" -o "$tmp/pagina.html" --texto Zentipo
iguales "figlet" "" figlet Hola --carpeta-fuentes "$datos/figlet" --fuente dos
iguales "filtro --listar" "" filtro --listar
iguales "estadisticas" "" estadisticas "$tmp/arte.txt"

# La ayuda: en inglés, y sin pasar de 80 columnas, como la española.
ayuda=$("$zentipo" --idioma en --help)
[[ $ayuda == "Usage: zentipo [IMAGE]"* ]] || falla "--idioma en --help no está en inglés"
grep -q "^Commands (zentipo COMMAND --help for details):" <<<"$ayuda" || falla "--help: sin la lista de órdenes"
grep -q "^  ascii           converts an image into ASCII art$" <<<"$ayuda" || falla "--help: ascii sin describir"
[[ $(LANGUAGE=en "$zentipo" --help) == "$ayuda" ]] || falla "LANGUAGE=en --help no es la ayuda inglesa"
[[ $(LANGUAGE=en "$zentipo" --idioma es --help) == "Uso: zentipo [IMAGEN]"* ]] || falla "--idioma es no gana"
[[ $(LANGUAGE=fr "$zentipo" --help) == "Uso: zentipo [IMAGEN]"* ]] || falla "LANGUAGE=fr no da el español"
[[ $(LANG=en_US.UTF-8 LANGUAGE=es "$zentipo" --help) == "Uso: zentipo [IMAGEN]"* ]] ||
    falla "LANGUAGE=es no gana a LANG"
for orden in ascii densidades estadisticas figlet web dividir anim filtro ver editor; do
    salida=$("$zentipo" --idioma en "$orden" --help)
    [[ $salida == "Usage: zentipo $orden "* ]] || falla "$orden --help no está en inglés"
    grep -q "^Options:$" <<<"$salida" || falla "$orden --help: sin «Options:»"
    grep -q "shows this help and exits$" <<<"$salida" || falla "$orden --help: la ayuda de --help"
    largas=$(LC_ALL=C.UTF-8 grep -n '.\{81,\}' <<<"$salida")
    [ -n "$largas" ] && falla "$orden --help en inglés pasa de 80 columnas: $largas"
done

# Los mensajes: la misma línea y el mismo código, en inglés.
mensaje() { # código, primera línea esperada, argumentos…
    local esperado=$1 linea=$2; shift 2
    "$zentipo" "$@" >/dev/null 2>"$tmp/errores"
    local codigo=$?
    if [ $codigo != "$esperado" ] || [ "$(head -1 "$tmp/errores")" != "$linea" ]; then
        falla "$* → código $codigo, se esperaba $esperado con «$linea»:"
        cat "$tmp/errores"
    fi
}
mensaje 2 "zentipo ascii: missing argument IMAGE" --idioma en ascii
mensaje 2 "zentipo ascii: --ancho: \"0\" is not a whole number from 1 to 4000" --idioma en ascii "$rect" --ancho 0
mensaje 2 "zentipo ascii: unknown option: --nada" --idioma=en ascii "$rect" --nada
mensaje 1 "zentipo ascii: cannot load the image \"$tmp/no.png\": cannot open: No such file or directory" \
    --idioma en ascii "$tmp/no.png"
mensaje 2 "zentipo filtro: there is no filter 40: they go from 1 to 32" --idioma en filtro 40 "$rect" "$tmp/x.png"
mensaje 2 "zentipo: unknown option: --nada" --idioma en --nada
mensaje 2 "zentipo ascii: falta el argumento IMAGEN" --idioma es ascii
grep -qx 'Pruebe «zentipo ascii --help».' "$tmp/errores" || falla "--idioma es: la pista no es la de siempre"
"$zentipo" --idioma en ascii 2>"$tmp/errores"
grep -qx 'Try "zentipo ascii --help".' "$tmp/errores" || falla "--idioma en: la pista de la ayuda no está en inglés"

# --idioma mal dado: un error de la llamada, en la lengua del entorno.
mensaje 2 "zentipo: --idioma: «fr» no es ninguno de estos: es, en" --idioma fr --help
mensaje 2 "zentipo: falta el valor de --idioma" --idioma
LANGUAGE=en "$zentipo" --idioma de >/dev/null 2>"$tmp/errores"
grep -q '^zentipo: --idioma: "de" is none of these: es, en$' "$tmp/errores" || falla "LANGUAGE=en --idioma de"
# Tras la orden también vale.
mensaje 2 "zentipo ascii: --ancho: \"0\" is not a whole number from 1 to 4000" ascii "$rect" --ancho 0 --idioma en
# Sin orden vale también detrás.
[[ $("$zentipo" --version --idioma en) == "zentipo "* ]] || falla "--version --idioma en"

terminar "idioma"
