#include "core/EscritorPng.hpp"

#include "core/HilosTrabajo.hpp"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <zlib.h>

namespace zentipo {

namespace {

// Unos 200 KB de filas por franja: bastante para que la compresión no note
// el corte, y bastantes franjas para repartirlas entre los hilos.
constexpr std::size_t BytesPorFranja = std::size_t{192} << 10;

void PonerBE(QByteArray& s, std::uint32_t v)
{
    s.append(static_cast<char>(v >> 24)).append(static_cast<char>(v >> 16));
    s.append(static_cast<char>(v >> 8)).append(static_cast<char>(v));
}

void Trozo(QByteArray& png, const char* tipo, const char* datos, std::size_t n)
{
    PonerBE(png, static_cast<std::uint32_t>(n));
    const qsizetype inicio = png.size();
    png.append(tipo, 4);
    png.append(datos, static_cast<qsizetype>(n));
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(png.constData() + inicio), static_cast<uInt>(n + 4));
    PonerBE(png, static_cast<std::uint32_t>(crc));
}

struct Franja {
    std::vector<std::uint8_t> Comprimida;
    uLong Adler = 1;
    std::size_t Bytes = 0;
};

// Las filas [desde, hasta) con su byte de filtro (0) delante, en RGB, y su
// deflate sin cabecera: la última acaba el flujo, las demás lo vacían.
void Comprimir(const ImagenBGRA& img, int desde, int hasta, bool ultima, Franja& f)
{
    const std::size_t fila = static_cast<std::size_t>(img.Ancho()) * 3 + 1;
    std::vector<std::uint8_t> crudo(fila * static_cast<std::size_t>(hasta - desde));
    for (int y = desde; y < hasta; ++y) {
        std::uint8_t* d = crudo.data() + fila * static_cast<std::size_t>(y - desde);
        const std::uint8_t* s = img.Fila(y);
        *d++ = 0;
        for (int x = 0; x < img.Ancho(); ++x, s += 4, d += 3) {
            d[0] = s[2];
            d[1] = s[1];
            d[2] = s[0];
        }
    }
    f.Bytes = crudo.size();
    f.Adler = adler32(1, crudo.data(), static_cast<uInt>(crudo.size()));
    z_stream z{};
    // Solo repeticiones: el arte es fondo liso y trazos, y así la compresión
    // cuesta la mitad por unos archivos un 7 % mayores.
    deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_RLE);
    f.Comprimida.resize(deflateBound(&z, static_cast<uLong>(crudo.size())) + 16);
    z.next_in = crudo.data();
    z.avail_in = static_cast<uInt>(crudo.size());
    z.next_out = f.Comprimida.data();
    z.avail_out = static_cast<uInt>(f.Comprimida.size());
    deflate(&z, ultima ? Z_FINISH : Z_SYNC_FLUSH);
    f.Comprimida.resize(z.total_out);
    deflateEnd(&z);
}

} // namespace

QByteArray CodificarPng(const ImagenBGRA& img)
{
    if (img.Vacia())
        return {};
    const std::size_t fila = static_cast<std::size_t>(img.Ancho()) * 3 + 1;
    const int filasFranja = static_cast<int>(std::max<std::size_t>(1, BytesPorFranja / fila));
    const int numFranjas = (img.Alto() + filasFranja - 1) / filasFranja;
    std::vector<Franja> franjas(static_cast<std::size_t>(numFranjas));
    std::atomic<int> siguiente{0};
    auto trabajar = [&]() {
        for (int i = siguiente++; i < numFranjas; i = siguiente++)
            Comprimir(img, i * filasFranja, std::min(img.Alto(), (i + 1) * filasFranja), i + 1 == numFranjas,
                      franjas[static_cast<std::size_t>(i)]);
    };
    const int hilos = std::clamp(HilosPorTrabajo(), 1, std::min(8, numFranjas));
    std::vector<std::thread> ayudantes;
    for (int k = 1; k < hilos; ++k)
        ayudantes.emplace_back(trabajar);
    trabajar();
    for (auto& t : ayudantes)
        t.join();

    QByteArray zlib;
    zlib.append(static_cast<char>(0x78)).append(static_cast<char>(0x01)); // deflate, la compresión más rápida
    uLong adler = 1;
    for (const auto& f : franjas) {
        zlib.append(reinterpret_cast<const char*>(f.Comprimida.data()), static_cast<qsizetype>(f.Comprimida.size()));
        adler = adler32_combine(adler, f.Adler, static_cast<z_off_t>(f.Bytes));
    }
    PonerBE(zlib, static_cast<std::uint32_t>(adler));

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray cabecera;
    PonerBE(cabecera, static_cast<std::uint32_t>(img.Ancho()));
    PonerBE(cabecera, static_cast<std::uint32_t>(img.Alto()));
    cabecera.append("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, sin filtro adaptativo, sin entrelazar
    Trozo(png, "IHDR", cabecera.constData(), static_cast<std::size_t>(cabecera.size()));
    // Trozos de IDAT de 1 MiB como mucho, como hacen los codificadores corrientes.
    constexpr qsizetype Idat = qsizetype{1} << 20;
    for (qsizetype i = 0; i < zlib.size(); i += Idat)
        Trozo(png, "IDAT", zlib.constData() + i, static_cast<std::size_t>(std::min(Idat, zlib.size() - i)));
    Trozo(png, "IEND", nullptr, 0);
    return png;
}

} // namespace zentipo
