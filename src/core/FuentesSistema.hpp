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

// Justo antes de destruir la aplicación gráfica de Qt. Su base de fuentes,
// al irse, pide a fontconfig la configuración para soltarla, y si nadie la
// había cargado aún (una orden que lo ha sacado todo de la caché de medidas)
// la carga entera, archivos de conf.d y cachés, solo para eso. Con una vacía
// en su lugar, lo que suelta no cuesta nada.
void SoltarConfiguracionFuentes();

} // namespace zentipo
