#!/usr/bin/env bash
# Una pasada corta de cada objetivo de fuzzing con las semillas del árbol.
#
#   bash scripts/fuzz_corto.sh [segundos]      (60 por objetivo si no se dice)
#
# Construye los objetivos en build-fuzz/ (o en ZENTIPO_BUILD_FUZZ) si hace
# falta. Todo lo que crece al ejecutar (el corpus, las entradas que fallan, los
# registros) queda en esa carpeta, nunca en el árbol de fuentes, y el corpus se
# conserva de una pasada a otra. Sale con 1 si algún objetivo encuentra un
# fallo, una fuga, un cuelgue o una reserva desmedida; la entrada culpable
# queda en <build>/fuzz-artefactos/<objetivo>/.
set -euo pipefail

segundos=${1:-60}
if ! [[ $segundos =~ ^[0-9]+$ ]] || (( segundos == 0 )); then
    echo "uso: $0 [segundos]" >&2
    exit 2
fi

raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ZENTIPO_BUILD_FUZZ:-$raiz/build-fuzz}
objetivos=(fuzz_imagen fuzz_conversion fuzz_animart fuzz_gif_compuesto fuzz_jpeg fuzz_wmf fuzz_figlet fuzz_figlet_estandar fuzz_control_figlet fuzz_textos fuzz_gif fuzz_bmp fuzz_ini fuzz_registro fuzz_editor fuzz_cache)

if [[ ! -f $build/CMakeCache.txt ]]; then
    CC=clang CXX=clang++ cmake -S "$raiz" -B "$build" -G Ninja \
        -DZENTIPO_FUZZ=ON -DZENTIPO_PRUEBAS=OFF -DZENTIPO_BENCH=OFF
elif ! grep -q '^ZENTIPO_FUZZ:BOOL=ON$' "$build/CMakeCache.txt"; then
    echo "$build no es una construcción de fuzzing (ZENTIPO_FUZZ=OFF)" >&2
    exit 2
fi
# zentipo también: dibuja los metarchivos en su proceso aparte, como en el programa.
ninja -C "$build" "${objetivos[@]}" zentipo
export ZENTIPO_PROCESO_WMF=$build/zentipo

# Los avisos de UBSan no paran el proceso por sí solos; aquí sí han de hacerlo.
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=suppressions=$raiz/fuzz/lsan.supp:print_suppressions=0
# Qt quiere una carpeta de ejecución privada; como root en una máquina limpia
# no la hay.
export XDG_RUNTIME_DIR=$build/fuzz-runtime
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Semillas de cada objetivo: los archivos de prueba buenos y malos y las que
# guarda fuzz/semillas/.
semillas_de() {
    local datos=$raiz/tests/datos
    case $1 in
    fuzz_imagen) find "$datos" "$raiz/fuzz/semillas" -maxdepth 2 -type f -not -path '*/topes/*' ;;
    # Los tres primeros bytes eligen modo, ancho y luminosidad; la semilla es
    # la imagen con tres bytes delante.
    fuzz_conversion) find "$datos" -maxdepth 1 -type f \( -name '*.bmp' -o -name '*.gif' -o -name '*.jpg' -o -name '*.png' \) ;;
    fuzz_wmf) find "$datos" "$raiz/fuzz/semillas" -maxdepth 2 -type f -name '*.wmf' ;;
    fuzz_figlet) find "$datos/figlet" -type f -name '*.flf' ;;
    # Las fuentes y los archivos de control de figlet y toilet-fonts, si están.
    fuzz_figlet_estandar) find "$datos/figlet" /usr/share/figlet -maxdepth 1 -type f \( -name '*.flf' -o -name '*.tlf' \) -size -100k 2>/dev/null ;;
    fuzz_control_figlet) find /usr/share/figlet -maxdepth 1 -type f -name '*.flc' 2>/dev/null ;;
    fuzz_textos) find "$datos/figlet" "$raiz/data" -type f -name '*.txt' ;;
    fuzz_gif) find "$datos" -maxdepth 2 -type f -name '*.gif' -size -200k ;;
    # Los de topes/ piden decodificar cientos de megapíxeles por pasada.
    fuzz_animart) find "$datos" -maxdepth 2 -type f -name '*.gif' -not -path '*/topes/*' ;;
    # Con los GIF optimizados de fuzz/semillas/: disposiciones, transparencia.
    fuzz_gif_compuesto) find "$datos" "$raiz/fuzz/semillas" -maxdepth 2 -type f -name '*.gif' -not -path '*/topes/*' ;;
    fuzz_bmp) find "$datos" -maxdepth 2 -type f -name '*.bmp' -not -path '*/topes/*' ;;
    # Los dos primeros bytes eligen cuántas filas y columnas se leen; la
    # semilla es la JPEG con dos bytes delante.
    fuzz_jpeg) find "$datos" "$raiz/fuzz/semillas" -maxdepth 2 -type f -name '*.jpg' ;;
    fuzz_ini | fuzz_registro) find "$datos" "$raiz/fuzz/semillas" -maxdepth 2 -type f -name '*.ini' ;;
    esac
}

fallos=()
for objetivo in "${objetivos[@]}"; do
    semillas=$build/fuzz-semillas/$objetivo
    corpus=$build/fuzz-corpus/$objetivo
    artefactos=$build/fuzz-artefactos/$objetivo
    rm -rf "$semillas"
    mkdir -p "$semillas" "$corpus" "$artefactos"
    while IFS= read -r f; do
        if [[ $objetivo == fuzz_conversion ]]; then
            { printf '\x00\x28\x64'; cat "$f"; } >"$semillas/$(basename "$f")"
        elif [[ $objetivo == fuzz_jpeg ]]; then
            { printf '\x05\x07'; cat "$f"; } >"$semillas/$(basename "$f")"
        elif [[ $objetivo == fuzz_animart ]]; then
            { printf '\x28'; cat "$f"; } >"$semillas/$(basename "$f")"
        else
            cp "$f" "$semillas/"
        fi
    done < <(semillas_de "$objetivo")
    # Las de la caché de medidas las escribe el programa mismo: una tabla de
    # densidades y la de otra paleta, en una caché de paso.
    if [[ $objetivo == fuzz_cache ]]; then
        for paleta in 0 3; do
            XDG_CACHE_HOME=$semillas/cache "$build/zentipo" densidades --paleta $paleta >/dev/null
        done
        find "$semillas/cache" -type f -exec mv {} "$semillas/" \;
        rm -rf "$semillas/cache"
    fi
    # Las del editor son de cientos de KB: las escribe su guion cada vez.
    if [[ $objetivo == fuzz_editor ]]; then
        bash "$raiz/fuzz/semillas_editor.sh" "$semillas"
    fi

    echo "== $objetivo: $segundos s"
    registro=$build/fuzz-$objetivo.log
    # El diccionario de los metarchivos sirve a los dos: fuzz_imagen también
    # llega a libwmf. El editor tiene el suyo, de secuencias CSI y SAUCE; el
    # MB de -max_len le deja mutar las semillas que desbordan el cursor.
    diccionario=$raiz/fuzz/wmf.dict
    if [[ $objetivo == fuzz_editor ]]; then
        diccionario=$raiz/fuzz/ansi.dict
    fi
    if "$build/fuzz/$objetivo" -dict="$diccionario" \
        -max_total_time="$segundos" -max_len=1048576 -timeout=60 -rss_limit_mb=2560 \
        -artifact_prefix="$artefactos/" -print_final_stats=1 \
        "$corpus" "$semillas" >"$registro" 2>&1; then
        tail -n 12 "$registro"
    else
        tail -n 60 "$registro"
        echo "!! $objetivo ha fallado; registro completo en $registro" >&2
        fallos+=("$objetivo")
    fi
done

if (( ${#fallos[@]} )); then
    echo "fallos en: ${fallos[*]}" >&2
    exit 1
fi
