/*
 * Turns 16x16 character drawings into monochrome icons tinted with a widget's text colour. Each
 * public function picks one constant drawing and passes it, with the widget, to a shared painter
 * that builds a new icon on every call. Nothing is cached and the colour is fixed at that moment,
 * so after a palette change the icons have to be requested again. The widget is only read for its
 * palette, but it must not be null.
 */
#include "figlet/IconosFiglet.hpp"

#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include <array>

namespace zentipo {

namespace {

using Dibujo = std::array<const char*, 16>;

// "#" es tinta; "." fondo transparente.
constexpr Dibujo Lista = {
    "................",
    "................",
    "................",
    ".##.###########.",
    ".##.###########.",
    "................",
    "................",
    ".##.###########.",
    ".##.###########.",
    "................",
    "................",
    ".##.###########.",
    ".##.###########.",
    "................",
    "................",
    "................",
};

constexpr Dibujo Arbol = {
    "................",
    ".###............",
    ".###.########...",
    ".###............",
    "..#.............",
    "..#.............",
    "..#..###........",
    "..######.######.",
    "..#..###........",
    "..#.............",
    "..#.............",
    "..#..###........",
    "..######.######.",
    ".....###........",
    "................",
    "................",
};

constexpr Dibujo AIzquierda = {
    "................",
    "................",
    ".##############.",
    "................",
    ".#########......",
    "................",
    ".############...",
    "................",
    ".#######........",
    "................",
    ".##############.",
    "................",
    ".##########.....",
    "................",
    "................",
    "................",
};

// Bar widths are even here so that they centre exactly on 16 columns: the 8-wide bar leaves 4
// blanks on each side, where a 9-wide one could not.
constexpr Dibujo ACentro = {
    "................",
    "................",
    ".##############.",
    "................",
    "....########....",
    "................",
    "..############..",
    "................",
    ".....######.....",
    "................",
    ".##############.",
    "................",
    "...##########...",
    "................",
    "................",
    "................",
};

constexpr Dibujo ADerecha = {
    "................",
    "................",
    ".##############.",
    "................",
    "......#########.",
    "................",
    "...############.",
    "................",
    "........#######.",
    "................",
    ".##############.",
    "................",
    ".....##########.",
    "................",
    "................",
    "................",
};

// Every drawing needs 16 rows of at least 16 characters, because the loops index them without
// checking lengths.
QIcon Pintar(const Dibujo& d, const QWidget* w)
{
    const QRgb tinta = w->palette().color(QPalette::Active, QPalette::WindowText).rgba();
    QImage img(16, 16, QImage::Format_ARGB32);
    // A new QImage starts with undefined pixels, and the loop writes only the ink, so the
    // background must be cleared first.
    img.fill(Qt::transparent);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (d[static_cast<std::size_t>(y)][x] == '#')
                img.setPixel(x, y, tinta);
    return QIcon(QPixmap::fromImage(img));
}

} // namespace

QIcon IconoListaSimple(const QWidget* w) { return Pintar(Lista, w); }
QIcon IconoArbolCategorias(const QWidget* w) { return Pintar(Arbol, w); }

QIcon IconoAlineacion(const QWidget* w, Lado lado)
{
    switch (lado) {
    case Lado::Centro:
        return Pintar(ACentro, w);
    case Lado::Derecha:
        return Pintar(ADerecha, w);
    case Lado::Izquierda:
        break;
    }
    // Left alignment also serves as the result for a value outside the enumerators.
    return Pintar(AIzquierda, w);
}

} // namespace zentipo
