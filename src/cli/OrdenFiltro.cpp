// zentipo filtro: un filtro del catálogo, un volteo o un espejo sobre un
// archivo de imagen, con el mismo despachador que usa el menú; y la lista de
// todos ellos.

#include "cli/EntradaSalida.hpp"
#include "cli/Lotes.hpp"
#include "cli/Opciones.hpp"
#include "cli/Ordenes.hpp"
#include "core/ArchivoBmp.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/CargadorImagenes.hpp"
#include "core/TextoQt.hpp"
#include "filters/CatalogoFiltros.hpp"
#include "filters/Despachador.hpp"
#include "filters/Espejos.hpp"

#include <QBuffer>
#include <QImageWriter>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>

namespace zentipo::cli {

namespace {

const DefinicionOrden Orden{
    "filtro", "FILTRO ENTRADA... SALIDA|CARPETA/ [opciones] | --listar",
    "Aplica a la imagen ENTRADA un filtro, volteo o espejo y escribe el resultado\n"
    "en SALIDA, un .png o un .bmp según su final, en RGB de 24 bits. Con «-»,\n"
    "ENTRADA es la entrada estándar y SALIDA la salida estándar (en BMP, si\n"
    "--formato no dice otra cosa). FILTRO es un número del 1 al 32 (el 28 no es\n"
    "ninguno), el nombre de su procedimiento con o sin «Filtro» y sin mirar\n"
    "mayúsculas (2, negativo, FiltroNegativo), o uno de VoltearHorizontal,\n"
    "VoltearVertical, EspejoDenI, EspejoIenD, EspejoBenA y EspejoAenB.\n"
    "\n"
    "Con varias entradas, o con SALIDA una carpeta acabada en /, cada una va a\n"
    "CARPETA/NOMBRE.png o .bmp (la terminación de la entrada si es una de esas,\n"
    ".png si no, o la de --formato), varias a la vez.\n"
    "\n"
    "--listar los escribe todos, uno por línea, con los campos separados por\n"
    "tabuladores: número, nombre, título, rango del diálogo y valor del menú. Si\n"
    "ese valor se sale del rango, un sexto campo dice el que se usa sin\n"
    "--parametro (el inicial del deslizador); sin sexto campo, es el del menú.",
    {
        {"listar", 0, nullptr, "escribe la lista de filtros, volteos y espejos"},
        {"parametro", 0, "P",
         "el valor que recibe el filtro, cualquier entero; por omisión el del menú, o el inicial del deslizador "
         "si aquel se sale del rango (véase --listar). El 16 lo necesita (1 a 5); los volteos y espejos no lo "
         "admiten"},
        {"semilla", 0, "S", "siembra el azar de «Difuminar» y «Añadir ruido» (0 a 4294967295) para repetirlos"},
        {"formato", 0, "png|bmp", "el formato de SALIDA, diga lo que diga su final"},
        OpcionHilos,
    },
    "FILTRO", true, "ENTRADA", "SALIDA", true};

struct Formato {
    const char* final;
    const char* nombre; // para QImageWriter
};
constexpr Formato Formatos[] = {{".png", "png"}, {".bmp", "bmp"}};

QString Q(std::string_view s)
{
    return QDesdeUtf8(s);
}

QByteArray Listado()
{
    QStringList lineas;
    for (const auto& f : CatalogoFiltros) {
        if (!f.Ejecutar)
            continue;
        const QString rango = f.TieneParametro ? QStringLiteral("%1..%2").arg(f.Minimo).arg(f.Maximo) : QString();
        const QString menu = f.ValorMenu ? QString::number(*f.ValorMenu) : QString();
        QStringList campos{QString::number(f.Numero), Q(f.Procedimiento), Q(f.Titulo), rango, menu};
        // Solo donde el valor que se usa no es el del menú: las demás líneas
        // siguen con sus cinco campos.
        if (const auto usado = ValorMenuEfectivo(f); usado != f.ValorMenu)
            campos << QString::number(*usado);
        lineas << campos.join(QLatin1Char('\t'));
    }
    // Sin número, rango ni valor: no pasan por el despachador.
    for (const auto& e : CatalogoEspejos)
        lineas << QStringList{QString(), Q(e.Nombre), Q(e.Titulo), QString(), QString()}.join(QLatin1Char('\t'));
    return (lineas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

struct Elegido {
    const FiltroCatalogo* filtro = nullptr;
    const EspejoCatalogo* espejo = nullptr;
};

bool MismoNombre(std::string_view nombre, const QString& texto)
{
    return Q(nombre).compare(texto, Qt::CaseInsensitive) == 0;
}

// Vacío si el texto no nombra nada; el mensaje lo pone quien llama.
Elegido Buscar(const QString& texto)
{
    bool esNumero = false;
    const int numero = texto.toInt(&esNumero);
    if (esNumero)
        return {BuscarFiltro(numero), nullptr};
    for (const auto& f : CatalogoFiltros)
        if (f.Ejecutar && (MismoNombre(f.Procedimiento, texto) ||
                           MismoNombre(f.Procedimiento, QStringLiteral("Filtro") + texto)))
            return {&f, nullptr};
    for (const auto& e : CatalogoEspejos)
        if (MismoNombre(e.Nombre, texto))
            return {nullptr, &e};
    return {};
}

// La imagen codificada en memoria y escrita de una vez: un fallo no deja
// medio archivo. Vacío si todo fue bien, o el motivo. El BMP, el formato de
// las imágenes grandes, se escribe fila a fila sin el archivo entero en memoria.
QString EscribirImagen(const QString& ruta, const ImagenBGRA& imagen, const char* formato)
{
    // Qt lo diría en inglés («Image is empty»).
    if (imagen.Vacia())
        return QStringLiteral("la imagen está vacía");
    if (std::string_view(formato) == "bmp")
        return GuardarBmp24(ruta, imagen.Datos(), imagen.Ancho(), imagen.Alto());
    // libpng no escribe (ni lee) más de un millón de filas o columnas: se dice
    // antes, en vez de su propio aviso y un «Unknown error» de Qt.
    constexpr int LadoMaximoPng = 1'000'000;
    if (imagen.Ancho() > LadoMaximoPng || imagen.Alto() > LadoMaximoPng)
        return QStringLiteral("una imagen de %1 × %2 píxeles no cabe en un PNG (%3 como mucho de lado); use .bmp")
            .arg(imagen.Ancho())
            .arg(imagen.Alto())
            .arg(LadoMaximoPng);
    QByteArray bytes;
    // Lo que ocupa el BMP: el búfer no se dobla (ni se copia) mientras crece.
    bytes.reserve(qsizetype{imagen.Ancho()} * imagen.Alto() * 3 + 4 * qsizetype{imagen.Alto()} + 1024);
    QBuffer bufer(&bytes);
    bufer.open(QIODevice::WriteOnly);
    QImageWriter escritor(&bufer, formato);
    // Una imagen sin alfa ya sale en RGB de 24 bits de los dos escritores (BMP
    // de 24 bits por píxel, PNG de color tipo 2), con los mismos bytes que tras
    // pasarla a Format_RGB888 y sin esa copia entera; las pruebas miran las cabeceras.
    if (!escritor.write(VistaQImage(imagen)))
        return escritor.error() == QImageWriter::UnknownError ? QStringLiteral("el codificador PNG la rechaza")
                                                               : escritor.errorString();
    return EscribirArchivo(ruta, bytes);
}

// Las filas de BMP de unos cientos de KiB por franja: la franja, su copia y
// los dos búferes del archivo caben en la caché mientras pasan de uno a otro.
int FilasPorFranja(int ancho)
{
    return static_cast<int>(std::max<std::size_t>(1, (std::size_t{256} << 10) / FilaBmp24(ancho)));
}

// De un BMP a otro con un filtro que no necesita la imagen entera: cada
// franja de filas va del archivo al filtro y del filtro al archivo, sin tener
// nunca la imagen en memoria. Da los mismos bytes que cargarla entera,
// filtrarla y guardarla, que es lo que se hace cuando esto no vale (sin
// valor: la entrada no es un BMP sencillo o la salida es una tubería).
std::optional<int> FiltrarPorFranjas(const FiltroCatalogo& filtro, std::int32_t parametro, const QString& entrada,
                                     const QString& salida)
{
    if (EsEstandar(entrada) || !FormaPorFranjas(filtro.Numero) || (!EsEstandar(salida) && EsDestinoEspecial(salida)))
        return std::nullopt;
    const auto lector = LectorBmp::Abrir(entrada);
    if (!lector)
        return std::nullopt;
    std::string fallaLectura;
    const QString error = EscribirArchivoOEstandar(salida, [&](const QString& ruta) {
        EscritorBmp24 escritor;
        if (QString e = escritor.Abrir(ruta, lector->Ancho(), lector->Alto()); !e.isEmpty())
            return e;
        QString fallaEscritura;
        DespachadorFiltros despachador;
        const bool entero = despachador.AplicarPorFranjas(
            filtro.Numero, lector->Ancho(), lector->Alto(), parametro, FilasPorFranja(lector->Ancho()), true,
            [&](int y, int n, std::uint8_t* bgra) {
                fallaLectura = lector->LeerFilas(y, n, bgra);
                return fallaLectura.empty();
            },
            [&](int y, int n, const std::uint8_t* bgra) {
                fallaEscritura = escritor.EscribirFilas(y, n, bgra);
                return fallaEscritura.isEmpty();
            });
        if (!entero)
            return fallaEscritura.isEmpty() ? QStringLiteral("no se ha leído entera") : fallaEscritura;
        return escritor.Confirmar();
    });
    if (!fallaLectura.empty())
        return FalloTrabajo(Orden, QStringLiteral("no se puede cargar %1: %2")
                                       .arg(NombreImagen(entrada), QDesdeUtf8(fallaLectura)));
    if (!error.isEmpty())
        return FalloTrabajo(Orden, QStringLiteral("no se puede escribir %1: %2").arg(NombreSalida(salida), error));
    return 0;
}

// Lo que se aplica, igual a cada entrada.
struct Filtrado {
    Elegido elegido;
    std::int32_t parametro = 0;
    qint64 semilla = -1; // sin --semilla
};

// El filtro de "f" sobre la imagen de "entrada", escrito en "salida".
int FiltrarUna(const Filtrado& f, const QString& entrada, const QString& salida, const Formato& formato)
{
    const Elegido& elegido = f.elegido;
    if (elegido.filtro && std::string_view(formato.nombre) == "bmp")
        if (const auto codigo = FiltrarPorFranjas(*elegido.filtro, f.parametro, entrada, salida))
            return *codigo;
    auto cargada = CargarMapaOEstandar(entrada);
    if (!cargada)
        return FalloTrabajo(Orden, QStringLiteral("no se puede cargar %1: %2")
                                       .arg(NombreImagen(entrada), QDesdeUtf8(cargada.Error())));
    // Los píxeles son de esta orden: el despachador los toma y los devuelve
    // sin copiarlos, y la imagen que se escribe los mira donde estén.
    auto mapa = std::make_shared<MapaBGRA>(std::move(cargada).Valor());
    if (!elegido.espejo) {
        DespachadorFiltros despachador;
        if (f.semilla >= 0)
            despachador.Azar.Sembrar(static_cast<std::uint32_t>(f.semilla));
        despachador.Aplicar(elegido.filtro->Numero, mapa->Pixeles, mapa->Ancho, mapa->Alto, f.parametro);
    }
    ImagenBGRA imagen = ImagenBGRA::Adoptar(mapa->Ancho, mapa->Alto, mapa, mapa->Pixeles.data());
    if (elegido.espejo)
        elegido.espejo->Ejecutar(imagen, {});

    const QString error = EscribirArchivoOEstandar(
        salida, [&](const QString& ruta) { return EscribirImagen(ruta, imagen, formato.nombre); });
    if (!error.isEmpty())
        return FalloTrabajo(Orden, QStringLiteral("no se puede escribir %1: %2").arg(NombreSalida(salida), error));
    return 0;
}

// Los búferes del filtro y del codificador, que no caben: el mensaje dice
// de qué imagen, como los demás fallos.
int Filtrar(const Filtrado& f, const QString& entrada, const QString& salida, const Formato& formato)
{
    try {
        return FiltrarUna(f, entrada, salida, formato);
    } catch (const std::bad_alloc&) {
        return FalloTrabajo(Orden, QStringLiteral("no hay memoria suficiente para filtrar %1").arg(NombreImagen(entrada)));
    }
}

} // namespace

int EjecutarFiltro(const QStringList& argumentos)
{
    Llamada llamada(Orden, argumentos);
    if (llamada.Salida())
        return *llamada.Salida();
    if (llamada.Tiene("listar")) {
        if (llamada.TieneArgumento())
            return ErrorLlamada(Orden, QStringLiteral("--listar no lleva argumentos"));
        return EscribirSalida(Orden, Listado());
    }
    if (!llamada.ExigirArgumentos())
        return *llamada.Salida();

    const QString nombre = llamada.Argumento();
    const Elegido elegido = Buscar(nombre);
    if (!elegido.filtro && !elegido.espejo) {
        bool esNumero = false;
        const int numero = nombre.toInt(&esNumero);
        if (esNumero)
            return ErrorLlamada(Orden, numero >= 1 && numero <= static_cast<int>(CatalogoFiltros.size())
                                           ? QStringLiteral("el número %1 no es ningún filtro").arg(numero)
                                           : QStringLiteral("no hay filtro %1: van del 1 al %2")
                                                 .arg(numero)
                                                 .arg(CatalogoFiltros.size()));
        return ErrorLlamada(Orden, QStringLiteral("«%1» no es ningún filtro, volteo ni espejo (véase --listar)")
                                       .arg(ParaMensaje(nombre)));
    }

    std::int32_t parametro = 0;
    if (elegido.espejo) {
        if (llamada.Tiene("parametro"))
            return ErrorLlamada(Orden, QStringLiteral("%1 no lleva --parametro").arg(Q(elegido.espejo->Nombre)));
    } else if (llamada.Tiene("parametro")) {
        qint64 p = 0;
        if (!llamada.Entero("parametro", qint64{std::numeric_limits<std::int32_t>::min()},
                            qint64{std::numeric_limits<std::int32_t>::max()}, p))
            return *llamada.Salida();
        parametro = static_cast<std::int32_t>(p);
        if (const auto motivo = ParametroSinResultado(elegido.filtro->Numero, parametro); !motivo.empty())
            return ErrorLlamada(Orden, QStringLiteral("con --parametro %1, «%2» %3")
                                           .arg(parametro)
                                           .arg(Q(elegido.filtro->Titulo), Q(motivo)));
    } else if (const auto menu = ValorMenuEfectivo(*elegido.filtro)) {
        parametro = *menu;
    } else if (elegido.filtro->Numero == NumeroIntercambioRGB) {
        // Su menú pasa el número de la entrada elegida: no hay un valor que tomar.
        return ErrorLlamada(Orden, QStringLiteral("el filtro %1 (%2) necesita --parametro, de 1 a 5")
                                       .arg(NumeroIntercambioRGB)
                                       .arg(Q(elegido.filtro->Procedimiento)));
    }

    qint64 semilla = -1;
    if (!llamada.Entero("semilla", 0, qint64{std::numeric_limits<std::uint32_t>::max()}, semilla))
        return *llamada.Salida();

    int hilos = 1;
    if (!LeerHilos(llamada, hilos))
        return *llamada.Salida();
    const QStringList archivos = llamada.Argumentos().mid(1);
    const bool lote = archivos.size() > 2 || NombraCarpeta(archivos.back());
    const Filtrado filtrado{elegido, parametro, semilla};

    const QString salida = archivos.back();
    const Formato* formato = nullptr;
    if (llamada.Tiene("formato")) {
        int elegida = 0;
        constexpr const char* Nombres[] = {Formatos[0].nombre, Formatos[1].nombre};
        if (!llamada.Eleccion("formato", Nombres, elegida))
            return *llamada.Salida();
        formato = &Formatos[elegida];
    }
    if (lote) {
        const auto formatoDe = [formato](const QString& entrada) {
            if (formato)
                return formato;
            for (const auto& f : Formatos)
                if (entrada.endsWith(QLatin1String(f.final), Qt::CaseInsensitive))
                    return &f;
            return &Formatos[0];
        };
        return EjecutarLote(
            Orden, archivos.mid(0, archivos.size() - 1), salida, hilos,
            [&](const QString& entrada) { return QString::fromLatin1(formatoDe(entrada)->nombre); },
            [&](const QString& entrada, const QString& destino) {
                return Filtrar(filtrado, entrada, destino, *formatoDe(entrada));
            });
    }
    if (!formato && EsEstandar(salida)) {
        formato = &Formatos[1]; // el BMP, que no necesita codificarse
    } else if (!formato) {
        for (const auto& f : Formatos)
            if (salida.endsWith(QLatin1String(f.final), Qt::CaseInsensitive))
                formato = &f;
    }
    if (!formato)
        return ErrorLlamada(Orden, QStringLiteral("«%1» no acaba en .png ni en .bmp (o use --formato)").arg(ParaMensaje(salida)));
    return Filtrar(filtrado, archivos.front(), salida, *formato);
}

} // namespace zentipo::cli
