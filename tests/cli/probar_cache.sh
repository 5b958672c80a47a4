#!/usr/bin/env bash
# La caché de lo medido en la fuente ASCII: un arranque que la encuentra da el
# mismo arte sin abrir ninguna fuente; un archivo roto de cualquier manera se
# ignora y se rehace; es privado; sin poder escribirla, el arte sale igual y
# sin avisos. Y la fuente que sustituye a una que no está es la de ancho fijo
# del sistema, sea cual sea el idioma.
set -u
# shellcheck source=comun.sh
. "$(dirname "$0")/comun.sh"

export XDG_CACHE_HOME=$tmp/cache XDG_CONFIG_HOME=$tmp/config
unset ZENTIPO_SIN_CACHE
carpeta=$XDG_CACHE_HOME/zentipo
foto=$datos/muestra.jpg
orden=(densidades --paleta 1 --negativo)

# La salida de referencia, medida sin caché.
ZENTIPO_SIN_CACHE=1 "$zentipo" "${orden[@]}" >"$tmp/medida.txt" || falla "densidades sin caché"
ZENTIPO_SIN_CACHE=1 "$zentipo" ascii "$foto" --ancho 60 >"$tmp/arte_medido.txt" || falla "ascii sin caché"
[ -e "$carpeta" ] && falla "con ZENTIPO_SIN_CACHE=1 se ha creado $carpeta"

# misma QUÉ: densidades da lo medido, sin mensajes.
misma() {
    "$zentipo" "${orden[@]}" >"$tmp/salida.txt" 2>"$tmp/errores.txt" || falla "$1: código $?"
    cmp -s "$tmp/medida.txt" "$tmp/salida.txt" || falla "$1: otra tabla"
    [ -s "$tmp/errores.txt" ] && falla "$1: dice $(head -c 200 "$tmp/errores.txt")"
}

misma "en frío"
mapfile -t archivos < <(find "$carpeta" -type f)
[ ${#archivos[@]} = 1 ] || { falla "tras medir, ${#archivos[@]} archivos en la caché"; terminar "probar_cache"; }
guardado=${archivos[0]}
[ "$(stat -c %a "$guardado" 2>/dev/null)" = 600 ] || falla "el archivo de la caché no es 0600"
[ "$(stat -c %a "$carpeta")" = 700 ] || falla "la carpeta de la caché no es 0700"
cp "$guardado" "$tmp/bueno"
misma "en caliente"
cmp -s "$guardado" "$tmp/bueno" || falla "en caliente se ha reescrito la caché"
"$zentipo" ascii "$foto" --ancho 60 >/dev/null
"$zentipo" ascii "$foto" --ancho 60 >"$tmp/arte.txt"
cmp -s "$tmp/arte_medido.txt" "$tmp/arte.txt" || falla "ascii con la caché da otro arte"

# En caliente no se abre ni un archivo de fuente (ni se carga fontconfig); en
# frío, sí.
if command -v strace >/dev/null; then
    fuentes() { strace -f -e trace=open,openat -o "$tmp/traza" "$@" >/dev/null 2>&1; grep -cE '\.(ttf|otf|pfb|pfa|ttc)"' "$tmp/traza"; }
    n=$(fuentes "$zentipo" "${orden[@]}")
    [ "$n" = 0 ] || falla "en caliente se abren $n archivos de fuente"
    n=$(ZENTIPO_SIN_CACHE=1 fuentes "$zentipo" "${orden[@]}")
    [ "$n" -gt 0 ] || falla "sin caché no se abre ninguna fuente: la traza no ve lo que mide"
    # Ni la configuración de fontconfig, tampoco al salir ni al escribir el
    # arte en color por la salida estándar.
    configuracion() { strace -f -e trace=open,openat -o "$tmp/traza" "$@" >/dev/null 2>&1; grep -c 'fonts\.conf"' "$tmp/traza"; }
    "$zentipo" ascii "$foto" --modo formas --ancho 30 >/dev/null
    for llamada in "${orden[*]}" "ascii $foto --modo formas --ancho 30 --color 24bits"; do
        read -ra argumentos <<<"$llamada"
        n=$(configuracion "$zentipo" "${argumentos[@]}")
        [ "$n" = 0 ] || falla "en caliente, $llamada lee la configuración de fontconfig"
    done
    n=$(ZENTIPO_SIN_CACHE=1 configuracion "$zentipo" "${orden[@]}")
    [ "$n" -gt 0 ] || falla "sin caché no se lee la configuración de fontconfig: la traza no la ve"
fi

# Roto de cualquier manera: se mide de nuevo y queda el bueno.
tam=$(stat -c %s "$tmp/bueno")
while IFS='|' read -r que como; do
    cp "$tmp/bueno" "$guardado"
    eval "$como"
    misma "$que"
    cmp -s "$guardado" "$tmp/bueno" || falla "$que: no se ha rehecho la caché"
done <<FIN
vacío|: >"\$guardado"
cortado a la mitad|truncate -s $((tam / 2)) "\$guardado"
sin el último byte|truncate -s $((tam - 1)) "\$guardado"
con un byte de más|printf x >>"\$guardado"
un byte cambiado en medio|printf '\\377' | dd of="\$guardado" bs=1 seek=$((tam / 2)) conv=notrunc status=none
otra versión del formato|printf '\\7' | dd of="\$guardado" bs=1 seek=16 conv=notrunc status=none
de otra clave|"$zentipo" densidades --paleta 2 >/dev/null; cp "\$(ls -t "$carpeta"/* | head -1)" "\$guardado"
FIN

# Lo que decide qué fuente sale de un nombre cambia (aquí, aparece la
# configuración de fontconfig del usuario): lo guardado ya no vale, se mide y
# se guarda otra vez, y lo nuevo vale en el arranque siguiente.
mkdir -p "$XDG_CONFIG_HOME/fontconfig"
misma "con la configuración de fontconfig cambiada"
cmp -s "$guardado" "$tmp/bueno" && falla "con la configuración de fontconfig cambiada, la caché no se ha rehecho"
cp "$guardado" "$tmp/nuevo"
misma "tras rehacerla"
cmp -s "$guardado" "$tmp/nuevo" || falla "tras rehacerla, se rehace otra vez"

# Sin poder escribirla (la carpeta de caché es un archivo): el mismo arte y
# ningún aviso.
: >"$tmp/no_carpeta"
XDG_CACHE_HOME=$tmp/no_carpeta "$zentipo" ascii "$foto" --ancho 60 >"$tmp/arte.txt" 2>"$tmp/errores.txt" ||
    falla "ascii sin poder escribir la caché: código $?"
cmp -s "$tmp/arte_medido.txt" "$tmp/arte.txt" || falla "ascii sin poder escribir la caché da otro arte"
[ -s "$tmp/errores.txt" ] && falla "ascii sin poder escribir la caché dice $(head -c 200 "$tmp/errores.txt")"

# Una fuente que no está se mide en la de ancho fijo del sistema, también
# con un idioma en que fontconfig antepone una proporcional para «monospace».
if command -v fc-match >/dev/null; then
    fija=$(fc-match -f '%{family[0]}' monospace)
    ZENTIPO_SIN_CACHE=1 "$zentipo" densidades --fuente "$fija" >"$tmp/fija.txt"
    for idioma in es ja; do
        FC_LANG=$idioma ZENTIPO_SIN_CACHE=1 "$zentipo" densidades --fuente "Zentipo Sin Instalar" >"$tmp/sustituta.txt"
        cmp -s "$tmp/fija.txt" "$tmp/sustituta.txt" || falla "con FC_LANG=$idioma, una fuente que no está no se mide en $fija"
    done
fi

terminar "probar_cache"
