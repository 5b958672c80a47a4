#!/usr/bin/env bash
# Pruebas de la línea de órdenes: se ejecuta el programa construido y se
# comparan su salida y su código de salida.
set -u
zentipo=$1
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
