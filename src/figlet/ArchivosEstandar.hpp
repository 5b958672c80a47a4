#pragma once
// Las fuentes y los archivos de control de la disposición estándar, leídos
// del disco: las fuentes .flf y las de TOIlet (.tlf) de la carpeta de fuentes
// y sus archivos de control (.flc).

#include "figlet/ControlFiglet.hpp"
#include "figlet/FuenteEstandar.hpp"

#include <QString>
#include <QStringList>

namespace zentipo {

// Los .flf y .tlf de la carpeta, por orden alfabético sin distinguir mayúsculas.
QStringList ListarFuentesEstandar(const QString& carpetaFuentes);

// El archivo de la carpeta que se llama "nombre", o "nombre" con alguna de las
// extensiones (en su orden), sin distinguir mayúsculas; vacío si no hay.
QString BuscarEnCarpeta(const QString& carpeta, const QString& nombre, const QStringList& extensiones);

// Lee una fuente del disco. Sin éxito, "error" dice por qué en una frase.
LecturaEstandar CargarArchivoEstandar(const QString& ruta);

// Añade un archivo de control a "control"; false y el motivo si no se puede.
bool CargarArchivoControl(const QString& ruta, ControlFiglet& control, QString& error);

} // namespace zentipo
