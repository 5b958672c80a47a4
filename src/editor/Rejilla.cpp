/*
 * Keeps a drawing as one flat run of cells, row after row, and turns boxes, fills, mirrors and
 * pastes into single-cell writes. Such a write first tells the observer, then hands the old cell
 * to the history if a step is open, and stores the new value last, so both still find the earlier
 * content. Clearing and resizing store directly and send the observer a whole-grid call instead.
 * For an edit to be recorded, the caller opens a step with EmpezarPaso beforehand; CambiarTamano
 * opens its own. Within a step, a cell is recorded at its first change.
 */
#include "editor/Rejilla.hpp"

#include "core/Cp437.hpp"
#include "core/Redondeo.hpp"
#include "core/Win1252.hpp"
#include "editor/HistorialEditor.hpp"
#include "editor/ReflejosCaracteres.hpp"

#include <algorithm>

namespace zentipo {

namespace {

// A space with default colours, which is not the same as an empty cell (vacia). It lives as long
// as the program, so CeldaEn can return a reference to it for positions outside the grid.
const CeldaRejilla Blanca{};

int Acotar(int v, int minimo, int maximo)
{
    return std::clamp(v, minimo, maximo);
}

} // namespace

char32_t CaracterDeCodigo(unsigned char codigo, PaginaCodigos pagina)
{
    return pagina == PaginaCodigos::Cp437 ? CaracterCp437(codigo) : CaracterWin1252(codigo);
}

int CodigoDeCaracter(char32_t c, PaginaCodigos pagina)
{
    if (pagina == PaginaCodigos::Win1252)
        return CodigoWin1252(c);
    // En un archivo ANSI, el tabulador, el salto de línea, el retorno, el fin
    // del dibujo y el ESC son controles, no los glifos ○ ◙ ♪ → ←.
    const int codigo = CodigoCp437(c);
    // A -1 from the lookup is not one of the controls, so it passes through unchanged.
    return EsControlAnsi(codigo) ? -1 : codigo;
}

void ObservadorRejilla::CeldaEscrita(int c, int r, const CeldaRejilla& vieja, const CeldaRejilla& nueva)
{
    const PuntoLienzo p = PosicionCelda(c, r);
    if (vieja.vacia || vieja.caracter != ' ')
        Imprimir(p, vieja.Texto(), BlancoEditor);
    Imprimir(p, nueva.Texto(), NegroEditor);
}

ZonaCeldas ZonaCeldas::Entre(Celda a, Celda b)
{
    return {std::min(a.c, b.c), std::min(a.r, b.r), std::max(a.c, b.c), std::max(a.r, b.r)};
}

// For whole cells this comes to 8·(c−1) and 12·(r−1): column 2 gives 0.5·8 + 4 = 8, and row 3
// gives 1.5·12 + 6 = 24.
PuntoLienzo PosicionCelda(int c, int r)
{
    return {static_cast<int>(RedondearPar((c - 1.5) * AnchoCeldaEditor + AnchoCeldaEditor / 2.0)),
            static_cast<int>(RedondearPar((r - 1.5) * AltoCeldaEditor + AltoCeldaEditor / 2.0))};
}

// Inverse of PosicionCelda for any pixel of a cell: x from 1 to 7 gives 0.625 to 1.375, which
// rounds to column 1. On a grid line, such as x = 8, the value is exactly 1.5 and the tie rule of
// RedondearPar picks the column.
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
        // Looks at the previous character of the input, not of the result, so "\r\n" stays as it
        // is, while "a\n\nb" gets a return before each of its two line feeds.
        if (texto[i] == '\n' && (i == 0 || texto[i - 1] != '\r'))
            r += '\r';
        r += texto[i];
    }
    return r;
}

// The + 1 makes room for column 0 and row 0: 101 × 76 = 7676 cells by default.
Rejilla::Rejilla()
    : celdas_(static_cast<std::size_t>(UltimaColumnaRejilla + 1) * (UltimaFilaRejilla + 1))
{
}

void Rejilla::EmpezarPaso(const char* nombre, std::uint32_t grupo)
{
    if (historial_)
        historial_->Empezar(nombre, grupo);
}

void Rejilla::TerminarPaso()
{
    if (historial_)
        historial_->Terminar();
}

// Resets only the marks that were set, so closing a small step on a large grid does not cost a
// pass over all the cells.
void Rejilla::OlvidarApuntadas()
{
    for (const std::uint32_t i : listaApuntadas_)
        apuntadas_[i] = 0;
    listaApuntadas_.clear();
}

std::string Rejilla::Contenido(int c, int r) const
{
    return Dentro(c, r) ? celdas_[Indice(c, r)].Texto() : std::string();
}

const CeldaRejilla& Rejilla::CeldaEn(int c, int r) const
{
    return Dentro(c, r) ? celdas_[Indice(c, r)] : Blanca;
}

// Needs a history with an open step, which the callers check first, and must run before the cell
// is overwritten.
void Rejilla::Anotar(int c, int r, const CeldaRejilla& vieja)
{
    const std::size_t i = Indice(c, r);
    // The marks are allocated on the first recorded change, and again after a resize, which leaves
    // them empty.
    if (apuntadas_.size() != celdas_.size())
        apuntadas_.assign(celdas_.size(), 0);
    // If a cell goes from A to B to C in one step, only A is kept, and that is the value undoing
    // needs.
    if (apuntadas_[i])
        return;
    // The first recorded cell introduces this grid to the history; emptying the list in
    // OlvidarApuntadas makes this happen again.
    if (listaApuntadas_.empty())
        historial_->ConMarcas(this);
    apuntadas_[i] = 1;
    listaApuntadas_.push_back(static_cast<std::uint32_t>(i));
    historial_->AnotarCelda(capa_, c, r, vieja);
}

// El único sitio que cambia una celda.
void Rejilla::Escribir(int c, int r, const CeldaRejilla& nueva)
{
    CeldaRejilla& celda = celdas_[Indice(c, r)];
    if (observador_)
        observador_->CeldaEscrita(c, r, celda, nueva);
    // Rewriting an identical cell leaves no trace in the history, though the observer has already
    // been told of it.
    if (historial_ && historial_->Abierto() && celda != nueva)
        Anotar(c, r, celda);
    celda = nueva;
}

// Only the first byte of the text is used; an empty string makes the cell empty instead of a
// space.
void Rejilla::PintarCaracter(int c, int r, const std::string& caracter, ColoresCelda colores)
{
    if (Dentro(c, r))
        Escribir(c, r, CeldaRejilla::De(caracter, colores));
}

void Rejilla::EscribirCelda(int c, int r, const CeldaRejilla& celda)
{
    if (Dentro(c, r))
        Escribir(c, r, celda);
}

// Writes over what is there without clearing it first, and each character lands with default
// colours. Since only the return changes row, "a\nb" would put b in column 2 of the same row;
// LineasConRetorno prepares such text.
void Rejilla::CargarTexto(std::string_view texto)
{
    int c = 1;
    int r = 1;
    for (const char ch : texto) {
        if (ch == '\r') {
            c = 1;
            r = Avanzar(r, 1);
        } else if (ch != '\n') {
            // Past the right edge characters are dropped but the column keeps counting, until the
            // next return brings it back to 1.
            if (Dentro(c, r))
                Escribir(c, r, CeldaRejilla{ch, false, {}});
            c = Avanzar(c, 1);
        }
    }
}

// Also clears column 0 and row 0, which are not visible but do take part in fills.
void Rejilla::BorrarPantalla()
{
    if (observador_)
        observador_->Limpiar();
    const bool anotar = historial_ && historial_->Abierto();
    for (int r = 0; r <= ultimaFila_; ++r)
        for (int c = 0; c <= ultimaColumna_; ++c) {
            CeldaRejilla& celda = celdas_[Indice(c, r)];
            if (celda == Blanca)
                continue;
            if (anotar)
                Anotar(c, r, celda);
            celda = Blanca;
        }
}

void Rejilla::DibujarCaja(int xa, int xb, int ya, int yb, bool relleno, const std::string& caracterActual,
                          ColoresCelda colores)
{
    if (xa > xb)
        std::swap(xa, xb);
    if (ya > yb)
        std::swap(ya, yb);
    // Los extremos están en líneas de la cuadrícula (múltiplos del tamaño de
    // la celda), así que la división es exacta también con negativos.
    const int ca = xa / AnchoCeldaEditor + 1;
    // With xa = 16 and xb = 40 the box covers columns 3 to 5. If both ends fall on the same line,
    // the first column exceeds the last and nothing is drawn.
    const int cb = xb / AnchoCeldaEditor;
    const int ra = ya / AltoCeldaEditor + 1;
    const int rb = yb / AltoCeldaEditor;
    static const std::string esquina = "+", lado = "|", borde = "-";
    for (int i = ca; i <= cb; ++i) {
        for (int j = ra; j <= rb; ++j) {
            const bool columnaBorde = i == ca || i == cb;
            const bool filaBorde = j == ra || j == rb;
            // The corner test goes first because a corner is also on both borders. A box one
            // column wide has a '+' at each end and '|' between them.
            if (columnaBorde && filaBorde)
                PintarCaracter(i, j, esquina, colores);
            else if (columnaBorde)
                PintarCaracter(i, j, lado, colores);
            else if (filaBorde)
                PintarCaracter(i, j, borde, colores);
            else if (relleno)
                PintarCaracter(i, j, caracterActual, colores);
        }
    }
}

void Rejilla::RellenarZona(int c, int r, const std::string& objetivo, const std::string& actual,
                           ColoresCelda colores)
{
    if (objetivo == actual || !Dentro(c, r))
        return;
    const CeldaRejilla buscada = CeldaRejilla::De(objetivo);
    const CeldaRejilla nueva = CeldaRejilla::De(actual, colores);
    // Colours are left out of the comparison, so a zone with the same character in several colours
    // is filled as one.
    auto Iguala = [&](const CeldaRejilla& k) {
        return k.vacia == buscada.vacia && (k.vacia || k.caracter == buscada.caracter);
    };
    // Una columna que no existe marca el final de la cola: la 999 mientras la
    // rejilla no llegue a ella. Cada celda entra una vez (la de partida, dos),
    // así que con una entrada por celda y dos de más la cola no se llena nunca.
    const int Fin = ultimaColumna_ < 999 ? 999 : -1;
    const std::size_t celdas = static_cast<std::size_t>(ultimaColumna_ + 1) * (ultimaFila_ + 1);
    // The default grid needs 7678 entries, so TamanoColaRelleno prevails there; larger grids get
    // their own size. Unused entries hold Fin, which stops the reading loop. When the last column
    // is 999 or more, Fin is -1, a column that Dentro rejects and so never enters the queue.
    std::vector<Celda> cola(std::max<std::size_t>(TamanoColaRelleno, celdas + 2), Celda{Fin, 0});
    cola[0] = {c, r};
    std::size_t escritas = 0;
    for (std::size_t leida = 0; leida <= cola.size() - 2 && cola[leida].c != Fin; ++leida) {
        const auto [x, y] = cola[leida];
        const Celda vecinos[] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
        for (const Celda& v : vecinos) {
            if (!Dentro(v.c, v.r) || !Iguala(celdas_[Indice(v.c, v.r)]))
                continue;
            // Written before it is queued: the cell stops matching at once, and its other
            // neighbours do not queue it again.
            Escribir(v.c, v.r, nueva);
            // Aun así, nada se escribe fuera de la cola.
            if (escritas + 1 < cola.size())
                cola[++escritas] = v;
        }
    }
}

// Goes through column 0 and row 0 too. An empty "de" looks for empty cells, not spaces.
void Rejilla::ReemplazarCaracter(const std::string& de, const std::string& a)
{
    const CeldaRejilla buscada = CeldaRejilla::De(de);
    for (int x = 0; x <= ultimaColumna_; ++x)
        for (int y = 0; y <= ultimaFila_; ++y) {
            const CeldaRejilla& k = celdas_[Indice(x, y)];
            if (k.vacia == buscada.vacia && (k.vacia || k.caracter == buscada.caracter))
                Escribir(x, y, CeldaRejilla::De(a, k.colores));
        }
}

// Returns copies, because VolverAEscribir clears the grid before it uses them.
std::vector<std::vector<CeldaRejilla>> Rejilla::CeldasFilas(bool filasAlReves, bool columnasAlReves) const
{
    std::vector<std::vector<CeldaRejilla>> filas;
    filas.reserve(static_cast<std::size_t>(ultimaFila_));
    for (int i = 1; i <= ultimaFila_; ++i) {
        const int r = filasAlReves ? ultimaFila_ + 1 - i : i;
        auto& fila = filas.emplace_back();
        for (int j = 1; j <= ultimaColumna_; ++j) {
            // With three columns holding A, nothing and B, reading backwards gives B, A; written
            // back from column 1, they take columns 1 and 2, and column 3 is left blank.
            const CeldaRejilla& k = celdas_[Indice(columnasAlReves ? ultimaColumna_ + 1 - j : j, r)];
            // Una celda vacía no aporta nada a su fila, como en el texto.
            if (!k.vacia)
                fila.push_back(k);
        }
    }
    return filas;
}

// Se rehace todo el lienzo: la rejilla limpia y las filas de vuelta desde
// (1, 1), como haría CargarTexto con su texto, pero con sus colores. Una
// celda vacía no aportó nada a su fila, que se corre a la izquierda.
void Rejilla::VolverAEscribir(const std::vector<std::vector<CeldaRejilla>>& filas)
{
    // Inside a step this records the original cells first, so the rewriting below does not replace
    // them in the history.
    BorrarPantalla();
    int r = 1;
    for (const auto& fila : filas) {
        int c = 1;
        for (const CeldaRejilla& k : fila) {
            if (Dentro(c, r))
                Escribir(c, r, k);
            ++c;
        }
        ++r;
    }
}

void Rejilla::EspejoIzquierdaDerecha()
{
    VolverAEscribir(CeldasFilas(false, true));
}

void Rejilla::EspejoArribaAbajo()
{
    VolverAEscribir(CeldasFilas(true, false));
}

// Solo las 26 letras sin acento; la ñ y las acentuadas se quedan.
void Rejilla::CambiarLetras(char desde, char hasta, int distancia)
{
    // One full pass over the grid per letter. The results lie outside the range being searched
    // ('A' is 65 and becomes 97), so no letter is changed twice.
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

void Rejilla::ReflejarConCaracteres(ZonaCeldas zona, bool horizontal)
{
    // The zone is clipped before the axis is worked out, so the reflection turns around the middle
    // of the part inside the grid.
    zona.c1 = std::max(zona.c1, 0);
    zona.r1 = std::max(zona.r1, 0);
    zona.c2 = std::min(zona.c2, ultimaColumna_);
    zona.r2 = std::min(zona.r2, ultimaFila_);
    if (zona.Vacia())
        return;
    // Las parejas son de Windows-1252: en otra página, cada carácter busca
    // su gemelo por lo que es, y se queda si no lo tiene en ella.
    auto Gemela = [this, horizontal](CeldaRejilla k) {
        if (k.vacia)
            return k;
        const int codigo = CodigoEnPagina(static_cast<unsigned char>(k.caracter), pagina_, PaginaCodigos::Win1252);
        if (codigo < 0)
            return k;
        const unsigned char gemela = horizontal ? ReflejoHorizontal(static_cast<unsigned char>(codigo))
                                                : ReflejoVertical(static_cast<unsigned char>(codigo));
        // In page 437, « is 0xAE: it becomes 0xAB, its twin is 0xBB, and that returns as 0xAF. The
        // grave accent stays as it is there, since that page has no acute accent.
        const int vuelta = CodigoEnPagina(gemela, PaginaCodigos::Win1252, pagina_);
        if (vuelta >= 0)
            k.caracter = static_cast<char>(vuelta);
        return k;
    };
    // Cada par de celdas cambia su contenido reflejado; la del medio, si la
    // hay, se refleja en su sitio.
    for (int r = zona.r1; r <= zona.r2; ++r)
        for (int c = zona.c1; c <= zona.c2; ++c) {
            // In a zone from column 2 to 5, column 2 pairs with 5 and column 3 with 4.
            const int c2 = horizontal ? zona.c1 + zona.c2 - c : c;
            const int r2 = horizontal ? r : zona.r1 + zona.r2 - r;
            // The pair was already handled from its other cell; doing it again would undo the
            // exchange.
            if (std::pair(r2, c2) < std::pair(r, c))
                continue;
            // Both are copies, since the first write overwrites one of the two cells.
            const CeldaRejilla a = celdas_[Indice(c, r)];
            const CeldaRejilla b = celdas_[Indice(c2, r2)];
            Escribir(c, r, Gemela(b));
            if (c2 != c || r2 != r)
                Escribir(c2, r2, Gemela(a));
        }
}

void Rejilla::CambiarTamano(int ultimaColumna, int ultimaFila)
{
    ultimaColumna = Acotar(ultimaColumna, MinimoLadoRejilla, MaximoLadoRejilla);
    ultimaFila = Acotar(ultimaFila, MinimoLadoRejilla, MaximoLadoRejilla);
    if (ultimaColumna == ultimaColumna_ && ultimaFila == ultimaFila_)
        return;
    // Opened before asking whether to record, because the answer depends on a step being open.
    EmpezarPaso("cambiar el tamaño");
    const bool anotar = historial_ && historial_->Abierto();
    // Lo que se queda fuera se apunta en blanco antes de irse: al deshacer, la
    // rejilla vuelve a crecer y esas celdas recuperan lo suyo.
    for (int r = 0; r <= ultimaFila_; ++r)
        for (int c = 0; c <= ultimaColumna_; ++c) {
            if (c <= ultimaColumna && r <= ultimaFila)
                continue;
            CeldaRejilla& celda = celdas_[Indice(c, r)];
            if (celda == Blanca)
                continue;
            if (anotar)
                Anotar(c, r, celda);
            celda = Blanca;
        }
    if (anotar) {
        // The marks are indexed by the old row width. Dropping them lets a cell written later in
        // the same step be recorded again under the new size.
        OlvidarApuntadas();
        historial_->AnotarTamano(capa_, ultimaColumna_, ultimaFila_, ultimaColumna, ultimaFila);
    }
    CambiarTamanoSinAnotar(ultimaColumna, ultimaFila);
    TerminarPaso();
}

// Does not limit the values it receives; they must already be within the allowed range.
void Rejilla::CambiarTamanoSinAnotar(int ultimaColumna, int ultimaFila)
{
    std::vector<CeldaRejilla> nuevas(static_cast<std::size_t>(ultimaColumna + 1) *
                                     static_cast<std::size_t>(ultimaFila + 1));
    const int columnas = std::min(ultimaColumna, ultimaColumna_);
    for (int r = 0; r <= std::min(ultimaFila, ultimaFila_); ++r) {
        // Indice still uses the old width here, so the members change only after the copy. Going
        // from last column 100 to 50, row 2 moves from index 202 to 102.
        const auto origen = celdas_.begin() + static_cast<std::ptrdiff_t>(Indice(0, r));
        std::copy(origen, origen + columnas + 1,
                  nuevas.begin() + static_cast<std::ptrdiff_t>(r) * (ultimaColumna + 1));
    }
    celdas_ = std::move(nuevas);
    ultimaColumna_ = ultimaColumna;
    ultimaFila_ = ultimaFila;
    apuntadas_.clear();
    listaApuntadas_.clear();
    if (observador_)
        observador_->TamanoCambiado();
}

void Rejilla::Reiniciar(int ultimaColumna, int ultimaFila)
{
    ultimaColumna_ = Acotar(ultimaColumna, MinimoLadoRejilla, MaximoLadoRejilla);
    ultimaFila_ = Acotar(ultimaFila, MinimoLadoRejilla, MaximoLadoRejilla);
    celdas_.assign(static_cast<std::size_t>(ultimaColumna_ + 1) * static_cast<std::size_t>(ultimaFila_ + 1), Blanca);
    apuntadas_.clear();
    listaApuntadas_.clear();
    // The size goes first, so that the clearing applies to a canvas that already has the new
    // dimensions.
    if (observador_) {
        observador_->TamanoCambiado();
        observador_->Limpiar();
    }
}

BloqueCeldas Rejilla::Copiar(ZonaCeldas zona) const
{
    BloqueCeldas b;
    if (zona.Vacia())
        return b;
    b.columnas = zona.Columnas();
    b.filas = zona.Filas();
    b.celdas.reserve(static_cast<std::size_t>(b.columnas) * static_cast<std::size_t>(b.filas));
    // Row by row, the order BloqueCeldas::En expects. Positions outside the grid enter as blanks,
    // so the block keeps the size of the zone.
    for (int r = zona.r1; r <= zona.r2; ++r)
        for (int c = zona.c1; c <= zona.c2; ++c)
            b.celdas.push_back(CeldaEn(c, r));
    return b;
}

// Blank and empty cells of the block also replace what lies beneath, colours included.
void Rejilla::Pegar(const BloqueCeldas& bloque, int c, int r)
{
    for (int j = 0; j < bloque.filas; ++j)
        for (int i = 0; i < bloque.columnas; ++i)
            EscribirCelda(c + i, r + j, bloque.En(i, j));
}

void Rejilla::Vaciar(ZonaCeldas zona)
{
    for (int r = zona.r1; r <= zona.r2; ++r)
        for (int c = zona.c1; c <= zona.c2; ++c)
            EscribirCelda(c, r, Blanca);
}

// Leaving the previous cell in "celda" lets the same record serve to undo and then to redo.
// Outside the grid, "celda" is left untouched.
void Rejilla::IntercambiarSinAnotar(int c, int r, CeldaRejilla& celda)
{
    if (!Dentro(c, r))
        return;
    CeldaRejilla& actual = celdas_[Indice(c, r)];
    if (observador_)
        observador_->CeldaEscrita(c, r, actual, celda);
    std::swap(actual, celda);
}

std::string TextoDeVista(const VistaCeldas& vista)
{
    std::string texto;
    // The two extra places per row are for CR LF, which the last row gets as well.
    texto.reserve(static_cast<std::size_t>(vista.UltimaColumna() + 2) * static_cast<std::size_t>(vista.UltimaFila()));
    for (int r = 1; r <= vista.UltimaFila(); ++r) {
        for (int c = 1; c <= vista.UltimaColumna(); ++c) {
            const CeldaRejilla& k = vista.CeldaEn(c, r);
            if (!k.vacia)
                texto += CodigoEnPaginaO(k.caracter, vista.Pagina(), PaginaCodigos::Win1252);
        }
        texto += "\r\n";
    }
    return texto;
}

bool VistaConColores(const VistaCeldas& vista)
{
    for (int r = 1; r <= vista.UltimaFila(); ++r)
        for (int c = 1; c <= vista.UltimaColumna(); ++c)
            if (!vista.CeldaEn(c, r).colores.PorDefecto())
                return true;
    return false;
}

std::string Rejilla::TextoVisible() const
{
    return TextoDeVista(*this);
}

} // namespace zentipo
