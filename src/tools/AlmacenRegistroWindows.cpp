/*
 * Reads and writes values through the Win32 registry functions, converting only text on the way.
 * Each call opens the key, does its work and closes it, so no handle outlives a call. Text is
 * UTF-8 in ValorRegistro and UTF-16 in the registry; the bytes of other types pass through
 * unchanged.
 */
#ifdef _WIN32

#include "tools/AlmacenRegistroWindows.hpp"

#include <vector>

#include <windows.h>

namespace zentipo {

namespace {

HKEY Raiz(RaizRegistro raiz)
{
    return raiz == RaizRegistro::UsuarioActual ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

// QString guarda UTF-16, igual que wchar_t en Windows.
LPCWSTR Ancho(const QString& s)
{
    return reinterpret_cast<LPCWSTR>(s.utf16());
}

} // namespace

std::optional<ValorRegistro> AlmacenRegistroWindows::Consultar(RaizRegistro raiz, const QString& clave,
                                                             const QString& nombre)
{
    HKEY h = nullptr;
    if (RegOpenKeyExW(Raiz(raiz), Ancho(clave), 0, KEY_QUERY_VALUE, &h) != ERROR_SUCCESS)
        return std::nullopt;
    DWORD tipo = 0;
    DWORD tamano = 0;
    // With no buffer, this call only reports the type and the size in bytes, which sizes the
    // buffer for the second call.
    LONG r = RegQueryValueExW(h, Ancho(nombre), nullptr, &tipo, nullptr, &tamano);
    std::vector<std::uint8_t> datos;
    if (r == ERROR_SUCCESS) {
        datos.resize(tamano);
        // Si otro programa lo alarga entre las dos llamadas, falla y se toma
        // como si no estuviera.
        r = RegQueryValueExW(h, Ancho(nombre), nullptr, &tipo, datos.data(), &tamano);
        // The second call stores the length it really read, so a value that shrank in between
        // leaves no stale bytes at the end.
        datos.resize(tamano);
    }
    RegCloseKey(h);
    if (r != ERROR_SUCCESS)
        return std::nullopt;
    if (tipo == REG_SZ) {
        // The size is in bytes and fromUtf16 wants 16-bit units, hence the division by 2. A stored
        // final NUL stays in the text here; TextoDeValor cuts at it later.
        const QString texto = QString::fromUtf16(reinterpret_cast<const char16_t*>(datos.data()),
                                                 static_cast<qsizetype>(datos.size() / 2));
        return ValorRegistro::Texto(texto.toStdString());
    }
    return ValorRegistro{tipo, std::move(datos)};
}

bool AlmacenRegistroWindows::Guardar(RaizRegistro raiz, const QString& clave, const QString& nombre,
                                     ValorRegistro valor)
{
    // Windows guarda los textos en UTF-16 con su NUL final.
    if (valor.Tipo == REG_SZ) {
        const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(valor.Datos.data()),
                                                static_cast<qsizetype>(valor.Datos.size()));
        const auto* inicio = reinterpret_cast<const std::uint8_t*>(texto.utf16());
        // The count includes the terminator that utf16() guarantees: "ab" gives (2 + 1) * 2 = 6
        // bytes.
        valor.Datos.assign(inicio, inicio + (texto.size() + 1) * 2);
    }
    HKEY h = nullptr;
    // Opens the key if it already exists and creates it otherwise, asking only for the right to
    // set values.
    if (RegCreateKeyExW(Raiz(raiz), Ancho(clave), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &h,
                        nullptr) != ERROR_SUCCESS)
        return false;
    const LONG r = RegSetValueExW(h, Ancho(nombre), 0, valor.Tipo, valor.Datos.data(),
                                  static_cast<DWORD>(valor.Datos.size()));
    RegCloseKey(h);
    return r == ERROR_SUCCESS;
}

} // namespace zentipo

#endif
