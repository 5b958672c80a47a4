#!/usr/bin/env bash
# ascii de una JPEG, que decodifica solo lo que la conversión mira, da el arte
# de los píxeles de djpeg (guardados sin pérdidas en un BMP) con cada
# submuestreo que cjpeg escribe: la luminancia de 1 a 4 por 1 a 4 con el
# color a 1 × 1, el color con el suyo propio, de una pasada, progresiva y con
# reinicios, en tamaños impares y a varios anchos. Y una JPEG con bytes
# sueltos entre dos segmentos, que libjpeg salta, está completa.
set -u
# shellcheck source=comun.sh
. "$(dirname "$0")/comun.sh"
for p in cjpeg djpeg convert; do
    command -v $p >/dev/null || { echo "sin $p: nada con que comparar"; exit 77; }
done
limitar_memoria

mkdir "$tmp/jpg" "$tmp/bmp"
muestreos=()
for h in 1 2 3 4; do
    for v in 1 2 3 4; do
        muestreos+=("${h}x$v")
    done
done
muestreos+=("2x2,1x2,1x1" "2x2,2x1,1x1" "2x2,1x2,2x1" "1x4,1x2,1x1" "1x4,1x4,1x2" "4x1,2x1,1x1" "1x3,1x3,1x1")
seed=1
for tamano in 301x203 97x61 333x17 17x333; do
    convert -seed $seed -size "$tamano" plasma:fractal "$tmp/$tamano.ppm" || falla "convert de $tamano"
    seed=$((seed + 1))
    for m in "${muestreos[@]}"; do
        for clase in base progresiva reinicios; do
            case $clase in
            base) opciones=() ;;
            progresiva) opciones=(-progressive) ;;
            reinicios) opciones=(-restart 1B) ;;
            esac
            nombre="${m//,/_}_${clase}_$tamano"
            # Lo que libjpeg no acepta (más de 10 bloques por MCU) no se escribe.
            cjpeg -quality 85 "${opciones[@]}" -sample "$m" "$tmp/$tamano.ppm" >"$tmp/jpg/$nombre.jpg" 2>/dev/null ||
                { rm -f "$tmp/jpg/$nombre.jpg"; continue; }
            djpeg -bmp "$tmp/jpg/$nombre.jpg" >"$tmp/bmp/$nombre.bmp" || falla "djpeg de $nombre"
        done
    done
done
[ "$(find "$tmp/jpg" -name '*.jpg' | wc -l)" -ge 150 ] || falla "cjpeg ha escrito muy pocas JPEG"

# Todas de una vez, en un lote, por cada ancho: cada una es lo que da la orden sola.
for ancho in 40 64 100 120; do
    timeout -k 5 60 "$zentipo" ascii "$tmp"/jpg/*.jpg --ancho $ancho -o "$tmp/de_jpeg_$ancho/" 2>"$tmp/errores" ||
        falla "ascii de las JPEG a $ancho: código $?, $(head -1 "$tmp/errores")"
    "$zentipo" ascii "$tmp"/bmp/*.bmp --ancho $ancho -o "$tmp/de_bmp_$ancho/" 2>/dev/null
    diff -rq "$tmp/de_bmp_$ancho" "$tmp/de_jpeg_$ancho" >"$tmp/distintas" ||
        falla "a $ancho columnas no dan el arte de djpeg: $(sed 's/.*de_jpeg_[0-9]*\///; s/ differ//' "$tmp/distintas" | tr '\n' ' ')"
done
# Y sola, las que el salto de filas daba corridas o no acababa: otros modos
# y rejillas de --alto.
for nombre in 1x3_base_301x203 2x3_reinicios_97x61 1x4_base_333x17 3x2_base_301x203 4x2_progresiva_97x61 \
    1x4_1x2_1x1_progresiva_301x203; do
    for args in "--ancho 80 --modo bordes" "--ancho 37 --modo antialias" "--alto 23" "--ancho 50 --alto 70 --modo antialias"; do
        # shellcheck disable=SC2086 # las opciones van partidas
        mismo_arte "$tmp/jpg/$nombre.jpg" "$tmp/bmp/$nombre.bmp" djpeg $args
    done
done

# Bytes sueltos entre dos segmentos: tres ceros tras la tabla de
# cuantización, basura y un FF 00 antes del barrido. libjpeg los salta
# avisando; la imagen es la de djpeg.
cjpeg -quality 85 -sample 2x2 "$tmp/301x203.ppm" >"$tmp/limpia.jpg"
python3 - "$tmp" <<'PY'
import sys
carpeta = sys.argv[1]
jpeg = open(carpeta + "/limpia.jpg", "rb").read()
def tras(marcador):
    i = 2
    while True:
        fin = i + 2 + (jpeg[i + 2] << 8 | jpeg[i + 3])
        if jpeg[i + 1] == marcador:
            return fin
        i = fin
def con(en, sueltos):
    return jpeg[:en] + sueltos + jpeg[en:]
open(carpeta + "/tras_dqt.jpg", "wb").write(con(tras(0xDB), b"\x00\x00\x00"))
sos = jpeg.index(b"\xff\xda")
open(carpeta + "/antes_del_barrido.jpg", "wb").write(con(sos, b"\x41\xff\x00\x42"))
PY
for j in tras_dqt antes_del_barrido; do
    # Con un aviso, djpeg sale con 2, pero escribe la imagen.
    djpeg -bmp "$tmp/$j.jpg" >"$tmp/$j.bmp" 2>"$tmp/aviso"
    [ -s "$tmp/$j.bmp" ] || falla "djpeg de $j"
    grep -q extraneous "$tmp/aviso" || falla "djpeg no ve los bytes sueltos de $j"
    for args in "--ancho 40" "--ancho 120" "--ancho 64 --modo antialias"; do
        # shellcheck disable=SC2086
        mismo_arte "$tmp/$j.jpg" "$tmp/$j.bmp" djpeg $args
    done
    "$zentipo" ascii - --ancho 50 <"$tmp/$j.jpg" >"$tmp/de_tubo.txt" || falla "ascii - <$j: código $?"
    "$zentipo" ascii "$tmp/$j.bmp" --ancho 50 >"$tmp/de_bmp.txt"
    cmp -s "$tmp/de_bmp.txt" "$tmp/de_tubo.txt" || falla "ascii - <$j no da el arte de djpeg"
done
# Cortada sigue siendo incompleta, también con los bytes sueltos.
head -c 3000 "$tmp/tras_dqt.jpg" >"$tmp/cortada.jpg"
"$zentipo" ascii "$tmp/cortada.jpg" --ancho 40 2>"$tmp/errores" >/dev/null
[ $? = 1 ] || falla "ascii de una JPEG cortada no sale con 1"
grep -q 'imagen JPEG incompleta' "$tmp/errores" || falla "ascii de una JPEG cortada: $(cat "$tmp/errores")"

terminar probar_jpeg
