/*
 * Converts text between Windows-1252 bytes and QString one UTF-16 unit at a time, and adapts line
 * ends between the art and Qt's text areas.
 */
#include "core/TextoQt.hpp"

#include "core/Win1252.hpp"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace zentipo {

QString QDesdeWin1252(std::string_view bytes)
{
    QString s;
    s.reserve(static_cast<qsizetype>(bytes.size()));
    for (char b : bytes)
        s += QChar(static_cast<char16_t>(CaracterWin1252(static_cast<unsigned char>(b))));
    return s;
}

std::string Win1252DesdeQ(const QString& texto)
{
    std::string s;
    s.reserve(static_cast<std::size_t>(texto.size()));
    for (QChar c : texto) {
        const int codigo = CodigoWin1252(c.unicode());
        s += codigo < 0 ? '?' : static_cast<char>(codigo);
    }
    return s;
}

QString QDesdeArte(std::string_view bytes)
{
    return QDesdeWin1252(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string ArteDesdeQ(const QString& texto)
{
    QString t = texto;
    // Pairs are reduced to LF first; otherwise "a\r\nb" would come out as "a\r\r\nb".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return Win1252DesdeQ(t);
}

QString TextoArea(const QPlainTextEdit* area)
{
    // The raw text marks paragraph and line breaks with U+2029 and U+2028, so both become LF,
    // which ArteDesdeQ can then expand.
    QString t = area->document()->toRawText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
    return t;
}

} // namespace zentipo
