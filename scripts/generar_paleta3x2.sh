#!/usr/bin/env bash
# Vuelve a calcular "data/Paleta 3x2.txt" con la fuente DejaVu Sans Mono.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake -S "$raiz/scripts/paleta3x2" -B "$tmp" -G Ninja >/dev/null
cmake --build "$tmp" >/dev/null
"$tmp/paleta3x2" "$raiz/data/Paleta 3x2.txt" "${1:-DejaVu Sans Mono}"
