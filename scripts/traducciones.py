#!/usr/bin/env python3
"""Los textos que le faltan a la traducción inglesa (translations/zentipo_en.ts).

Mira dos cosas:
  1. Lo que se ve: abre cada ventana con tests/idioma/volcar_textos (del árbol
     de construcción) y toma cada texto a la vista que la traducción no tiene,
     con la ventana, el control y el campo donde sale.
  2. Los mensajes: los textos entre comillas de src/ que parecen frases y no
     están ni en la traducción ni en translations/sin_traducir.txt (los que son
     datos, nombres o trozos de un texto que la traducción ya tiene como
     patrón, "La imagen %1.").

Uso: scripts/traducciones.py [--construccion build] [--anadir]
Con --anadir, los que faltan se añaden al .ts sin traducir (type="unfinished"),
para escribir su inglés; hasta entonces la prueba idioma_en sigue fallando.
Sale con 1 si falta alguno.
"""
import argparse
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

raiz = Path(__file__).resolve().parents[1]
ts = raiz / "translations" / "zentipo_en.ts"
sin_traducir = raiz / "translations" / "sin_traducir.txt"

# Archivos cuyo texto entre comillas es de la salida, no de la interfaz: la
# página AnimArt, los nombres de los registros de Windows, los metarchivos.
DATOS = {
    "src/anim/PlantillaAnimArt.cpp",
    "src/core/EstructuraWmf.cpp",
    "src/tools/AlmacenRegistroWindows.cpp",
}

literal = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
# Un literal seguido de otro (con espacios o saltos entre medias) es uno solo.
pegados = re.compile(r'"((?:[^"\\\n]|\\.)*)"(?:\s*"((?:[^"\\\n]|\\.)*)")+')
frase = re.compile(r"[A-Za-zÁÉÍÓÚáéíóúñÑü]{3,}")


def desescapar(s: str) -> str:
    return (s.replace("\\n", "\n").replace("\\r", "\r").replace("\\t", "\t")
            .replace('\\"', '"').replace("\\\\", "\\"))


def textos_ts() -> dict:
    r = {}
    for m in ET.parse(ts).getroot().iter("message"):
        t = m.find("translation")
        r[m.findtext("source")] = "" if t is None or t.get("type") == "unfinished" else (t.text or "")
    return r


def patrones(traducidos: dict) -> list:
    """Los textos con marcas %1… como expresiones: "Método %1" casa con "Método 2"."""
    r = []
    for s in traducidos:
        if re.search(r"%[1-9]", s):
            trozos = re.split(r"%[1-9]", s)
            r.append(re.compile("(?s)" + "(.+?)".join(re.escape(t) for t in trozos) + r"\Z"))
    return r


def literales():
    """Cada texto entre comillas de src/ (los pegados, unidos), con dónde está."""
    for f in sorted(raiz.glob("src/**/*.[ch]pp")):
        rel = str(f.relative_to(raiz))
        if rel in DATOS:
            continue
        fuente = f.read_text(encoding="utf-8")
        # Sin comentarios de línea, pero sin comerse un "//" dentro de comillas.
        fuente = re.sub(r'("(?:[^"\\\n]|\\.)*")|//[^\n]*', lambda m: m.group(1) or "", fuente)
        vistos = set()
        for m in pegados.finditer(fuente):
            partes = literal.findall(m.group(0))
            vistos.add(m.start())
            yield desescapar("".join(partes)), rel, fuente.count("\n", 0, m.start()) + 1
            for p in literal.finditer(m.group(0)):
                vistos.add(m.start() + p.start())
        for m in literal.finditer(fuente):
            if m.start() not in vistos:
                yield desescapar(m.group(1)), rel, fuente.count("\n", 0, m.start()) + 1


def parece_frase(s: str) -> bool:
    return bool(frase.search(s)) and (" " in s.strip() or re.search(r"[áéíóúñÁÉÍÓÚÑ]", s) is not None)


def anadir(faltan):
    texto = ts.read_text(encoding="utf-8")
    nuevos = "".join(
        "    <message>\n        <source>%s</source>\n        <translation type=\"unfinished\"></translation>\n"
        "    </message>\n" % (s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")) for s in faltan)
    texto = texto.replace("</context>", nuevos + "</context>", 1)
    ts.write_text(texto, encoding="utf-8")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--construccion", default=str(raiz / "build"))
    ap.add_argument("--anadir", action="store_true")
    args = ap.parse_args()

    traducidos = textos_ts()
    faltan = {}

    volcar = Path(args.construccion) / "tests" / "idioma" / "volcar_textos"
    if not volcar.exists():
        sys.exit(f"no está {volcar}: construya antes (scripts/construir.sh)")
    entorno = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    salida = subprocess.run([str(volcar), "--faltan"], capture_output=True, text=True, env=entorno, check=True).stdout
    for linea in salida.splitlines():
        ventana, control, campo, original, _visto, _estado = linea.split("\t")
        original = desescapar(original)
        faltan.setdefault(original, f"{ventana}: {control} ({campo})")

    ignorar = set()
    if sin_traducir.exists():
        for l in sin_traducir.read_text(encoding="utf-8").splitlines():
            if l and not l.startswith("#"):
                ignorar.add(desescapar(l))
    formas = patrones(traducidos)
    for s, archivo, linea in literales():
        clave = s.replace("\r\n", "\n")
        if not parece_frase(s) or clave in traducidos or s in ignorar or clave in ignorar:
            continue
        if any(f.match(clave) for f in formas):
            continue
        faltan.setdefault(clave, f"{archivo}:{linea}")
    sin_ingles = [s for s, t in traducidos.items() if not t]

    for s, donde in faltan.items():
        print(f"FALTA {donde}\n    {s!r}")
    for s in sin_ingles:
        print(f"SIN INGLÉS (en el .ts, sin traducir)\n    {s!r}")
    print(f"{len(faltan)} textos sin traducción, {len(sin_ingles)} en el .ts sin su inglés")
    if args.anadir and faltan:
        anadir(faltan)
        print(f"añadidos a {ts.relative_to(raiz)}: escriba su inglés y vuelva a construir")
    sys.exit(1 if faltan or sin_ingles else 0)


if __name__ == "__main__":
    main()
