/*
 * Checks the options of the shapes mode and stores them in AjustesFormas; outside that mode it
 * rejects the first one it finds given.
 */
#include "cli/OpcionesFormas.hpp"

namespace zentipo::cli {

namespace {

// Keeps just the start of each view, so the names must be zero-terminated, as literals are.
template <std::size_t N>
constexpr std::array<const char*, N> Nombres(const std::array<std::string_view, N>& v)
{
    std::array<const char*, N> r{};
    for (std::size_t i = 0; i < N; ++i)
        r[i] = v[i].data();
    return r;
}

constexpr auto Simbolos = Nombres(NombresSimbolos);
constexpr auto Tramados = Nombres(NombresTramado);

} // namespace

std::optional<int> LeerOpcionesFormas(const DefinicionOrden& orden, Llamada& llamada, bool formas, AjustesFormas& ajustes)
{
    if (!formas) {
        for (const Opcion& o : OpcionesFormasArte)
            if (llamada.Tiene(o.largo))
                return ErrorLlamada(orden,
                                    QStringLiteral("--%1 solo vale con --modo formas").arg(llamada.Escrito(o.largo)));
        return std::nullopt;
    }
    int simbolos = 0;
    int tramado = 0;
    // A failed Eleccion has already written its error and set Salida(), so it can be dereferenced.
    if (!llamada.Eleccion("simbolos", Simbolos, simbolos) || !llamada.Eleccion("tramado", Tramados, tramado))
        return *llamada.Salida();
    ajustes.Simbolos = static_cast<SimbolosFormas>(simbolos);
    // Stays empty when not given, which tells the default apart from an explicit «no».
    if (llamada.Tiene("tramado"))
        ajustes.Tramado = static_cast<TramadoFormas>(tramado);
    ajustes.SoloTinta = llamada.Tiene("solo-tinta");
    return std::nullopt;
}

} // namespace zentipo::cli
