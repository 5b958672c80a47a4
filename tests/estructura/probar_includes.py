#!/usr/bin/env python3
"""Las aristas de #include de src/ frente a las reglas de src/README.md.

Falla con cada arista que las reglas no permiten, con cada cabecera de Qt que
llega a un archivo del motor (zentipo_motor), directa o a través de las
cabeceras del programa que ese archivo incluye, y con cada inclusión que sube
dentro de app/: los paneles y diálogos no conocen la ventana principal.
"""
import re
import sys
from pathlib import Path

raiz = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
src = raiz / "src"
SUBSISTEMAS = {"anim", "ascii", "editor", "figlet", "filters", "tools", "web"}
ARRIBA = {"app", "cli"}
incluye_local = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
incluye_qt = re.compile(r"^\s*#\s*include\s+<(Q[A-Za-z]*(?:/[A-Za-z]+)?)>", re.M)

# Dentro de app/ la ventana principal está por encima de sus paneles y
# diálogos: su cabecera solo la incluyen los archivos de la propia ventana y
# quien la construye. Cabecera → comienzos de nombre de quien puede incluirla.
CIMA_APP = {
    "app/frmMain.hpp": ("frmMain", "VentanaPrincipal"),
    "app/VentanaPrincipal.hpp": ("VentanaPrincipal",),
}

fallos = []


def carpeta(ruta: Path) -> str:
    partes = ruta.relative_to(src).parts
    return partes[0] if len(partes) > 1 else ""


def permitido(de: str, a: str) -> bool:
    if de == "" or de == a or a == "core":
        return True  # main.cpp, dentro de la misma carpeta, la base común
    if a in ARRIBA:
        return False  # a app/ y cli/ solo los incluye main.cpp
    if de in ARRIBA:
        return a in SUBSISTEMAS
    return False  # core/ y los subsistemas: solo core/ y ellos mismos


archivos = sorted(p for p in src.rglob("*") if p.suffix in {".cpp", ".hpp"})
for f in archivos:
    for destino in incluye_local.findall(f.read_text(encoding="utf-8")):
        a = destino.split("/")[0] if "/" in destino else carpeta(f)
        if not permitido(carpeta(f), a):
            fallos.append(f"{f.relative_to(raiz)} incluye \"{destino}\": {carpeta(f) or 'main'} → {a} no está permitido")
        arriba = CIMA_APP.get(destino if "/" in destino else f"{carpeta(f)}/{destino}")
        if arriba and carpeta(f) == "app" and not f.stem.startswith(arriba):
            fallos.append(f"{f.relative_to(raiz)} incluye \"{destino}\": sube dentro de app/")

# Los archivos del motor: los que cada CMakeLists.txt pone en zentipo_motor.
motor = set()
bloque = re.compile(r"target_sources\(\s*zentipo_motor\s+PRIVATE([^)]*)\)", re.S)
for cm in src.rglob("CMakeLists.txt"):
    for cuerpo in bloque.findall(cm.read_text(encoding="utf-8")):
        for nombre in cuerpo.split():
            motor.add((cm.parent / nombre).resolve())
if not motor:
    fallos.append("no se ha encontrado ningún archivo de zentipo_motor en los CMakeLists.txt")


def cabeceras_qt(f: Path, vistos: set) -> list:
    """Las cabeceras de Qt que llegan a f, con el camino por donde llegan."""
    if f in vistos or not f.exists():
        return []
    vistos.add(f)
    texto = f.read_text(encoding="utf-8")
    qt = [(q, [f]) for q in incluye_qt.findall(texto)]
    for destino in incluye_local.findall(texto):
        h = (src / destino) if "/" in destino else (f.parent / destino)
        qt += [(q, [f] + camino) for q, camino in cabeceras_qt(h.resolve(), vistos)]
    return qt


for f in sorted(motor):
    candidatos = [f] + ([f.with_suffix(".hpp")] if f.suffix == ".cpp" else [])
    vistos = set()
    for c in candidatos:
        for q, camino in cabeceras_qt(c, vistos):
            via = " → ".join(str(p.relative_to(raiz)) for p in camino)
            fallos.append(f"el motor incluye <{q}>: {via}")

for linea in fallos:
    print("FALLO:", linea)
print(f"{len(archivos)} archivos mirados, {len(motor)} del motor, {len(fallos)} fallos")
sys.exit(1 if fallos else 0)
