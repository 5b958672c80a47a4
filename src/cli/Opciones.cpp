/*
 * Reads a command's arguments against the option table in its definition, and builds the help and
 * the error lines from that same table. The Llamada constructor does the whole reading in one
 * pass; when something is wrong it writes the error and keeps the exit code, so a command looks at
 * Salida() before it uses any value. Error and warning lines meet in EscribirMensaje, which sends
 * them to stderr or to the capture active on the calling thread, while help and results go to
 * standard output. The typed command name is shared by the whole process and has to be set before
 * any message is built.
 */
#include "cli/Opciones.hpp"

#include "cli/RutasDelSistema.hpp"
#include "cli/SalidaEstandar.hpp"
#include "core/TextoDeFuera.hpp"
#include "core/TextoQt.hpp"
#include "core/Traducciones.hpp"

#include <cstdio>

namespace zentipo::cli {

namespace {

// An option part of up to 28 characters, indent included, shares its line with the help, so at
// least two spaces separate them.
constexpr qsizetype ColumnaAyuda = 30;
// El ancho de un terminal corriente.
constexpr qsizetype AnchoAyuda = 80;

QString Largo(const Opcion& o)
{
    return QStringLiteral("--") + NombreEnLaInterfaz(o.largo);
}

// Counts the names that are set. ExigirArgumentos uses the number read as a position among the
// three names, so a definition has to fill them from the first on, with no gap.
qsizetype Esperados(const DefinicionOrden& orden)
{
    return (orden.argumento ? 1 : 0) + (orden.segundoArgumento ? 1 : 0) + (orden.tercerArgumento ? 1 : 0);
}

// The innermost live capture of this thread; null means messages go to stderr.
thread_local CapturaErrores* captura = nullptr;

// Las órdenes y las opciones, por orden alfabético de su nombre español. Una
// palabra que es la misma en las dos lenguas también está: así se ve que no
// falta. Los valores de las opciones (grises, difusion…) no se traducen.
constexpr NombreEnIngles Nombres[] = {
    {"alinear", "align"},
    {"alto", "height"},
    {"anim", "anim"},
    {"ancho", "width"},
    {"ancho-linea", "line-width"},
    {"ascii", "ascii"},
    {"bordes", "borders"},
    {"carpeta-fuentes", "font-dir"},
    {"categorias", "categories"},
    {"color", "color"},
    {"color-fondo", "background-color"},
    {"color-texto", "text-color"},
    {"componer", "compose"},
    {"control", "control"},
    {"densidades", "densities"},
    {"direccion", "direction"},
    {"disposicion", "layout"},
    {"dividir", "split"},
    {"editor", "editor"},
    {"estadisticas", "statistics"},
    {"exacta", "exact"},
    {"figlet", "figlet"},
    {"filtro", "filter"},
    {"fondo", "background"},
    {"formato", "format"},
    {"fotogramas", "frames"},
    {"fuente", "font"},
    {"hilos", "threads"},
    {"idioma", "language"},
    {"info", "info"},
    {"listar", "list"},
    {"luminosidad", "brightness"},
    {"modo", "mode"},
    {"negativo", "negative"},
    {"paleta", "palette"},
    {"parametro", "parameter"},
    {"parrafo", "paragraph"},
    {"relleno", "fill"},
    {"retardos-del-gif", "gif-delays"},
    {"salida", "output"},
    {"semilla", "seed"},
    {"simbolos", "symbols"},
    {"sin-escalar", "no-scaling"},
    {"solo-tinta", "ink-only"},
    {"tamano", "size"},
    {"tamano-fuente", "font-size"},
    {"texto", "text"},
    {"tramado", "dither"},
    {"ver", "view"},
    {"web", "web"},
};

// Cómo se escribió la orden; vacío mientras no se sabe.
QString ordenEscrita;

} // namespace

std::span<const NombreEnIngles> NombresEnIngles()
{
    return Nombres;
}

const char* NombreIngles(std::string_view espanol)
{
    for (const auto& n : Nombres)
        if (espanol == n.espanol)
            return n.ingles;
    return nullptr;
}

// A word the table lacks keeps its Spanish name even when the interface is in English.
QString NombreEnLaInterfaz(const char* espanol)
{
    const char* ingles = IdiomaActual() == Idioma::Ingles ? NombreIngles(espanol) : nullptr;
    return QString::fromUtf8(ingles ? ingles : espanol);
}

// The comparison is exact, so case counts, and a word without an entry in the table is accepted in
// Spanish only.
bool NombraA(const QString& escrito, const char* espanol)
{
    if (escrito == QString::fromUtf8(espanol))
        return true;
    const char* ingles = NombreIngles(espanol);
    return ingles && escrito == QString::fromUtf8(ingles);
}

// Nombre reads this string without a lock from whichever thread reports something, so it must be
// set before worker threads start.
void RecordarOrdenEscrita(const QString& nombre)
{
    ordenEscrita = nombre;
}

namespace {

// La orden como la escribió el usuario; si no se sabe, en la lengua de la interfaz.
QString Nombre(const DefinicionOrden& orden)
{
    // An empty name, or one that belongs to another command, fails NombraA and gives the interface
    // name. Typing «split» for dividir keeps «split» in the messages even with a Spanish
    // interface.
    return NombraA(ordenEscrita, orden.nombre) ? ordenEscrita : NombreEnLaInterfaz(orden.nombre);
}

} // namespace

QString ParaMensaje(const QString& texto)
{
    if (auto ruta = RutaComoLaDioElUsuario(texto))
        return *ruta;
    return QDesdeUtf8(EscaparControles(Utf8DesdeQ(texto)));
}

QByteArray ListaParaSalida(const QStringList& nombres)
{
    std::string s;
    for (const QString& n : nombres)
        s += EscaparControles(Utf8DesdeQ(n)) + '\n';
    return QByteArray::fromStdString(s);
}

void EscribirMensaje(const QString& texto)
{
    // Con la salida cerrada por quien la leía, el proceso acaba callado.
    if (SalidaEstandarCerrada())
        return;
    // Escaping works on UTF-8, so it comes before the conversion to the terminal's encoding.
    const QByteArray bytes = QDesdeUtf8(EscaparControlesSalvoSaltos(Utf8DesdeQ(texto))).toLocal8Bit();
    if (captura) {
        captura->Anadir(bytes);
        return;
    }
    fputs(bytes.constData(), stderr);
}

// Captures can be nested: each one remembers the previous and puts it back when it dies. They must
// therefore be destroyed on the thread that made them, in reverse order.
CapturaErrores::CapturaErrores() : anterior_(captura)
{
    captura = this;
}

// The stored text is not passed on to stderr or to the outer capture; whoever wants it reads
// Texto() before this point.
CapturaErrores::~CapturaErrores()
{
    captura = anterior_;
}

// Keeps the order of the groups, which is also the order of the help. Only the pointers to the
// texts are copied, so those texts must outlive the result.
std::vector<Opcion> Unir(std::initializer_list<std::span<const Opcion>> grupos)
{
    std::vector<Opcion> todas;
    for (const auto& g : grupos)
        todas.insert(todas.end(), g.begin(), g.end());
    return todas;
}

QString TextoAyudaOrden(const DefinicionOrden& orden)
{
    // Las tablas de las órdenes están en español; en inglés, la ayuda se
    // traduce aquí, texto a texto, antes de partirla en líneas.
    QString t = Traducir("Uso: zentipo %1 %2\n\n%3\n\nOpciones:\n")
                    .arg(Nombre(orden), Traducir(orden.uso), Traducir(orden.descripcion));
    // La ayuda de cada opción, partida entre palabras para que ninguna línea
    // pase de AnchoAyuda; las que siguen empiezan en su columna. Una palabra
    // más larga que el hueco se queda entera.
    auto linea = [&t](const QString& izquierda, const char* ayuda) {
        QString l = QStringLiteral("  ") + izquierda;
        // Una opción que llega a la columna deja su ayuda para la línea siguiente.
        if (l.size() >= ColumnaAyuda - 1) {
            t += l + QLatin1Char('\n');
            l.clear();
        }
        l += QString(ColumnaAyuda - l.size(), QLatin1Char(' '));
        // The first word of a line goes in without a width check; otherwise a word wider than the
        // gap would leave a blank line before it.
        bool vacia = true;
        for (const QString& palabra : Traducir(ayuda).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // With 75 characters already in the line, a word of 4 fits (75 + 1 + 4 = 80) and one
            // of 5 moves to the next line.
            if (!vacia && l.size() + 1 + palabra.size() > AnchoAyuda) {
                t += l + QLatin1Char('\n');
                l = QString(ColumnaAyuda, QLatin1Char(' '));
                vacia = true;
            }
            if (!vacia)
                l += QLatin1Char(' ');
            l += palabra;
            vacia = false;
        }
        t += l + QLatin1Char('\n');
    };
    for (const auto& o : orden.opciones) {
        // Without a short form, four spaces take the place of «-x, » so that the long names line
        // up.
        QString izquierda = o.corto ? QStringLiteral("-%1, ").arg(QLatin1Char(o.corto)) : QStringLiteral("    ");
        izquierda += Largo(o);
        if (o.valor)
            izquierda += QLatin1Char(' ') + Traducir(o.valor);
        linea(izquierda, o.ayuda);
    }
    // Help is not in the option tables: Leer recognises it before looking there, so its line is
    // added by hand.
    linea(QStringLiteral("-h, --help"), "muestra esta ayuda y termina");
    return t;
}

// The pieces go in through a single arg call, so a «%2» inside a value the user typed is not taken
// for a placeholder.
int ErrorLlamada(const DefinicionOrden& orden, const QString& mensaje)
{
    // Los mensajes se escriben en español; en inglés se traducen aquí.
    EscribirMensaje(QStringLiteral("zentipo %1: %2\n%3\n")
                      .arg(Nombre(orden), Traducir(mensaje), Traducir("Pruebe «zentipo %1 --help».").arg(Nombre(orden))));
    return 2;
}

namespace {

void EscribirLinea(const DefinicionOrden& orden, const QString& mensaje)
{
    // Los motivos que da el sistema pueden traer saltos de línea; el mensaje es uno.
    QString una = Traducir(mensaje);
    una.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    EscribirMensaje(QStringLiteral("zentipo %1: %2\n").arg(Nombre(orden), una));
}

} // namespace

int FalloTrabajo(const DefinicionOrden& orden, const QString& mensaje)
{
    EscribirLinea(orden, mensaje);
    return 1;
}

// The prefix is added before translating, so Traducir receives the warning with «aviso: » in
// front. The exit code is not touched.
void Avisar(const DefinicionOrden& orden, const QString& mensaje)
{
    EscribirLinea(orden, QStringLiteral("aviso: %1").arg(mensaje));
}

// The three vectors run parallel to orden.opciones: the same index k means the same option in all
// of them. The definition is held by reference and must outlive this object.
Llamada::Llamada(const DefinicionOrden& orden, const QStringList& argumentos)
    : orden_(orden), valores_(orden.opciones.size()), repetidos_(orden.opciones.size()),
      escritos_(orden.opciones.size())
{
    Leer(argumentos);
}

// Goes from left to right and stops at the first error or at the help, before the positional
// arguments are stored. The counts are checked only once all the arguments have been seen.
void Llamada::Leer(const QStringList& argumentos)
{
    const DefinicionOrden& orden = orden_;
    QStringList posicionales;
    bool soloPosicionales = false;
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString& a = argumentos[i];
        // A lone «-» is an ordinary argument, and after «--» so is anything that starts with a
        // dash.
        if (soloPosicionales || !a.startsWith(QLatin1Char('-')) || a == QStringLiteral("-")) {
            posicionales << a;
            continue;
        }
        if (a == QStringLiteral("--")) {
            soloPosicionales = true;
            continue;
        }
        // Order matters: a bad option before --help gives its error instead of the help. The exit
        // code is 0, or 1 if the help could not be written.
        if (a == QStringLiteral("-h") || a == QStringLiteral("--help")) {
            salida_ = EscribirSalida(orden, TextoAyudaOrden(orden).toLocal8Bit());
            return;
        }
        // An empty value is not the same as none: «--salida=» gives an empty text, while
        // «--salida» takes the next argument.
        std::optional<QString> pegado; // --opcion=valor
        std::size_t k = 0;
        const auto& ops = orden.opciones;
        if (a.startsWith(QStringLiteral("--"))) {
            QString nombre = a.mid(2);
            // Cuts at the first «=», so «--texto=a=b» gives the value «a=b».
            if (const auto igual = nombre.indexOf(QLatin1Char('=')); igual >= 0) {
                pegado = nombre.mid(igual + 1);
                nombre.truncate(igual);
            }
            while (k < ops.size() && !NombraA(nombre, ops[k].largo))
                ++k;
            if (k < ops.size())
                escritos_[k] = QStringLiteral("--") + nombre;
        } else {
            // A short form has to stand alone: neither grouped letters nor a value stuck to the
            // letter are recognised.
            while (k < ops.size() && !(a.size() == 2 && ops[k].corto && a[1] == QLatin1Char(ops[k].corto)))
                ++k;
        }
        if (k == ops.size())
            return Error(QStringLiteral("opción desconocida: %1").arg(ParaMensaje(a)));
        // Con la forma corta, los mensajes la nombran por la larga.
        if (!a.startsWith(QStringLiteral("--")))
            escritos_[k] = Largo(ops[k]);
        if (!ops[k].valor) {
            if (pegado)
                return Error(QStringLiteral("la opción %1 no lleva valor").arg(escritos_[k]));
            // A null text still fills the optional, and that is how Tiene sees that a switch was
            // given.
            valores_[k] = QString();
        } else if (pegado) {
            valores_[k] = *pegado;
        } else if (i + 1 < argumentos.size()) {
            // Takes the next argument whatever it looks like, so «--luminosidad -20» works.
            // Advancing i keeps that value from being read again as an option.
            valores_[k] = argumentos[++i];
        } else {
            return Error(QStringLiteral("falta el valor de %1").arg(ParaMensaje(a)));
        }
        // With «--ancho 80 --ancho 100», Valor gives 100, the last one, and Valores gives both.
        repetidos_[k] << *valores_[k];
    }
    // Has to be set before ExigirArgumentos, which decides by this count.
    leidos_ = posicionales.size();
    if (!orden.argumentoOpcional && !ExigirArgumentos())
        return;
    // Names the first one too many: if one is expected and «a b c» arrives, the message cites «b».
    if (leidos_ > Esperados(orden) && !orden.variosArgumentos)
        return Error(QStringLiteral("sobra el argumento «%1»").arg(ParaMensaje(posicionales[Esperados(orden)])));
    // Tells a missing argument from an empty one, since value() gives an empty text for both.
    tieneArgumento_ = leidos_ > 0;
    argumento_ = posicionales.value(0);
    segundo_ = posicionales.value(1);
    tercero_ = posicionales.value(2);
    posicionales_ = std::move(posicionales);
}

// The number read is the position of the first missing name: with two expected and one given,
// nombres[1] is the second. A command with optional arguments calls it itself, after the reading.
bool Llamada::ExigirArgumentos()
{
    if (leidos_ >= Esperados(orden_))
        return true;
    const char* nombres[] = {orden_.argumento, orden_.segundoArgumento, orden_.tercerArgumento};
    Error(QStringLiteral("falta el argumento %1").arg(QString::fromUtf8(nombres[leidos_])));
    return false;
}

void Llamada::Error(const QString& mensaje)
{
    salida_ = ErrorLlamada(orden_, mensaje);
}

// Here and in the lookups below, "largo" is the Spanish name in the table, whatever the user
// typed.
QString Llamada::Escrito(const char* largo) const
{
    for (std::size_t k = 0; k < orden_.opciones.size(); ++k)
        if (qstrcmp(orden_.opciones[k].largo, largo) == 0 && !escritos_[k].isEmpty())
            return escritos_[k].mid(2);
    return NombreEnLaInterfaz(largo);
}

// A name that is not in the table gives false, just like an option that was not given, so a
// misspelt name goes unnoticed.
bool Llamada::Tiene(const char* largo) const
{
    for (std::size_t k = 0; k < orden_.opciones.size(); ++k)
        if (qstrcmp(orden_.opciones[k].largo, largo) == 0)
            return valores_[k].has_value();
    return false;
}

// Empty for a switch, for an absent option and for an empty value; Tiene tells the absent one
// apart.
QString Llamada::Valor(const char* largo) const
{
    for (std::size_t k = 0; k < orden_.opciones.size(); ++k)
        if (qstrcmp(orden_.opciones[k].largo, largo) == 0)
            return valores_[k].value_or(QString());
    return {};
}

QStringList Llamada::Valores(const char* largo) const
{
    for (std::size_t k = 0; k < orden_.opciones.size(); ++k)
        if (qstrcmp(orden_.opciones[k].largo, largo) == 0)
            return repetidos_[k];
    return {};
}

// The 64-bit overload does the work. The cast loses nothing: n is either within the int limits or
// still the initial "destino".
bool Llamada::Entero(const char* largo, int minimo, int maximo, int& destino)
{
    qint64 n = destino;
    if (!Entero(largo, qint64{minimo}, qint64{maximo}, n))
        return false;
    destino = static_cast<int>(n);
    return true;
}

// Both ends of the range are allowed. Empty text, stray letters and numbers that overflow 64 bits
// leave ok false and get the same message as a value out of range.
bool Llamada::Entero(const char* largo, qint64 minimo, qint64 maximo, qint64& destino)
{
    if (!Tiene(largo))
        return true;
    const QString texto = Valor(largo);
    bool ok = false;
    const qint64 n = texto.toLongLong(&ok);
    if (!ok || n < minimo || n > maximo) {
        Error(QStringLiteral("--%1: «%2» no es un número entero de %3 a %4")
                  .arg(Escrito(largo), ParaMensaje(texto))
                  .arg(minimo)
                  .arg(maximo));
        return false;
    }
    destino = n;
    return true;
}

// The position is the result, so the order of "valores" must match what the caller does with the
// number, such as casting it to an enum.
bool Llamada::Eleccion(const char* largo, std::span<const char* const> valores, int& destino)
{
    if (!Tiene(largo))
        return true;
    const QString texto = Valor(largo);
    QStringList lista;
    for (std::size_t i = 0; i < valores.size(); ++i) {
        if (texto == QString::fromUtf8(valores[i])) {
            destino = static_cast<int>(i);
            return true;
        }
        lista << QString::fromUtf8(valores[i]);
    }
    Error(QStringLiteral("--%1: «%2» no es ninguno de estos: %3")
              .arg(Escrito(largo), ParaMensaje(texto), lista.join(QStringLiteral(", "))));
    return false;
}

// The length goes with the data, so zero bytes are written too, and no line break is added.
int EscribirSalida(const DefinicionOrden& orden, const QByteArray& datos)
{
    if (!EscribirEstandar(std::string_view(datos.constData(), static_cast<std::size_t>(datos.size()))))
        return FalloTrabajo(orden, QStringLiteral("no se puede escribir en la salida estándar"));
    return 0;
}

} // namespace zentipo::cli
