#pragma once
// Lo que se pregunta a fontconfig sin pasar por la base de fuentes de Qt: el
// orden en que el sistema prefiere sus fuentes de ancho fijo, el archivo de
// una familia y los archivos y carpetas cuyo cambio puede cambiar la fuente
// que sale de un nombre. Sin fontconfig, todo vacío.

#include <QString>
#include <QStringList>

namespace zentipo {

// Las familias que fontconfig da para «monospace», de la preferida a la última.
QStringList FamiliasMonoespaciadas();
// El archivo de la cara normal (ni negrita ni cursiva) de la familia.
QString ArchivoDeFamilia(const QString& familia);
// La configuración de fontconfig, sus cachés y las carpetas de fuentes: lo
// que cambia cuando se instala, se quita o se sustituye una fuente.
QStringList RutasConfiguracionFuentes();

} // namespace zentipo
