// Decodificación de imágenes a la imagen BGRA del motor con los lectores de la
// capa de plataforma, sobre muestras de 1920 × 1080 hechas en memoria.
// bytes_per_second cuenta los bytes del archivo; items_per_second, píxeles.

#include "MuestrasImagen.hpp"
#include "PrincipalBenchmark.hpp"

#include "core/CargadorImagenes.hpp"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>

namespace {

using namespace zentipo;

constexpr int Ancho = 1920;
constexpr int Alto = 1080;

struct Muestra {
    const char* nombre;
    const char* formato;
    int calidad;
    bool alfa;
};

constexpr Muestra Muestras[] = {
    {"JPEG_q90", "jpeg", 90, false},
    {"BMP_24bits", "bmp", -1, false},
    {"PNG", "png", -1, false},
    // Con transparencia pasa además por AplanarSobreBlanco.
    {"PNG_alfa", "png", -1, true},
};

QByteArray Preparar(const Muestra& m)
{
    QImage img = bench::ImagenFotografica(Ancho, Alto);
    if (m.alfa) {
        img.convertTo(QImage::Format_ARGB32);
        for (int y = 0; y < img.height(); ++y) {
            auto* fila = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                fila[x] = (fila[x] & 0x00FFFFFFu) | (static_cast<QRgb>((x + y) & 0xFF) << 24);
        }
    }
    return bench::Codificar(img, m.formato, m.calidad);
}

std::span<const std::uint8_t> Bytes(const QByteArray& a)
{
    return {reinterpret_cast<const std::uint8_t*>(a.constData()), static_cast<std::size_t>(a.size())};
}

// Repite "cargar" (que devuelve un Resultado<Imagen>) y cuenta los bytes del
// archivo y los píxeles de la imagen.
template <typename Carga>
void Repetir(benchmark::State& state, qsizetype bytesArchivo, Carga cargar)
{
    for (auto _ : state) {
        auto r = cargar();
        if (!r) {
            state.SkipWithError(r.Error().c_str());
            return;
        }
        benchmark::DoNotOptimize(r.Valor()->Datos());
    }
    state.SetBytesProcessed(state.iterations() * bytesArchivo);
    state.SetItemsProcessed(state.iterations() * Ancho * Alto);
    state.counters["bytes_archivo"] = static_cast<double>(bytesArchivo);
}

void Decodificar(benchmark::State& state, const Muestra& m)
{
    const QByteArray archivo = Preparar(m);
    Repetir(state, archivo.size(), [&] { return DecodificarImagen(Bytes(archivo)); });
}

// Con la lectura del archivo, que CargarImagen hace entera antes de decodificar.
void CargarJpeg(benchmark::State& state)
{
    const QByteArray bytes = Preparar(Muestras[0]);
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("muestra.jpg"));
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(bytes) != bytes.size()) {
        state.SkipWithError("no se puede escribir la muestra");
        return;
    }
    archivo.close();
    Repetir(state, bytes.size(), [&] { return CargarImagen(ruta); });
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const auto& m : Muestras)
        benchmark::RegisterBenchmark((std::string("Decodificar/") + m.nombre).c_str(), Decodificar, m)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CargarImagen/JPEG_q90", CargarJpeg)->Unit(benchmark::kMillisecond);
    return zentipo::bench::EjecutarBenchmarks(argc, argv);
}
