// El editor con documentos grandes, dentro del proceso y con la ventana y su
// lienzo atentos a cada celda: abrir un texto de 1000 × 1000, rellenar la
// rejilla entera con la herramienta de relleno y deshacerlo, cada uno con un
// objetivo de 100 ms; y lo que ocupan 200 pasos de trazos de una celda.
//
// El tiempo de cada caso incluye el primer pintado que pide lo cambiado.

#include "Objetivos.hpp"

#include "editor/frmEditor.hpp"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

using namespace zentipo;

constexpr int Lado = 1000;
const QString Fuente = QStringLiteral("DejaVu Sans Mono");

// Un texto de Lado × Lado con un poco de todo, en UTF-8 y con CR LF.
QString TextoGrande(const QTemporaryDir& carpeta)
{
    const QString ruta = carpeta.filePath(QStringLiteral("grande.txt"));
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    std::string fila;
    for (int r = 0; r < Lado; ++r) {
        fila.clear();
        for (int c = 0; c < Lado; ++c)
            fila += static_cast<char>(' ' + (r * 7 + c * 13) % 95);
        fila += "\r\n";
        f.write(fila.data(), static_cast<qint64>(fila.size()));
    }
    return ruta;
}

// Lo que la ventana tenga pendiente de pintar, pintado.
void Pintar(frmEditor& v)
{
    QCoreApplication::processEvents();
    v.Lienzo()->repaint();
}

void Abrir(benchmark::State& state)
{
    QTemporaryDir carpeta;
    const QString ruta = TextoGrande(carpeta);
    frmEditor v(Fuente);
    v.show();
    Pintar(v);
    for (auto _ : state) {
        if (!v.AbrirArchivo(ruta)) {
            state.SkipWithError("no se abre el texto");
            break;
        }
        Pintar(v);
    }
    if (v.Rejilla().UltimaColumna() != Lado || v.Rejilla().UltimaFila() != Lado)
        state.SkipWithError("el texto no da 1000 × 1000");
    bench::PonerObjetivo(state, 100);
}

// Un clic de la herramienta de relleno sobre una rejilla de un solo carácter.
void RellenarTodo(frmEditor& v, char caracter)
{
    v.Herramientas().Herramienta = HerramientaRellenar;
    v.Herramientas().CaracterActual = std::string(1, caracter);
    v.Herramientas().Soltar(true, 400, 400);
}

void Rellenar(benchmark::State& state)
{
    frmEditor v(Fuente);
    v.show();
    v.CambiarTamano(Lado, Lado);
    Pintar(v);
    char caracter = 'a';
    for (auto _ : state) {
        state.PauseTiming();
        v.Historial().Vaciar();
        caracter = caracter == 'a' ? 'b' : 'a';
        state.ResumeTiming();
        RellenarTodo(v, caracter);
        Pintar(v);
    }
    if (v.Rejilla().Contenido(Lado, Lado) != std::string(1, caracter))
        state.SkipWithError("el relleno no llega a la última celda");
    bench::PonerObjetivo(state, 100);
}

void DeshacerRelleno(benchmark::State& state)
{
    frmEditor v(Fuente);
    v.show();
    v.CambiarTamano(Lado, Lado);
    Pintar(v);
    for (auto _ : state) {
        state.PauseTiming();
        v.Historial().Vaciar();
        RellenarTodo(v, 'x');
        Pintar(v);
        state.ResumeTiming();
        v.Deshacer();
        Pintar(v);
    }
    if (v.Rejilla().Contenido(Lado, Lado) != " ")
        state.SkipWithError("deshacer no deja la rejilla en blanco");
    bench::PonerObjetivo(state, 100);
}

// 200 trazos de una celda cada uno, como los dan el ratón y la herramienta libre.
void Memoria200Pasos(benchmark::State& state)
{
    frmEditor v(Fuente);
    std::size_t bytes = 0;
    for (auto _ : state) {
        v.Rejilla().Reiniciar(UltimaColumnaRejilla, UltimaFilaRejilla);
        v.Historial().Vaciar();
        v.Herramientas().Herramienta = HerramientaLibre;
        v.Herramientas().CaracterActual = "*";
        for (int i = 0; i < 200; ++i) {
            const double x = 8.0 * (i % 100) + 4, y = 12.0 * (i / 100) + 6;
            v.Herramientas().Pulsar(true, x, y);
            v.Herramientas().Soltar(true, x, y);
        }
        bytes = v.Historial().Memoria();
    }
    if (v.Historial().Pasos() != 200)
        state.SkipWithError(("no son 200 pasos: " + std::to_string(v.Historial().Pasos())).c_str());
    state.counters["historial_KB"] = static_cast<double>(bytes) / 1024.0;
    state.counters["objetivo_KB"] = 1024;
    if (bytes >= 1024 * 1024)
        state.SkipWithError("200 pasos ocupan 1 MB o más");
}

BENCHMARK(Abrir)->Name("Editor/abrir_texto_1000x1000")->Unit(benchmark::kMillisecond);
BENCHMARK(Rellenar)->Name("Editor/rellenar_1000x1000")->Unit(benchmark::kMillisecond);
BENCHMARK(DeshacerRelleno)->Name("Editor/deshacer_relleno_1000x1000")->Unit(benchmark::kMillisecond);
BENCHMARK(Memoria200Pasos)->Name("Editor/memoria_200_trazos")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    return zentipo::bench::EjecutarConObjetivos(argc, argv);
}
