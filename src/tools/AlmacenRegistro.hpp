#pragma once
// BasRegistro: los valores que el programa lee y escribe en la configuración
// de otros programas del usuario. En Windows es el registro; en los demás
// sistemas, un archivo de texto con las mismas claves, nombres y tipos.
// Ninguna operación avisa de nada: quien lee un valor que no está recibe 0 o
// un texto vacío, y una escritura que falla no cambia nada.

#include "tools/FormatoRegistro.hpp"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace zentipo {

enum class RaizRegistro { UsuarioActual, EquipoLocal };

class AlmacenRegistro {
public:
    virtual ~AlmacenRegistro() = default;

    // El DWORD (tipo 4); cualquier otra cosa es 0.
    std::int32_t LeerDWORD(RaizRegistro raiz, const QString& clave, const QString& nombre);
    // Un texto (tipo 1) hasta su primer NUL, o un binario (tipo 3) leído como
    // entero little-endian y escrito en decimal; cualquier otra cosa es "".
    QString LeerValorRegistro(RaizRegistro raiz, const QString& clave, const QString& nombre);
    // Crean la clave si hace falta. Devuelven si se pudo escribir.
    bool EscribirBinario(RaizRegistro raiz, const QString& clave, const QString& nombre,
                         std::span<const std::uint8_t> bytes);
    bool EscribirDWORD(RaizRegistro raiz, const QString& clave, const QString& nombre, std::int32_t valor);

protected:
    // Lo que cada sistema pone: el valor tal como está guardado (los textos en
    // UTF-8), o nada si no está o no se puede leer; y guardarlo.
    virtual std::optional<ValorRegistro> Consultar(RaizRegistro raiz, const QString& clave, const QString& nombre) = 0;
    virtual bool Guardar(RaizRegistro raiz, const QString& clave, const QString& nombre, ValorRegistro valor) = 0;
};

// El registro en Windows; en los demás sistemas, el archivo de RutaRegistroArchivo().
std::unique_ptr<AlmacenRegistro> CrearAlmacenRegistro();

} // namespace zentipo
