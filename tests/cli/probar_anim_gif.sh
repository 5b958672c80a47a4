#!/usr/bin/env bash
# La animación como la enseña el GIF: dividir --componer, anim con los
# fotogramas compuestos y con los retardos del GIF, y las salidas animadas
# (GIF y grabación de terminal). La referencia de la composición es la de
# ImageMagick (convert -coalesce).
. "$(dirname "$0")/comun.sh"

# Una pelota que cruza, optimizada como la deja convert -layers Optimize: tras
# el primero, cada fotograma trae solo lo que cambia, con transparencia.
convert -size 120x60 xc:white \
    \( -clone 0 -fill red -draw "circle 30,30 30,45" \) \
    \( -clone 0 -fill red -draw "circle 40,30 40,45" \) \
    \( -clone 0 -fill red -draw "circle 50,30 50,45" \) \
    -delete 0 -set delay 20 -loop 0 -layers Optimize "$tmp/pelota.gif" || falla "convert de la pelota"

# dividir --componer: un BMP de 24 bits por fotograma, con los píxeles de
# convert -coalesce (lo transparente, blanco).
n=$("$zentipo" dividir "$tmp/pelota.gif" "$tmp/compuestos" --componer) || falla "dividir --componer"
[ "$n" = 3 ] || falla "dividir --componer: $n fotogramas en vez de 3"
for i in 1 2 3; do
    f="$tmp/compuestos/Fotograma 0$i.bmp"
    [ "$(head -c 2 "$f")" = BM ] || falla "dividir --componer: el fotograma $i no es un BMP"
    [ "$(od -An -tu2 -j28 -N2 "$f" | tr -d ' ')" = 24 ] || falla "dividir --componer: el fotograma $i no es de 24 bits"
    convert "$f" rgb:- >>"$tmp/nuestros.rgb"
done
convert "$tmp/pelota.gif" -coalesce -background white -alpha remove -alpha off rgb:"$tmp/referencia.rgb"
cmp -s "$tmp/nuestros.rgb" "$tmp/referencia.rgb" || falla "dividir --componer: no da los fotogramas de convert -coalesce"
# Sin --componer, el corte de siempre: datos GIF.
"$zentipo" dividir "$tmp/pelota.gif" "$tmp/cortes" >/dev/null || falla "dividir"
[ "$(head -c 4 "$tmp/cortes/Fotograma 02.bmp")" = GIF8 ] || falla "dividir sin --componer ya no escribe el corte"

# Un fotograma por imagen del GIF, por su estructura de bloques: ni un
# 0x21 0xF9 en los datos comprimidos añade uno, ni una imagen sin extensión
# de control gráfico se pierde. La referencia, otra vez convert -coalesce.
imagenes() { python3 - "$@" <<'PY'
import sys
# Recorre los bloques de un GIF; con --sin-control escribe la copia sin sus
# extensiones de control gráfico; si no, dice cuántas imágenes tiene.
b = open(sys.argv[1], "rb").read()
i = 13 + (3 << ((b[10] & 7) + 1) if b[10] & 0x80 else 0)
fuera, n, salida = [], 0, bytearray(b[:i])
def subbloques(j):
    while b[j]:
        j += b[j] + 1
    return j + 1
while b[i] != 0x3B:
    if b[i] == 0x21:
        j = subbloques(i + 2)
        if b[i + 1] != 0xF9 or len(sys.argv) < 3:
            salida += b[i:j]
    else:
        n += 1
        j = i + 10 + (3 << ((b[i + 9] & 7) + 1) if b[i + 9] & 0x80 else 0)
        j = subbloques(j + 1)
        salida += b[i:j]
    i = j
if len(sys.argv) < 3:
    print(n)
else:
    open(sys.argv[2], "wb").write(salida + b";")
PY
}
coalesce() { convert "$1" -coalesce -background white -alpha remove -alpha off rgb:"$2"; }
nuestros() {
    rm -rf "$2" "$3"
    "$zentipo" dividir "$1" "$2" --componer >/dev/null || return 1
    for f in "$2"/*.bmp; do convert "$f" rgb:- >>"$3"; done
}
# Cinco imágenes de ruido; los datos se escriben con códigos literales de 9
# bits y se busca la semilla con que un 0x21 0xF9 cae dentro de ellos.
python3 - "$tmp/ruido.gif" <<'PY' || falla "el GIF de ruido"
import random, struct, sys
def lzw(indices):
    # Un código literal por píxel; la tabla se vacía antes de que pase de 9 bits.
    codigos, n = [256], 0
    for i in indices:
        if n == 254:
            codigos.append(256)
            n = 0
        codigos.append(i)
        n += 1
    codigos.append(257)
    bits = sum(c << (9 * k) for k, c in enumerate(codigos))
    datos = bits.to_bytes((9 * len(codigos) + 7) // 8, "little")
    return b"\x08" + b"".join(bytes([len(datos[i:i + 255])]) + datos[i:i + 255] for i in range(0, len(datos), 255)) + b"\x00"
for semilla in range(1000):
    azar = random.Random(semilla)
    gif = bytearray(b"GIF89a" + struct.pack("<HHBBB", 40, 30, 0xF7, 0, 0))
    gif += bytes(azar.randrange(256) for _ in range(768))
    gif += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    for k in range(5):
        gif += b"\x21\xF9\x04\x00\x0A\x00\x00\x00"
        gif += b"\x2C" + struct.pack("<HHHHB", 0, 0, 40, 30, 0)
        gif += lzw([azar.randrange(256) for _ in range(40 * 30)])
    gif += b";"
    if gif.count(b"\x21\xF9") > 5:
        open(sys.argv[1], "wb").write(gif)
        break
else:
    sys.exit(1)
PY
[ "$(imagenes "$tmp/ruido.gif")" = 5 ] || falla "el ruido no tiene 5 imágenes"
cortes=$("$zentipo" dividir "$tmp/ruido.gif" "$tmp/ruido_cortes")
[ "$cortes" -gt 5 ] || falla "la prueba necesita un 0x21 0xF9 en los datos ($cortes cortes)"
n=$("$zentipo" dividir "$tmp/ruido.gif" "$tmp/ruido_compuestos" --componer)
[ "$n" = 5 ] || falla "dividir --componer del ruido: $n fotogramas en vez de 5"
coalesce "$tmp/ruido.gif" "$tmp/ruido_ref.rgb"
nuestros "$tmp/ruido.gif" "$tmp/ruido_c" "$tmp/ruido.rgb" && cmp -s "$tmp/ruido.rgb" "$tmp/ruido_ref.rgb" ||
    falla "dividir --componer del ruido: no da los fotogramas de convert -coalesce"
"$zentipo" anim "$tmp/ruido.gif" -o "$tmp/ruido.html" --ancho 20 || falla "anim del ruido"
[ "$(grep -c '<div id="text' "$tmp/ruido.html")" = 5 ] || falla "anim del ruido: no son 5 bloques"
# Sin extensiones de control: las mismas imágenes, sin retardo.
imagenes "$tmp/pelota.gif" "$tmp/sin_control.gif"
[ "$(imagenes "$tmp/sin_control.gif")" = 3 ] && ! grep -q $'\x21\xF9' "$tmp/sin_control.gif" ||
    falla "la copia sin extensiones de control"
n=$("$zentipo" dividir "$tmp/sin_control.gif" "$tmp/sin_control" --componer) || falla "dividir --componer sin control"
[ "$n" = 3 ] || falla "dividir --componer sin control: $n fotogramas en vez de 3"
coalesce "$tmp/sin_control.gif" "$tmp/sin_control_ref.rgb"
nuestros "$tmp/sin_control.gif" "$tmp/sin_control_c" "$tmp/sin_control.rgb" &&
    cmp -s "$tmp/sin_control.rgb" "$tmp/sin_control_ref.rgb" || falla "dividir --componer sin control: no es convert -coalesce"
"$zentipo" anim "$tmp/sin_control.gif" -o "$tmp/sin_control.html" --ancho 20 --retardos-del-gif ||
    falla "anim sin control"
tr -d '\r' <"$tmp/sin_control.html" | grep -qx '  var retardos=\[0,100,100,100\];' || falla "anim sin control: los retardos"
# Una sola imagen, un fotograma; ninguna, un fallo.
convert -size 10x10 xc:red "$tmp/una.gif"
n=$("$zentipo" dividir "$tmp/una.gif" "$tmp/una" --componer) && [ "$n" = 1 ] || falla "dividir --componer de una imagen: «$n»"
printf 'GIF89a\x0a\x00\x0a\x00\x00\x00\x00;' >"$tmp/ninguna.gif"
salida=$("$zentipo" dividir "$tmp/ninguna.gif" "$tmp/ninguna" --componer 2>&1) && falla "dividir --componer sin imágenes acaba bien"
[[ $salida == *"no tiene ninguna imagen"* ]] || falla "dividir --componer sin imágenes: «$salida»"
"$zentipo" anim "$tmp/ninguna.gif" -o "$tmp/ninguna.html" 2>/dev/null && falla "anim sin imágenes acaba bien"

# anim: el bloque de cada fotograma es el arte del fotograma compuesto, no
# el de su trozo (media pelota sobre blanco).
escapar() { sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g'; }
bloque() { tr -d '\r' <"$1" | sed -n "/<div id=\"text$2\">/,/<\/div>/p" | sed '1,2d;$d' | sed '$d'; }
"$zentipo" anim "$tmp/pelota.gif" -o "$tmp/pelota.html" --ancho 40 || falla "anim de la pelota"
for i in 2 3; do
    esperado=$("$zentipo" ascii "$tmp/compuestos/Fotograma 0$i.bmp" --ancho 40 | escapar)
    [ "$(bloque "$tmp/pelota.html" $i)" = "$esperado" ] || falla "anim: el bloque $i no es el fotograma compuesto"
    trozo=$("$zentipo" ascii "$tmp/cortes/Fotograma 0$i.bmp" --ancho 40 | escapar)
    [ "$trozo" != "$esperado" ] || falla "anim: la prueba no distingue el trozo del fotograma $i"
done

# Con fotogramas enteros y opacos, la página es la de sus archivos del corte:
# la de una carpeta con ellos, byte a byte.
convert -size 48x32 gradient:red-blue gradient:yellow-green gradient:black-white -loop 0 "$tmp/enteros.gif"
"$zentipo" dividir "$tmp/enteros.gif" "$tmp/enteros" >/dev/null
"$zentipo" anim "$tmp/enteros.gif" -o "$tmp/enteros_gif.html" --ancho 30
"$zentipo" anim "$tmp/enteros" -o "$tmp/enteros_carpeta.html" --ancho 30
cmp -s "$tmp/enteros_gif.html" "$tmp/enteros_carpeta.html" || falla "anim: un GIF de fotogramas enteros no da la página de siempre"

# --retardos-del-gif: los retardos de cada fotograma (0 es 100 ms) y las
# pasadas (con -loop 3 convert escribe 2 repeticiones: 3 pasadas).
convert -size 16x8 -delay 25 xc:red -delay 0 xc:blue -delay 120 xc:green -loop 3 "$tmp/tiempos.gif"
"$zentipo" anim "$tmp/tiempos.gif" -o "$tmp/tiempos.html" --ancho 8 --retardos-del-gif || falla "anim --retardos-del-gif"
tr -d '\r' <"$tmp/tiempos.html" | grep -qx '  var retardos=\[0,250,100,1200\];' || falla "anim: los retardos del GIF"
tr -d '\r' <"$tmp/tiempos.html" | grep -qx '  var vueltas=3;' || falla "anim: las pasadas del GIF"
"$zentipo" anim "$tmp/tiempos.gif" -o "$tmp/plantilla.html" --ancho 8
grep -q 'retardos' "$tmp/plantilla.html" && falla "anim sin --retardos-del-gif lleva los retardos"
tr -d '\r' <"$tmp/plantilla.html" | grep -qx '  var delay=80;' || falla "anim sin --retardos-del-gif no es la plantilla"

# El GIF animado del arte: tantos fotogramas como el GIF, con sus retardos
# (los que se ven: 0 es 10 centésimas) y sus vueltas.
"$zentipo" anim "$tmp/tiempos.gif" -o "$tmp/arte.gif" --ancho 8 || falla "anim -o arte.gif"
[ "$(identify -format '%T ' "$tmp/arte.gif")" = "25 10 120 " ] || falla "anim -o arte.gif: retardos $(identify -format '%T ' "$tmp/arte.gif")"
vueltas() { python3 -c 'import sys; b = open(sys.argv[1], "rb").read(); i = b.find(b"NETSCAPE2.0"); print(b[i + 13] | b[i + 14] << 8 if i >= 0 else "ninguna")' "$1"; }
[ "$(vueltas "$tmp/arte.gif")" = 2 ] || falla "anim -o arte.gif: las vueltas no son las del GIF ($(vueltas "$tmp/arte.gif"))"
"$zentipo" anim "$tmp/tiempos.gif" -o - --formato gif --ancho 8 | cmp -s - "$tmp/arte.gif" || falla "anim --formato gif por la salida estándar"

# La grabación de terminal: líneas JSON, la cabecera con el ancho y el alto,
# un suceso por fotograma que borra y dibuja, con tiempos crecientes.
"$zentipo" anim "$tmp/tiempos.gif" -o "$tmp/arte.cast" --ancho 8 || falla "anim -o arte.cast"
python3 - "$tmp/arte.cast" <<'PY' || falla "anim -o arte.cast no es una grabación asciicast v2"
import json, sys
lineas = open(sys.argv[1], encoding="utf-8").read().splitlines()
cabecera = json.loads(lineas[0])
assert cabecera["version"] == 2 and cabecera["width"] == 8 and cabecera["height"] >= 1, cabecera
sucesos = [json.loads(l) for l in lineas[1:]]
assert len(sucesos) == 3, len(sucesos)
tiempos = [s[0] for s in sucesos]
assert tiempos == sorted(tiempos) and len(set(tiempos)) == 3 and tiempos[0] == 0, tiempos
assert abs(tiempos[1] - 0.25) < 1e-9 and abs(tiempos[2] - 0.35) < 1e-9, tiempos
for s in sucesos:
    assert s[1] == "o" and s[2].startswith("\x1b[H\x1b[2J"), s
    assert len(s[2][6:].split("\r\n")) == cabecera["height"], s
PY

# --alto también en anim: cada fotograma con esas filas, y con --ancho, esa rejilla.
for args in "--alto 5" "--ancho 8 --alto 5"; do
    # shellcheck disable=SC2086
    "$zentipo" anim "$tmp/tiempos.gif" -o "$tmp/alto.cast" $args || falla "anim $args"
    python3 - "$tmp/alto.cast" "$args" <<'PY' || falla "anim $args: no es la rejilla pedida"
import json, sys
lineas = open(sys.argv[1], encoding="utf-8").read().splitlines()
cabecera = json.loads(lineas[0])
assert cabecera["height"] == 5 and ("--ancho" not in sys.argv[2] or cabecera["width"] == 8), cabecera
for l in lineas[1:]:
    assert len(json.loads(l)[2][6:].split("\r\n")) == 5, l
PY
done

# Llamadas mal hechas.
mkdir -p "$tmp/carpeta"
cp "$tmp/compuestos/Fotograma 01.bmp" "$tmp/carpeta/a.bmp"
codigo() {
    local que=$1 esperado=$2 r=0
    shift 2
    "$@" >/dev/null 2>&1 || r=$?
    [ "$r" = "$esperado" ] || falla "$que: código $r en vez de $esperado"
}
codigo "--retardos-del-gif con una carpeta" 2 "$zentipo" anim "$tmp/carpeta" -o "$tmp/x.html" --retardos-del-gif
codigo "--formato que no existe" 2 "$zentipo" anim "$tmp/pelota.gif" -o "$tmp/x.html" --formato mp4
[ -e "$tmp/x.html" ] && falla "una llamada mal hecha dejó página"

# Los topes: lo que escribiría --componer y lo que pide decodificar.
salida=$("$zentipo" dividir "$datos/topes/gif_11000x11000_5000_frames.gif" "$tmp/bomba" --componer 2>&1) && falla "dividir --componer de la bomba"
[[ $salida == *"el GIF pide escribir"* ]] || falla "dividir --componer de la bomba: «$salida»"
[ -e "$tmp/bomba" ] && falla "dividir --componer de la bomba creó la carpeta"

terminar "animación del GIF"
