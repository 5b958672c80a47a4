#include "editor/Rejilla.hpp"

#include "core/Redondeo.hpp"

#include <vector>

namespace zentipo {

PuntoLienzo PosicionCelda(int c, int r)
{
    return {static_cast<int>(RedondearPar((c - 1.5) * AnchoCeldaEditor + AnchoCeldaEditor / 2.0)),
            static_cast<int>(RedondearPar((r - 1.5) * AltoCeldaEditor + AltoCeldaEditor / 2.0))};
}

Celda CeldaDePosicion(int x, int y)
{
    return {static_cast<int>(RedondearPar((x - AnchoCeldaEditor / 2.0) / AnchoCeldaEditor + 1)),
            static_cast<int>(RedondearPar((y - AltoCeldaEditor / 2.0) / AltoCeldaEditor + 1))};
}

std::string LineasConRetorno(std::string_view texto)
{
    std::string r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\n' && (i == 0 || texto[i - 1] != '\r'))
            r += '\r';
        r += texto[i];
    }
    return r;
}

Rejilla::Rejilla()
{
    celdas_.fill(" ");
}

const std::string& Rejilla::Contenido(int c, int r) const
{
    static const std::string vacia;
    return EnRejilla(c, r) ? celdas_[Indice(c, r)] : vacia;
}

void Rejilla::PintarCaracter(int c, int r, const std::string& caracter)
{
    if (!EnRejilla(c, r))
        return;
    std::string& celda = celdas_[Indice(c, r)];
    if (observador_) {
        const PuntoLienzo p = PosicionCelda(c, r);
        // El glifo viejo se borra escribiéndolo encima en blanco.
        if (celda != " ")
            observador_->Imprimir(p, celda, BlancoEditor);
        observador_->Imprimir(p, caracter, NegroEditor);
    }
    celda = caracter;
}

void Rejilla::CargarTexto(std::string_view texto)
{
    int c = 1;
    int r = 1;
    for (const char ch : texto) {
        if (ch == '\r') {
            c = 1;
            ++r;
        } else if (ch != '\n') {
            PintarCaracter(c, r, std::string(1, ch));
            ++c;
        }
    }
}

void Rejilla::BorrarPantalla()
{
    if (observador_)
        observador_->Limpiar();
    celdas_.fill(" ");
}

void Rejilla::DibujarCaja(int xa, int xb, int ya, int yb, bool relleno, const std::string& caracterActual)
{
    if (xa > xb)
        std::swap(xa, xb);
    if (ya > yb)
        std::swap(ya, yb);
    // Los extremos están en líneas de la cuadrícula (múltiplos del tamaño de
    // la celda), así que la división es exacta también con negativos.
    const int ca = xa / AnchoCeldaEditor + 1;
    const int cb = xb / AnchoCeldaEditor;
    const int ra = ya / AltoCeldaEditor + 1;
    const int rb = yb / AltoCeldaEditor;
    static const std::string esquina = "+", lado = "|", borde = "-";
    for (int i = ca; i <= cb; ++i) {
        for (int j = ra; j <= rb; ++j) {
            const bool columnaBorde = i == ca || i == cb;
            const bool filaBorde = j == ra || j == rb;
            if (columnaBorde && filaBorde)
                PintarCaracter(i, j, esquina);
            else if (columnaBorde)
                PintarCaracter(i, j, lado);
            else if (filaBorde)
                PintarCaracter(i, j, borde);
            else if (relleno)
                PintarCaracter(i, j, caracterActual);
        }
    }
}

void Rejilla::RellenarZona(int c, int r, const std::string& objetivo, const std::string& actual)
{
    if (objetivo == actual || !EnRejilla(c, r))
        return;
    // Una columna 999 marca el final de la cola.
    constexpr int Fin = 999;
    std::vector<Celda> cola(TamanoColaRelleno, Celda{Fin, 0});
    cola[0] = {c, r};
    std::size_t escritas = 0;
    for (std::size_t leida = 0; leida <= TamanoColaRelleno - 2 && cola[leida].c != Fin; ++leida) {
        const auto [x, y] = cola[leida];
        const Celda vecinos[] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
        for (const Celda& v : vecinos) {
            if (!EnRejilla(v.c, v.r) || celdas_[Indice(v.c, v.r)] != objetivo)
                continue;
            PintarCaracter(v.c, v.r, actual);
            // Cada celda pintada deja de ser igual al objetivo, así que entra
            // una sola vez (la de partida, dos): la cola no se llena nunca.
            // Aun así, nada se escribe fuera de ella.
            if (escritas + 1 < cola.size())
                cola[++escritas] = v;
        }
    }
}

void Rejilla::ReemplazarCaracter(const std::string& de, const std::string& a)
{
    for (int x = 0; x <= UltimaColumnaRejilla; ++x)
        for (int y = 0; y <= UltimaFilaRejilla; ++y)
            if (celdas_[Indice(x, y)] == de)
                PintarCaracter(x, y, a);
}

std::string Rejilla::TextoFilas(bool filasAlReves, bool columnasAlReves) const
{
    std::string texto;
    for (int i = 1; i <= UltimaFilaRejilla; ++i) {
        const int r = filasAlReves ? UltimaFilaRejilla + 1 - i : i;
        for (int j = 1; j <= UltimaColumnaRejilla; ++j)
            texto += celdas_[Indice(columnasAlReves ? UltimaColumnaRejilla + 1 - j : j, r)];
        texto += "\r\n";
    }
    return texto;
}

// Se rehace todo el lienzo: la rejilla limpia y el texto de vuelta desde
// (1, 1). Una celda vacía no aporta nada a su fila, que se corre a la izquierda.
void Rejilla::VolverAEscribir(const std::string& texto)
{
    BorrarPantalla();
    CargarTexto(texto);
}

void Rejilla::EspejoIzquierdaDerecha()
{
    VolverAEscribir(TextoFilas(false, true));
}

void Rejilla::EspejoArribaAbajo()
{
    VolverAEscribir(TextoFilas(true, false));
}

// Solo las 26 letras sin acento; la ñ y las acentuadas se quedan.
void Rejilla::CambiarLetras(char desde, char hasta, int distancia)
{
    for (char k = desde; k <= hasta; ++k)
        ReemplazarCaracter(std::string(1, k), std::string(1, static_cast<char>(k + distancia)));
}

void Rejilla::MayusculasAMinusculas()
{
    CambiarLetras('A', 'Z', 32);
}

void Rejilla::MinusculasAMayusculas()
{
    CambiarLetras('a', 'z', -32);
}

std::string Rejilla::TextoVisible() const
{
    return TextoFilas(false, false);
}

} // namespace zentipo
