#!/usr/bin/env bash
# Pruebas de la línea de órdenes: se ejecuta el programa construido y se
# comparan su salida y su código de salida.
set -u
zentipo=$(realpath "$1")
datos=$2
fallos=0

comprobar() { # descripción, código esperado, código obtenido, condición extra
    local desc=$1 esperado=$2 obtenido=$3
    if [ "$obtenido" != "$esperado" ]; then
        echo "FALLO: $desc: código $obtenido, se esperaba $esperado"
        fallos=$((fallos + 1))
    fi
}
contiene() { # descripción, texto, patrón
    if ! grep -q -- "$3" <<<"$2"; then
        echo "FALLO: $1: falta «$3» en:"; echo "$2"
        fallos=$((fallos + 1))
    fi
}

salida=$("$zentipo" --version); comprobar "--version" 0 $?
[ "$salida" = "zentipo 0.6.2" ] || { echo "FALLO: --version dice «$salida»"; fallos=$((fallos + 1)); }

salida=$("$zentipo" --help); comprobar "--help" 0 $?
contiene "--help" "$salida" "Uso: zentipo \[IMAGEN\]"

salida=$("$zentipo" --no-existe 2>&1); comprobar "opción desconocida" 2 $?
contiene "opción desconocida" "$salida" "opción desconocida: --no-existe"
contiene "opción desconocida" "$salida" "zentipo --help"

salida=$("$zentipo" a.bmp b.bmp 2>&1); comprobar "dos imágenes" 2 $?

# Sin pantalla, una línea que dice qué hacer en vez de un fallo oscuro.
salida=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zentipo" "$datos/muestra.jpg" 2>&1); comprobar "sin pantalla" 1 $?
contiene "sin pantalla" "$salida" "xvfb-run"
[ "$(wc -l <<<"$salida")" = 1 ] || { echo "FALLO: el aviso sin pantalla ocupa más de una línea"; fallos=$((fallos + 1)); }

# Un nombre sin carpeta ni extensión que no es ningún archivo es una orden mal
# escrita: 2, con la lista de órdenes, sin pedir pantalla. Lo demás sigue
# siendo una imagen que abrir, y sin pantalla lo dice.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
: >"$tmp/retrato"
while IFS='|' read -r desc esperado argumento; do
    salida=$(cd "$tmp" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zentipo" "$argumento" 2>&1 >/dev/null)
    comprobar "$desc" "$esperado" $?
    if [ "$esperado" = 2 ]; then
        contiene "$desc" "$(head -1 <<<"$salida")" "«$argumento»"
        contiene "$desc" "$salida" "ascii, densidades, estadisticas, figlet, web, dividir, anim, filtro, ver, editor"
        contiene "$desc" "$salida" "zentipo --help"
    else
        contiene "$desc" "$salida" "xvfb-run"
    fi
done <<'FIN'
una orden mal escrita|2|bogus
una orden con mayúsculas|2|Ascii
un archivo sin extensión|1|retrato
una imagen que no está|1|foto.png
una ruta que no está|1|sub/bogus
FIN

# Ninguna línea de ayuda pasa de 80 columnas (caracteres, no bytes), en el
# programa y en cada orden de su lista.
for orden in "" $("$zentipo" --help | sed -n '/^Órdenes/,$p' | sed 1d | awk 'NF { print $1 }'); do
    # shellcheck disable=SC2086 # sin orden, ningún argumento
    largas=$("$zentipo" $orden --help | LC_ALL=C.UTF-8 grep -n '.\{81,\}')
    [ -z "$largas" ] || {
        echo "FALLO: zentipo $orden --help pasa de 80 columnas:"; echo "$largas"; fallos=$((fallos + 1))
    }
done

# Ningún archivo roto tumba el programa: se rechaza con 1 y una línea. Los de
# malos_proceso tumban libwmf, que por eso dibuja en un proceso aparte.
for malo in "$datos"/malos/* "$datos"/malos_proceso/*; do
    salida=$("$zentipo" ascii "$malo" --ancho 10 2>&1 >/dev/null)
    codigo=$?
    [ "$codigo" = 1 ] || { echo "FALLO: $(basename "$malo"): código $codigo"; fallos=$((fallos + 1)); }
    [ "$(wc -l <<<"$salida")" = 1 ] || { echo "FALLO: $(basename "$malo"): el error no es una línea: $salida"; fallos=$((fallos + 1)); }
done

[ $fallos = 0 ] && echo "cli: todo bien"
exit $((fallos > 0))
