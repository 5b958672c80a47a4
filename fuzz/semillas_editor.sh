#!/usr/bin/env bash
# Semillas del objetivo fuzz_editor, escritas en la carpeta que se diga.
#
#   bash fuzz/semillas_editor.sh CARPETA
#
# Unas pocas son dibujos pequeños (colores, movimientos, SAUCE). Las demás
# llevan el cursor más allá de lo que cabe en un int con miles de avances de
# 100 000 (21 475 pasan de 2^31): son de cientos de KB, así que se escriben
# aquí en vez de guardarlas en el árbol, y el fuzzer parte de ellas para
# mutar cerca del desbordamiento, adonde no llegaría solo.
set -euo pipefail
carpeta=${1:?uso: $0 CARPETA}
mkdir -p "$carpeta"

# La secuencia dada (sin % ni \) "veces" veces seguidas.
repetir() { printf "%.0s$1" $(seq "$2"); }
# Un registro SAUCE de un archivo ANSI de caracteres con ese ancho y alto
# (dos bytes cada uno, el bajo primero), tras el SUB que acaba el dibujo.
sauce() {
    printf '\x1aSAUCE00'
    head -c 87 /dev/zero
    printf "\\x01\\x01\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8)))"
    printf "\\x$(printf %02x $(($2 & 255)))\\x$(printf %02x $(($2 >> 8)))"
    head -c 28 /dev/zero
}

esc=$'\x1b'
derecha=$(repetir "$esc[100000C" 21475)
abajo=$(repetir "$esc[100000B" 21475)

cd "$carpeta"
printf '\x1b[31;44mR\x1b[0mn\x1b[1;32mG\x1b[22mg\x1b[38;5;196;48;5;244mA\x1b[38;2;1;2;3mB\x1b[49mC\r\n' >editor_colores.ans
printf 'a\x1b[3Cb\x1b[2;2Hc\x1b[Ad\x1b[?25l\x1b[2Jz\x1b[K\n\tb\x1b[s\x1b[5Bq\x1b[u\x1b[2Dr\r\n' >editor_cursor.ans
{ printf 'abcdef'; sauce 4 2; } >editor_sauce.ans
printf '%s' "X${derecha}A"$'\r\nB' >editor_derecha_desborda.ans
printf '%s' "X"$'\n'"${abajo}A${esc}[2;3HZ" >editor_abajo_desborda.ans
# 40 + 42 949 × 100 000 + 67 240 es -16 en un int: la vuelta entera.
{ printf 'X%.0s' {1..40}; repetir "$esc[100000C" 42949; printf '\x1b[67240CABCDEFGHABCDEFGH\r\nYYYY\r\n'; } \
    >editor_vuelta_entera.ans
printf '%s' "X${derecha}"$'\t\tA\rB' >editor_tabuladores.ans
# En 2 147 483 641 el tabulador lleva a 2^31.
{ printf X; repetir "$esc[100000C" 21474; printf '\x1b[83640C\tA\rB'; } >editor_tabulador_2_31.ans
printf '%s' "X${derecha}${esc}[s"$'\r\nB'"${esc}[uA${esc}[100000D${esc}[100000DC" >editor_guardado.ans
printf '%s' "${esc}[100000;100000H${derecha}${abajo}A${esc}[HZ" >editor_posicion.ans
{ printf '%s' "X${derecha}A${abajo}B"; sauce 65535 65535; } >editor_sauce_enorme.ans
