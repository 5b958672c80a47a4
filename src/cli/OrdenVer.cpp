// zentipo ver: una imagen en la terminal, en AsciiArt por formas, al tamaño
// de la terminal; un GIF animado se reproduce con sus fotogramas compuestos,
// sus retardos y sus vueltas. Sin terminal, el primer fotograma una vez, como
// lo escribe ascii.

#include "anim/ArchivosGif.hpp"
#include "anim/CorteGif.hpp"
#include "ascii/AsciiFormas.hpp"
#include "ascii/Conversion.hpp"
#include "ascii/RecursosAscii.hpp"
#include "cli/EntradaSalida.hpp"
#include "cli/FormatosSalida.hpp"
#include "cli/OpcionesArte.hpp"
#include "cli/OpcionesTabla.hpp"
#include "cli/Ordenes.hpp"
#include "cli/SalidaEstandar.hpp"
#include "cli/Terminal.hpp"
#include "core/EscritoresLienzo.hpp"
#include "core/Interrupcion.hpp"
#include "core/TextoQt.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace zentipo::cli {

namespace {

constexpr auto NombresSimbolosOrden = [] {
    std::array<const char*, NombresSimbolos.size()> n{};
    for (std::size_t i = 0; i < n.size(); ++i)
        n[i] = NombresSimbolos[i].data();
    return n;
}();

constexpr Opcion OpcionesVer[] = {
    {"ancho", 0, "N", "ancho en caracteres, 1 a 4000 (si no, el de la terminal)"},
    {"alto", 0, "N", "alto en filas, 1 a 4000 (si no, el de la terminal); con --ancho, la imagen se estira"},
    {"simbolos", 0, "SIMBOLOS",
     "ascii, latin, bloques, sextantes, braille o todos (sextantes si la terminal escribe UTF-8; si no, ascii)"},
    {"color", 0, "PROFUNDIDAD", "no, 16, 256, 24bits o auto (auto si no se dice: el que la terminal dice aceptar)"},
};

const DefinicionOrden Orden{
    "ver", "IMAGEN|ANIMACION [opciones]",
    "Enseña IMAGEN en la terminal en AsciiArt por formas, al tamaño de la\n"
    "terminal y con sus colores (--color auto si no se dice). Un GIF animado se\n"
    "reproduce con sus retardos y sus vueltas hasta que acaba o se pulsa q o\n"
    "Ctrl+C. Si la salida no es una terminal, escribe el primer fotograma una vez,\n"
    "como ascii --modo formas. Con IMAGEN «-», la imagen llega por la entrada\n"
    "estándar.",
    Unir({OpcionesVer, std::span(OpcionesTabla).subspan(2)}), "IMAGEN"};

struct Ajustes {
    int ancho = 0; // 0: según la terminal
    int alto = 0;
    bool terminal = false;
    OpcionesFormas formas;
};

// La rejilla de una imagen de ese tamaño en "o". Lo que se pide manda; sin
// pedir nada, en una terminal, lo más grande que cabe en sus columnas y en
// sus filas menos una (la del cursor al acabar), con la proporción de la
// imagen y la de la celda de la fuente ASCII, la misma regla de FilasFormas
// que sigue ascii; sin terminal, el ancho de ascii. Filas 0: las que diga
// FilasFormas.
void Encajar(OpcionesFormas& o, int anchoImagen, int altoImagen, const Ajustes& a, const GlifosFormas& g)
{
    o.Filas = a.alto;
    if (a.alto > 0) {
        o.Columnas = a.ancho > 0 ? a.ancho : std::min(ColumnasFormas(anchoImagen, altoImagen, a.alto, g), AnchoMaximo);
        return;
    }
    if (a.ancho > 0 || !a.terminal) {
        o.Columnas = a.ancho > 0 ? a.ancho : CalcularAnchoPantalla(ValorTamanoInicial, g.AnchoFuente);
        return;
    }
    const TamanoTerminal t = MedirTerminal();
    const int filasCaben = std::max(1, t.Filas - 1);
    o.Columnas = std::min(t.Columnas, AnchoMaximo);
    if (FilasFormas(anchoImagen, altoImagen, o, g) > filasCaben) {
        o.Columnas = std::min(o.Columnas, ColumnasFormas(anchoImagen, altoImagen, filasCaben, g));
        o.Filas = std::min(filasCaben, FilasFormas(anchoImagen, altoImagen, o, g));
    }
}

// El texto de una imagen en la rejilla de "o", con las secuencias de su color.
std::string Arte(const ImagenBGRA& imagen, const GlifosFormas& g, const OpcionesFormas& o)
{
    return EscribirAnsi(ConvertirFormas(imagen, g, o), o.Profundidad);
}

// Reproduce la animación en la terminal. Cada fotograma se convierte justo
// antes de su hora (solo se guarda el arte del que viene); si convertir va
// más despacio que la animación, se saltan los fotogramas cuya hora ya ha
// pasado en vez de ir cada vez más tarde.
int Reproducir(const AnimacionGif& gif, const GlifosFormas& g, const Ajustes& a)
{
    using Reloj = SesionTerminal::Reloj;
    const std::size_t n = gif.Fotogramas();
    const int pasadas = PasadasVistas(gif.Vueltas());
    LectorFotogramasGif lector(gif);
    OpcionesFormas o = a.formas;
    Encajar(o, gif.AnchoLienzo(), gif.AltoLienzo(), a, g);

    SesionTerminal sesion;
    bool bien = true;
    int filasDibujadas = 0; // las del último fotograma, para volver a su primera
    bool borrar = false;
    Reloj::duration convertir{};
    // Los fotogramas se cuentan de seguido a través de las pasadas: el i es
    // el (i mod n) + 1 de la pasada i / n, y empieza a verse en "hora".
    std::size_t i = 0;
    Reloj::time_point hora = Reloj::now();
    const auto retardo = [&](std::size_t k) { return std::chrono::milliseconds(gif.RetardoMs(k % n + 1)); };
    const auto ultimo = [&](std::size_t k) { return pasadas > 0 && k + 1 >= static_cast<std::size_t>(pasadas) * n; };
    Imagen imagen;
    while (true) {
        // El que no llegaría a verse antes de que acabe su hora se salta.
        while (!ultimo(i) && hora + retardo(i) <= Reloj::now() + convertir) {
            hora += retardo(i);
            ++i;
        }
        if (sesion.CambioDeTamano()) {
            Encajar(o, gif.AnchoLienzo(), gif.AltoLienzo(), a, g);
            borrar = true;
        }
        const auto empieza = Reloj::now();
        // Uno que no se puede componer repite el anterior.
        if (Imagen f = lector.Fotograma(i % n + 1))
            imagen = std::move(f);
        std::string arte = imagen ? Arte(*imagen, g, o) : std::string();
        convertir = Reloj::now() - empieza;
        if (!sesion.Esperar(hora))
            break;
        // Antes de su hora solo se despierta por un cambio de tamaño: el
        // mismo fotograma se vuelve a convertir a la medida nueva.
        if (Reloj::now() < hora)
            continue;
        std::string trozo;
        if (borrar) {
            // Tras un cambio de tamaño o una parada con Ctrl+Z, las filas de
            // antes ya no están donde se dejaron: se empieza en una pantalla
            // limpia.
            trozo = "\x1b[H\x1b[2J";
            borrar = false;
        } else if (filasDibujadas > 0) {
            trozo = "\r\x1b[" + std::to_string(filasDibujadas) + "A";
        }
        filasDibujadas = static_cast<int>(std::count(arte.begin(), arte.end(), '\n'));
        trozo += arte;
        if (!(bien = EscribirEstandar(trozo)))
            break;
        if (ultimo(i)) {
            // El último se ve su tiempo, como los demás.
            const auto fin = hora + retardo(i);
            while (sesion.Esperar(fin) && Reloj::now() < fin) {
            }
            break;
        }
        hora += retardo(i);
        ++i;
    }
    sesion.Restaurar();
    if (const int s = sesion.Senal()) {
        // Como sin manejador: quien llamó ve la señal.
        std::signal(s, SIG_DFL);
        std::raise(s);
    }
    if (!bien)
        return FalloTrabajo(Orden, QStringLiteral("no se puede escribir en la salida estándar"));
    return 0;
}

} // namespace

int EjecutarVer(const QStringList& argumentos)
{
    Llamada llamada(Orden, argumentos);
    if (llamada.Salida())
        return *llamada.Salida();
    Ajustes a;
    AjustesTabla tabla;
    SalidaArte salida;
    int simbolos = static_cast<int>(IdiomaUtf8() ? SimbolosFormas::Sextantes : SimbolosFormas::Ascii);
    if (!llamada.Entero("ancho", 1, AnchoMaximo, a.ancho) || !llamada.Entero("alto", 1, AnchoMaximo, a.alto) ||
        !llamada.Eleccion("simbolos", NombresSimbolosOrden, simbolos) || !LeerAjustesTabla(llamada, tabla))
        return *llamada.Salida();
    if (const auto codigo = LeerSalidaArte(Orden, llamada, salida))
        return *codigo;
    a.terminal = SalidaEsTerminal();
    a.formas.Simbolos = static_cast<SimbolosFormas>(simbolos);
    // Sin --color, el de auto, que aquí también deja sin color a una terminal
    // que no entiende secuencias.
    a.formas.Profundidad = llamada.Tiene("color") && llamada.Valor("color") != QLatin1String("auto")
                               ? salida.Profundidad
                               : ProfundidadAutomatica(a.terminal, std::getenv("NO_COLOR"), std::getenv("COLORTERM"));

    const QString ruta = llamada.Argumento();
    const QString nombre = NombreImagen(ruta);
    EntradaComoArchivo entrada(ruta);
    if (const QString error = entrada.Preparar(); !error.isEmpty())
        return FalloTrabajo(Orden, QStringLiteral("no se puede leer %1: %2").arg(NombreEntrada(ruta), error));
    std::shared_ptr<const AnimacionGif> gif;
    Imagen imagen;
    if (EmpiezaComoGif(entrada.Ruta())) {
        auto leido = CargarAnimacionGif(entrada.Ruta());
        if (!leido)
            return FalloTrabajo(Orden, QStringLiteral("no se puede cargar %1: %2").arg(nombre, QDesdeUtf8(leido.Error())));
        gif = std::move(leido).Valor();
        if (const std::string demasiado = ComprobarTamanoCorte(gif->Corte(), gif->Bytes().size()); !demasiado.empty())
            return FalloTrabajo(Orden, QStringLiteral("no se puede cargar %1: %2").arg(nombre, QDesdeUtf8(demasiado)));
        imagen = gif->Fotogramas() > 0 ? LectorFotogramasGif(*gif).Fotograma(1) : Imagen{};
        if (!imagen)
            return FalloTrabajo(Orden, QStringLiteral("no se puede cargar %1: el GIF no tiene ningún fotograma que se "
                                                      "pueda componer")
                                           .arg(nombre));
    } else {
        auto leida = CargarImagenOEstandar(entrada.Ruta());
        if (!leida)
            return FalloTrabajo(Orden, QStringLiteral("no se puede cargar %1: %2").arg(nombre, QDesdeUtf8(leida.Error())));
        imagen = std::move(leida).Valor();
    }

    const auto glifos = ConstruirGlifos(tabla, a.formas.Simbolos);
    if (!glifos)
        return FalloTrabajo(Orden, QDesdeUtf8(glifos.Error()));
    // Una señal mientras se copiaba la entrada estándar a su archivo de paso
    // solo ha dejado la marca: se acaba aquí, antes de empezar a enseñar.
    if (Interrumpido())
        return 1;
    if (a.terminal && gif && gif->Fotogramas() > 1)
        return Reproducir(*gif, glifos.Valor(), a);
    OpcionesFormas o = a.formas;
    Encajar(o, imagen->Ancho(), imagen->Alto(), a, glifos.Valor());
    const std::string arte = Arte(*imagen, glifos.Valor(), o);
    return EscribirSalida(Orden, QByteArray::fromStdString(arte));
}

} // namespace zentipo::cli
