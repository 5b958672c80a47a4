// Un archivo de control de fuera (también como zip) y, con él, sus propios
// bytes como texto: el lector de órdenes y los modos de entrada (HZ,
// Shift-JIS, ISO 2022, UTF-8) no pueden tumbar el programa ni colgarlo.
// Los mismos bytes van también como texto tras cada modo. Las etapas
// compuestas en tablas han de traducir lo mismo que aplicadas una a una: se
// mira en los códigos del texto y en los bordes de las traducciones.

#include "Comun.hpp"

#include "figlet/ControlFiglet.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    using namespace zentipo;
    if (tamano > fuzz::LimiteEntrada)
        return -1;
    const std::string_view bytes(reinterpret_cast<const char*>(datos), tamano);
    ControlFiglet control;
    UsarUtf8(control);
    std::string error;
    if (!LeerControlFiglet(bytes, control, error) && error.empty())
        std::abort();
    const auto traducidos = LeerEntradaFiglet(bytes, control);
    ControlFiglet sinTablas = control;
    sinTablas.Tablas.clear();
    const auto leidos = LeerEntradaFiglet(bytes, sinTablas);
    if (leidos.size() != traducidos.size())
        std::abort();
    const auto mas = [](std::int32_t c, std::int32_t n) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(c) + static_cast<std::uint32_t>(n));
    };
    for (std::size_t i = 0; i < leidos.size(); ++i)
        if (traducidos[i] != control.Traducir(leidos[i]))
            std::abort();
    // Cada sonda etapa a etapa cuesta lo que todas las traducciones juntas.
    std::size_t traducciones = 1;
    for (const auto& etapa : control.Etapas)
        traducciones += etapa.size();
    const std::size_t maximo = std::clamp<std::size_t>((std::size_t{1} << 20) / traducciones, 8, 256);
    std::vector<std::int32_t> sondas(leidos.begin(), leidos.begin() + std::min(leidos.size(), maximo / 4));
    for (const auto& etapa : control.Etapas)
        for (const auto& t : etapa)
            if (sondas.size() < maximo)
                sondas.insert(sondas.end(), {mas(t.Desde, -1), t.Desde, t.Hasta, mas(t.Hasta, 1), t.Destino});
    for (const std::int32_t c : sondas)
        if (control.Traducir(c) != control.TraducirEtapaAEtapa(c))
            std::abort();
    for (const char* modo : {"h\n", "j\n", "b\n", "u\n", "g L 1\ng 1 94x94 B\n", "t a-z A-Z\nf\nt A \\-1\n"}) {
        ControlFiglet otro;
        if (!LeerControlFiglet(modo, otro, error))
            std::abort();
        (void)LeerEntradaFiglet(bytes, otro);
    }
    return 0;
}
