// La página HTML de la rejilla: el arte como texto, con sus colores en CSS.

#include "core/EscritoresLienzo.hpp"
#include "core/TramosLienzo.hpp"

#include <algorithm>
#include <unordered_map>

namespace zentipo {

namespace {

using namespace tramos;

// Both the class rules and the inline style attributes get their text here, so the length measured
// when choosing classes is the length an attribute would really take.
void AnadirEstilo(std::string& s, Color tinta, Color fondo)
{
    s += "color:";
    AnadirHex(s, tinta);
    if (fondo != SinFondo) {
        s += ";background:";
        AnadirHex(s, fondo);
    }
}

std::string Estilo(Color tinta, Color fondo)
{
    std::string s;
    AnadirEstilo(s, tinta, fondo);
    return s;
}

// a, b, …, z, ba, bb…: nombres cortos y distintos.
std::string NombreClase(std::size_t n)
{
    // Base 26 with 'a' as the zero digit, last digit first: 26 gives 'a', then 1 puts 'b' in
    // front, "ba". The loop runs once even for 0, which gives "a".
    std::string s;
    do {
        s.insert(s.begin(), static_cast<char>('a' + n % 26));
        n /= 26;
    } while (n > 0);
    return s;
}

} // namespace

// Works in two passes, because the base colour and the class rules go in the head, before any
// text: the first splits the rows into runs and counts their colours, the second writes the runs
// kept in filas.
std::string EscribirHtml(const Lienzo& lienzo, const OpcionesDibujoLienzo& o)
{
    std::vector<std::vector<Tramo>> filas(static_cast<std::size_t>(lienzo.Filas()));
    struct Uso {
        Color Tinta;
        Color Fondo;
        std::size_t Veces = 0;
    };
    std::unordered_map<std::int64_t, Uso> usos;
    for (int i = 0; i < lienzo.Filas(); ++i) {
        filas[static_cast<std::size_t>(i)] = TramosFila(lienzo.Fila(i), lienzo.EnColor, o.ColorTexto);
        for (const auto& t : filas[static_cast<std::size_t>(i)]) {
            // An existing entry is left as it is, so Veces counts runs, not characters: each run
            // costs one element however long it is.
            auto& u = usos.try_emplace(Clave(t.Tinta, t.Fondo), Uso{t.Tinta, t.Fondo}).first->second;
            ++u.Veces;
        }
    }
    // El color más usado sin fondo es el del <pre>: sus tramos van sin elemento.
    std::vector<const Uso*> orden;
    // The pointers in orden aim into usos, so nothing may be erased from it from here on.
    for (const auto& [clave, u] : usos)
        orden.push_back(&u);
    // Los empates, por el color: la página no depende del orden de la tabla.
    std::sort(orden.begin(), orden.end(), [](const Uso* a, const Uso* b) {
        if (a->Veces != b->Veces)
            return a->Veces > b->Veces;
        return Clave(a->Tinta, a->Fondo) < Clave(b->Tinta, b->Fondo);
    });
    // Stays the option's text colour when every run has its own background.
    Color base = o.ColorTexto;
    for (const Uso* u : orden)
        if (u->Fondo == SinFondo) {
            base = u->Tinta;
            break;
        }
    // Una clase para cada color que se repite lo bastante para que su regla
    // cueste menos que los atributos que ahorra.
    std::unordered_map<std::int64_t, std::string> clases;
    std::string reglas;
    for (const Uso* u : orden) {
        if (u->Fondo == SinFondo && u->Tinta == base)
            continue;
        // Numbered by classes already granted, so skipped colours use up no name and the most
        // frequent ones get the shortest.
        const std::string nombre = NombreClase(clases.size());
        const std::string estilo = Estilo(u->Tinta, u->Fondo);
        const std::size_t conAtributo = estilo.size() + 9; // ' style=""'
        const std::size_t conClase = nombre.size() + 9;    // ' class=""'
        const std::size_t regla = nombre.size() + estilo.size() + 4;
        // With a 13-character style and a one-letter name, each use saves 12 and the rule costs
        // 18: one use stays inline, two (24) earn a class.
        if (u->Veces * (conAtributo - conClase) <= regla)
            continue;
        clases.emplace(Clave(u->Tinta, u->Fondo), nombre);
        reglas += "." + nombre + "{" + estilo + "}\n";
    }

    // Starts with the UTF-8 byte order mark. The line break after the opening pre is dropped by
    // HTML parsers, so an empty first row survives.
    std::string s = "\xEF\xBB\xBF<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>AsciiArt</title>\n"
                    "<style>\nbody{margin:0;background:" +
                    Hex(o.ColorFondo) + "}\npre{margin:0;font-family:" + FamiliasCss(o.Familia, o.FamiliaUsada) +
                    ";font-size:" + Numero(o.PixelesFuente) + "px;line-height:" +
                    std::to_string(o.AltoCelda) + "px;color:" + Hex(base) + ";background:" + Hex(o.ColorFondo) +
                    "}\n" + reglas + "</style>\n</head>\n<body>\n<pre>\n";
    for (int i = 0; i < lienzo.Filas(); ++i) {
        const auto fila = lienzo.Fila(i);
        for (const auto& t : filas[static_cast<std::size_t>(i)]) {
            // Must match the test that skipped the base colour when granting classes.
            const bool desnudo = t.Fondo == SinFondo && t.Tinta == base;
            if (!desnudo) {
                const auto c = clases.empty() ? clases.end() : clases.find(Clave(t.Tinta, t.Fondo));
                if (c != clases.end()) {
                    s += "<span class=\"";
                    s += c->second;
                } else {
                    s += "<span style=\"";
                    AnadirEstilo(s, t.Tinta, t.Fondo);
                }
                s += "\">";
            }
            for (std::size_t k = t.Desde; k < t.Hasta; ++k)
                AnadirEscapado(s, fila[k].Caracter);
            if (!desnudo)
                s += "</span>";
        }
        s += '\n';
    }
    s += "</pre>\n</body>\n</html>\n";
    return s;
}

} // namespace zentipo
