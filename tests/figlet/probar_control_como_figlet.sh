#!/usr/bin/env bash
# Archivos de control hechos al azar (tramos que se pisan, cadenas de etapas,
# varios archivos seguidos) con una fuente que dibuja cada carácter como él
# mismo: zentipo figlet --disposicion completa --control … frente al figlet
# instalado, byte a byte. Las etapas que zentipo compone en una tabla han de
# dar lo que figlet da aplicándolas una a una.
#
#   probar_control_como_figlet.sh ZENTIPO CARPETA_DE_FUENTES
set -u
zentipo=$1
carpeta=$2
if ! command -v figlet >/dev/null || [ ! -f "$carpeta/utf8.flc" ]; then
    echo "sin figlet o sin su utf8.flc en $carpeta: nada que comparar"
    exit 77
fi
temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT
cp "$carpeta/utf8.flc" "$temporal/"

python3 - "$temporal" >"$temporal/casos" <<'PY'
import os, random, sys
d = sys.argv[1]
with open(os.path.join(d, "yo.flf"), "w") as f:
    f.write("flf2a\x01 1 1 4 -1 1\nuna fila\n")
    for c in range(32, 127):
        f.write(("" if c == 64 else chr(c)) + "@@\n")
    for c in (196, 214, 220, 228, 246, 252, 223):
        f.write("@@\n")
open(os.path.join(d, "texto.txt"), "w").write("".join(chr(c) for c in range(33, 127) if c != 64) * 3 + "\n")
random.seed(2024)
for caso in range(60):
    archivos = []
    for n in range(random.randint(1, 3)):
        etapas = []
        for e in range(random.randint(1, 5)):
            lineas = []
            for t in range(random.randint(1, 6)):
                desde = random.randint(33, 126)
                hasta = desde if random.random() < 0.4 else min(126, desde + random.randint(-3, 30))
                destino = random.randint(33, 126)
                lineas.append("t \\%d-\\%d \\%d" % (desde, hasta, destino))
            etapas.append("\n".join(lineas))
        nombre = "c%d_%d.flc" % (caso, n)
        open(os.path.join(d, nombre), "w").write("flc2a\n" + "\nf\n".join(etapas) + "\n")
        archivos.append(nombre)
    print(" ".join(archivos))
PY
[ -s "$temporal/casos" ] || { echo "no se han podido hacer los casos"; exit 1; }
fallos=0
casos=0
while read -r -a archivos; do
    z=(--carpeta-fuentes "$temporal" --fuente yo --disposicion completa --ancho-linea 100000)
    f=(-d "$temporal" -f yo -W -w 100000 -C utf8)
    for a in "${archivos[@]}"; do
        z+=(--control "$temporal/$a")
        f+=(-C "$temporal/$a")
    done
    if ! esperado=$(figlet "${f[@]}" <"$temporal/texto.txt" 2>&1); then
        echo "FALLO: figlet no acaba bien con ${archivos[*]}: $esperado"
        fallos=$((fallos + 1))
        continue
    fi
    obtenido=$("$zentipo" figlet "${z[@]}" <"$temporal/texto.txt" 2>&1)
    if [ "$obtenido" != "$esperado" ]; then
        fallos=$((fallos + 1))
        # Los archivos de los primeros, para poder repetirlos.
        if [ $fallos -le 3 ]; then
            echo "FALLO: ${archivos[*]}: figlet da «$esperado» y zentipo «$obtenido»"
            for a in "${archivos[@]}"; do sed 's/^/    /' "$temporal/$a"; done
        else
            echo "FALLO: ${archivos[*]}"
        fi
    fi
    casos=$((casos + 1))
done <"$temporal/casos"
[ $fallos = 0 ] && echo "archivos de control como figlet: $casos casos, todo bien"
exit $((fallos > 0))
