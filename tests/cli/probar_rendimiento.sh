#!/usr/bin/env bash
# Los caminos rápidos de la línea de órdenes dan lo mismo que los de siempre:
# los argumentos llegan enteros a la orden (ninguno se lo queda Qt), y el
# filtro por franjas de un BMP a otro escribe los mismos bytes que el de la
# imagen entera.
set -u
# shellcheck source=comun.sh
. "$(dirname "$0")/comun.sh"

# Qt se quedaba con sus propias opciones antes de que la orden las viera:
# «-reverse» desaparecía y «-platform xcb» abortaba el proceso sin pantalla.
# Ahora son argumentos como los demás: una opción que la orden no conoce.
echo hola >"$tmp/hola.txt"
for orden in "estadisticas -platform xcb $tmp/hola.txt" "figlet -reverse" "densidades -session x" \
    "ascii $datos/muestra.png -platform xcb" "filtro 2 $datos/mosaico_7x5.bmp $tmp/x.bmp -reverse"; do
    # shellcheck disable=SC2086 # la orden va partida
    env -u DISPLAY "$zentipo" $orden </dev/null >/dev/null 2>"$tmp/errores"
    r=$?
    [ $r = 2 ] || falla "«$orden»: código $r, se esperaba 2"
    grep -q 'opción desconocida: -' "$tmp/errores" || falla "«$orden»: $(head -1 "$tmp/errores")"
done

terminar probar_rendimiento
