#!/usr/bin/env bash
# zentipo figlet frente a figlet -W (a ancho completo, sin juntar letras) con
# las fuentes del sistema: el mismo arte para el ASCII y para las letras de
# Latin-1, que las fuentes guardan tras los alemanes con su código delante.
# Solo las fuentes de hard blank "$", fin "@" y escritura de izquierda a
# derecha: en las demás los dos programas difieren a propósito.
set -u
zentipo=$1
sistema=$2
if ! command -v figlet >/dev/null || ! command -v iconv >/dev/null || [ ! -f "$sistema/standard.flf" ]; then
    echo "sin figlet, iconv o $sistema/standard.flf: nada que comparar"
    exit 77
fi
fallos=0

textos=(
    '¿Qué tal, niño?'
    'ÄÖÜäöüß ¡Añá! ÑÇ«»°±²³µ¶·¹º¼½¾ ÀÉÎÕÙÝÞÿ'
    ' !"#$%&'"'"'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_`abcdefghijklmnopqrstuvwxyz{|}~'
)
for fuente in standard slant small big banner mnemonic; do
    for texto in "${textos[@]}"; do
        esperado=$(printf '%s' "$texto" | iconv -f UTF-8 -t LATIN1 | figlet -W -w 100000 -d "$sistema" -f "$fuente")
        obtenido=$("$zentipo" figlet --carpeta-fuentes "$sistema" --fuente "$fuente" "$texto")
        if [ "$obtenido" != "$esperado" ]; then
            echo "FALLO: $fuente «$texto»"; diff <(printf '%s\n' "$obtenido") <(printf '%s\n' "$esperado") | head -20
            fallos=$((fallos + 1))
        fi
    done
done
# La entrada estándar en Windows-1252 (no UTF-8) da las mismas letras.
esperado=$(printf 'ni\xf1o' | figlet -W -w 100000 -d "$sistema" -f standard)
obtenido=$(printf 'ni\xf1o' | "$zentipo" figlet --carpeta-fuentes "$sistema" --fuente standard)
[ "$obtenido" = "$esperado" ] || { echo "FALLO: entrada en Windows-1252"; fallos=$((fallos + 1)); }

[ $fallos = 0 ] && echo "como figlet: todo bien"
exit $((fallos > 0))
