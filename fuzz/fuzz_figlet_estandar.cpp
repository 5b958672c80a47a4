// Una fuente FIGlet de fuera por el lector estándar (también como zip) y luego
// dispuesta con todos los modos, de las dos direcciones, con anchos que
// cortan y sin tope: nada de lo que traiga puede tumbar el programa, colgarlo
// ni agotar su memoria, y una fuente mala ha de decir por qué. La entrada va
// también tras una cabecera y los glifos obligatorios ya puestos, para que
// llegue enseguida a las etiquetas.

#include "Comun.hpp"

#include "figlet/ControlFiglet.hpp"
#include "figlet/DisposicionFiglet.hpp"
#include "figlet/FuenteEstandar.hpp"

#include <string>
#include <string_view>

namespace {

using namespace zentipo;

std::string Obligatorios()
{
    std::string s = "flf2a$ 2 1 6 0 0 0 24463\n";
    for (int i = 0; i < 102; ++i)
        s += "a$|@\n_/ @@\n";
    return s;
}

void Probar(std::string_view datos)
{
    const LecturaEstandar l = LeerFuenteEstandar(datos);
    if (!l.Bien) {
        if (l.Error.empty())
            std::abort();
        return;
    }
    const FuenteEstandar& f = l.Fuente;
    if (f.Alto < 1 || f.Alto > AltoMaximoEstandar ||
        f.Filas.size() != f.NumeroGlifos() * static_cast<std::size_t>(f.Alto))
        std::abort();
    ControlFiglet control;
    UsarUtf8(control);
    const auto codigos = LeerEntradaFiglet("Zentipo \xc3\x84\xe2\x82\xac\n $ab  cd efghij\tk\n\nl\xc3\xbf", control);
    const ModoDisposicion modos[] = {ModoDisposicion::Completa, ModoDisposicion::Ajustada, ModoDisposicion::Fusionada,
        ModoDisposicion::Forzada, ModoDisposicion::Solapada};
    int vuelta = 0;
    for (const ModoDisposicion m : modos)
        for (const int ancho : {1, 7, 80, AnchoSinTope}) {
            OpcionesDisposicion o;
            o.Modo = m;
            o.Ancho = ancho;
            o.Direccion = vuelta % 2 ? DireccionFiglet::DerechaAIzquierda : DireccionFiglet::SegunFuente;
            o.Alineacion = static_cast<AlineacionFiglet>(vuelta % 4);
            o.Parrafo = vuelta % 3 == 0;
            ++vuelta;
            DisponerFiglet(f, codigos, o);
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano > zentipo::fuzz::LimiteEntrada)
        return -1;
    static const std::string base = Obligatorios();
    const std::string_view contenido(reinterpret_cast<const char*>(datos), tamano);
    Probar(contenido);
    Probar(base + std::string(contenido));
    return 0;
}
