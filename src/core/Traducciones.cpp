#include "core/Traducciones.hpp"

#include "core/Ubicaciones.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMutex>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <vector>

namespace zentipo {

namespace {

// Los textos de la traducción que llevan %1, %2…: sacados de
// translations/zentipo_en.ts al construir (el .qm no deja recorrerlos).
#include "PatronesTraduccion.inc"

// El contexto de todos los textos del programa en la traducción.
constexpr const char* Contexto = "Zentipo";
// Un trozo variable de un patrón puede ser a su vez un texto con patrón
// ("No se ha podido guardar… en %1:\n%2", con el motivo en %2); más hondo no
// hace falta.
constexpr int HondoMaximo = 3;

struct Patron {
    QRegularExpression Forma;   // el patrón español, con un grupo por marca
    std::vector<int> Marcas;    // el número de la marca de cada grupo
    QString Ingles;
    qsizetype Fijo = 0;         // caracteres que no son marcas: el más largo gana
};

struct Estado {
    Idioma Actual = Idioma::Espanol;
    std::unique_ptr<QTranslator> Traductor;
    std::vector<Patron> Patrones;
    QMutex Cerrojo;
    QSet<QString> Producidos;
    QPointer<QTranslator> Qt; // el de Qt en español; lo posee la aplicación
};

// Una sola lengua por proceso, como la lista de traductores de Qt.
Estado& Global()
{
    static Estado e;
    return e;
}

const QRegularExpression& Marca()
{
    static const QRegularExpression m(QStringLiteral("%([1-9])"));
    return m;
}

std::vector<Patron> CrearPatrones(const QTranslator& t)
{
    std::vector<Patron> patrones;
    for (const char* const* p = PatronesTraduccion; *p; ++p) {
        const QString ingles = t.translate(Contexto, *p);
        if (ingles.isEmpty())
            continue;
        const QString espanol = QString::fromUtf8(*p);
        Patron patron;
        patron.Ingles = ingles;
        QString forma;
        qsizetype desde = 0;
        for (auto it = Marca().globalMatch(espanol); it.hasNext();) {
            const auto m = it.next();
            forma += QRegularExpression::escape(espanol.mid(desde, m.capturedStart() - desde));
            patron.Fijo += m.capturedStart() - desde;
            forma += QStringLiteral("(.+?)");
            patron.Marcas.push_back(m.captured(1).toInt());
            desde = m.capturedEnd();
        }
        forma += QRegularExpression::escape(espanol.mid(desde));
        patron.Fijo += espanol.size() - desde;
        patron.Forma = QRegularExpression(QRegularExpression::anchoredPattern(forma),
                                          QRegularExpression::DotMatchesEverythingOption);
        patrones.push_back(std::move(patron));
    }
    std::stable_sort(patrones.begin(), patrones.end(),
                     [](const Patron& a, const Patron& b) { return a.Fijo > b.Fijo; });
    return patrones;
}

std::optional<QString> Buscar(const QString& texto, int hondo)
{
    const Estado& e = Global();
    if (!e.Traductor || texto.isEmpty())
        return std::nullopt;
    const QByteArray clave = texto.toUtf8();
    if (QString entero = e.Traductor->translate(Contexto, clave.constData()); !entero.isEmpty())
        return entero;
    if (hondo >= HondoMaximo)
        return std::nullopt;
    for (const Patron& p : e.Patrones) {
        const auto m = p.Forma.match(texto);
        if (!m.hasMatch())
            continue;
        QString valores[10];
        for (std::size_t i = 0; i < p.Marcas.size(); ++i) {
            const QString trozo = m.captured(static_cast<int>(i) + 1);
            valores[p.Marcas[i]] = Buscar(trozo, hondo + 1).value_or(trozo);
        }
        QString r;
        qsizetype desde = 0;
        for (auto it = Marca().globalMatch(p.Ingles); it.hasNext();) {
            const auto mi = it.next();
            r += p.Ingles.mid(desde, mi.capturedStart() - desde) + valores[mi.captured(1).toInt()];
            desde = mi.capturedEnd();
        }
        return r + p.Ingles.mid(desde);
    }
    return std::nullopt;
}

void QuitarDeLaAplicacion(Estado& e)
{
    if (e.Traductor && QCoreApplication::instance())
        QCoreApplication::removeTranslator(e.Traductor.get());
}

} // namespace

std::optional<Idioma> IdiomaPorNombre(const QString& nombre)
{
    if (nombre == QStringLiteral("es"))
        return Idioma::Espanol;
    if (nombre == QStringLiteral("en"))
        return Idioma::Ingles;
    return std::nullopt;
}

Idioma IdiomaDeLista(const QStringList& idiomas)
{
    for (const QString& nombre : idiomas) {
        const QLocale::Language lengua = QLocale(nombre).language();
        if (lengua == QLocale::Spanish)
            return Idioma::Espanol;
        if (lengua == QLocale::English)
            return Idioma::Ingles;
    }
    return Idioma::Espanol;
}

Idioma IdiomaDelSistema()
{
    return IdiomaDeLista(QLocale::system().uiLanguages());
}

QString CarpetaTraduccionesPredeterminada()
{
    return UnirRuta(CarpetaDatosPredeterminada(), QStringLiteral("traducciones"));
}

bool PonerIdioma(Idioma idioma, const QString& carpeta)
{
    Estado& e = Global();
    QuitarDeLaAplicacion(e);
    e.Traductor.reset();
    e.Patrones.clear();
    e.Actual = Idioma::Espanol;
    if (idioma == Idioma::Espanol)
        return true;
    auto t = std::make_unique<QTranslator>();
    if (!t->load(QStringLiteral("zentipo_en"), carpeta))
        return false;
    e.Patrones = CrearPatrones(*t);
    e.Traductor = std::move(t);
    e.Actual = Idioma::Ingles;
    if (QCoreApplication::instance())
        QCoreApplication::installTranslator(e.Traductor.get());
    return true;
}

Idioma IdiomaActual()
{
    return Global().Actual;
}

QString Traducir(const QString& espanol)
{
    Estado& e = Global();
    if (e.Actual == Idioma::Espanol)
        return espanol;
    // Las líneas de los mensajes acaban en CR LF, como en Windows; en la
    // traducción, en LF.
    const bool crlf = espanol.contains(QLatin1Char('\r'));
    auto r = Buscar(crlf ? QString(espanol).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) : espanol, 0);
    if (!r)
        return espanol;
    if (crlf)
        r->replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QMutexLocker cierre(&e.Cerrojo);
    e.Producidos.insert(*r);
    return *r;
}

QString Traducir(const char* espanolUtf8)
{
    return Traducir(QString::fromUtf8(espanolUtf8));
}

bool TieneTraduccion(const QString& espanol)
{
    return Buscar(QString(espanol).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), 0).has_value();
}

bool EsTextoTraducido(const QString& texto)
{
    Estado& e = Global();
    const QMutexLocker cierre(&e.Cerrojo);
    return e.Producidos.contains(texto);
}

void InstalarTraducciones(QCoreApplication& app)
{
    Estado& e = Global();
    if (e.Actual == Idioma::Ingles) {
        // Qt trae sus textos en inglés: no hace falta el suyo.
        QLocale::setDefault(QLocale(QLocale::English));
        QCoreApplication::installTranslator(e.Traductor.get());
        return;
    }
    // La interfaz en español también en los botones y diálogos que pone Qt
    // ("Sí", "Cancelar", el diálogo de archivos).
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    if (!e.Qt) {
        e.Qt = new QTranslator(&app);
        if (e.Qt->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(e.Qt);
    }
}

} // namespace zentipo
