// Vuelca los textos que se ven en cada ventana, para la traducción: abre cada
// ventana (véase Recorrido.hpp) y escribe, una línea por texto,
//   ventana <TAB> control <TAB> campo <TAB> original <TAB> lo que se ve <TAB> bien|FALTA
// y luego los mensajes, títulos y filtros de los diálogos que ha pedido el
// recorrido ("mensaje" en la columna del control). Con --faltan, solo los
// que no tienen traducción. Lo usa scripts/traducciones.py.
//
// Uso: volcar_textos [--idioma en|es] [--faltan]

#include "Recorrido.hpp"

#include "core/Traducciones.hpp"
#include "core/TraductorVentanas.hpp"

#include <QApplication>

#include <cstdio>

using namespace zentipo;
using namespace zentipo::pruebas;

namespace {

QString Linea(QString s)
{
    return s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\t'), QStringLiteral("\\t"))
        .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

void Escribir(const QStringList& columnas)
{
    QStringList l;
    for (const QString& c : columnas)
        l << Linea(c);
    fputs(qPrintable(l.join(QLatin1Char('\t')) + QLatin1Char('\n')), stdout);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const bool soloFaltan = args.contains(QStringLiteral("--faltan"));
    const auto i = args.indexOf(QStringLiteral("--idioma"));
    const Idioma idioma = IdiomaPorNombre(i >= 0 ? args.value(i + 1) : QStringLiteral("en")).value_or(Idioma::Ingles);
    if (!PonerIdioma(idioma, QStringLiteral(ZENTIPO_DATOS_CONSTRUCCION "/traducciones"))) {
        fputs("volcar_textos: no está la traducción; construya antes el programa\n", stderr);
        return 1;
    }
    InstalarTraducciones(app);
    TraducirVentanas(app);

    Entorno e;
    int faltan = 0;
    RecorrerVentanas(e, [&](const QString& nombre, QWidget* ventana) {
        for (const TextoVisible& t : TextosVisibles(ventana)) {
            const bool bien = EstaTraducido(t);
            faltan += bien ? 0 : 1;
            if (!bien || !soloFaltan)
                Escribir({nombre, t.Control, t.Campo, t.Original, t.Texto,
                          bien ? QStringLiteral("bien") : QStringLiteral("FALTA")});
        }
    });
    // Los textos que el recorrido ha pasado a los diálogos (guionizados aquí).
    QStringList pedidos;
    for (const MensajeVisto& m : e.Dialogos.Mensajes)
        pedidos << m.Texto << m.Titulo;
    pedidos << e.Dialogos.TitulosArchivo;
    pedidos.removeDuplicates();
    for (const QString& p : pedidos) {
        const bool bien = p.isEmpty() || TieneTraduccion(p);
        faltan += bien ? 0 : 1;
        if (!bien || !soloFaltan)
            Escribir({QStringLiteral("diálogos"), QStringLiteral("mensaje"), QStringLiteral("text"), p, Traducir(p),
                      bien ? QStringLiteral("bien") : QStringLiteral("FALTA")});
    }
    fprintf(stderr, "volcar_textos: %d textos sin traducir\n", faltan);
    return 0;
}
