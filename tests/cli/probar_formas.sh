#!/usr/bin/env bash
# Pruebas del AsciiArt por formas en la línea de órdenes: qué opciones
# valen y con qué, el texto en UTF-8, las secuencias de los dos colores solo
# donde cambia cada uno, y los formatos de -o, también en un lote.
set -u
# shellcheck source=comun.sh
. "$(dirname "$0")/comun.sh"

foto=$datos/muestra.jpg

# Llamadas mal hechas: código 2 y una línea que dice qué pasa.
while IFS='|' read -r que esperado argumentos; do
    # shellcheck disable=SC2086 # los argumentos van partidos a propósito
    "$zentipo" $argumentos >"$tmp/salida" 2>"$tmp/error"
    codigo=$?
    [ $codigo = 2 ] || falla "$que: código $codigo"
    grep -q -- "$esperado" "$tmp/error" || falla "$que: $(head -1 "$tmp/error")"
done <<EOF2
simbolos sin formas|--simbolos solo vale con --modo formas|ascii $foto --simbolos bloques
tramado sin formas|--tramado solo vale con --modo formas|ascii $foto --modo grises --tramado no
solo tinta sin formas|--solo-tinta solo vale con --modo formas|ascii $foto --solo-tinta
juego que no existe|--simbolos|ascii $foto --modo formas --simbolos runas
tramado que no existe|--tramado|ascii $foto --modo formas --tramado aleatorio
anim por formas|--modo formas no vale en anim|anim $foto --modo formas -o $tmp/p.html
EOF2

# Cada juego: tantas líneas como filas, de 17 caracteres cada una, en UTF-8
# y solo con los de su juego.
for juego in ascii latin bloques sextantes braille todos; do
    "$zentipo" ascii "$foto" --modo formas --simbolos $juego --ancho 17 >"$tmp/$juego.txt" ||
        falla "$juego: código $?"
    python3 - "$juego" "$tmp/$juego.txt" <<'PY' || falla "$juego: el texto"
import sys
juego, ruta = sys.argv[1], sys.argv[2]
texto = open(ruta, "rb").read().decode("utf-8")
lineas = texto.split("\n")
assert lineas[-1] == "" and len(lineas) > 3, len(lineas)
for l in lineas[:-1]:
    assert len(l) == 17, (len(l), l)
    for c in l:
        n = ord(c)
        bien = {"ascii": 32 <= n < 127, "latin": 32 <= n < 127 or n >= 0xA0 or chr(n) in "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ",
                "bloques": c == " " or 0x2580 <= n <= 0x259F, "sextantes": c in " █▌▐" or 0x1FB00 <= n <= 0x1FB3B,
                "braille": c == " " or 0x2800 <= n <= 0x28FF, "todos": True}[juego]
        assert bien, (juego, hex(n))
PY
done
cmp -s "$tmp/ascii.txt" "$tmp/bloques.txt" && falla "ascii y bloques dan lo mismo"

# En color, las mismas líneas de 17 caracteres (otros: los colores ya no son
# los fijos); cada una empieza con las dos secuencias, acaba en ESC[0m, y
# luego cada color solo se escribe si cambia.
for p in 24bits 256 16; do
    "$zentipo" ascii "$foto" --modo formas --simbolos sextantes --ancho 17 --color $p >"$tmp/color" ||
        falla "--color $p: código $?"
    python3 - "$p" "$tmp/color" "$tmp/sextantes.txt" <<'PY' || falla "--color $p: las secuencias"
import re, sys
p, ruta, plano = sys.argv[1:]
texto = open(ruta, encoding="utf-8").read()
lineas = re.sub(r"\x1b\[[0-9;]*m", "", texto).split("\n")
assert len(lineas) == len(open(plano, encoding="utf-8").read().split("\n")), "otras filas"
assert all(len(l) == 17 for l in lineas[:-1]), "otro ancho"
for linea in texto[:-1].split("\n"):
    assert linea.endswith("\x1b[0m"), repr(linea[-10:])
    tinta = fondo = None
    for n, s in enumerate(re.findall(r"\x1b\[([0-9;]*)m", linea[:-4])):
        v = s.split(";")
        while v:
            if v[0] in ("38", "48"):
                largo = 5 if v[1] == "2" else 3
                valor, v = tuple(v[:largo]), v[largo:]
            else:
                valor, v = (v[0],), v[1:]
                k = int(valor[0])
                valor = ("38",) + valor if 30 <= k <= 37 or 90 <= k <= 97 else ("48",) + valor
            if valor[0] == "38":
                assert valor != tinta, "tinta repetida"
                tinta = valor
            else:
                assert valor != fondo, "fondo repetido"
                fondo = valor
        if n == 0:
            assert tinta and fondo, "la primera no da los dos"
PY
done
# Solo tinta: ninguna secuencia de fondo.
"$zentipo" ascii "$foto" --modo formas --ancho 17 --color 24bits --solo-tinta | grep -q '48;' &&
    falla "--solo-tinta: lleva fondos"

# Los formatos de -o: el texto con su cabecera y CR LF, el dibujo del tamaño
# de la rejilla, los fondos en la página.
"$zentipo" ascii "$foto" --modo formas --simbolos bloques --ancho 17 -o "$tmp/arte.txt" || falla "-o txt: código $?"
python3 - "$tmp/arte.txt" "$tmp/bloques.txt" <<'PY' || falla "-o txt"
import sys
texto = open(sys.argv[1], "rb").read().decode("utf-8")
cabecera, _, arte = texto.partition("\r\n")
assert cabecera.startswith("Ascii Art generado por Zentipo. Fuente: "), cabecera
assert arte.replace("\r\n", "\n") == open(sys.argv[2], encoding="utf-8").read()
PY
for f in png html svg ans; do
    "$zentipo" ascii "$foto" --modo formas --ancho 17 -o "$tmp/arte.$f" || falla "-o $f: código $?"
done
[ "$(head -c 4 "$tmp/arte.png" | od -An -tx1 | tr -d ' ')" = 89504e47 ] || falla "-o png: no es un PNG"
grep -q "background" "$tmp/arte.html" || falla "-o html: sin fondos"
grep -q ';48;2;' "$tmp/arte.ans" || falla "-o ans: sin fondos"

# Un lote: cada imagen, su archivo.
cp "$foto" "$tmp/una.jpg"
cp "$datos/muestra.png" "$tmp/otra.png"
"$zentipo" ascii "$tmp/una.jpg" "$tmp/otra.png" --modo formas --ancho 17 -o "$tmp/lote/" || falla "lote: código $?"
for n in una otra; do
    [ -s "$tmp/lote/$n.txt" ] || falla "lote: falta $n.txt"
done

terminar formas
