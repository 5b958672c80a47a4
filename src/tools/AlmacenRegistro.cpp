/*
 * Offers typed reads and writes on top of the two operations that each platform class supplies.
 * Reads go through Consultar and a conversion that turns a missing value into 0 or empty text;
 * writes wrap the data in a ValorRegistro of the right type and pass it to Guardar. The factory
 * chooses the platform class at compile time.
 */
#include "tools/AlmacenRegistro.hpp"

#include "tools/AlmacenRegistroArchivo.hpp"
#include "tools/AlmacenRegistroWindows.hpp"

namespace zentipo {

std::int32_t AlmacenRegistro::LeerDWORD(RaizRegistro raiz, const QString& clave, const QString& nombre)
{
    // The optional stays in a local because the conversion receives a pointer into it.
    const auto v = Consultar(raiz, clave, nombre);
    return DwordDeValor(v ? &*v : nullptr);
}

QString AlmacenRegistro::LeerValorRegistro(RaizRegistro raiz, const QString& clave, const QString& nombre)
{
    const auto v = Consultar(raiz, clave, nombre);
    return QString::fromStdString(TextoDeValor(v ? &*v : nullptr));
}

bool AlmacenRegistro::EscribirBinario(RaizRegistro raiz, const QString& clave, const QString& nombre,
                                      std::span<const std::uint8_t> bytes)
{
    return Guardar(raiz, clave, nombre, ValorRegistro::Binario({bytes.begin(), bytes.end()}));
}

bool AlmacenRegistro::EscribirDWORD(RaizRegistro raiz, const QString& clave, const QString& nombre, std::int32_t valor)
{
    return Guardar(raiz, clave, nombre, ValorRegistro::Dword(valor));
}

std::unique_ptr<AlmacenRegistro> CrearAlmacenRegistro()
{
#ifdef _WIN32
    return std::make_unique<AlmacenRegistroWindows>();
#else
    return std::make_unique<AlmacenRegistroArchivo>();
#endif
}

} // namespace zentipo
