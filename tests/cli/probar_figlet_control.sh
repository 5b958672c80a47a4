#!/usr/bin/env bash
# zentipo figlet --control con un archivo de 150 000 etapas y 400 KB de texto:
# las etapas se componen al leer el archivo, así que esto va tan deprisa como
# sin él. Aplicadas una a una por carácter tardaban más de un minuto; la prueba
# tiene un tope de tiempo corto (en CMake) que lo cortaría.
set -u
# shellcheck source=comun.sh
. "$(dirname "$0")/comun.sh"

# Una fuente de una fila en la que cada carácter se dibuja a sí mismo; las
# etapas llevan la «a» a la «b», y la última el tramo de la «b» a la «d» al
# que empieza en la «x».
python3 - "$tmp" <<'PY'
import os, random, sys
d = sys.argv[1]
with open(os.path.join(d, "yo.flf"), "w") as f:
    f.write("flf2a\x01 1 1 4 -1 1\nuna fila\n")
    for c in range(32, 127):
        f.write(chr(c) + "@@\n")
    for c in (196, 214, 220, 228, 246, 252, 223):
        f.write("@@\n")
with open(os.path.join(d, "etapas.flc"), "w") as f:
    f.write("flc2a\n" + "t a b\nf\n" * 150000 + "t b-d x\n")
random.seed(3)
texto = "".join(random.choice("abcdeyz \n") for _ in range(400000))
open(os.path.join(d, "texto.txt"), "w").write(texto)
open(os.path.join(d, "esperado.txt"), "w").write(texto.translate(str.maketrans("abcd", "xxyz")))
PY
z() { "$zentipo" figlet --carpeta-fuentes "$tmp" --fuente yo --disposicion completa --ancho-linea 0 "$@"; }
z --control "$tmp/etapas.flc" <"$tmp/texto.txt" >"$tmp/con_control" || falla "con 150 000 etapas: código $?"
z <"$tmp/esperado.txt" >"$tmp/sin_control"
cmp -s "$tmp/con_control" "$tmp/sin_control" || falla "con 150 000 etapas no da el texto traducido"

terminar "figlet con muchas etapas"
