#pragma once
// Dónde están las fuentes FIGlet y su árbol de categorías, y cómo se leen.
// En Windows "Fonts" y "fonts" son la misma carpeta; en Linux se busca sin
// distinguir mayúsculas para que el programa encuentre la suya.

#include "figlet/CatalogoFiglet.hpp"
#include "figlet/FuenteFiglet.hpp"

#include <QString>
#include <QStringList>

#include <vector>

namespace zentipo {

inline constexpr auto CarpetaFuentesFiglet = "Fonts";
inline constexpr auto ArchivoCategorias = "categoriestree.txt";

// La carpeta de las fuentes dentro de la de datos (exista o no).
QString CarpetaFuentes(const QString& carpetaDatos);
// Los archivos .flf de la carpeta, por orden alfabético sin distinguir mayúsculas.
QStringList ListarFuentesFiglet(const QString& carpetaFuentes);
// El árbol del archivo de categorías de la carpeta de fuentes; vacío si no
// está o no se puede leer.
std::vector<NodoCategoria> LeerCategorias(const QString& carpetaFuentes);

// DemasiadoGrande: pasa de BytesMaximosFiglet. NoEsArchivoNormal: una
// tubería o un dispositivo (/dev/zero), que no se leen. Vacia: no se ha
// leído ni un byte (un archivo vacío): queda una fuente sin glifos, que la
// ventana usa así y la línea de órdenes rechaza.
enum class CargaArchivoFiglet { Bien, Vacia, ErrorCabecera, NoSePuedeLeer, DemasiadoGrande, NoEsArchivoNormal };
CargaArchivoFiglet CargarArchivoFiglet(FuenteFiglet& fuente, const QString& ruta);

} // namespace zentipo
