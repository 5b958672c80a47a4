#!/usr/bin/env bash
# Prepara la máquina, construye Zentipo y abre la ventana principal.
# Los argumentos pasan al programa (por ejemplo, una imagen que cargar).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/scripts/preparar.sh"
"$raiz/scripts/construir.sh" "$raiz/build"
exec "$raiz/build/zentipo" "$@"
