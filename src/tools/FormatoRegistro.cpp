/*
 * Converts registry keys and values to and from an editable text form and keeps them in memory in
 * between. Reading goes line by line: a header in brackets sets the current key, and each
 * following value line is parsed and stored under it, while lines that do not parse are skipped
 * without an error. Writing walks the keys in their stored order and emits the same syntax, so
 * what it writes can be read back. Lookups ignore ASCII case through indexes of lowercased names
 * that hold positions in the stored lists, and those indexes must stay in step with the lists.
 */
#include "tools/FormatoRegistro.hpp"

#include "core/Lineas.hpp"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace zentipo {

namespace {

// Los primeros cuatro bytes en orden little-endian, como un entero de 32 bits
// con signo; los que faltan cuentan como cero.
std::int32_t Entero(const std::vector<std::uint8_t>& datos)
{
    // Built up unsigned so that a fourth byte of 0x80 or more can reach the sign bit without
    // signed overflow. Bytes 2C 01 give 0x2C + 0x01 * 256 = 300.
    std::uint32_t n = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(datos.size(), 4); ++i)
        n |= std::uint32_t{datos[i]} << (8 * i);
    return static_cast<std::int32_t>(n);
}

// Folds only A to Z. Bytes of accented UTF-8 letters stay as they are, so two names that differ in
// the case of such a letter count as different.
std::string Minusculas(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return r;
}

std::string_view Recortar(std::string_view s)
{
    // Counting '\r' as blank lets a line that ended in CRLF parse like one that ended in LF alone.
    const auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blanco(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blanco(s.back()))
        s.remove_suffix(1);
    return s;
}

// The prefix must be given in lower case, since only s is folded before comparing.
bool EmpiezaSinMayusculas(std::string_view s, std::string_view prefijo)
{
    return s.size() >= prefijo.size() && Minusculas(s.substr(0, prefijo.size())) == prefijo;
}

int DigitoHex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// De 1 a maxDigitos cifras hexadecimales, sin nada más.
std::optional<std::uint32_t> NumeroHex(std::string_view s, std::size_t maxDigitos)
{
    if (s.empty() || s.size() > maxDigitos)
        return std::nullopt;
    // Each digit shifts the number by 4 bits, so maxDigitos must not exceed 8 or the high digits
    // would be lost. The callers pass 2 for a byte and 8 for a dword or a type.
    std::uint32_t n = 0;
    for (char c : s) {
        const int d = DigitoHex(c);
        if (d < 0)
            return std::nullopt;
        n = (n << 4) | static_cast<std::uint32_t>(d);
    }
    return n;
}

// Un texto entre comillas al principio de s; s queda tras la comilla final.
std::optional<std::string> Entrecomillado(std::string_view& s)
{
    // s advances only on success; each failure leaves it untouched.
    if (s.empty() || s.front() != '"')
        return std::nullopt;
    std::string r;
    for (std::size_t i = 1; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') {
            s.remove_prefix(i + 1);
            return r;
        }
        if (c == '\\') {
            // A backslash with nothing after it leaves the loop and fails like a text without a
            // closing quote.
            if (++i == s.size())
                break;
            c = s[i];
            // Cualquier otro carácter escapado vale por sí mismo.
            if (c == '0')
                c = '\0';
            else if (c == 'r')
                c = '\r';
            else if (c == 'n')
                c = '\n';
        }
        r.push_back(c);
    }
    return std::nullopt;
}

// Blank input is a valid empty list, but an empty item is not: "2c, 01" gives two bytes, while
// "2c," fails because nothing follows the comma.
std::optional<std::vector<std::uint8_t>> ListaBytes(std::string_view s)
{
    std::vector<std::uint8_t> bytes;
    if (Recortar(s).empty())
        return bytes;
    while (true) {
        const std::size_t coma = s.find(',');
        // After the last comma, coma is npos and substr takes all that remains, so the final item
        // needs no special case.
        const auto b = NumeroHex(Recortar(s.substr(0, coma)), 2);
        if (!b)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(*b));
        if (coma == std::string_view::npos)
            return bytes;
        s.remove_prefix(coma + 1);
    }
}

// The first characters choose the form: a quote for text, "dword:" for a number, "hex" for raw
// bytes with an optional type. Anything left over after a form makes the whole datum invalid.
std::optional<ValorRegistro> Dato(std::string_view s)
{
    if (!s.empty() && s.front() == '"') {
        auto texto = Entrecomillado(s);
        if (!texto || !Recortar(s).empty())
            return std::nullopt;
        return ValorRegistro::Texto(*texto);
    }
    if (EmpiezaSinMayusculas(s, "dword:")) {
        const auto n = NumeroHex(Recortar(s.substr(6)), 8);
        if (!n)
            return std::nullopt;
        return ValorRegistro::Dword(static_cast<std::int32_t>(*n));
    }
    if (!EmpiezaSinMayusculas(s, "hex"))
        return std::nullopt;
    s.remove_prefix(3);
    // Plain "hex:" means binary; a type in parentheses, itself hexadecimal, replaces it. For
    // example, "hex(b):01" gives type 11 with one byte.
    std::uint32_t tipo = RegBinario;
    if (!s.empty() && s.front() == '(') {
        const std::size_t cierre = s.find(')');
        if (cierre == std::string_view::npos)
            return std::nullopt;
        const auto t = NumeroHex(s.substr(1, cierre - 1), 8);
        if (!t)
            return std::nullopt;
        tipo = *t;
        s.remove_prefix(cierre + 1);
    }
    if (s.empty() || s.front() != ':')
        return std::nullopt;
    auto bytes = ListaBytes(s.substr(1));
    if (!bytes)
        return std::nullopt;
    // hex(1) y hex(4) con cuatro bytes dan el mismo valor que un texto o un
    // dword: al volver a escribirse toman su forma legible.
    return ValorRegistro{tipo, std::move(*bytes)};
}

// Una línea «"nombre"=dato» o «@=dato» de la clave actual.
void LeerValor(std::string_view linea, const std::string& ruta, ClavesRegistro& claves)
{
    // Stays empty for '@', so the unnamed value of a key is stored under the empty name, which
    // EscribirFormatoRegistro turns back into '@'.
    std::string nombre;
    if (linea.front() == '@') {
        linea.remove_prefix(1);
    } else {
        auto n = Entrecomillado(linea);
        if (!n)
            return;
        nombre = std::move(*n);
    }
    linea = Recortar(linea);
    if (linea.empty() || linea.front() != '=')
        return;
    // A datum that does not parse stores nothing, so a value already held under that name
    // survives.
    if (auto v = Dato(Recortar(linea.substr(1))))
        claves.Poner(ruta, nombre, std::move(*v));
}

// The inverse of Entrecomillado. Line breaks must be escaped because the reader splits the file
// into lines before it looks at quotes; a raw one would cut the value in two.
void Escapado(std::string& salida, std::string_view s)
{
    salida.push_back('"');
    for (char c : s) {
        switch (c) {
        case '"':
        case '\\':
            salida.push_back('\\');
            salida.push_back(c);
            break;
        case '\0':
            salida += "\\0";
            break;
        case '\r':
            salida += "\\r";
            break;
        case '\n':
            salida += "\\n";
            break;
        default:
            salida.push_back(c);
        }
    }
    salida.push_back('"');
}

void EscribirDato(std::string& salida, const ValorRegistro& v)
{
    char numero[16];
    if (v.Tipo == RegTexto) {
        Escapado(salida, std::string_view(reinterpret_cast<const char*>(v.Datos.data()), v.Datos.size()));
        return;
    }
    // A dword of another length falls through to the hex form, which keeps its exact bytes: 2C 01
    // becomes "hex(4):2c,01", whereas the four bytes 2C 01 00 00 become "dword:0000012c".
    if (v.Tipo == RegDword && v.Datos.size() == 4) {
        std::snprintf(numero, sizeof numero, "dword:%08x", static_cast<unsigned>(Entero(v.Datos)));
        salida += numero;
        return;
    }
    if (v.Tipo == RegBinario) {
        salida += "hex:";
    } else {
        std::snprintf(numero, sizeof numero, "hex(%x):", static_cast<unsigned>(v.Tipo));
        salida += numero;
    }
    for (std::size_t i = 0; i < v.Datos.size(); ++i) {
        // The comma goes before each byte except the first, because ListaBytes rejects a trailing
        // one.
        std::snprintf(numero, sizeof numero, i ? ",%02x" : "%02x", v.Datos[i]);
        salida += numero;
    }
}

} // namespace

ValorRegistro ValorRegistro::Texto(std::string_view texto)
{
    return {RegTexto, std::vector<std::uint8_t>(texto.begin(), texto.end())};
}

ValorRegistro ValorRegistro::Dword(std::int32_t valor)
{
    // The lowest byte goes first, the order Entero reads: 300 is stored as 2C 01 00 00, and -1 as
    // four FF bytes.
    const auto u = static_cast<std::uint32_t>(valor);
    return {RegDword,
            {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u >> 16),
             static_cast<std::uint8_t>(u >> 24)}};
}

ValorRegistro ValorRegistro::Binario(std::vector<std::uint8_t> bytes)
{
    return {RegBinario, std::move(bytes)};
}

std::int32_t DwordDeValor(const ValorRegistro* v)
{
    // Como RegQueryValueEx en un entero: un dato más largo no cabe y falla.
    return v && v->Tipo == RegDword && v->Datos.size() <= 4 ? Entero(v->Datos) : 0;
}

std::string TextoDeValor(const ValorRegistro* v)
{
    if (!v)
        return {};
    if (v->Tipo == RegTexto) {
        // Without a NUL, fin is the end of the data and the whole text is returned.
        const auto fin = std::find(v->Datos.begin(), v->Datos.end(), std::uint8_t{0});
        return std::string(v->Datos.begin(), fin);
    }
    // De un binario de más de cuatro bytes sólo se leen los cuatro primeros:
    // el programa lo lee en un entero de 32 bits.
    if (v->Tipo == RegBinario)
        return std::to_string(Entero(v->Datos));
    return {};
}

const ValorRegistro* ClavesRegistro::Buscar(std::string_view ruta, std::string_view nombre) const
{
    const auto c = indice_.find(Minusculas(ruta));
    if (c == indice_.end())
        return nullptr;
    // indice_ gives the position of the key, and that same position selects its entry in both
    // indiceValores_ and claves_. The returned pointer refers to the stored value, so do not hold
    // it across later changes to this object.
    const auto& valores = indiceValores_[c->second];
    const auto v = valores.find(Minusculas(nombre));
    return v == valores.end() ? nullptr : &claves_[c->second].Valores[v->second].Valor;
}

ClavesRegistro::Clave& ClavesRegistro::Crear(std::string_view ruta)
{
    // The size before insertion is the position the new key will take. An existing key keeps its
    // first spelling and its place.
    const auto [c, nueva] = indice_.try_emplace(Minusculas(ruta), claves_.size());
    if (nueva) {
        claves_.push_back({std::string(ruta), {}});
        // Must grow together with claves_, since both are indexed by the same position.
        indiceValores_.emplace_back();
    }
    return claves_[c->second];
}

void ClavesRegistro::Poner(std::string_view ruta, std::string_view nombre, ValorRegistro valor)
{
    Clave& clave = Crear(ruta);
    // Crear has just ensured that the key is in the index, so this find cannot return end(); the
    // order of the two lines matters.
    auto& valores = indiceValores_[indice_.find(Minusculas(ruta))->second];
    // A repeated name, in whatever ASCII case, replaces the value but keeps the original spelling
    // and position, so the last one read wins.
    const auto [v, nuevo] = valores.try_emplace(Minusculas(nombre), clave.Valores.size());
    if (nuevo)
        clave.Valores.push_back({std::string(nombre), std::move(valor)});
    else
        clave.Valores[v->second].Valor = std::move(valor);
}

ClavesRegistro LeerFormatoRegistro(std::string_view texto)
{
    ClavesRegistro claves;
    std::string rutaActual;
    // Value lines before the first valid header have no key to belong to and are ignored.
    bool enClave = false;
    LectorLineas lector(texto, FinDeLinea::Lf);
    for (std::string_view bruta; lector.Siguiente(bruta);) {
        const std::string_view linea = Recortar(bruta);
        // Comments and blank lines are not kept, so rewriting a loaded file drops those a user
        // added.
        if (linea.empty() || linea.front() == ';' || linea.front() == '#')
            continue;
        if (linea.front() == '[') {
            if (linea.size() >= 2 && linea.back() == ']') {
                rutaActual = std::string(linea.substr(1, linea.size() - 2));
                // Registers the key even if no values follow, so an empty key survives a read and
                // a write.
                claves.Crear(rutaActual);
                enClave = true;
            }
            continue;
        }
        if (enClave && (linea.front() == '"' || linea.front() == '@'))
            LeerValor(linea, rutaActual, claves);
    }
    return claves;
}

std::string EscribirFormatoRegistro(const ClavesRegistro& claves)
{
    // The leading ';' makes LeerFormatoRegistro skip this line, so it does not pile up over
    // successive rewrites.
    std::string salida = "; Valores del registro de Windows que Zentipo guarda en este sistema.\n";
    for (const auto& clave : claves.Claves()) {
        salida += "\n[";
        salida += clave.Ruta;
        salida += "]\n";
        for (const auto& [nombre, valor] : clave.Valores) {
            if (nombre.empty())
                salida.push_back('@');
            else
                Escapado(salida, nombre);
            salida.push_back('=');
            EscribirDato(salida, valor);
            salida.push_back('\n');
        }
    }
    return salida;
}

} // namespace zentipo
