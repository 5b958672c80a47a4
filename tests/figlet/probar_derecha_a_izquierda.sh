#!/usr/bin/env bash
# zentipo figlet --disposicion de derecha a izquierda, con líneas cortadas,
# frente a lo que escribe el figlet de su autor (github cmatsuoka/figlet; el
# de Debian lee ahí tras el final de sus filas y repite trozos de la línea
# anterior, o se estropea). Lo esperado está en DATOS/figlet/derecha, hecho
# con ese figlet y las fuentes de los paquetes figlet y toilet-fonts.
#
#   probar_derecha_a_izquierda.sh ZENTIPO CARPETA_DE_FUENTES DATOS
set -u
zentipo=$1
carpeta=$2
esperados=$3/figlet/derecha
texto='hola mundo que tal'

# Archivo esperado, fuente, modo, ancho y dirección (":" la de la fuente).
casos=(
    "smmono9_ajustada_20 smmono9.tlf ajustada 20 derecha"
    "mono9_solapada_30 mono9.tlf solapada 30 derecha"
    "ivrit_fusionada_30 ivrit.flf fusionada 30 :"
)
temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT
fallos=0
for caso in "${casos[@]}"; do
    read -r esperado fuente modo ancho direccion <<<"$caso"
    if [ ! -f "$carpeta/$fuente" ]; then
        echo "sin $fuente en $carpeta: nada que comparar"
        exit 77
    fi
    z=(figlet --carpeta-fuentes "$carpeta" --fuente "$fuente" --disposicion "$modo" --ancho-linea "$ancho")
    [ "$direccion" != : ] && z+=(--direccion "$direccion")
    "$zentipo" "${z[@]}" "$texto" >"$temporal/obtenido" 2>&1
    if ! cmp -s "$temporal/obtenido" "$esperados/$esperado.txt"; then
        echo "FALLO: zentipo ${z[*]} '$texto' no da $esperado.txt"
        diff "$temporal/obtenido" "$esperados/$esperado.txt" | head -20
        fallos=$((fallos + 1))
    fi
done
[ $fallos = 0 ] && echo "de derecha a izquierda: ${#casos[@]} casos como figlet"
exit $((fallos > 0))
