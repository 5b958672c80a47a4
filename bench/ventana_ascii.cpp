// La ventana principal con una foto grande: cargarla hasta verla pintada al
// lado de lo que tarda solo decodificarla (CargarImagen), y mover los
// deslizadores de tamaño y de luminosidad, que vuelven a convertir, hasta
// que el arte nuevo está en el cuadro de texto y pintado. Escribe la mediana
// de cada medida, la proporción y si se cumple cada objetivo.
//
//   ventana_ascii [-n VUELTAS] FOTO
//
// Con la plataforma offscreen salvo que QT_QPA_PLATFORM diga otra.

#include "EsperaVentana.hpp"

#include "app/Aplicacion.hpp"
#include "app/frmMain.hpp"
#include "ascii/RecursosAscii.hpp"
#include "core/CargadorImagenes.hpp"
#include "core/ServicioDialogosQt.hpp"
#include "core/ServicioEscritorio.hpp"
#include "core/Traducciones.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QSlider>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace zentipo;
using Reloj = std::chrono::steady_clock;

// Lo pendiente de pintar y de borrar, hasta que no queda nada.
void Vaciar()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// La mediana en ms de "vueltas" llamadas a "medir", cada una con su vuelta.
double Medir(int vueltas, const std::function<void(int)>& medir)
{
    std::vector<double> t;
    for (int i = 0; i < vueltas; ++i) {
        const auto t0 = Reloj::now();
        medir(i);
        t.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - t0).count());
    }
    return Mediana(t);
}

// printf rellena por bytes, y aquí hay eñes y ×: se cuenta por caracteres.
void Fila(const char* etiqueta, const std::string& valor)
{
    int caracteres = 0;
    for (const char* p = etiqueta; *p; ++p)
        caracteres += (static_cast<unsigned char>(*p) & 0xC0) != 0x80;
    printf("  %s%*s %s\n", etiqueta, std::max(0, 44 - caracteres), "", valor.c_str());
}

std::string Ms(double ms)
{
    char b[32];
    snprintf(b, sizeof b, "%.1f ms", ms);
    return b;
}

const char* Veredicto(bool cumplido)
{
    return cumplido ? "cumplido" : "NO cumplido";
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int vueltas = 10;
    const char* foto = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-n") == 0 && i + 1 < argc)
            vueltas = std::max(1, std::atoi(argv[++i]));
        else
            foto = argv[i];
    }
    if (!foto) {
        fprintf(stderr, "Uso: ventana_ascii [-n VUELTAS] FOTO\n");
        return 2;
    }
    int argcQt = 1;
    QApplication qapp(argcQt, argv);
    InstalarTraducciones(qapp);
    // Sin la paleta, InicializarAplicacion abriría un mensaje modal.
    if (const auto paleta = CargarPaleta3x2(QStringLiteral(ZENTIPO_DATOS_CONSTRUCCION)); !paleta) {
        fprintf(stderr, "ventana_ascii: %s\n", paleta.Error().c_str());
        return 1;
    }
    const QString ruta = QString::fromLocal8Bit(foto);

    ServicioDialogosQt dialogos;
    ServicioEscritorioQt escritorio;
    Aplicacion app(dialogos, escritorio, QStringLiteral(ZENTIPO_DATOS_CONSTRUCCION));
    frmMain ventana(app);
    if (!ventana.InicializarAplicacion()) {
        fprintf(stderr, "ventana_ascii: InicializarAplicacion falla\n");
        return 1;
    }
    ventana.show();
    if (!bench::EsperarExpuesta(ventana)) {
        fprintf(stderr, "ventana_ascii: la ventana no llega a exponerse\n");
        return 1;
    }

    // En caliente: la primera carga y la primera conversión pagan lo que se
    // hace una vez por proceso.
    if (!CargarImagen(ruta) || !ventana.CargarImagenDesde(ruta)) {
        fprintf(stderr, "ventana_ascii: no se puede cargar %s\n", foto);
        return 1;
    }
    Vaciar();
    const double decodificar = Medir(vueltas, [&](int) { (void)CargarImagen(ruta); });
    const double cargar = Medir(vueltas, [&](int) {
        ventana.CargarImagenDesde(ruta);
        Vaciar();
    });
    char b[64];
    snprintf(b, sizeof b, "%d × %d", app.Imagen().Actual().Ancho(), app.Imagen().Actual().Alto());
    Fila("imagen", b);
    Fila("decodificar (CargarImagen)", Ms(decodificar));
    Fila("cargar en la ventana, hasta pintada", Ms(cargar));
    const double veces = cargar / decodificar;
    snprintf(b, sizeof b, "%.2f×", veces);
    Fila("proporción", b);
    // Lo que añade la ventana es mover el visor y pintar lo que se ve.
    Fila("  objetivo ≤ 1,1× (lo que la decodificación)", Veredicto(veces <= 1.1));

    auto* tamano = ventana.findChild<QSlider*>(QStringLiteral("sldTamaño"));
    auto* luminosidad = ventana.findChild<QSlider*>(QStringLiteral("sldLuminosidad"));
    auto* texto = ventana.findChild<QPlainTextEdit*>(QStringLiteral("txtAscii"));
    if (!tamano || !luminosidad || !texto) {
        fprintf(stderr, "ventana_ascii: faltan sldTamaño, sldLuminosidad o txtAscii\n");
        return 1;
    }
    // Paso a paso, como al arrastrar: cada valor vuelve a convertir. Donde
    // empieza el deslizador y en lo más alto, el arte más grande.
    for (const int base : {tamano->value(), tamano->maximum() - 1}) {
        tamano->setValue(base);
        Vaciar();
        const double deslizar = Medir(vueltas, [&](int i) {
            tamano->setValue(base + (i % 2 ? 0 : 1));
            Vaciar();
        });
        const auto columnas = texto->toPlainText().section(QLatin1Char('\n'), 0, 0).size();
        snprintf(b, sizeof b, "%d y %d, %lld columnas", base, base + 1, static_cast<long long>(columnas));
        Fila("deslizador de tamaño en", b);
        Fila("  volver a convertir y pintar", Ms(deslizar));
        Fila("    objetivo < 30 ms", Veredicto(deslizar < 30));
    }
    const double deslizarLuminosidad = Medir(vueltas, [&](int i) {
        luminosidad->setValue(i % 2 ? 10 : 15);
        Vaciar();
    });
    Fila("deslizador de luminosidad, 10 y 15", Ms(deslizarLuminosidad));
    Fila("    objetivo < 30 ms", Veredicto(deslizarLuminosidad < 30));

    // El AsciiArt por formas en color: el deslizador donde el arte llega a
    // 120 columnas, con la rejilla de colores pintada en el área.
    auto* color = ventana.findChild<QCheckBox*>(QStringLiteral("chkAsciiColor"));
    if (!color) {
        fprintf(stderr, "ventana_ascii: falta chkAsciiColor\n");
        return 1;
    }
    ventana.SeleccionarModo(QStringLiteral("AsciiArt por formas"));
    color->setChecked(true);
    Vaciar();
    const auto columnasDe = [&] { return texto->toPlainText().section(QLatin1Char('\n'), 0, 0).size(); };
    int base = tamano->minimum();
    for (; base < tamano->maximum() - 1; ++base) {
        tamano->setValue(base);
        Vaciar();
        if (columnasDe() >= 120)
            break;
    }
    const double formas = Medir(vueltas, [&](int i) {
        tamano->setValue(base + (i % 2 ? 0 : 1));
        Vaciar();
    });
    snprintf(b, sizeof b, "%d y %d, %lld columnas", base, base + 1, static_cast<long long>(columnasDe()));
    Fila("formas en color, deslizador en", b);
    Fila("  volver a convertir y pintar", Ms(formas));
    Fila("    objetivo < 100 ms", Veredicto(formas < 100));
    return 0;
}
