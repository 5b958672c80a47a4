#pragma once
// La imagen que va a convertir «ascii», en dos tiempos: se empieza a cargar
// antes de la tabla de densidades y se acaba cuando la tabla dice qué píxeles
// mira la conversión. De una foto JPEG solo se decodifican esos.

#include "ascii/Conversion.hpp"
#include "ascii/TablaDensidades.hpp"
#include "core/CargadorImagenes.hpp"
#include "core/ImagenTrabajo.hpp"
#include "core/Resultado.hpp"

#include <QString>
#include <QStringList>

#include <memory>

namespace zentipo::cli {

// Lo que se convierte: la imagen del archivo, o ya reducida a un píxel por
// celda (la de Estirar) cuando de ella solo se han leído las muestras.
struct ImagenParaConvertir {
    Imagen Pixeles;
    int Ancho = 0; // los de la imagen del archivo, para los topes y los mensajes
    int Alto = 0;
    bool Reducida = false; // Pixeles se convierte sin escalar
};

// Con los argumentos de «ascii» en el modo por formas y una JPEG entre
// ellos, la empieza a leer y decodificar entera en otro hilo, antes de crear
// la aplicación de Qt y de leer la llamada: la toma la primera
// CargaParaConvertir entera de esa ruta, con los mismos resultados y errores
// que si la empezara ella. No escribe nada; si la llamada acaba siendo otra,
// no se usa.
void AdelantarCargaFormas(const QStringList& argumentos);

class CargaParaConvertir {
public:
    // Lee la ruta, o la entrada estándar con «-», y empieza a decodificar;
    // con "entera", toda la imagen (para Entera).
    explicit CargaParaConvertir(const QString& ruta, bool entera = false);

    // La imagen, con los mismos errores que CargarImagenOEstandar, para
    // convertirla con estas opciones, esta tabla y "ancho" columnas (0: las
    // que pone la orden, véase ColumnasDeLaOrden); sin
    // tabla, la imagen entera. Fuera de los topes de la conversión, sin
    // reducir. Una sola vez.
    Resultado<ImagenParaConvertir> Terminar(int ancho, const OpcionesConversion& opciones,
                                            const Resultado<TablaDensidades>& tabla);

    // La imagen entera, sin reducir (para el AsciiArt por formas, que mira
    // todos sus píxeles). Una sola vez, en lugar de Terminar.
    Resultado<ImagenParaConvertir> Entera();

private:
    std::unique_ptr<CargaMuestreada> carga_;
};

} // namespace zentipo::cli
