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

#include <memory>

namespace zentipo::cli {

class CargaParaConvertir {
public:
    // Lee la ruta, o la entrada estándar con «-», y empieza a decodificar.
    explicit CargaParaConvertir(const QString& ruta);

    // Lo que CargarImagenOEstandar, con los mismos errores, para convertirla
    // con estas opciones, esta tabla y "ancho" columnas (0: las del
    // deslizador de tamaño en la pantalla, como hace la orden). Solo valen
    // los píxeles que ConvertirAscii lee con esas opciones; sin tabla, la
    // imagen entera. Una sola vez.
    Resultado<Imagen> Terminar(int ancho, const OpcionesConversion& opciones, const Resultado<TablaDensidades>& tabla);

private:
    std::unique_ptr<CargaMuestreada> carga_;
};

} // namespace zentipo::cli
