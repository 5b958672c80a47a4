#pragma once
// Paso de los textos del motor (UTF-8 para la interfaz, Windows-1252 para el
// arte) a QString y de vuelta.

#include <QString>

class QPlainTextEdit;

#include <string>
#include <string_view>

namespace zentipo {

inline QString QDesdeUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string Utf8DesdeQ(const QString& s) { return s.toStdString(); }

QString QDesdeWin1252(std::string_view bytes);
// Lo que no cabe en Windows-1252 se escribe como "?".
std::string Win1252DesdeQ(const QString& texto);

// El arte lleva CR LF; las áreas de texto de Qt separan las líneas con LF.
// TextoArea devuelve lo que hay en un área sin que Qt cambie el espacio duro
// (código 160, que está en la paleta) por un espacio normal, como hace toPlainText.
QString QDesdeArte(std::string_view bytes);
std::string ArteDesdeQ(const QString& texto);
QString TextoArea(const QPlainTextEdit* area);

} // namespace zentipo
