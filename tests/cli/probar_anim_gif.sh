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
