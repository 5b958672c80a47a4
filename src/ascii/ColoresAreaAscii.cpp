/*
 * Shows a converted grid in its colours over a plain text area, through per-block formats.
 * PonerLienzo keeps the grid; highlightBlock then compares each block with the grid row of the
 * same number, colours it in runs if they match, and finally hides the geometric characters,
 * leaving their ink in a property. Posiciones, which maps cells to text positions, serves both the
 * colouring and MismoTexto.
 */
#include "ascii/ColoresAreaAscii.hpp"

#include "core/GlifosGeometricos.hpp"
#include "core/TramosLienzo.hpp"

#include <QFontMetricsF>

#include <QPlainTextEdit>
#include <QTextCharFormat>

#include <string>
#include <vector>

namespace zentipo {

namespace {

QColor ColorQt(Color c)
{
    return QColor(Rojo(c), Verde(c), Azul(c));
}

// Dónde empieza en el texto cada celda de la fila, y al final su largo: un
// carácter fuera del plano básico (un sextante) ocupa dos unidades de UTF-16.
// Vacío si el texto no es el de la fila.
std::vector<qsizetype> Posiciones(std::span<const CeldaLienzo> fila, QStringView texto)
{
    // There is one entry more than cells, so an empty row against an empty text gives {0}, which
    // counts as a match. The cells A, sextant, B give {0, 1, 3, 4}.
    std::vector<qsizetype> p;
    p.reserve(fila.size() + 1);
    qsizetype k = 0;
    for (const CeldaLienzo& celda : fila) {
        p.push_back(k);
        const char32_t c = celda.Caracter;
        if (QChar::requiresSurrogates(c)) {
            if (k + 1 >= texto.size() || texto[k] != QChar(QChar::highSurrogate(c)) ||
                texto[k + 1] != QChar(QChar::lowSurrogate(c)))
                return {};
            k += 2;
        } else {
            if (k >= texto.size() || texto[k].unicode() != c)
                return {};
            ++k;
        }
    }
    // Text left over after the last cell also means that the row was changed.
    if (k != texto.size())
        return {};
    p.push_back(k);
    return p;
}

bool MismaFila(std::span<const CeldaLienzo> fila, QStringView texto)
{
    return !Posiciones(fila, texto).empty();
}

} // namespace

// The cast selects the base constructor that takes a plain parent: the area owns the highlighter,
// and the document is attached separately.
ColoresAreaAscii::ColoresAreaAscii(QPlainTextEdit* area) : QSyntaxHighlighter(static_cast<QObject*>(area)), area_(area)
{
    setDocument(area_->document());
}

void ColoresAreaAscii::PonerLienzo(std::shared_ptr<const Lienzo> lienzo)
{
    lienzo_ = std::move(lienzo);
}

void ColoresAreaAscii::Activar(bool si)
{
    // rehighlight goes through the whole document, so it is skipped when nothing changes.
    if (si == colores_)
        return;
    colores_ = si;
    rehighlight();
}

bool ColoresAreaAscii::MismoTexto(const Lienzo& lienzo, const QString& texto)
{
    // Two line feeds make three rows. Even an empty text counts as one row, so a grid without rows
    // never matches.
    if (texto.count(QLatin1Char('\n')) + 1 != lienzo.Filas())
        return false;
    qsizetype desde = 0;
    for (int i = 0; i < lienzo.Filas(); ++i) {
        qsizetype hasta = texto.indexOf(QLatin1Char('\n'), desde);
        if (hasta < 0)
            hasta = texto.size();
        if (!MismaFila(lienzo.Fila(i), QStringView(texto).mid(desde, hasta - desde)))
            return false;
        desde = hasta + 1;
    }
    return true;
}

QString ColoresAreaAscii::TextoDe(const Lienzo& lienzo)
{
    std::u32string unidades;
    for (int i = 0; i < lienzo.Filas(); ++i) {
        if (i > 0)
            unidades += U'\n';
        for (const CeldaLienzo& c : lienzo.Fila(i))
            unidades += c.Caracter;
    }
    return QString::fromUcs4(unidades.data(), static_cast<qsizetype>(unidades.size()));
}

void ColoresAreaAscii::highlightBlock(const QString& texto)
{
    if (colores_)
        Colorear(texto);
    // This must come after the colours: it reads the foreground set by Colorear and then makes it
    // transparent. In the other order, Colorear would replace the format of the hidden glyphs.
    MarcarGeometricos(texto);
}

void ColoresAreaAscii::Colorear(const QString& texto)
{
    if (!lienzo_ || !lienzo_->EnColor)
        return;
    const int n = currentBlock().blockNumber();
    if (n < 0 || n >= lienzo_->Filas())
        return;
    const auto fila = lienzo_->Fila(n);
    // Una fila que el usuario ha cambiado ya no es la de la conversión.
    const auto posiciones = Posiciones(fila, texto);
    if (posiciones.empty())
        return;
    for (const auto& t : tramos::TramosFila(fila, true, Negro)) {
        // Runs count cells and formats count UTF-16 units: a run holding only the sextant of A,
        // sextant, B starts at 1 and is 2 long.
        const int desde = static_cast<int>(posiciones[t.Desde]);
        const int largo = static_cast<int>(posiciones[t.Hasta] - posiciones[t.Desde]);
        if (t.Fondo == SinFondo) {
            setFormat(desde, largo, ColorQt(t.Tinta));
        } else {
            QTextCharFormat f;
            f.setForeground(ColorQt(t.Tinta));
            f.setBackground(ColorQt(t.Fondo));
            setFormat(desde, largo, f);
        }
    }
}

void ColoresAreaAscii::MarcarGeometricos(const QString& texto)
{
    // The font is compared once per block, and only if the block has a geometric character.
    bool medida = false;
    for (qsizetype i = 0; i < texto.size();) {
        const bool par = i + 1 < texto.size() && texto[i].isHighSurrogate() && texto[i + 1].isLowSurrogate();
        const char32_t c = par ? QChar::surrogateToUcs4(texto[i], texto[i + 1]) : texto[i].unicode();
        const int largo = par ? 2 : 1;
        if (EsGeometrico(c)) {
            if (!medida) {
                // Otra fuente en el área, otras medidas.
                const QString fuente = document()->defaultFont().toString();
                if (fuente != fuenteMedida_) {
                    fuenteMedida_ = fuente;
                    ajustes_.clear();
                }
                medida = true;
            }
            QTextCharFormat f = format(static_cast<int>(i));
            // The ink has to be saved before the next line overwrites the foreground.
            f.setProperty(TintaGeometrica, f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor());
            f.setForeground(Qt::transparent);
            f.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            f.setFontLetterSpacing(Ajuste(c));
            setFormat(static_cast<int>(i), largo, f);
        }
        i += largo;
    }
}

qreal ColoresAreaAscii::Ajuste(char32_t c)
{
    const auto hecho = ajustes_.constFind(c);
    if (hecho != ajustes_.constEnd())
        return *hecho;
    const QFontMetricsF medidas(document()->defaultFont());
    // The advance of M is taken as the cell width. If M advances 8 and the glyph 10, the spacing
    // is -2; a narrower glyph gets a positive one.
    const qreal ajuste =
        medidas.horizontalAdvance(QLatin1Char('M')) - medidas.horizontalAdvance(QString::fromUcs4(&c, 1));
    ajustes_.insert(c, ajuste);
    return ajuste;
}

} // namespace zentipo
