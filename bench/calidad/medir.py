#!/usr/bin/python3
"""Cuánto se parece el arte de texto a la imagen de la que sale.

Cada conversor (Zentipo en sus modos, chafa, jp2a) convierte las mismas
imágenes a la misma rejilla; su salida ANSI se lee celda a celda (carácter,
color de tinta, color de fondo), se vuelve a pintar con DejaVu Sans Mono en
celdas de 8 × 16 píxeles y se compara con la imagen reducida a ese tamaño:

  MS-SSIM  similitud estructural en cinco escalas, sobre la luminancia;
  SSIM½    SSIM de una escala de la luminancia, tras desenfocar las dos con
           una gaussiana de media celda (σ 8 px en vertical, 4 en horizontal);
  bordes   similitud del módulo del gradiente (como en GMSD) en el cuarto de
           píxeles de la imagen con el gradiente más fuerte, tras desenfocar
           las dos con σ 4 px;
  ΔE2000   diferencia de color CIEDE2000 media, tras el desenfoque de media
           celda.

    bench/calidad/medir.py --zentipo BINARIO [--columnas 120] [-j 3] ...
    bench/calidad/medir.py --comprobar

Escribe una tabla con la media sobre el conjunto de cada conversor y modo, y
las proporciones frente a chafa con los mismos símbolos. Las imágenes son las
de python3-skimage y unas cuantas que se dibujan con ImageMagick al empezar
(véase README.md); nada se descarga.
"""

import argparse
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

CELDA_AN, CELDA_AL = 8, 16
FUENTE = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
DATOS_SKIMAGE = "/usr/lib/python3/dist-packages/skimage/data"

# Sin color, tinta negra sobre papel blanco; lo mismo cuando una secuencia
# vuelve al color por omisión. A los conversores que por omisión suponen
# fondo oscuro se les pide el suyo claro (--invert, --background=light).
TINTA_OMISION = (0, 0, 0)
FONDO_OMISION = (255, 255, 255)

# ---------------------------------------------------------------- imágenes

# nombre → (archivo de skimage, qué es)
IMAGENES_SKIMAGE = [
    ("astronauta", "astronaut.png", "retrato en color"),
    ("camara", "camera.png", "retrato en grises"),
    ("gato", "chelsea.png", "foto"),
    ("cafe", "coffee.png", "foto"),
    ("cohete", "rocket.jpg", "foto"),
    ("moto", "motorcycle_left.png", "foto"),
    ("hubble", "hubble_deep_field.jpg", "foto oscura"),
    ("monedas", "coins.png", "foto en grises"),
    ("logo", "logo.png", "dibujo"),
    ("caballo", "horse.png", "silueta"),
    ("pagina", "page.png", "texto escaneado"),
    ("texto", "text.png", "texto"),
]

# Dibujos y texto hechos con ImageMagick: nombre → (argumentos, qué es).
TEXTO_LARGO = (
    "El veloz murciélago hindú comía feliz cardillo y kiwi.\\n"
    "La cigüeña tocaba el saxofón detrás del palenque de paja.\\n"
    "0123456789 ¿Qué? ¡Sí! (a+b)*c = {x; y} [z] <w> #%%&@\\n"
    "Whisky bueno: ¡excitad mi frágil pequeña vejez!"
)
IMAGENES_DIBUJADAS = [
    ("formas", [
        "-size", "960x640", "xc:#f4efe4",
        "-fill", "#1f4e9c", "-draw", "circle 250,320 250,120",
        "-fill", "#e04a2a", "-draw", "rectangle 520,120 860,300",
        "-fill", "#f2c230", "-draw", "polygon 520,560 700,340 880,560",
        "-stroke", "#202020", "-strokewidth", "9", "-fill", "none",
        "-draw", "line 60,600 900,40", "-draw", "ellipse 700,450 160,60 0,360",
    ], "dibujo de formas"),
    ("rotulo", [
        "-size", "1200x700", "gradient:#0b2545-#8da9c4",
        "-font", "DejaVu-Sans-Bold", "-pointsize", "150", "-fill", "#ffd23f",
        "-gravity", "center", "-annotate", "+0-120", "ZENTIPO",
        "-font", "DejaVu-Serif", "-pointsize", "70", "-fill", "white",
        "-annotate", "+0+110", "texto sobre color",
    ], "rótulo en color"),
    ("parrafo", [
        "-size", "1400x", "-background", "white", "-fill", "black",
        "-font", "DejaVu-Serif", "-pointsize", "56", f"caption:{TEXTO_LARGO}",
    ], "texto"),
    ("degradado", [
        "-size", "1024x640", "gradient:black-white", "-rotate", "0",
        "(", "-size", "1024x640", "-define", "gradient:angle=90",
        "gradient:#ff0000-#0000ff", ")",
        "-compose", "overlay", "-composite",
    ], "degradado"),
]


def preparar_imagenes(carpeta, solo=None):
    """Deja cada imagen como PNG RGB de 8 bits sobre blanco, lo que leen los
    tres conversores, y devuelve [(nombre, ruta, qué es)]."""
    lista = []
    for nombre, archivo, que in IMAGENES_SKIMAGE:
        if solo and nombre not in solo:
            continue
        origen = os.path.join(DATOS_SKIMAGE, archivo)
        if not os.path.exists(origen):
            print(f"  (falta {origen}: paquete python3-skimage)", file=sys.stderr)
            continue
        destino = os.path.join(carpeta, nombre + ".png")
        subprocess.run(["convert", "-quiet", origen, "-background", "white", "-alpha", "remove",
                        "-alpha", "off", "-colorspace", "sRGB", "PNG24:" + destino], check=True)
        lista.append((nombre, destino, que))
    for nombre, argumentos, que in IMAGENES_DIBUJADAS:
        if solo and nombre not in solo:
            continue
        destino = os.path.join(carpeta, nombre + ".png")
        subprocess.run(["convert", "-quiet", *argumentos, "-alpha", "off", "PNG24:" + destino], check=True)
        lista.append((nombre, destino, que))
    return lista


# ---------------------------------------------------------------- ANSI

PALETA_16 = [
    (0, 0, 0), (205, 0, 0), (0, 205, 0), (205, 205, 0),
    (0, 0, 238), (205, 0, 205), (0, 205, 205), (229, 229, 229),
    (127, 127, 127), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (92, 92, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def color_256(n):
    if n < 16:
        return PALETA_16[n]
    if n < 232:
        n -= 16
        nivel = [0, 95, 135, 175, 215, 255]
        return (nivel[n // 36], nivel[n // 6 % 6], nivel[n % 6])
    g = 8 + 10 * (n - 232)
    return (g, g, g)


SECUENCIA = re.compile(r"\x1b\[([0-9;:?<=>]*)[ -/]*([@-~])|\x1b[@-Z\\-_]|\x1b|([^\x1b\n\r])|(\n)|\r")


def _color_extendido(p, i):
    """38;2;r;g;b o 38;5;n desde p[i] (el 2 o el 5); devuelve (color, siguiente)."""
    if i < len(p) and p[i] == 2 and i + 3 < len(p):
        return tuple(max(0, min(255, v)) for v in p[i + 1:i + 4]), i + 4
    if i < len(p) and p[i] == 5 and i + 1 < len(p):
        return color_256(p[i + 1] % 256), i + 2
    return None, len(p)


def leer_ansi(texto, columnas):
    """Celdas de una salida de terminal: (caracteres, tinta, fondo), con
    tantas filas como líneas y el ancho mayor entre columnas y la línea más
    larga. Un código de carácter es una celda; lo que no es SGR se salta."""
    filas = []
    fila = []
    tinta, fondo, inverso = None, None, False
    for m in SECUENCIA.finditer(texto):
        if m.group(4):
            filas.append(fila)
            fila = []
            continue
        caracter = m.group(3)
        if caracter is not None:
            if caracter == "\t":
                for _ in range(8 - len(fila) % 8):
                    fila.append((" ", tinta, fondo, inverso))
            elif ord(caracter) >= 32 and not (0x300 <= ord(caracter) < 0x370 or caracter == "\u200b"):
                fila.append((caracter, tinta, fondo, inverso))
            continue
        if m.group(2) != "m" or (m.group(1) or "").startswith(("?", "<", "=", ">")):
            continue
        p = [int(x) if x else 0 for x in re.split("[;:]", m.group(1) or "0")]
        i = 0
        while i < len(p):
            c = p[i]
            i += 1
            if c == 0:
                tinta, fondo, inverso = None, None, False
            elif c == 7:
                inverso = True
            elif c == 27:
                inverso = False
            elif c == 39:
                tinta = None
            elif c == 49:
                fondo = None
            elif 30 <= c <= 37:
                tinta = PALETA_16[c - 30]
            elif 90 <= c <= 97:
                tinta = PALETA_16[c - 90 + 8]
            elif 40 <= c <= 47:
                fondo = PALETA_16[c - 40]
            elif 100 <= c <= 107:
                fondo = PALETA_16[c - 100 + 8]
            elif c == 38:
                tinta, i = _color_extendido(p, i)
            elif c == 48:
                fondo, i = _color_extendido(p, i)
            # 1, 22 y los demás (negrita, subrayado…) no cambian el dibujo:
            # la negrita se pinta con el mismo peso.
    if fila:
        filas.append(fila)
    ancho = max([columnas] + [len(f) for f in filas])
    alto = len(filas)
    caracteres = [[" "] * ancho for _ in range(alto)]
    tintas = np.empty((alto, ancho, 3), np.float32)
    fondos = np.empty((alto, ancho, 3), np.float32)
    tintas[:] = TINTA_OMISION
    fondos[:] = FONDO_OMISION
    for y, f in enumerate(filas):
        for x, (car, t, b, inv) in enumerate(f):
            t = TINTA_OMISION if t is None else t
            b = FONDO_OMISION if b is None else b
            if inv:
                t, b = b, t
            caracteres[y][x] = car
            tintas[y, x] = t
            fondos[y, x] = b
    return caracteres, tintas, fondos


# ---------------------------------------------------------------- dibujo

def _mascara_geometrica(codigo):
    """Los bloques, cuadrantes y sextantes como los pinta una terminal:
    rectángulos exactos de la celda (los tercios del sextante, 5, 6 y 5
    píxeles de alto), y las tramas ░▒▓ como su tono medio."""
    m = np.zeros((CELDA_AL, CELDA_AN), np.float32)
    media_x, media_y = CELDA_AN // 2, CELDA_AL // 2

    def rect(x0, y0, x1, y1):
        m[y0:y1, x0:x1] = 1.0

    if codigo == 0x2580:
        rect(0, 0, CELDA_AN, media_y)
    elif 0x2581 <= codigo <= 0x2588:
        rect(0, CELDA_AL - round(CELDA_AL * (codigo - 0x2580) / 8), CELDA_AN, CELDA_AL)
    elif 0x2589 <= codigo <= 0x258F:
        rect(0, 0, round(CELDA_AN * (0x2590 - codigo) / 8), CELDA_AL)
    elif codigo == 0x2590:
        rect(media_x, 0, CELDA_AN, CELDA_AL)
    elif 0x2591 <= codigo <= 0x2593:
        m[:] = (codigo - 0x2590) / 4
    elif codigo == 0x2594:
        rect(0, 0, CELDA_AN, round(CELDA_AL / 8))
    elif codigo == 0x2595:
        rect(CELDA_AN - round(CELDA_AN / 8), 0, CELDA_AN, CELDA_AL)
    elif 0x2596 <= codigo <= 0x259F:
        # arriba-izquierda, arriba-derecha, abajo-izquierda, abajo-derecha
        cuadrantes = {0x2596: "0010", 0x2597: "0001", 0x2598: "1000", 0x2599: "1011",
                      0x259A: "1001", 0x259B: "1110", 0x259C: "1101", 0x259D: "0100",
                      0x259E: "0110", 0x259F: "0111"}[codigo]
        for i, bit in enumerate(cuadrantes):
            if bit == "1":
                x0, y0 = (i % 2) * media_x, (i // 2) * media_y
                rect(x0, y0, x0 + media_x, y0 + media_y)
    elif 0x1FB00 <= codigo <= 0x1FB3B:
        # Los 64 patrones de 2 × 3 menos vacío, lleno y las dos mitades
        # verticales, que ya son ▌ y ▐; el bit i es la celda i (fila a fila).
        patron = codigo - 0x1FB00 + 1
        if patron >= 21:
            patron += 1
        if patron >= 42:
            patron += 1
        cortes = [0, round(CELDA_AL / 3), round(2 * CELDA_AL / 3), CELDA_AL]
        for i in range(6):
            if patron >> i & 1:
                x0 = (i % 2) * media_x
                rect(x0, cortes[i // 2], x0 + media_x, cortes[i // 2 + 1])
    else:
        return None
    return m


class Glifos:
    """Máscaras de cobertura de 8 × 16 de cada carácter: los geométricos
    exactos, los demás de DejaVu Sans Mono dibujada a cuatro veces el tamaño
    y reducida por áreas (un avance de 8 píxeles: 13,25 px de cuerpo)."""

    ESCALA = 4

    def __init__(self):
        self.fuente = ImageFont.truetype(FUENTE, 53)
        ascenso, descenso = self.fuente.getmetrics()
        alto = CELDA_AL * self.ESCALA
        self.linea_base = round((alto - (ascenso + descenso)) / 2 + ascenso)
        self.indice = {}
        self.mascaras = []
        self.de(" ")

    def de(self, caracter):
        i = self.indice.get(caracter)
        if i is not None:
            return i
        m = _mascara_geometrica(ord(caracter))
        if m is None:
            e = self.ESCALA
            lienzo = Image.new("L", (CELDA_AN * e, CELDA_AL * e), 0)
            ImageDraw.Draw(lienzo).text((0, self.linea_base), caracter, fill=255,
                                        font=self.fuente, anchor="ls")
            a = np.asarray(lienzo, np.float32) / 255
            m = a.reshape(CELDA_AL, e, CELDA_AN, e).mean(axis=(1, 3))
        i = len(self.mascaras)
        self.indice[caracter] = i
        self.mascaras.append(m)
        return i

    def pintar(self, caracteres, tintas, fondos):
        """La rejilla como la enseña una terminal: fondo + (tinta − fondo) ×
        cobertura, en los valores sRGB, como mezclan los rasterizadores."""
        indices = np.array([[self.de(c) for c in fila] for fila in caracteres], np.int32)
        mascaras = np.stack(self.mascaras)[indices]  # (F, C, 16, 8)
        cob = mascaras.transpose(0, 2, 1, 3)[..., None]  # (F, 16, C, 8, 1)
        t = tintas[:, None, :, None, :]
        f = fondos[:, None, :, None, :]
        img = f + (t - f) * cob
        alto, ancho = indices.shape
        return img.reshape(alto * CELDA_AL, ancho * CELDA_AN, 3)


def reducir(imagen, ancho, alto):
    """La imagen a ancho × alto píxeles: por áreas al reducir, bilineal al
    ampliar (las más pequeñas del conjunto no llegan a 960 píxeles)."""
    filtro = Image.BOX if imagen.width >= ancho and imagen.height >= alto else Image.BILINEAR
    return np.asarray(imagen.resize((ancho, alto), filtro), np.float32)


# ---------------------------------------------------------------- medidas

def luminancia(rgb):
    return rgb[..., 0] * 0.299 + rgb[..., 1] * 0.587 + rgb[..., 2] * 0.114


def _gaussiana_valida(x, nucleo):
    y = ndimage.correlate1d(x, nucleo, axis=0, mode="constant")
    y = ndimage.correlate1d(y, nucleo, axis=1, mode="constant")
    r = len(nucleo) // 2
    return y[r:-r, r:-r]


PESOS_MS_SSIM = np.array([0.0448, 0.2856, 0.3001, 0.2363, 0.1333])
_x = np.arange(11) - 5
VENTANA_SSIM = np.exp(-_x * _x / (2 * 1.5 ** 2))
VENTANA_SSIM /= VENTANA_SSIM.sum()


def _mapas_ssim(a, b, rango=255.0):
    """Los mapas de luminancia y de contraste-estructura de SSIM: ventana
    gaussiana de 11 × 11 y σ 1,5 sin salirse de la imagen, K1 0,01 y K2
    0,03."""
    c1, c2 = (0.01 * rango) ** 2, (0.03 * rango) ** 2
    mu_a, mu_b = _gaussiana_valida(a, VENTANA_SSIM), _gaussiana_valida(b, VENTANA_SSIM)
    saa = _gaussiana_valida(a * a, VENTANA_SSIM) - mu_a * mu_a
    sbb = _gaussiana_valida(b * b, VENTANA_SSIM) - mu_b * mu_b
    sab = _gaussiana_valida(a * b, VENTANA_SSIM) - mu_a * mu_b
    return (2 * mu_a * mu_b + c1) / (mu_a * mu_a + mu_b * mu_b + c1), (2 * sab + c2) / (saa + sbb + c2)


def ssim(a, b):
    luz, cs = _mapas_ssim(a.astype(np.float64), b.astype(np.float64))
    return float(np.mean(luz * cs))


def ms_ssim(a, b):
    """MS-SSIM de dos imágenes de luminancia: cinco escalas con los pesos
    habituales y reducción por medias de 2 × 2 entre escalas. Un término
    negativo cuenta como cero."""
    a, b = a.astype(np.float64), b.astype(np.float64)
    escalas = len(PESOS_MS_SSIM)
    # Una imagen pequeña se queda con las escalas en que cabe la ventana.
    while escalas > 1 and min(a.shape) / 2 ** (escalas - 1) < 11:
        escalas -= 1
    pesos = PESOS_MS_SSIM[:escalas] / PESOS_MS_SSIM[:escalas].sum()
    resultado = 1.0
    for j in range(escalas):
        luz, cs = _mapas_ssim(a, b)
        termino = float(np.mean(luz * cs if j == escalas - 1 else cs))
        resultado *= max(termino, 0.0) ** pesos[j]
        if j < escalas - 1:
            alto, ancho = a.shape[0] // 2 * 2, a.shape[1] // 2 * 2
            a = a[:alto, :ancho].reshape(alto // 2, 2, ancho // 2, 2).mean(axis=(1, 3))
            b = b[:alto, :ancho].reshape(alto // 2, 2, ancho // 2, 2).mean(axis=(1, 3))
    return resultado


C_GMS = 170.0
# A la distancia a que se mira el arte, la textura dentro de la celda se
# funde; los bordes se miden tras desenfocar media celda de ancho en las dos
# direcciones, para que un borde horizontal cuente lo mismo que uno vertical.
SIGMA_BORDES = (CELDA_AN / 2, CELDA_AN / 2)
# Media celda: 8 píxeles en vertical y 4 en horizontal (color y SSIM).
SIGMA_COLOR = (CELDA_AL / 2, CELDA_AN / 2)


def similitud_bordes(referencia, prueba):
    """GMS como en GMSD: gradiente de Prewitt (÷3), (2·mr·mp + c) / (mr² +
    mp² + c) con c = 170 para valores de 0 a 255; media en el cuarto de
    píxeles donde la referencia tiene el gradiente más fuerte."""
    prewitt = np.array([[1, 0, -1]] * 3) / 3.0

    def modulo(y):
        return np.hypot(ndimage.correlate(y, prewitt, mode="nearest"),
                        ndimage.correlate(y, prewitt.T, mode="nearest"))

    mr = modulo(referencia.astype(np.float64))
    mp = modulo(prueba.astype(np.float64))
    gms = (2 * mr * mp + C_GMS) / (mr * mr + mp * mp + C_GMS)
    fuertes = mr >= np.quantile(mr, 0.75)
    return float(np.mean(gms[fuertes]))


def a_lineal(rgb):
    c = rgb / 255.0
    return np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


def a_srgb(lin):
    return np.where(lin <= 0.0031308, lin * 12.92, 1.055 * np.maximum(lin, 0) ** (1 / 2.4) - 0.055) * 255


def lineal_a_lab(lin):
    m = np.array([[0.4124564, 0.3575761, 0.1804375],
                  [0.2126729, 0.7151522, 0.0721750],
                  [0.0193339, 0.1191920, 0.9503041]])
    xyz = lin @ m.T / np.array([0.95047, 1.0, 1.08883])
    d = 6 / 29
    f = np.where(xyz > d ** 3, np.cbrt(xyz), xyz / (3 * d * d) + 4 / 29)
    return np.stack([116 * f[..., 1] - 16, 500 * (f[..., 0] - f[..., 1]),
                     200 * (f[..., 1] - f[..., 2])], axis=-1)


def ciede2000(lab1, lab2):
    """ΔE00 de cada par, con las fórmulas de Sharma, Wu y Dalal (2005)."""
    l1, a1, b1 = lab1[..., 0], lab1[..., 1], lab1[..., 2]
    l2, a2, b2 = lab2[..., 0], lab2[..., 1], lab2[..., 2]
    c_media = (np.hypot(a1, b1) + np.hypot(a2, b2)) / 2
    c7 = c_media ** 7
    g = 0.5 * (1 - np.sqrt(c7 / (c7 + 25.0 ** 7)))
    a1p, a2p = (1 + g) * a1, (1 + g) * a2
    c1p, c2p = np.hypot(a1p, b1), np.hypot(a2p, b2)
    h1p = np.degrees(np.arctan2(b1, a1p)) % 360
    h2p = np.degrees(np.arctan2(b2, a2p)) % 360
    cero = (c1p * c2p) == 0
    dh = h2p - h1p
    dh = np.where(dh > 180, dh - 360, np.where(dh < -180, dh + 360, dh))
    dh = np.where(cero, 0, dh)
    d_l = l2 - l1
    d_c = c2p - c1p
    d_h = 2 * np.sqrt(c1p * c2p) * np.sin(np.radians(dh) / 2)
    l_media = (l1 + l2) / 2
    cp_media = (c1p + c2p) / 2
    suma = h1p + h2p
    h_media = np.where(np.abs(h1p - h2p) <= 180, suma / 2,
                       np.where(suma < 360, (suma + 360) / 2, (suma - 360) / 2))
    h_media = np.where(cero, suma, h_media)
    t = (1 - 0.17 * np.cos(np.radians(h_media - 30)) + 0.24 * np.cos(np.radians(2 * h_media))
         + 0.32 * np.cos(np.radians(3 * h_media + 6)) - 0.20 * np.cos(np.radians(4 * h_media - 63)))
    d_theta = 30 * np.exp(-(((h_media - 275) / 25) ** 2))
    cp7 = cp_media ** 7
    r_c = 2 * np.sqrt(cp7 / (cp7 + 25.0 ** 7))
    s_l = 1 + 0.015 * (l_media - 50) ** 2 / np.sqrt(20 + (l_media - 50) ** 2)
    s_c = 1 + 0.045 * cp_media
    s_h = 1 + 0.015 * cp_media * t
    r_t = -np.sin(np.radians(2 * d_theta)) * r_c
    tl, tc, th = d_l / s_l, d_c / s_c, d_h / s_h
    return np.sqrt(np.maximum(tl * tl + tc * tc + th * th + r_t * tc * th, 0))


def desenfocar(lin, sigma):
    """Gaussiana en luz lineal, como se mezcla la luz al mirar de lejos."""
    return np.stack([ndimage.gaussian_filter(lin[..., k], sigma, mode="nearest")
                     for k in range(3)], axis=-1)


NOMBRES_MEDIDAS = ("MS-SSIM", "SSIM½", "bordes", "ΔE2000")


def medidas(referencia, prueba):
    """(MS-SSIM de la luminancia, SSIM de la luminancia tras desenfocar
    media celda, similitud de bordes tras desenfocar media celda de ancho,
    ΔE2000 medio tras desenfocar media celda)."""
    lr, lp = a_lineal(referencia.astype(np.float64)), a_lineal(prueba.astype(np.float64))
    cr, cp = desenfocar(lr, SIGMA_COLOR), desenfocar(lp, SIGMA_COLOR)
    br, bp = desenfocar(lr, SIGMA_BORDES), desenfocar(lp, SIGMA_BORDES)
    return (ms_ssim(luminancia(referencia), luminancia(prueba)),
            ssim(luminancia(a_srgb(cr)), luminancia(a_srgb(cp))),
            similitud_bordes(luminancia(a_srgb(br)), luminancia(a_srgb(bp))),
            float(np.mean(ciede2000(lineal_a_lab(cr), lineal_a_lab(cp)))))


# ---------------------------------------------------------------- conversores

ENTORNO = dict(os.environ, TERM="xterm-256color", COLORTERM="truecolor", LC_ALL="C.UTF-8")
ENTORNO.pop("NO_COLOR", None)


def capacidades_zentipo(binario, carpeta):
    """Qué entiende el binario: --alto y --modo formas con --simbolos. Lo
    que no entiende se da como n/d; sin --alto, Zentipo elige las filas y la
    referencia se reduce a la rejilla que dé."""
    if not binario:
        return {}
    prueba = os.path.join(carpeta, "diminuta.png")
    Image.new("RGB", (8, 8), (128, 64, 32)).save(prueba)

    def acepta(*argumentos):
        r = subprocess.run([binario, "ascii", prueba, "--ancho", "4", *argumentos],
                           capture_output=True, env=ENTORNO)
        return r.returncode == 0

    return {"alto": acepta("--alto", "2"),
            "formas": acepta("--modo", "formas", "--simbolos", "ascii", "--color", "24bits")}


def conversores(zentipo, capacidades, extra_zentipo):
    """[(nombre, juego de símbolos para comparar con chafa, función que da
    la orden para (imagen, columnas, filas) o None si no se puede)]."""
    lista = []

    def z(modo_args, necesita_formas=False):
        def orden(img, col, fil):
            if not zentipo or (necesita_formas and not capacidades.get("formas")):
                return None
            alto = ["--alto", str(fil)] if capacidades.get("alto") else []
            return [zentipo, "ascii", img, *modo_args, "--ancho", str(col), *alto, *extra_zentipo]
        return orden

    for s in ("ascii", "sextantes", "bloques"):
        lista.append((f"zentipo formas {s} 24bits", s,
                      z(["--modo", "formas", "--simbolos", s, "--color", "24bits"], True)))
    lista.append(("zentipo formas ascii sin color", "ascii-mono",
                  z(["--modo", "formas", "--simbolos", "ascii", "--color", "no"], True)))
    lista.append(("zentipo grises 24bits", "ascii", z(["--modo", "grises", "--color", "24bits"])))
    lista.append(("zentipo grises sin color", "ascii-mono", z(["--modo", "grises", "--color", "no"])))

    def chafa(simbolos, colores):
        def orden(img, col, fil):
            if not shutil.which("chafa"):
                return None
            o = ["chafa", "--format", "symbols", "--symbols", simbolos, "--size", f"{col}x{fil}",
                 "--stretch", "-w", "9", "--colors", colores]
            return o + (["--invert"] if colores == "none" else []) + [img]
        return orden

    for s, juego in (("ascii", "ascii"), ("sextant", "sextantes"), ("block", "bloques")):
        lista.append((f"chafa {s} 24bits", juego, chafa(s, "full")))
    lista.append(("chafa ascii sin color", "ascii-mono", chafa("ascii", "none")))

    def jp2a(*argumentos):
        def orden(img, col, fil):
            if not shutil.which("jp2a"):
                return None
            return ["jp2a", f"--size={col}x{fil}", "--background=light", *argumentos, img]
        return orden

    lista.append(("jp2a sin color", "ascii-mono", jp2a()))
    lista.append(("jp2a 24bits", "ascii", jp2a("--colors", "--color-depth=24")))
    lista.append(("jp2a 24bits --fill", "ascii", jp2a("--colors", "--color-depth=24", "--fill")))
    return lista


PAGINA_EN_BLANCO = "página en blanco"


def medir_imagen(trabajo):
    nombre, ruta, columnas, zentipo, capacidades, extra, guardar = trabajo
    imagen = Image.open(ruta).convert("RGB")
    filas = max(1, round(columnas * imagen.height / imagen.width * CELDA_AN / CELDA_AL))
    glifos = Glifos()
    resultados = {}
    referencias = {}

    def referencia(alto, ancho):
        if (alto, ancho) not in referencias:
            referencias[(alto, ancho)] = reducir(imagen, ancho * CELDA_AN, alto * CELDA_AL)
        return referencias[(alto, ancho)]

    blanco = np.empty((filas * CELDA_AL, columnas * CELDA_AN, 3), np.float32)
    blanco[:] = FONDO_OMISION
    resultados[PAGINA_EN_BLANCO] = medidas(referencia(filas, columnas), blanco)
    for conversor, _, orden in conversores(zentipo, capacidades, extra):
        argv = orden(ruta, columnas, filas)
        if argv is None:
            continue
        r = subprocess.run(argv, capture_output=True, env=ENTORNO)
        if r.returncode != 0:
            continue
        caracteres, tintas, fondos = leer_ansi(r.stdout.decode("utf-8", "replace"), columnas)
        if not caracteres:
            continue
        pintada = glifos.pintar(caracteres, tintas, fondos)
        ref = referencia(len(caracteres), len(caracteres[0]))
        resultados[conversor] = medidas(ref, pintada) + ((len(caracteres[0]), len(caracteres)),)
        if guardar:
            archivo = re.sub(r"[^a-z0-9]+", "_", conversor.lower()).strip("_")
            Image.fromarray(np.clip(pintada + 0.5, 0, 255).astype(np.uint8)).save(
                os.path.join(guardar, f"{nombre}-{archivo}.png"))
    if guardar:
        Image.fromarray(referencia(filas, columnas).astype(np.uint8)).save(
            os.path.join(guardar, f"{nombre}-referencia.png"))
    return nombre, (columnas, filas), resultados


# ---------------------------------------------------------------- informe

def cifra(v, decimales=3):
    return f"{v:.{decimales}f}" if v is not None else "n/d"


def informe(por_imagen, lista, columnas, detalle):
    nombres = [PAGINA_EN_BLANCO] + [n for n, _, _ in lista]
    k = len(NOMBRES_MEDIDAS)
    medias = {}
    for n in nombres:
        valores = [r[n][:k] for _, _, r in por_imagen if n in r]
        # Un conversor que falló en alguna imagen no tiene media comparable.
        if valores and len(valores) == len(por_imagen):
            medias[n] = tuple(float(np.mean([v[i] for v in valores])) for i in range(k))
    juego = {n: j for n, j, _ in lista}
    chafa_de = {}
    for n, j, _ in lista:
        if n.startswith("chafa") and j not in chafa_de:
            chafa_de[j] = n

    def cifras(v):
        return "".join(f"{x:>9.3f}" for x in v[:k - 1]) + f"{v[k - 1]:>9.2f}"

    print(f"Calidad a {columnas} columnas, {len(por_imagen)} imágenes; celda de "
          f"{CELDA_AN} × {CELDA_AL} px en DejaVu Sans Mono; media del conjunto")
    print()
    ancho = max(len(n) for n in nombres) + 2
    print(f"  {'conversor':<{ancho}}" + "".join(f"{m:>9}" for m in NOMBRES_MEDIDAS)
          + "   frente a chafa con los mismos símbolos")
    for n in nombres:
        m = medias.get(n)
        linea = f"  {n:<{ancho}}"
        if m is None:
            print(linea + "".join(f"{'n/d':>9}" for _ in NOMBRES_MEDIDAS))
            continue
        linea += cifras(m)
        referencia = chafa_de.get(juego.get(n))
        if n.startswith("zentipo") and referencia in medias:
            c = medias[referencia]
            linea += "   " + " ".join(f"{x / y:.3f}×" for x, y in zip(m, c))
        print(linea)

    if detalle:
        for imagen, (col, fil), r in por_imagen:
            print()
            print(f"  {imagen} ({col} × {fil})")
            for n in nombres:
                if n in r:
                    v = r[n]
                    rejilla = "" if len(v) <= k or v[k] == (col, fil) else f"  rejilla {v[k][0]} × {v[k][1]}"
                    print(f"    {n:<{ancho}}{cifras(v)}{rejilla}")
    return medias


def objetivos(medias):
    """Las cifras que debe alcanzar el modo por formas."""
    def fila(texto, cumple):
        estado = "n/d" if cumple is None else ("cumplido" if cumple else "NO cumplido")
        print(f"  {texto:<80} {estado}")

    def mejor(a, b):
        """a es al menos b en MS-SSIM, bordes y ΔE."""
        return a[0] >= b[0] and a[2] >= b[2] and a[3] <= b[3]

    def al_menos(n, ref):
        if n not in medias or ref not in medias:
            return None
        return mejor(medias[n], medias[ref])

    print()
    print("Objetivos")
    a = medias.get("zentipo formas ascii 24bits")
    fila("formas ascii 24bits: MS-SSIM ≥ 0,88, bordes ≥ 0,94, ΔE ≤ 1,1",
         None if a is None else (a[0] >= 0.88 and a[2] >= 0.94 and a[3] <= 1.1))
    fila("formas ascii 24bits: al menos chafa ascii en MS-SSIM, bordes y ΔE",
         al_menos("zentipo formas ascii 24bits", "chafa ascii 24bits"))
    fila("formas sextantes 24bits: al menos chafa sextant en MS-SSIM, bordes y ΔE",
         al_menos("zentipo formas sextantes 24bits", "chafa sextant 24bits"))
    fila("formas bloques 24bits: al menos chafa block en MS-SSIM, bordes y ΔE",
         al_menos("zentipo formas bloques 24bits", "chafa block 24bits"))
    mono = medias.get("zentipo formas ascii sin color")
    pares = [medias[n] for n in ("chafa ascii sin color", "jp2a sin color") if n in medias]
    cumple = None
    if mono is not None and pares:
        cumple = (all(mono[0] > p[0] and mono[2] > p[2] and mono[3] < p[3] for p in pares)
                  and mono[1] > 0.68 and mono[1] > medias[PAGINA_EN_BLANCO][1])
    fila("formas ascii sin color: mejor que cada par en las tres; SSIM½ > 0,68 y > página",
         cumple)


def comprobar():
    """Las medidas con respuesta conocida."""
    ok = True
    rng = np.random.default_rng(1)
    img = ndimage.gaussian_filter(rng.uniform(0, 255, (320, 240, 3)), (3, 3, 0))
    m = medidas(img, img)
    print("  idénticas: " + ", ".join(f"{n} {v:.6f}" for n, v in zip(NOMBRES_MEDIDAS, m)))
    ok &= all(abs(v - 1) < 1e-9 for v in m[:3]) and m[3] < 1e-9
    # Pares de Sharma, Wu y Dalal con su ΔE00 publicado.
    pares = [((50.0, 2.6772, -79.7751), (50.0, 0.0, -82.7485), 2.0425),
             ((50.0, 0.0, 0.0), (50.0, -1.0, 2.0), 2.3669),
             ((50.0, 2.5, 0.0), (73.0, 25.0, -18.0), 27.1492),
             ((60.2574, -34.0099, 36.2677), (60.4626, -34.1751, 39.4387), 1.2644)]
    for l1, l2, esperado in pares:
        d = float(ciede2000(np.array(l1), np.array(l2)))
        print(f"  ΔE00 {l1} {l2}: {d:.4f} (publicado {esperado})")
        ok &= abs(d - esperado) < 1e-4
    blanco = lineal_a_lab(a_lineal(np.array([255.0, 255.0, 255.0])))
    print(f"  Lab del blanco: {np.round(blanco, 4)}")
    ok &= abs(blanco[0] - 100) < 1e-3 and abs(blanco[1]) < 1e-2 and abs(blanco[2]) < 1e-2
    # Una celda a medias: ▀ con tinta negra y fondo blanco.
    g = Glifos()
    p = g.pintar([["▀"]], np.zeros((1, 1, 3), np.float32), np.full((1, 1, 3), 255, np.float32))
    ok &= bool((p[:8] == 0).all() and (p[8:] == 255).all())
    ancho = g.fuente.getlength("M") / Glifos.ESCALA
    print(f"  avance de DejaVu Sans Mono: {ancho:.2f} px")
    celdas = leer_ansi("\x1b[38;2;1;2;3;48;5;196mab\x1b[7mc\x1b[0m\n\x1b[94mx", 3)
    ok &= (celdas[0] == [["a", "b", "c"], ["x", " ", " "]]
           and tuple(celdas[1][0, 1]) == (1, 2, 3) and tuple(celdas[2][0, 1]) == (255, 0, 0)
           and tuple(celdas[1][0, 2]) == (255, 0, 0) and tuple(celdas[2][0, 2]) == (1, 2, 3)
           and tuple(celdas[1][1, 0]) == (92, 92, 255) and tuple(celdas[2][1, 1]) == FONDO_OMISION)
    print("  todo bien" if ok else "  ALGO FALLA")
    return ok


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--zentipo", help="el binario de zentipo (sin él, solo los pares)")
    p.add_argument("--columnas", type=int, default=120)
    p.add_argument("-j", "--trabajos", type=int, default=3, help="imágenes a la vez (3)")
    p.add_argument("--solo", nargs="*", help="solo estas imágenes (por nombre)")
    p.add_argument("--opciones-zentipo", default="",
                   help="opciones más para cada orden de zentipo, p. ej. «--fuente 'DejaVu Sans Mono'»")
    p.add_argument("--guardar", help="carpeta donde dejar cada arte pintado y cada referencia")
    p.add_argument("--detalle", action="store_true", help="también las cifras de cada imagen")
    p.add_argument("--json", help="escribe las medias en este archivo")
    p.add_argument("--comprobar", action="store_true", help="comprueba las medidas y termina")
    a = p.parse_args()
    if a.comprobar:
        sys.exit(0 if comprobar() else 1)
    extra = shlex.split(a.opciones_zentipo)
    zentipo = os.path.abspath(a.zentipo) if a.zentipo else None
    if a.guardar:
        os.makedirs(a.guardar, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="zentipo-calidad-") as carpeta:
        imagenes = preparar_imagenes(carpeta, a.solo)
        if not imagenes:
            sys.exit("no hay imágenes que medir")
        capacidades = capacidades_zentipo(zentipo, carpeta)
        if zentipo:
            faltan = [c for c in ("alto", "formas") if not capacidades[c]]
            if faltan:
                print(f"  (este zentipo no entiende: {', '.join(faltan)})")
        trabajos = [(n, r, a.columnas, zentipo, capacidades, extra, a.guardar) for n, r, _ in imagenes]
        with ProcessPoolExecutor(max_workers=max(1, a.trabajos)) as ejecutor:
            por_imagen = list(ejecutor.map(medir_imagen, trabajos))
    lista = conversores(zentipo, capacidades, extra)
    medias = informe(por_imagen, lista, a.columnas, a.detalle)
    objetivos(medias)
    if a.json:
        with open(a.json, "w", encoding="utf-8") as f:
            json.dump(medias, f, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
