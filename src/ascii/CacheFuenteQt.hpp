#pragma once
// La clave y las dependencias de lo que se mide en la fuente ASCII, para la
// caché de medidas. La clave se hace sin tocar las fuentes (con el nombre
// pedido, no con la familia que lo sustituye): un arranque que encuentra lo
// medido no levanta la base de fuentes. Lo que decide qué fuente sale de ese
// nombre va en las dependencias: el archivo de la fuente, la configuración de
// fontconfig, el programa mismo.

#include "ascii/TablaDensidades.hpp"

#include <QFont>
#include <QString>
#include <QStringList>

#include <string>

namespace zentipo {

// "que" dice qué se mide y con qué (la paleta, el juego de símbolos…).
std::string ClaveMedidasFuente(const QString& que, const QString& nombre, int puntos);
QStringList DependenciasFuente(const QFont& fuente);

// La tabla de la ventana medida en "fuente" con la paleta de ese índice (o,
// con otro, la que tiene) y el color que cuenta la tabla, de la caché si ya
// se midió. Da lo mismo que CargarPaleta, y que EscanearFuente y CalcularMapa
// (los códigos de fuera de la paleta ya están a 0 desde que se eligió).
bool MedirTablaVentana(TablaDensidades& tabla, int paleta, const QFont& fuente);

} // namespace zentipo
