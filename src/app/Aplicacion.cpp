/*
 * Binds the services, creates the registry store and hands the temporary folder's life to
 * temporal_, noting its path as UTF-8 in the session state.
 */
#include "app/Aplicacion.hpp"

#include "core/TextoQt.hpp"

namespace zentipo {

Aplicacion::Aplicacion(ServicioDialogos& dialogos, ServicioEscritorio& escritorio, QString carpetaDatos)
    : dialogos_(dialogos), escritorio_(escritorio), carpetaDatos_(std::move(carpetaDatos)),
      registro_(CrearAlmacenRegistro())
{
}

void Aplicacion::CrearCarpetaTemporal()
{
    estado_.CarpetaTemp = Utf8DesdeQ(temporal_.Crear());
}

void Aplicacion::BorrarCarpetaTemporal()
{
    temporal_.Borrar();
}

} // namespace zentipo
