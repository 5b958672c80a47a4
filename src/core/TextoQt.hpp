#pragma once
// Paso de los textos del motor (UTF-8 para la interfaz, Windows-1252 para el
// arte) a QString y de vuelta.

#include <QString>

#include <string>
#include <string_view>

namespace zentipo {

inline QString QDesdeUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string Utf8DesdeQ(const QString& s) { return s.toStdString(); }

QString QDesdeWin1252(std::string_view bytes);
// Lo que no cabe en Windows-1252 se escribe como "?".
std::string Win1252DesdeQ(const QString& texto);

// El arte lleva CR LF; las áreas de texto de Qt separan las líneas con LF.
QString QDesdeArte(std::string_view bytes);
std::string ArteDesdeQ(const QString& texto);

} // namespace zentipo
