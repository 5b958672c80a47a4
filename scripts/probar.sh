#!/usr/bin/env bash
# Prepara la máquina, construye Zentipo y pasa todas las pruebas.
# Con --sanitizadores lo hace en build-san/ con AddressSanitizer y
# UndefinedBehaviorSanitizer.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/scripts/preparar.sh"

if [ "${1:-}" = "--sanitizadores" ]; then
    carpeta="$raiz/build-san"
    "$raiz/scripts/construir.sh" "$carpeta" -DCMAKE_BUILD_TYPE=Debug -DZENTIPO_SANITIZADORES=ON -DZENTIPO_BENCH=OFF
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
    export LSAN_OPTIONS=suppressions="$raiz/tests/lsan.supp":print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
    carpeta="$raiz/build"
    "$raiz/scripts/construir.sh" "$carpeta"
fi
cd "$carpeta"
ctest --output-on-failure -j"$(nproc)" --timeout 600
