#include "core/ArchivoIni.hpp"

#include <cstddef>

namespace zentipo {

namespace {

constexpr std::string_view Blancos = " \t";
constexpr std::string_view FinLinea = "\r\n";

std::string_view Recortar(std::string_view s)
{
    const auto inicio = s.find_first_not_of(Blancos);
    if (inicio == std::string_view::npos)
        return {};
    return s.substr(inicio, s.find_last_not_of(Blancos) - inicio + 1);
}

// Minúscula de un código de Windows-1252: el ASCII, el tramo À-Þ (salvo ×) y
// las cuatro letras del tramo 80-9F que tienen pareja.
unsigned char MinusculaWin1252(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 0x20);
    switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
    }
}

// Las mismas letras escritas en UTF-8. Los bytes que no forman una de ellas
// (también los de un UTF-8 roto) pasan tal cual: 0xC3 y 0xC5 sólo pueden
// abrir un carácter, nunca continuarlo.
std::string PlegarUtf8(std::string_view s)
{
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        const auto d = i + 1 < s.size() ? static_cast<unsigned char>(s[i + 1]) : 0;
        if (c >= 'A' && c <= 'Z') {
            r += static_cast<char>(c + 0x20);
        } else if (c == 0xC3 && d >= 0x80 && d <= 0x9E && d != 0x97) {
            r += static_cast<char>(c);
            r += static_cast<char>(d + 0x20);
            ++i;
        } else if (c == 0xC5 && (d == 0xA0 || d == 0x92 || d == 0xBD)) { // Š Œ Ž
            r += static_cast<char>(c);
            r += static_cast<char>(d + 1);
            ++i;
        } else if (c == 0xC5 && d == 0xB8) { // Ÿ, cuya minúscula es ÿ
            r += "\xC3\xBF";
            ++i;
        } else {
            r += static_cast<char>(c);
        }
    }
    return r;
}

std::string Plegar(std::string_view s, CodificacionIni codificacion)
{
    if (codificacion == CodificacionIni::Utf8)
        return PlegarUtf8(s);
    std::string r(s);
    for (char& c : r)
        c = static_cast<char>(MinusculaWin1252(static_cast<unsigned char>(c)));
    return r;
}

// Una línea del archivo: su contenido sin el final y dónde empieza la siguiente.
struct Linea {
    std::size_t Inicio = 0;
    std::size_t Fin = 0;
    std::size_t Siguiente = 0;
};

Linea LineaEn(std::string_view archivo, std::size_t inicio)
{
    const auto salto = archivo.find('\n', inicio);
    Linea l{inicio, salto == std::string_view::npos ? archivo.size() : salto, 0};
    l.Siguiente = salto == std::string_view::npos ? archivo.size() : salto + 1;
    if (l.Fin > l.Inicio && archivo[l.Fin - 1] == '\r')
        --l.Fin;
    return l;
}

enum class Tipo { Vacia, Comentario, Seccion, Clave };

struct Contenido {
    Tipo Clase = Tipo::Vacia;
    std::string_view Nombre;
};

// Una línea que empieza por "[" sin "]" no abre sección: cuenta como clave.
Contenido Clasificar(std::string_view linea)
{
    const std::string_view t = Recortar(linea);
    if (t.empty())
        return {};
    if (t.front() == ';')
        return {Tipo::Comentario, {}};
    if (t.front() == '[') {
        const auto cierre = t.rfind(']');
        if (cierre != std::string_view::npos)
            return {Tipo::Seccion, Recortar(t.substr(1, cierre - 1))};
    }
    return {Tipo::Clave, Recortar(t.substr(0, t.find('=')))};
}

// Lo que hay que poner antes de añadir al final para que lo nuevo empiece en
// su propia línea.
std::string_view CierreQueFalta(std::string_view archivo, std::size_t hasta)
{
    if (hasta == 0 || archivo[hasta - 1] == '\n')
        return {};
    return archivo[hasta - 1] == '\r' ? std::string_view("\n") : FinLinea;
}

std::string Insertar(std::string_view archivo, std::size_t donde, std::string_view texto)
{
    std::string r;
    r.reserve(archivo.size() + texto.size() + 2);
    r.append(archivo.substr(0, donde));
    r.append(CierreQueFalta(archivo, donde));
    r.append(texto);
    r.append(archivo.substr(donde));
    return r;
}

} // namespace

std::string EscribirClaveIni(std::string_view archivo, std::string_view seccion, std::string_view clave,
                             std::string_view valor, CodificacionIni codificacion)
{
    const std::string seccionBuscada = Plegar(seccion, codificacion);
    const std::string claveBuscada = Plegar(clave, codificacion);
    const std::string lineaNueva = std::string(clave) + '=' + std::string(valor) + std::string(FinLinea);

    // La marca de UTF-8 del principio no impide ver la primera sección.
    const std::size_t comienzo = archivo.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    bool dentro = false;
    std::size_t finSeccion = 0;
    for (std::size_t pos = comienzo; pos < archivo.size();) {
        const Linea l = LineaEn(archivo, pos);
        pos = l.Siguiente;
        const Contenido c = Clasificar(archivo.substr(l.Inicio, l.Fin - l.Inicio));
        if (c.Clase == Tipo::Seccion) {
            if (dentro)
                break;
            // Sólo cuenta la primera sección con ese nombre.
            if (Plegar(c.Nombre, codificacion) == seccionBuscada) {
                dentro = true;
                finSeccion = l.Siguiente;
            }
            continue;
        }
        if (!dentro || c.Clase == Tipo::Vacia)
            continue;
        finSeccion = l.Siguiente;
        if (c.Clase == Tipo::Clave && Plegar(c.Nombre, codificacion) == claveBuscada) {
            // Se conserva el nombre como estaba escrito y el final de la línea.
            const std::size_t finNombre = static_cast<std::size_t>(c.Nombre.data() - archivo.data()) + c.Nombre.size();
            std::string r(archivo.substr(0, finNombre));
            r += '=';
            r.append(valor);
            r.append(archivo.substr(l.Fin));
            return r;
        }
    }
    if (dentro)
        return Insertar(archivo, finSeccion, lineaNueva);
    return Insertar(archivo, archivo.size(), '[' + std::string(seccion) + ']' + std::string(FinLinea) + lineaNueva);
}

std::string RutaEnCarpeta(std::string_view carpeta, std::string_view nombre)
{
    std::string r(carpeta);
    if (!r.empty() && r.back() != '/' && r.back() != '\\')
        r += '/';
    r.append(nombre);
    return r;
}

} // namespace zentipo
