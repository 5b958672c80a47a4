#!/usr/bin/env python3
"""El arte en color exportado, abierto en Chromium sin pantalla: la página HTML
enseña el arte como texto, cada carácter en su color; el SVG se ve con los
mismos colores que el PNG en el centro de cada celda.

Uso: probar_color.py ZENTIPO DATOS
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from navegador import DATOS, NAVEGADOR, chromium, fallo, terminar, zentipo


def pixeles(ruta):
    """Ancho, alto y los bytes RGB de una imagen, leídos con ImageMagick."""
    ancho, alto = (int(v) for v in subprocess.run(["identify", "-format", "%w %h", ruta], capture_output=True,
                                                  check=True).stdout.split())
    datos = subprocess.run(["convert", ruta, "-depth", "8", "RGB:-"], capture_output=True, check=True).stdout
    return ancho, alto, datos


def ansi(texto):
    """Las filas del texto ANSI de 24 bits: (carácter, (r, g, b)) por celda."""
    filas = []
    for linea in texto.split("\n")[:-1]:
        fila, color = [], None
        for m in re.finditer(r"\x1b\[([0-9;]*)m|(.)", linea, re.S):
            if m.group(2) is None:
                p = m.group(1).split(";")
                if p[:2] == ["38", "2"]:
                    color = tuple(int(v) for v in p[2:5])
            else:
                fila.append((m.group(2), color))
        filas.append(fila)
    return filas


def probar_html(tmp, foto):
    """Cada carácter que no es un espacio, con el color que le da la página."""
    pagina = os.path.join(tmp, "arte.html")
    zentipo("ascii", foto, "--ancho", "40", "-o", pagina)
    esperado = ansi(zentipo("ascii", foto, "--ancho", "40", "--color", "24bits").decode("utf-8"))
    envoltura = os.path.join(tmp, "mirar.html")
    with open(envoltura, "w", encoding="utf-8") as f:
        f.write('''<html><body><iframe id="m" src="arte.html"></iframe><pre id="r"></pre><script>
document.getElementById("m").onload = function () {
  var d = this.contentDocument, pre = d.querySelector("pre"), filas = [[]];
  var recorrer = d.createTreeWalker(pre, NodeFilter.SHOW_TEXT);
  while (recorrer.nextNode()) {
    var n = recorrer.currentNode, color = d.defaultView.getComputedStyle(n.parentElement).color;
    for (var c of n.data) {
      if (c == "\\n") filas.push([]); else filas[filas.length - 1].push([c, color]);
    }
  }
  document.getElementById("r").textContent = JSON.stringify(filas);
};
</script></body></html>''')
    salida = chromium(tmp, "file://" + envoltura, "--allow-file-access-from-files", "--dump-dom")
    inicio = salida.find('<pre id="r">')
    import html
    import json
    try:
        visto = json.loads(html.unescape(salida[inicio + 12:salida.find("</pre>", inicio)]))
    except ValueError:
        fallo("html: la página no se pudo leer en el navegador")
        return
    # El salto tras <pre> no cuenta y el último cierra la última fila.
    if visto and visto[-1] == []:
        visto.pop()
    if ["".join(c for c, _ in f) for f in visto] != ["".join(c for c, _ in f) for f in esperado]:
        fallo("html: el texto que se ve no es el arte")
        return
    distintos = 0
    for fv, fe in zip(visto, esperado):
        for (c, color), (_, rgb) in zip(fv, fe):
            if c != " " and color != "rgb(%d, %d, %d)" % rgb:
                distintos += 1
    if distintos:
        fallo("html: %d caracteres con otro color que el suyo" % distintos)


def probar_svg(tmp, foto):
    """El SVG se lee como XML y, dibujado, tiene la tinta del PNG en cada celda."""
    fuente = ["--fuente", "DejaVu Sans Mono", "--tamano-fuente", "24", "--negativo", "--sin-escalar"]
    svg, png = os.path.join(tmp, "arte.svg"), os.path.join(tmp, "arte.png")
    zentipo("ascii", foto, *fuente, "-o", svg)
    zentipo("ascii", foto, *fuente, "-o", png)
    raiz = ET.parse(svg).getroot()
    ancho, alto = int(raiz.get("width")), int(raiz.get("height"))
    filas = raiz.findall(".//{http://www.w3.org/2000/svg}text")
    w, h, datos_png = pixeles(png)
    if (w, h) != (ancho, alto):
        fallo("svg: mide %dx%d y el PNG %dx%d" % (ancho, alto, w, h))
        return
    captura = os.path.join(tmp, "svg.png")
    chromium(tmp, "file://" + svg, "--window-size=%d,%d" % (ancho + 40, alto + 40), "--screenshot=" + captura,
             "--hide-scrollbars")
    cw, ch = ancho // 7, alto // len(filas)
    wc, _, datos_svg = pixeles(captura)

    def tinta(datos, paso, c, f):
        """El píxel del medio de la celda más lejos del fondo blanco."""
        mejor, color = -1, None
        for y in range(f * ch + ch // 4, f * ch + 3 * ch // 4):
            for x in range(c * cw + cw // 4, c * cw + 3 * cw // 4):
                i = 3 * (y * paso + x)
                rgb = tuple(datos[i:i + 3])
                d = sum(255 - v for v in rgb)
                if d > mejor:
                    mejor, color = d, rgb
        return color if mejor > 60 else None

    comparadas = 0
    for f in range(len(filas)):
        for c in range(7):
            a, b = tinta(datos_png, w, c, f), tinta(datos_svg, wc, c, f)
            if a is None:
                continue
            comparadas += 1
            if b is None or max(abs(x - y) for x, y in zip(a, b)) > 12:
                fallo("svg: la celda %d,%d se ve %s y en el PNG %s" % (c, f, b, a))
    if comparadas < 20:
        fallo("svg: solo %d celdas con tinta que comparar" % comparadas)


def probar_svg_geometricos(tmp, foto):
    """Los sextantes y el braille del SVG, dibujados en el navegador, son los
    del PNG píxel a píxel (salvo el suavizado de algún borde a medio píxel)."""
    # Un disco negro encima: bordes que cortan las celdas.
    disco = os.path.join(tmp, "disco.png")
    subprocess.run(["convert", foto, "-fill", "black", "-draw", "circle 80,60 80,25", disco], check=True)
    foto = disco
    for simbolos in ("sextantes", "braille"):
        svg, png = os.path.join(tmp, simbolos + ".svg"), os.path.join(tmp, simbolos + ".png")
        llamada = ["ascii", foto, "--modo", "formas", "--simbolos", simbolos, "--color", "24bits", "--ancho", "12",
                   "--fuente", "DejaVu Sans Mono", "--tamano-fuente", "18"]
        zentipo(*llamada, "-o", svg)
        zentipo(*llamada, "-o", png)
        raiz = ET.parse(svg).getroot()
        ancho, alto = int(raiz.get("width")), int(raiz.get("height"))
        if not raiz.findall(".//{http://www.w3.org/2000/svg}path"):
            fallo("svg %s: sin las cajas de los caracteres" % simbolos)
            continue
        w, h, datos_png = pixeles(png)
        captura = os.path.join(tmp, simbolos + "-svg.png")
        chromium(tmp, "file://" + svg, "--window-size=%d,%d" % (ancho + 40, alto + 40), "--screenshot=" + captura,
                 "--hide-scrollbars")
        wc, _, datos_svg = pixeles(captura)
        distintos = 0
        for y in range(alto):
            for x in range(ancho):
                a, b = 3 * (y * w + x), 3 * (y * wc + x)
                if max(abs(p - q) for p, q in zip(datos_png[a:a + 3], datos_svg[b:b + 3])) > 12:
                    distintos += 1
        if distintos > ancho * alto // 100:
            fallo("svg %s: %d de %d píxeles distintos del PNG" % (simbolos, distintos, ancho * alto))


def main():
    if not NAVEGADOR:
        raise SystemExit("no está chromium: instálelo (scripts/preparar.sh lo hace)")
    tmp = tempfile.mkdtemp()
    try:
        # Un degradado de cuatro esquinas: un color distinto en cada celda.
        foto = os.path.join(tmp, "esquinas.png")
        subprocess.run(["convert", "-size", "160x120", "xc:", "-sparse-color", "bilinear",
                        "0,0 red 159,0 yellow 0,119 blue 159,119 lime", foto], check=True)
        probar_html(tmp, foto)
        probar_svg(tmp, os.path.join(DATOS, "mosaico_7x5.bmp"))
        probar_svg_geometricos(tmp, foto)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    return terminar("color en el navegador")


if __name__ == "__main__":
    sys.exit(main())
