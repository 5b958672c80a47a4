/*
 * Draws the images of a GIF one after another on a canvas of 32-bit pixels. Avanzar moves the
 * canvas forward, and before each new image it has Disponer undo the last one, from the pixels
 * that Dibujar set aside in guardado_. Dibujar joins the compressed data, decodes it into palette
 * indices, fills fila_ row by row and copies each row to lienzo_, while Filas says where the row
 * goes and when to stop. Fotograma and FilasFotograma only read the canvas, so transparency
 * survives there and turns white only in their output.
 */
#include "anim/DecodificadorGif.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace zentipo {

namespace {

// Serves as opaque black, as the alpha to add to a palette color and as the mask that tells drawn
// pixels from transparent ones.
constexpr std::uint32_t Opaco = 0xFF000000u;
constexpr std::uint32_t BlancoOpaco = 0xFFFFFFFFu;

// Las pasadas del entrelazado: fila de partida y salto.
constexpr int InicioPasada[4] = {0, 4, 2, 1};
constexpr int SaltoPasada[4] = {8, 8, 4, 2};

// Filas de una pasada en una imagen de "alto" filas.
std::uint64_t FilasPasada(int pasada, int alto)
{
    // Division rounded up: with 10 rows, pass 0 has (10 - 0 + 7) / 8 = 2 rows (0 and 8), and the
    // four passes give 2 + 1 + 2 + 5 = 10.
    const int inicio = InicioPasada[pasada];
    return alto > inicio ? static_cast<std::uint64_t>((alto - inicio + SaltoPasada[pasada] - 1) / SaltoPasada[pasada])
                         : 0;
}

// Las 256 entradas que puede nombrar un índice. Fuera de la tabla, blanco; sin
// tabla ninguna, los tres primeros negros y el resto blanco: lo que da el
// lector de Qt, que es el que decodificaba antes cada fotograma entero.
std::array<std::uint32_t, 256> Colores(std::span<const std::uint8_t> b, const ImagenGif& img)
{
    std::array<std::uint32_t, 256> c;
    c.fill(BlancoOpaco);
    // Byte 10 of a GIF holds the screen flags; its top bit says whether there is a global table.
    const bool sinTabla = !img.TablaLocal && !(b.size() > 10 && (b[10] & 0x80));
    if (sinTabla) {
        c[0] = c[1] = c[2] = Opaco;
        return c;
    }
    // Entries from n on keep the white fill, so index 200 with a 16-color table comes out white.
    const int n = std::min(img.Paleta.Colores, 256);
    const std::uint8_t* p = b.data() + img.Paleta.Posicion;
    for (int k = 0; k < n; ++k, p += 3)
        c[static_cast<std::size_t>(k)] = Opaco | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    return c;
}

// Dónde va cada fila que sale del LZW, y hasta cuándo merece la pena seguir.
class Filas {
public:
    Filas(int alto, bool entrelazada, int visibles) : alto_(alto), entrelazada_(entrelazada), visibles_(visibles) {}

    int Actual() const { return fila_; }
    // Pasa a la siguiente fila del flujo; false si no queda ninguna que se vea.
    bool Siguiente()
    {
        // Counted before any exit, so that Todas is also right when the last row makes this return
        // false.
        if (++salidas_ >= static_cast<std::uint64_t>(alto_))
            return false;
        // Without interlacing rows only go down, so the first one past the visible part ends the
        // work.
        if (!entrelazada_)
            return ++fila_ < visibles_;
        fila_ += SaltoPasada[pasada_];
        // A loop, because short images have empty passes: with 2 rows, row 0 is followed by 8,
        // then the starts 4 and 2 are also too big, and pass 3 gives row 1.
        while (fila_ >= alto_) {
            if (++pasada_ == 4)
                return false;
            fila_ = InicioPasada[pasada_];
        }
        if (fila_ < visibles_)
            return true;
        // En esta pasada las filas solo crecen; queda alguna visible si una
        // pasada de después empieza más arriba.
        for (int p = pasada_ + 1; p < 4; ++p)
            if (InicioPasada[p] < visibles_ && InicioPasada[p] < alto_)
                return true;
        return false;
    }
    bool Todas() const { return salidas_ >= static_cast<std::uint64_t>(alto_); }

private:
    int alto_;
    bool entrelazada_;
    int visibles_;
    int pasada_ = 0;
    int fila_ = 0;
    std::uint64_t salidas_ = 0;
};

} // namespace

std::pair<int, int> TamanoLienzoGif(const EstructuraGif& e)
{
    // Each side is replaced on its own: a screen of 0 × 50 with a first image at left 5 and 20
    // wide gives 25 × 50. With no images the zero stays and the constructor marks the canvas as
    // not valid.
    int ancho = e.AnchoPantalla;
    int alto = e.AltoPantalla;
    if ((ancho == 0 || alto == 0) && !e.Imagenes.empty()) {
        const ImagenGif& p = e.Imagenes.front();
        if (ancho == 0)
            ancho = p.Izquierda + p.Ancho;
        if (alto == 0)
            alto = p.Arriba + p.Alto;
    }
    return {ancho, alto};
}

std::uint64_t PixelesDecodificados(const ImagenGif& img, int anchoLienzo, int altoLienzo)
{
    if (img.Ancho <= 0 || img.Alto <= 0 || img.Izquierda >= anchoLienzo || img.Arriba >= altoLienzo)
        return 0;
    const int visibles = std::min(img.Alto, altoLienzo - img.Arriba);
    const auto ancho = static_cast<std::uint64_t>(img.Ancho);
    if (!img.Entrelazada)
        return ancho * static_cast<std::uint64_t>(visibles);
    // La última fila visible de cada pasada, y cuántas filas del flujo van
    // antes de ella: el trabajo acaba en la más tardía.
    std::uint64_t antes = 0, hasta = 0;
    // Example with 10 rows, 3 visible: the passes show 1, 0, 1 and 1 rows, and 0, 2, 3 and 5 rows
    // come before them. The last visible one is row 5 + 1 = 6 of the stream, which is where Filas
    // stops too.
    for (int p = 0; p < 4; ++p) {
        const std::uint64_t enPasada =
            std::min(FilasPasada(p, img.Alto), FilasPasada(p, visibles)); // filas de la pasada que se ven
        if (enPasada > 0)
            hasta = antes + enPasada;
        antes += FilasPasada(p, img.Alto);
    }
    return ancho * hasta;
}

CompositorGif::CompositorGif(std::span<const std::uint8_t> bytes, const EstructuraGif& estructura)
    : bytes_(bytes), e_(estructura)
{
    const auto [ancho, alto] = TamanoLienzoGif(e_);
    ancho_ = ancho;
    alto_ = alto;
    // The product is made in 64 bits because two large int sides could overflow before the
    // comparison.
    valido_ = e_.Valida && ancho_ > 0 && alto_ > 0 && std::int64_t{ancho_} * alto_ <= LimitePixeles;
    if (!valido_)
        ancho_ = alto_ = 0;
}

void CompositorGif::Empezar()
{
    lienzo_.assign(static_cast<std::size_t>(ancho_) * static_cast<std::size_t>(alto_), 0);
    dibujadas_ = 0;
    ultimaEntera_ = false;
}

void CompositorGif::Avanzar(std::size_t i)
{
    if (!valido_ || i >= e_.Imagenes.size())
        return;
    // The canvas keeps just its latest state, so going back means redrawing. With 5 images drawn,
    // Avanzar(4) changes nothing and Avanzar(3) starts again from image 0.
    if (lienzo_.empty() || i + 1 < dibujadas_)
        Empezar();
    while (dibujadas_ <= i) {
        // The disposal waits until another image is needed; that way the canvas still shows the
        // last one when Avanzar returns.
        if (dibujadas_ > 0)
            Disponer();
        Dibujar(e_.Imagenes[dibujadas_]);
        ++dibujadas_;
    }
}

void CompositorGif::Disponer()
{
    const ImagenGif& img = e_.Imagenes[dibujadas_ - 1];
    if (img.Disposicion != DisposicionGif::Fondo && img.Disposicion != DisposicionGif::Anterior)
        return;
    if (img.Izquierda >= ancho_ || img.Arriba >= alto_)
        return;
    // Must be the same clipping as in Dibujar, since guardado_ is packed in rows of w pixels.
    const int w = std::min(img.Ancho, ancho_ - img.Izquierda);
    const int h = std::min(img.Alto, alto_ - img.Arriba);
    if (w <= 0 || h <= 0)
        return;
    const bool anterior = img.Disposicion == DisposicionGif::Anterior && !guardado_.empty();
    for (int y = 0; y < h; ++y) {
        std::uint32_t* d = lienzo_.data() + static_cast<std::size_t>(img.Arriba + y) * static_cast<std::size_t>(ancho_) +
                           static_cast<std::size_t>(img.Izquierda);
        if (anterior)
            std::memcpy(d, guardado_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w),
                        static_cast<std::size_t>(w) * 4);
        else
            std::fill_n(d, w, 0u);
    }
}

void CompositorGif::Dibujar(const ImagenGif& img)
{
    ultimaEntera_ = false;
    // Disponer has to run before this, because the pixels it may need to restore are lost here.
    guardado_.clear();
    const bool dentro = img.Ancho > 0 && img.Alto > 0 && img.Izquierda < ancho_ && img.Arriba < alto_;
    const int w = dentro ? std::min(img.Ancho, ancho_ - img.Izquierda) : 0;
    const int h = dentro ? std::min(img.Alto, alto_ - img.Arriba) : 0;
    // Saved before the check on the code size, so an image that can't be decoded still has its
    // disposal applied properly.
    if (img.Disposicion == DisposicionGif::Anterior && dentro) {
        guardado_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        for (int y = 0; y < h; ++y)
            std::memcpy(guardado_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w),
                        lienzo_.data() + static_cast<std::size_t>(img.Arriba + y) * static_cast<std::size_t>(ancho_) +
                            static_cast<std::size_t>(img.Izquierda),
                        static_cast<std::size_t>(w) * 4);
    }
    // Un tamaño mínimo de código fuera de 1..8 no da índices de una paleta.
    if (!dentro || img.BitsMinimos < 1 || img.BitsMinimos > 8)
        return;

    // Los subbloques, seguidos: el lector de bits no tiene que mirar longitudes.
    datos_.clear();
    for (std::size_t i = img.Datos; i < img.Fin && i < bytes_.size();) {
        const std::size_t n = bytes_[i++];
        if (n == 0)
            break;
        // A subblock that claims more bytes than the file has is cut at the end, and what there is
        // gets decoded.
        const std::size_t hasta = std::min(i + n, bytes_.size());
        datos_.insert(datos_.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(i),
                      bytes_.begin() + static_cast<std::ptrdiff_t>(hasta));
        i = hasta;
    }

    const auto colores = Colores(bytes_, img);
    const int transparente = img.Transparente;
    // The full width of the image, not the clipped one: the stream also carries the columns that
    // fall outside the canvas.
    fila_.assign(static_cast<std::size_t>(img.Ancho), 0);
    Filas filas(img.Alto, img.Entrelazada, h);
    std::size_t columna = 0;
    const auto ancho = static_cast<std::size_t>(img.Ancho);
    auto volcar = [&](std::size_t hastaColumna) {
        // Interlaced images may pass through rows below the canvas before reaching visible ones;
        // those are decoded but not copied.
        const int y = img.Arriba + filas.Actual();
        if (y >= alto_)
            return;
        std::uint32_t* d = lienzo_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(ancho_) +
                           static_cast<std::size_t>(img.Izquierda);
        const std::uint8_t* s = fila_.data();
        const std::size_t n = std::min(hastaColumna, static_cast<std::size_t>(w));
        // Without a transparent index every pixel is written; with one, its pixels keep what
        // earlier images left.
        if (transparente < 0) {
            for (std::size_t x = 0; x < n; ++x)
                d[x] = colores[s[x]];
        } else {
            for (std::size_t x = 0; x < n; ++x)
                if (s[x] != transparente)
                    d[x] = colores[s[x]];
        }
    };
    // Pone n índices en las filas; false cuando ya no queda fila que se vea.
    auto poner = [&](const std::uint8_t* p, std::size_t n) {
        while (n > 0) {
            // A string may cross rows: with width 10, column 8 and 5 indices, 2 finish this row
            // and 3 start the next.
            const std::size_t k = std::min(n, ancho - columna);
            std::memcpy(fila_.data() + columna, p, k);
            columna += k;
            p += k;
            n -= k;
            if (columna == ancho) {
                volcar(ancho);
                columna = 0;
                if (!filas.Siguiente())
                    return false;
            }
        }
        return true;
    };

    // LZW de tamaño de código variable, de 1 + mínimo hasta 12 bits.
    const int minimo = img.BitsMinimos;
    // With a minimum of 2, codes 0 to 3 are the colors, 4 clears the table, 5 ends the data, the
    // first new string is 6 and codes start at 3 bits.
    const int borrar = 1 << minimo;
    const int fin = borrar + 1;
    std::array<std::uint16_t, 4096> prefijo;
    std::array<std::uint8_t, 4096> sufijo;
    std::array<std::uint8_t, 4096> primero;
    std::array<std::uint16_t, 4096> largo;
    for (int c = 0; c < borrar; ++c) {
        sufijo[static_cast<std::size_t>(c)] = primero[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c);
        largo[static_cast<std::size_t>(c)] = 1;
        prefijo[static_cast<std::size_t>(c)] = 0;
    }
    std::array<std::uint8_t, 4096> cadena;
    int bits = minimo + 1;
    int siguiente = borrar + 2;
    int previo = -1;
    std::uint64_t acumulado = 0;
    int disponibles = 0;
    std::size_t pos = 0;
    const std::size_t total = datos_.size();
    bool sigue = true;
    while (sigue) {
        // Codes are packed from the lowest bit up. Stopping above 56 bits leaves room for a whole
        // byte in the 64-bit accumulator.
        while (disponibles <= 56 && pos < total) {
            acumulado |= std::uint64_t{datos_[pos++]} << disponibles;
            disponibles += 8;
        }
        if (disponibles < bits)
            break;
        const int codigo = static_cast<int>(acumulado & ((std::uint64_t{1} << bits) - 1));
        acumulado >>= bits;
        disponibles -= bits;
        if (codigo == borrar) {
            bits = minimo + 1;
            siguiente = borrar + 2;
            previo = -1;
            continue;
        }
        if (codigo == fin)
            break;
        // The first code after a clear has no predecessor, so it must be a plain color and adds no
        // entry to the table.
        if (previo < 0) {
            if (codigo >= borrar)
                break;
            const auto c = static_cast<std::uint8_t>(codigo);
            sigue = poner(&c, 1);
            previo = codigo;
            continue;
        }
        int nuevo = -1;
        // With all 4096 entries taken, known codes are still decoded, but nothing is added until a
        // clear code arrives.
        if (codigo < siguiente) {
            if (siguiente < 4096)
                nuevo = siguiente;
        } else if (codigo == siguiente && siguiente < 4096) {
            nuevo = siguiente;
        } else {
            break; // un código que aún no existe: los datos están dañados
        }
        if (nuevo >= 0) {
            const auto n = static_cast<std::size_t>(nuevo);
            const auto pr = static_cast<std::size_t>(previo);
            prefijo[n] = static_cast<std::uint16_t>(previo);
            largo[n] = static_cast<std::uint16_t>(largo[pr] + 1);
            primero[n] = primero[pr];
            // KwKwK: el código nuevo acaba en la primera letra de su prefijo.
            sufijo[n] = codigo == nuevo ? primero[pr] : primero[static_cast<std::size_t>(codigo)];
            ++siguiente;
            // With 3-bit codes, adding entry 7 makes the next one 8, which needs 4 bits. The width
            // stays at 12 once it gets there.
            if (siguiente == (1 << bits) && bits < 12)
                ++bits;
        }
        const auto c = static_cast<std::size_t>(codigo);
        const std::size_t l = largo[c];
        std::size_t p = c;
        // The prefix chain gives the string from its last index to its first, so it is filled from
        // the end.
        for (std::size_t k = l; k-- > 0;) {
            cadena[k] = sufijo[p];
            p = prefijo[p];
        }
        sigue = poner(cadena.data(), l);
        previo = codigo;
    }
    // Una fila a medias, cuando los datos se acaban, se ve hasta donde llega.
    if (sigue && columna > 0)
        volcar(columna);
    // sigue is false only when no visible row remains, so an image clipped by the canvas counts as
    // whole. Data that ends early or a bad code leaves it true, with rows still pending.
    ultimaEntera_ = !sigue || filas.Todas();
}

ImagenBGRA CompositorGif::Fotograma() const
{
    if (!valido_ || lienzo_.empty())
        return {};
    std::shared_ptr<std::uint8_t[]> buf(new std::uint8_t[lienzo_.size() * 4]);
    FilasFotograma(0, alto_, buf.get());
    std::uint8_t* datos = buf.get();
    // The second pointer shares ownership of the array, so the pixels live as long as the image
    // holds it.
    return ImagenBGRA::Adoptar(ancho_, alto_, std::shared_ptr<void>(std::move(buf), datos), datos);
}

void CompositorGif::FilasFotograma(int y, int n, std::uint8_t* bgra) const
{
    // A range outside the canvas is rejected whole, and bgra is left untouched.
    if (!valido_ || y < 0 || n <= 0 || y + n > alto_)
        return;
    const auto ancho = static_cast<std::size_t>(ancho_);
    auto* d = reinterpret_cast<std::uint32_t*>(bgra);
    const std::uint32_t* s = lienzo_.data() + ancho * static_cast<std::size_t>(y);
    for (std::size_t i = 0, total = ancho * static_cast<std::size_t>(n); i < total; ++i)
        d[i] = (s[i] & Opaco) ? s[i] : BlancoOpaco;
}

} // namespace zentipo
