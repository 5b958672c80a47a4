#pragma once
// El registro de Windows, por la API de Win32.

#ifdef _WIN32

#include "tools/AlmacenRegistro.hpp"

namespace zentipo {

class AlmacenRegistroWindows final : public AlmacenRegistro {
protected:
    std::optional<ValorRegistro> Consultar(RaizRegistro raiz, const QString& clave, const QString& nombre) override;
    bool Guardar(RaizRegistro raiz, const QString& clave, const QString& nombre, ValorRegistro valor) override;
};

} // namespace zentipo

#endif
