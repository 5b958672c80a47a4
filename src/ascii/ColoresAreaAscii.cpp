#include "ascii/ColoresAreaAscii.hpp"

#include "core/TramosLienzo.hpp"

#include <QPlainTextEdit>
#include <QTextCharFormat>

namespace zentipo {

namespace {

QColor ColorQt(Color c)
{
    return QColor(Rojo(c), Verde(c), Azul(c));
}

bool MismaFila(std::span<const CeldaLienzo> fila, QStringView texto)
{
    if (static_cast<qsizetype>(fila.size()) != texto.size())
        return false;
    for (std::size_t i = 0; i < fila.size(); ++i)
        if (fila[i].Caracter != texto[static_cast<qsizetype>(i)].unicode())
            return false;
    return true;
}

} // namespace

ColoresAreaAscii::ColoresAreaAscii(QPlainTextEdit* area) : QSyntaxHighlighter(static_cast<QObject*>(area)), area_(area)
{
}

void ColoresAreaAscii::PonerLienzo(std::shared_ptr<const Lienzo> lienzo)
{
    lienzo_ = std::move(lienzo);
}

void ColoresAreaAscii::Activar(bool si)
{
    if (si == Activo())
        return;
    // Al soltar el documento sus filas quedan sin formato; al unirse, Qt las
    // pintaría en la siguiente vuelta del bucle de eventos, y se pintan ya.
    setDocument(si ? area_->document() : nullptr);
    if (si)
        rehighlight();
}

bool ColoresAreaAscii::MismoTexto(const Lienzo& lienzo, const QString& texto)
{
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

void ColoresAreaAscii::highlightBlock(const QString& texto)
{
    if (!lienzo_ || !lienzo_->EnColor)
        return;
    const int n = currentBlock().blockNumber();
    if (n < 0 || n >= lienzo_->Filas())
        return;
    const auto fila = lienzo_->Fila(n);
    // Una fila que el usuario ha cambiado ya no es la de la conversión.
    if (!MismaFila(fila, texto))
        return;
    for (const auto& t : tramos::TramosFila(fila, true, Negro)) {
        const int desde = static_cast<int>(t.Desde);
        const int largo = static_cast<int>(t.Hasta - t.Desde);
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

} // namespace zentipo
