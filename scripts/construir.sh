#!/usr/bin/env bash
# Configura y construye Zentipo en una carpeta (build/ por defecto).
# Uso: scripts/construir.sh [CARPETA [opciones de cmake...]]
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
carpeta=${1:-"$raiz/build"}
shift || true
if [ ! -f "$carpeta/build.ninja" ]; then
    cmake -S "$raiz" -B "$carpeta" -G Ninja "$@" >/dev/null
fi
cmake --build "$carpeta"
