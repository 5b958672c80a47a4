#pragma once
// «-» como nombre de archivo: la entrada estándar donde la orden lee y la
// salida estándar donde escribe, como en las demás herramientas de Unix. Un
// archivo que se llame así se nombra «./-».

#include "cli/Opciones.hpp"
#include "core/ImagenTrabajo.hpp"
#include "core/CargadorImagenes.hpp"
#include "core/Interrupcion.hpp"
#include "core/Resultado.hpp"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace zentipo::cli {

bool EsEstandar(const QString& ruta);

// Cómo nombran los mensajes lo que se lee o se escribe: tras «no se puede
// leer», «ruta» o «la entrada estándar»; tras «no se puede escribir», «ruta»
// o «en la salida estándar»; tras «no se puede cargar», «la imagen «ruta»» o
// «la imagen de la entrada estándar».
QString NombreEntrada(const QString& ruta);
QString NombreSalida(const QString& ruta);
QString NombreImagen(const QString& ruta);

// Lo que llega por la entrada estándar, hasta "limite" bytes: lo que pasa de
// ahí es un fallo, contado por lo que de verdad se lee (una tubería no dice
// cuánto trae). Así una entrada sin fin no se come la memoria.
Resultado<QByteArray> LeerEntradaEstandar(qint64 limite = LimiteBytesArchivo);

// LeerArchivo, o la entrada estándar con «-».
Resultado<QByteArray> LeerArchivoOEstandar(const QString& ruta);
// CargarImagen y CargarMapaBGRA, o la imagen que llega por la entrada estándar.
Resultado<Imagen> CargarImagenOEstandar(const QString& ruta);
Resultado<MapaBGRA> CargarMapaOEstandar(const QString& ruta);

// Para lo que solo se lee por su ruta (el corte de un GIF): con «-», la
// entrada estándar, leída como en LeerEntradaEstandar, se copia a un archivo
// privado desde que se crea, en una carpeta temporal privada que se borra con
// el objeto. Con otra ruta, esa misma.
class EntradaComoArchivo {
public:
    explicit EntradaComoArchivo(const QString& ruta) : ruta_(ruta) {}
    // Vacío si Ruta() ya se puede leer, o el motivo (tras «no se puede leer
    // la entrada estándar:»).
    [[nodiscard]] QString Preparar();
    const QString& Ruta() const { return ruta_; }

private:
    QString ruta_;
    // Mientras existe el archivo de paso, una señal no acaba el proceso sin
    // borrarlo: marca, y el trabajo sale por su camino. Va antes que la
    // carpeta para durar más que ella.
    std::optional<ZonaInterrumpible> zona_;
    std::optional<QTemporaryDir> carpeta_;
};

// Escribe con "escribir" en la ruta dada, o con «-» en un archivo temporal
// que luego se copia a la salida estándar: los mismos bytes que el archivo.
// Vacío si todo fue bien, o el motivo.
[[nodiscard]] QString EscribirArchivoOEstandar(const QString& ruta, const std::function<QString(const QString&)>& escribir);

// Los bytes tal cual a la salida estándar (en Windows, sin traducir los
// saltos de línea). Vacío si todo fue bien, o el motivo.
[[nodiscard]] QString EscribirBytesEstandar(const QByteArray& datos);

// Si el archivo empieza como un GIF: cualquier otro también tiene bytes
// 0x21 0xF9 por azar, y el corte daría fotogramas que no son imágenes. Uno que
// no se puede abrir da true: el corte dirá por qué no se lee.
bool EmpiezaComoGif(const QString& ruta);

} // namespace zentipo::cli
