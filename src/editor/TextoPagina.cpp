/*
 * Converts between page codes and QString one character at a time, passing through UTF-32 so that
 * each code or code point is a single element.
 */
#include "editor/TextoPagina.hpp"

namespace zentipo {

QString QDeCodigos(std::string_view codigos, PaginaCodigos pagina)
{
    std::u32string u;
    u.reserve(codigos.size());
    for (const char ch : codigos)
        u += CaracterDeCodigo(static_cast<unsigned char>(ch), pagina);
    return QString::fromStdU32String(u);
}

std::string CodigosDeQ(const QString& texto, PaginaCodigos pagina)
{
    std::string s;
    for (const char32_t c : texto.toStdU32String()) {
        // CR and LF skip the page lookup. A negative result from it becomes a question mark, so
        // each code point gives exactly one byte.
        const int codigo = c == U'\r' || c == U'\n' ? static_cast<int>(c) : CodigoDeCaracter(c, pagina);
        s += static_cast<char>(codigo < 0 ? '?' : codigo);
    }
    return s;
}

QString QDeBloque(const BloqueCeldas& bloque, PaginaCodigos pagina)
{
    std::u32string u;
    for (int r = 0; r < bloque.filas; ++r) {
        if (r > 0)
            u += U'\n';
        for (int c = 0; c < bloque.columnas; ++c)
            if (!bloque.En(c, r).vacia)
                u += CaracterDeCodigo(static_cast<unsigned char>(bloque.En(c, r).caracter), pagina);
    }
    return QString::fromStdU32String(u);
}

} // namespace zentipo
