/*
 * Cuts a filter text into description and pattern pairs, with Partir splitting first on "|" and
 * then on ";", and separately rewrites wildcards so they match either case.
 */
#include "core/FiltroArchivos.hpp"

#include <cctype>

namespace zentipo {

namespace {

std::vector<std::string> Partir(std::string_view s, char sep)
{
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    // The end counts as a separator, so the last piece comes out even when empty.
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == sep) {
            partes.emplace_back(s.substr(inicio, i - inicio));
            inicio = i + 1;
        }
    }
    return partes;
}

} // namespace

std::vector<FiltroArchivo> InterpretarFiltro(std::string_view texto)
{
    std::string t(texto);
    if (t.empty() || t.back() != '|')
        t += '|';
    // The last piece is now always empty: "A|*.a" gives "A", "*.a" and "". Empty text still yields
    // one blank filter.
    auto campos = Partir(t, '|');
    campos.pop_back(); // lo que sigue al "|" final
    std::vector<FiltroArchivo> filtros;
    for (std::size_t i = 0; i < campos.size(); i += 2) {
        FiltroArchivo f;
        f.Descripcion = campos[i];
        if (i + 1 < campos.size()) {
            for (auto& p : Partir(campos[i + 1], ';'))
                if (!p.empty())
                    f.Patrones.push_back(p);
        }
        filtros.push_back(std::move(f));
    }
    return filtros;
}

std::string PatronSinMayusculas(std::string_view patron)
{
    std::string s;
    for (char c : patron) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass unchanged whatever the locale, keeping UTF-8 sequences whole.
        if (std::isalpha(u) && u < 0x80) {
            s += '[';
            s += static_cast<char>(std::tolower(u));
            s += static_cast<char>(std::toupper(u));
            s += ']';
        } else {
            s += c;
        }
    }
    return s;
}

} // namespace zentipo
