#!/usr/bin/env python3
"""Las páginas WebArt y AnimArt abiertas en Chromium sin pantalla: lo que ve
quien las abre (colores en puntos de una captura, el texto del mosaico, qué
bloque se ve con el tiempo, el botón de avanzar y los caracteres del arte).

Uso: probar_paginas.py ZENTIPO DATOS
"""
import html.parser
import os
import shutil
import subprocess
import sys
import tempfile

from navegador import DATOS, NAVEGADOR, chromium, fallo, terminar, zentipo


def en_marco(tmp, nombre, guion, presupuesto):
    """Abre anim.html en un marco, corre guion al cargarse y devuelve lo que
    este deja en #r (d es el documento del marco)."""
    envoltura = os.path.join(tmp, nombre)
    with open(envoltura, "w", encoding="utf-8") as f:
        f.write('''<html><body><iframe id="m" src="anim.html"></iframe><pre id="r"></pre><script>
document.getElementById("m").onload = function () {
  var d = this.contentDocument;
%s};
</script></body></html>''' % guion)
    salida = chromium(tmp, "file://" + envoltura, "--allow-file-access-from-files",
                      "--virtual-time-budget=%d" % presupuesto, "--dump-dom")
    inicio = salida.find('<pre id="r">')
    return salida[inicio + 12:salida.find("</pre>", inicio)] if inicio >= 0 else ""


class Bloques(html.parser.HTMLParser):
    """El texto de cada <pre> de los bloques textN."""

    def __init__(self):
        super().__init__()
        self.bloques, self.actual, self.en_pre = {}, None, False

    def handle_starttag(self, etiqueta, atributos):
        a = dict(atributos)
        if etiqueta == "div" and (a.get("id") or "").startswith("text"):
            self.actual = a["id"]
            self.bloques[self.actual] = ""
        elif etiqueta == "pre":
            self.en_pre = True

    def handle_endtag(self, etiqueta):
        if etiqueta == "pre":
            self.en_pre = False

    def handle_data(self, datos):
        if self.en_pre and self.actual:
            self.bloques[self.actual] += datos


def bloques(dom):
    b = Bloques()
    b.feed(dom)
    return b


def main():
    if not NAVEGADOR:
        raise SystemExit("no está chromium: instálelo (scripts/preparar.sh lo hace)")
    tmp = tempfile.mkdtemp()
    try:
        # Copia exacta: mitad izquierda roja, mitad derecha azul. Los puntos
        # del centro de cada mitad se ven de su color.
        imagen = os.path.join(tmp, "mitades.png")
        subprocess.run(["convert", "-size", "120x60", "xc:red", "(", "-size", "120x60", "xc:blue", ")",
                        "+append", imagen], check=True)
        pagina = os.path.join(tmp, "exacta.html")
        zentipo("web", imagen, "-o", pagina, "--exacta")
        captura = os.path.join(tmp, "exacta.png")
        chromium(tmp, "file://" + pagina, "--window-size=800,600", "--screenshot=" + captura,
                 "--hide-scrollbars")
        # Las celdas van centradas; se mira la tinta de cada mitad de la franja
        # de texto (a 1 punto los caracteres son finos: cuenta el canal que manda).
        zona = subprocess.run(["convert", captura, "-fuzz", "5%", "-trim", "-format", "%w %h %X %Y", "info:"],
                              capture_output=True).stdout.decode()
        ancho, alto, x0, y0 = (int(v.lstrip("+")) for v in zona.split())
        for nombre, x, canal in (("izquierda", x0, 0), ("derecha", x0 + ancho // 2, 2)):
            media = subprocess.run(["convert", captura, "-crop", "%dx%d+%d+%d" % (ancho // 2, alto, x, y0), "+repage",
                                    "-resize", "1x1!", "-format", "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]",
                                    "info:"], capture_output=True).stdout.decode()
            color = [int(v) for v in media.split(",")]
            otros = [c for i, c in enumerate(color) if i != canal]
            if not (color[canal] > 20 and all(color[canal] > 4 * c for c in otros)):
                fallo("copia exacta: la mitad %s se ve %s" % (nombre, color))
        # Mosaico con el texto del usuario: "<b>" se ve como texto, no como negrita.
        pagina = os.path.join(tmp, "mosaico.html")
        zentipo("web", imagen, "-o", pagina, "--texto", "<b>ñ", "--tamano", "1")
        dom = chromium(tmp, "file://" + pagina, "--dump-dom")
        if "<b>" in dom or "&lt;b&gt;ñ" not in dom:
            fallo("mosaico: el texto del usuario no se ve tal cual")

        # AnimArt: primero el bloque 1; tras el retardo, el 2.
        pagina = os.path.join(tmp, "anim.html")
        gif = os.path.join(DATOS, "dos_fotogramas.gif")
        zentipo("anim", gif, "-o", pagina, "--ancho", "12")
        # Lo que se ve se apunta desde dentro de la página: con el tiempo
        # virtual de Chromium lo que cuenta es el orden, no la hora del volcado.
        resultado = en_marco(tmp, "secuencia.html", """  function vista() {
    return d.getElementById("text1").style.visibility + "," + d.getElementById("text2").style.visibility;
  }
  var inicial = vista(), pasos = 0;
  var reloj = setInterval(function () {
    pasos++;
    var ahora = vista();
    if (ahora == "hidden,visible" || pasos > 300) {
      clearInterval(reloj);
      document.getElementById("r").textContent = inicial + "|" + ahora;
    }
  }, 10);
""", 5000)
        if not resultado.startswith("visible,hidden|") and not resultado.startswith("visible,|"):
            fallo("animart: al empezar no se ve solo el bloque 1: «%s»" % resultado)
        if not resultado.endswith("|hidden,visible"):
            fallo("animart: el bloque 2 no llega a verse: «%s»" % resultado)
        print("animart, lo que se ve:", resultado)

        # El botón de avanzar enseña el siguiente y para la animación: una
        # página que lo pulsa dentro de un marco.
        resultado = en_marco(tmp, "pulsar.html", """  setTimeout(function () {
    d.F0.button.click();
    var antes = d.getElementById("text2").style.visibility + "|" + d.F0.B0.value;
    // El paso que ya estaba en marcha puede dar una vuelta más; después, quieta.
    setTimeout(function () {
      var luego = d.getElementById("text1").style.visibility;
      setTimeout(function () {
        var quieta = d.getElementById("text1").style.visibility == luego ? "parada" : "sigue";
        document.getElementById("r").textContent = antes + "|" + quieta;
      }, 500);
    }, 300);
  }, 5);
""", 2000)
        if resultado != "visible| Play  |parada":
            fallo("animart: el botón de avanzar no enseña el bloque 2 y se para: «%s»" % resultado)

        # Con los retardos del GIF: el bloque 2 llega tras el retardo del 1
        # (250 ms) y el 1 vuelve tras el del 2 (50 ms); tras sus pasadas (con
        # -loop 2 convert escribe una repetición: dos pasadas) la animación se
        # para en el último, con el botón en «Play».
        tiempos = os.path.join(tmp, "tiempos.gif")
        subprocess.run(["convert", "-size", "16x8", "-delay", "25", "xc:black", "-delay", "5", "xc:white",
                        "-loop", "2", tiempos], check=True)
        zentipo("anim", tiempos, "-o", os.path.join(tmp, "anim.html"), "--ancho", "8", "--retardos-del-gif")
        resultado = en_marco(tmp, "tiempos.html", """  var inicio = Date.now(), visto = [], ultimo = "";
  function cual() {
    for (var i = 1; i <= 2; i++)
      if (d.getElementById("text" + i).style.visibility == "visible") return "" + i;
    return "?";
  }
  var reloj = setInterval(function () {
    var ahora = cual();
    if (ahora != ultimo) { visto.push(ahora + "@" + (Date.now() - inicio)); ultimo = ahora; }
    if (Date.now() - inicio > 3000) {
      clearInterval(reloj);
      document.getElementById("r").textContent = visto.join(" ") + "|" + d.F0.B0.value;
    }
  }, 5);
""", 8000)
        print("animart con los retardos del GIF:", resultado)
        vistos, _, boton = resultado.partition("|")
        pasos = [(v.split("@")[0], int(v.split("@")[1])) for v in vistos.split()]
        if [p[0] for p in pasos] != ["1", "2", "1", "2"]:
            fallo("animart con retardos: no da dos pasadas y se para en el último: «%s»" % resultado)
        # La primera muestra llega algo tarde: se mide la segunda pasada.
        elif not (245 <= pasos[3][1] - pasos[2][1] <= 300 and 45 <= pasos[2][1] - pasos[1][1] <= 100):
            fallo("animart con retardos: los bloques no esperan su retardo: «%s»" % resultado)
        if boton != " Play  ":
            fallo("animart con retardos: parada, el botón no dice Play: «%s»" % resultado)
        # La velocidad que se escribe en la página manda sobre los retardos.
        resultado = en_marco(tmp, "velocidad.html", """  d.F0.D0.value = "40";
  d.F0.Submit.click();
  var inicio = Date.now(), visto = [], ultimo = "";
  var reloj = setInterval(function () {
    var ahora = d.getElementById("text1").style.visibility == "visible" ? "1" : "2";
    if (ahora != ultimo) { visto.push(Date.now() - inicio); ultimo = ahora; }
    if (Date.now() - inicio > 1000) { clearInterval(reloj); document.getElementById("r").textContent = visto.join(" "); }
  }, 5);
""", 4000)
        print("animart con la velocidad escrita:", resultado)
        marcas = [int(v) for v in resultado.split()]
        saltos = [b - a for a, b in zip(marcas[1:], marcas[2:])]
        if len(saltos) < 2 or not all(35 <= v <= 60 for v in saltos):
            fallo("animart con retardos: la velocidad escrita no manda: «%s»" % resultado)

        # El arte se ve con sus caracteres tal cual ("<", ">", "&" y 128-255):
        # el texto del bloque 1 es el AsciiArt del fotograma 1.
        # Con un degradado salen muchos caracteres de la paleta extendida.
        degradado = os.path.join(tmp, "degradado.gif")
        subprocess.run(["convert", "-size", "40x240", "gradient:black-white", "gradient:white-black", "-rotate", "90",
                        "-loop", "0", degradado], check=True)
        pagina = os.path.join(tmp, "degradado.html")
        zentipo("anim", degradado, "-o", pagina, "--ancho", "240")
        carpeta = os.path.join(tmp, "fotogramas")
        zentipo("dividir", degradado, carpeta)
        esperado = zentipo("ascii", os.path.join(carpeta, "Fotograma 01.bmp"), "--ancho", "240").decode("utf-8")
        if not any(ord(c) > 127 for c in esperado) or not any(c in esperado for c in "<>&"):
            fallo("animart: el degradado no da caracteres especiales que mirar")
        visto = bloques(chromium(tmp, "file://" + pagina, "--dump-dom")).bloques.get("text1", "")
        # En el bloque el arte va tras el blanco de la línea de la letra y antes
        # de la sangría de "</font></pre>".
        if visto.removeprefix(" \n").removesuffix("\n  ") != esperado.removesuffix("\n"):
            fallo("animart: el bloque 1 no enseña el arte del fotograma 1:\n%r\n%r" % (visto, esperado))
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    return terminar("páginas en el navegador")


if __name__ == "__main__":
    sys.exit(main())
