#!/usr/bin/env bash
# zentipo editor: la ayuda, los errores de la llamada y del archivo, el aviso
# sin pantalla y que la ventana se abre y se queda abierta.
set -u
# shellcheck source=comun.sh
. "$(dirname "$0")/comun.sh"

printf 'ab\r\ncd\r\n' >"$tmp/arte.txt"
mkdir "$tmp/carpeta"
# descripción|código|lo que debe nombrar el mensaje|argumentos (ninguno lleva espacios)
while IFS='|' read -r desc esperado nombra argumentos; do
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zentipo" editor $argumentos >"$tmp/salida" 2>"$tmp/errores"
    obtenido=$?
    [ "$obtenido" = "$esperado" ] || falla "$desc: código $obtenido, se esperaba $esperado"
    if [ "$esperado" = 0 ]; then
        grep -q '^Uso: zentipo editor \[ARCHIVO\]' "$tmp/salida" || falla "$desc: sin la línea de uso"
    elif ! grep -qF -- "$nombra" "$tmp/errores"; then
        falla "$desc: el mensaje no nombra «$nombra»: $(head -1 "$tmp/errores")"
    fi
    [ "$esperado" = 0 ] || [ "$(wc -l <"$tmp/errores")" -le 2 ] || falla "$desc: el error ocupa más de dos líneas"
done <<FIN
la ayuda|0||--help
dos archivos|2|$tmp/otro.txt|$tmp/arte.txt $tmp/otro.txt
una opción desconocida|2|--nada|--nada
un archivo que no existe|1|$tmp/no.txt|$tmp/no.txt
una carpeta|1|$tmp/carpeta|$tmp/carpeta
sin pantalla|1|xvfb-run|$tmp/arte.txt
FIN

# En la ayuda general aparece la orden.
"$zentipo" --help | grep -q '^  editor ' || falla "la ayuda general no cuenta la orden editor"

# Con una plataforma sin pantalla la ventana se abre y sigue abierta hasta
# que la cierra el plazo.
QT_QPA_PLATFORM=offscreen timeout 3 "$zentipo" editor "$tmp/arte.txt" >/dev/null 2>&1
codigo=$?
[ "$codigo" = 124 ] || falla "la ventana del editor no se quedó abierta: código $codigo"

terminar "zentipo editor"
