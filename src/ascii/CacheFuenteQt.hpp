#pragma once
// La clave y las dependencias de lo que se mide en la fuente ASCII, para la
// caché de medidas. La clave se hace sin tocar las fuentes (con el nombre
// pedido, no con la familia que lo sustituye): un arranque que encuentra lo
// medido no levanta la base de fuentes. Lo que decide qué fuente sale de ese
// nombre va en las dependencias: el archivo de la fuente, la configuración de
// fontconfig, el programa mismo.

#include <QFont>
#include <QString>
#include <QStringList>

#include <string>

namespace zentipo {

// "que" dice qué se mide y con qué (la paleta, el juego de símbolos…).
std::string ClaveMedidasFuente(const QString& que, const QString& nombre, int puntos);
QStringList DependenciasFuente(const QFont& fuente);

} // namespace zentipo
