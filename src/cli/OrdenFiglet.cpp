// zentipo figlet: un texto en letras grandes con una fuente FIGlet, como lo
// dibuja el modo texto de la ventana; también la lista de fuentes, el árbol
// de categorías y el comentario de una fuente.

#include "cli/EntradaSalida.hpp"
#include "cli/FormatosSalida.hpp"
#include "cli/FigletEstandar.hpp"
#include "cli/Opciones.hpp"
#include "cli/SalidaEstandar.hpp"
#include "cli/Ordenes.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/EstadoSesion.hpp"
#include "core/TextoDeFuera.hpp"
#include "core/TextoQt.hpp"
#include "core/Ubicaciones.hpp"
#include "core/Win1252.hpp"
#include "figlet/ArchivosFiglet.hpp"

#include <QFileInfo>

#include <map>

namespace zentipo::cli {

namespace {

const Opcion OpcionesClasicas[] = {
        {"fuente", 0, "NOMBRE|RUTA",
         "un archivo de la carpeta de fuentes, con o sin «.flf», o la ruta de una fuente; por omisión, la primera de "
         "la lista"},
        {"carpeta-fuentes", 0, "CARPETA", "la carpeta de las fuentes (por omisión, la del programa)"},
        {"listar", 0, nullptr, "escribe la lista de fuentes, una por línea, en su orden"},
        {"categorias", 0, nullptr, "escribe el árbol de categorías, dos espacios de sangría por nivel"},
        {"info", 0, nullptr, "escribe el comentario de la fuente elegida"},
        OpcionesFormato[0], OpcionesFormato[1], OpcionesFormato[2], OpcionesFormato[3],
};

const DefinicionOrden Orden{
    "figlet", "[TEXTO] [opciones]",
    "Escribe TEXTO (o, sin él o con «-», lo que llegue por la entrada estándar)\n"
    "en letras grandes con una fuente FIGlet, como el modo «AsciiArt -> Texto».\n"
    "Con --disposicion, como figlet: letras juntas y líneas cortadas a un ancho.",
    Unir({OpcionesClasicas, OpcionesFigletEstandar()}),
    "TEXTO", true};

// Sin el CR de cada CR LF; lo que hay entre dos CR se copia de una vez.
std::string QuitarCr(std::string_view arte)
{
    std::string lf;
    lf.reserve(arte.size());
    std::size_t i = 0;
    while (i < arte.size()) {
        const auto cr = arte.find('\r', i);
        if (cr == std::string_view::npos) {
            lf.append(arte.substr(i));
            break;
        }
        lf.append(arte.substr(i, cr - i));
        if (cr + 1 >= arte.size() || arte[cr + 1] != '\n')
            lf += '\r';
        i = cr + 1;
    }
    return lf;
}

// El árbol como lo muestra la ventana: cada nodo bajo su padre, aunque en el
// archivo venga después de otra categoría (una fuente cuelga de la última
// subcategoría, no de la última categoría), y los hermanos en su orden.
std::string ArbolCategorias(const std::vector<NodoCategoria>& nodos)
{
    std::multimap<std::string_view, const NodoCategoria*> hijos;
    for (const auto& n : nodos)
        hijos.emplace(n.Padre, &n);
    std::string s;
    const auto escribir = [&](const auto& yo, std::string_view padre, std::size_t nivel) -> void {
        const auto [desde, hasta] = hijos.equal_range(padre);
        for (auto i = desde; i != hasta; ++i) {
            s.append(2 * nivel, ' ').append(EscaparControles(Win1252AUtf8(i->second->Texto))).append("\n");
            yo(yo, i->second->Clave, nivel + 1);
        }
    };
    escribir(escribir, {}, 0);
    return s;
}

// El arte en Windows-1252 con CR LF, como UTF-8 con LF.
QByteArray SalidaDeArte(std::string_view arte)
{
    return QByteArray::fromStdString(ArteVisibleEnTerminal(Win1252AUtf8(QuitarCr(arte))));
}

// Bytes de arte que se tienen en memoria a la vez, como mucho: la memoria
// sigue a este tope, no a la fuente (hasta 500 filas por línea) ni al largo
// de una línea.
constexpr std::size_t BytesPorTramo = std::size_t{4} << 20;

// Escribe el arte del texto a trozos, sin tener nunca en memoria el arte
// entero ni su copia en UTF-8.
int EscribirArte(const FuenteFiglet& fuente, std::u16string_view texto)
{
    RenderizarFigletATrozos(fuente, texto, BytesPorTramo, [](std::string_view trozo) {
        return EscribirEstandar(ArteVisibleEnTerminal(Win1252AUtf8(QuitarCr(trozo))), false);
    });
    // Sin nada más que escribir, EscribirSalida vacía la salida y avisa si
    // algo ha fallado por el camino (ferror no se borra solo).
    return EscribirSalida(Orden, QByteArray());
}

QString ElegirFuente(const QString& pedida, const QString& carpeta, const QStringList& lista)
{
    if (pedida.isEmpty())
        return lista.isEmpty() ? QString() : UnirRuta(carpeta, lista.first());
    // Un nombre sin carpeta se busca en la de las fuentes; lo demás es una ruta.
    if (pedida.contains(QLatin1Char('/')) || pedida.contains(QLatin1Char('\\')) || QFileInfo(pedida).isAbsolute())
        return pedida;
    for (const QString& archivo : lista)
        if (archivo.compare(pedida, Qt::CaseInsensitive) == 0 ||
            archivo.compare(pedida + QStringLiteral(".flf"), Qt::CaseInsensitive) == 0)
            return UnirRuta(carpeta, archivo);
    return QFileInfo::exists(pedida) ? pedida : UnirRuta(carpeta, pedida);
}

} // namespace

int EjecutarFiglet(const QStringList& argumentos)
{
    Llamada llamada(Orden, argumentos);
    if (llamada.Salida())
        return *llamada.Salida();
    if (const auto error = OpcionSinDisposicion(Orden, llamada))
        return *error;
    SalidaArte archivo;
    if (const auto codigo = LeerSalidaArte(Orden, llamada, archivo))
        return *codigo;
    const QString datos = CarpetaDatosPredeterminada();
    const QString carpeta = llamada.Tiene("carpeta-fuentes") ? llamada.Valor("carpeta-fuentes") : CarpetaFuentes(datos);
    const QStringList lista = ListarFuentesFiglet(carpeta);
    if (PideFigletEstandar(llamada) && !llamada.Tiene("categorias"))
        return EjecutarFigletEstandar(
            Orden, llamada, carpeta, lista.isEmpty() ? QString() : UnirRuta(carpeta, lista.first()), archivo);

    if (llamada.Tiene("listar"))
        return EscribirSalida(Orden, ListaParaSalida(lista));
    if (llamada.Tiene("categorias")) {
        return EscribirSalida(Orden, QByteArray::fromStdString(ArbolCategorias(LeerCategorias(carpeta))));
    }

    const QString ruta = ElegirFuente(llamada.Valor("fuente"), carpeta, lista);
    if (ruta.isEmpty())
        return FalloTrabajo(Orden, QStringLiteral("no hay fuentes FIGlet en «%1»").arg(ParaMensaje(carpeta)));
    FuenteFiglet fuente;
    switch (CargarArchivoFiglet(fuente, ruta)) {
    case CargaArchivoFiglet::Bien: break;
    // La ventana carga lo que no tiene ni un byte como una fuente sin glifos;
    // aquí es un archivo de datos malo, como el de una cabecera que no vale.
    case CargaArchivoFiglet::Vacia:
        return FalloTrabajo(Orden, QStringLiteral("«%1» no es una fuente FIGlet: está vacía").arg(ParaMensaje(ruta)));
    case CargaArchivoFiglet::ErrorCabecera:
        return FalloTrabajo(Orden, QStringLiteral("«%1» no es una fuente FIGlet: su cabecera no vale").arg(ParaMensaje(ruta)));
    case CargaArchivoFiglet::NoSePuedeLeer:
        return FalloTrabajo(Orden, QStringLiteral("no se puede leer la fuente «%1»").arg(ParaMensaje(ruta)));
    case CargaArchivoFiglet::NoEsArchivoNormal:
        return FalloTrabajo(Orden, QStringLiteral("no se puede leer la fuente «%1»: %2")
                                       .arg(ParaMensaje(ruta), QString::fromUtf8(MotivoNoNormal)));
    case CargaArchivoFiglet::DemasiadoGrande:
        return FalloTrabajo(Orden, QStringLiteral("la fuente «%1» es demasiado grande (más de %2 MB)")
                                       .arg(ParaMensaje(ruta))
                                       .arg(BytesMaximosFiglet >> 20));
    }
    if (llamada.Tiene("info")) {
        std::string_view comentario = fuente.Comentario;
        if (comentario.substr(0, 2) == "\r\n")
            comentario.remove_prefix(2);
        QByteArray salida = SalidaDeArte(comentario);
        if (!salida.isEmpty())
            salida += '\n';
        return EscribirSalida(Orden, salida);
    }

    QString texto;
    if (llamada.TieneArgumento() && !EsEstandar(llamada.Argumento())) {
        texto = llamada.Argumento();
    } else {
        const auto entrada = LeerEntradaEstandar();
        if (!entrada)
            return FalloTrabajo(Orden, QStringLiteral("no se puede leer la entrada estándar: %1")
                                           .arg(QDesdeUtf8(entrada.Error())));
        const QByteArray& leido = entrada.Valor();
        std::string_view vista(leido.constData(), static_cast<std::size_t>(leido.size()));
        // El salto con que acaba lo que llega por una tubería cierra la última
        // línea, no abre otra: sin él sale lo mismo que con el texto como
        // argumento, como en figlet. Una línea vacía de verdad (dos saltos)
        // sigue dando su bloque.
        if (vista.ends_with("\r\n"))
            vista.remove_suffix(2);
        else if (vista.ends_with('\n'))
            vista.remove_suffix(1);
        texto = EsUtf8(vista) ? QString::fromUtf8(vista.data(), static_cast<qsizetype>(vista.size()))
                              : QDesdeWin1252(vista);
    }
    // Las líneas del texto se separan con CR LF, como en el cuadro de texto.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const std::u16string_view unidades(reinterpret_cast<const char16_t*>(texto.utf16()),
                                       static_cast<std::size_t>(texto.size()));
    if (archivo.Archivo) {
        // En la fuente ASCII con que arranca la ventana, como lo exporta ella.
        const EstadoSesion inicio;
        return EscribirArteSalida(Orden, archivo, RenderizarFiglet(fuente, unidades), nullptr,
                                  QDesdeUtf8(inicio.NombreFuente), inicio.TamanoFuente);
    }
    return EscribirArte(fuente, unidades);
}

} // namespace zentipo::cli
