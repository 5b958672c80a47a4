// Carga un archivo una vez como "Cargar nueva imagen": CargarImagen y luego
// ImagenTrabajo::CargarNueva. Sin opciones no escribe nada, para que un
// cronómetro de procesos lo ponga al lado de djpeg. Con --informe escribe
// líneas "clave=valor": el tamaño, el tiempo de la carga dentro del proceso y
// la memoria que la carga ha necesitado, en bytes y en veces el tamaño BGRA.
//
// La memoria es el crecimiento del pico de memoria residente (VmHWM) sobre lo
// que el proceso ocupaba antes de cargar: el pico se reinicia justo antes,
// así que cuenta también los búferes que el decodificador suelta al acabar.

#include "core/CargadorImagenes.hpp"
#include "core/ImagenTrabajo.hpp"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// Un campo de /proc/self/status en bytes (el núcleo lo da en kB), o -1.
long long CampoEstado(const char* nombre)
{
    std::ifstream estado("/proc/self/status");
    std::string linea;
    const std::size_t largo = std::strlen(nombre);
    while (std::getline(estado, linea))
        if (linea.compare(0, largo, nombre) == 0 && linea.size() > largo && linea[largo] == ':')
            return std::stoll(linea.substr(largo + 1)) * 1024;
    return -1;
}

// Devuelve el pico al valor actual; false si el núcleo no lo permite.
bool ReiniciarPico()
{
    std::ofstream limpiar("/proc/self/clear_refs");
    limpiar << "5";
    limpiar.flush();
    return limpiar.good();
}

} // namespace

int main(int argc, char** argv)
{
    using namespace zentipo;
    const char* ruta = nullptr;
    bool informe = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--informe") == 0)
            informe = true;
        else
            ruta = argv[i];
    }
    if (!ruta) {
        fprintf(stderr, "Uso: carga_imagen [--informe] ARCHIVO\n");
        return 2;
    }
    // Los lectores de imagen de Qt son complementos que busca la aplicación.
    QCoreApplication qapp(argc, argv);

    const bool picoReiniciado = ReiniciarPico();
    const long long antes = picoReiniciado ? CampoEstado("VmRSS") : CampoEstado("VmHWM");
    const auto t0 = std::chrono::steady_clock::now();
    auto leida = CargarImagen(QString::fromLocal8Bit(ruta));
    if (!leida) {
        fprintf(stderr, "carga_imagen: %s: %s\n", ruta, leida.Error().c_str());
        return 1;
    }
    ImagenTrabajo trabajo;
    trabajo.CargarNueva(std::move(leida).Valor());
    const auto t1 = std::chrono::steady_clock::now();
    const long long pico = CampoEstado("VmHWM");
    const long long residente = CampoEstado("VmRSS");

    if (informe) {
        const double bgra = static_cast<double>(trabajo.Actual().Bytes());
        printf("ancho=%d\nalto=%d\n", trabajo.Ancho(), trabajo.Alto());
        printf("ms_carga=%.2f\n", std::chrono::duration<double, std::milli>(t1 - t0).count());
        printf("bytes_bgra=%.0f\n", bgra);
        printf("bytes_pico=%lld\n", pico - antes);
        printf("veces_bgra_pico=%.3f\n", static_cast<double>(pico - antes) / bgra);
        printf("bytes_cargada=%lld\n", residente - antes);
        printf("veces_bgra_cargada=%.3f\n", static_cast<double>(residente - antes) / bgra);
        printf("pico_reiniciado=%s\n", picoReiniciado ? "si" : "no");
    }
    return 0;
}
