// El lector ANSI del editor frente a ansilove, que pinta el arte como la
// escena: cada celda leída (su glifo de la página 437, su tinta y su fondo)
// tiene que ser la del PNG de ansilove, píxel a píxel. Los glifos de ansilove
// salen de un archivo BIN con los 256 códigos, blanco sobre negro. Sin
// ansilove en el sistema (paquete ansilove) la prueba se salta.

#include "editor/AnsiEditor.hpp"

#include "SaucePrueba.hpp"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace zentipo;

namespace {

constexpr int AnchoGlifo = 8, AltoGlifo = 16;

using pruebas::ConSauce;

QRgb Rgb(Color c)
{
    return qRgb(Rojo(c), Verde(c), Azul(c));
}

} // namespace

class PruebaAnsilove : public QObject {
    Q_OBJECT

    QTemporaryDir carpeta_;
    QString ansilove_;
    QImage glifos_;
    int contador_ = 0;

    // El PNG que hace ansilove de esos bytes, con el ancho y la bandera iCE
    // del registro SAUCE si lo hay (-S).
    QImage Pintar(const QByteArray& bytes, const char* terminacion = "ans")
    {
        const QString base = carpeta_.filePath(QStringLiteral("arte%1").arg(++contador_));
        const QString entrada = base + QLatin1Char('.') + QLatin1String(terminacion);
        QFile f(entrada);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return {};
        f.close();
        const QString salida = base + QStringLiteral(".png");
        QStringList argumentos = {QStringLiteral("-q"), QStringLiteral("-o"), salida, entrada};
        if (QLatin1String(terminacion) == QLatin1String("ans"))
            argumentos.prepend(QStringLiteral("-S"));
        if (QProcess::execute(ansilove_, argumentos) != 0)
            return {};
        return QImage(salida).convertToFormat(QImage::Format_RGB32);
    }

    // Dónde difieren la primera vez las celdas y el dibujo de ansilove, o nada.
    QString Diferencia(const BloqueCeldas& celdas, const QImage& imagen) const
    {
        if (imagen.isNull())
            return QStringLiteral("ansilove no ha pintado nada");
        if (celdas.Vacio() || imagen.width() % celdas.columnas != 0)
            return QStringLiteral("%1 columnas en una imagen de %2 píxeles").arg(celdas.columnas).arg(imagen.width());
        // Con el espaciado de 9 puntos la novena columna es un añadido de la fuente.
        const int ancho = imagen.width() / celdas.columnas;
        if (ancho != 8 && ancho != 9)
            return QStringLiteral("celdas de %1 píxeles").arg(ancho);
        if (imagen.height() != celdas.filas * AltoGlifo)
            return QStringLiteral("%1 filas, ansilove %2").arg(celdas.filas).arg(imagen.height() / AltoGlifo);
        const int porFila = glifos_.width() / AnchoGlifo;
        for (int r = 0; r < celdas.filas; ++r)
            for (int c = 0; c < celdas.columnas; ++c) {
                const CeldaRejilla& k = celdas.En(c, r);
                const int codigo = static_cast<unsigned char>(k.caracter);
                const QPoint glifo(codigo % porFila * AnchoGlifo, codigo / porFila * AltoGlifo);
                for (int y = 0; y < AltoGlifo; ++y)
                    for (int x = 0; x < AnchoGlifo; ++x) {
                        const bool tinta = glifos_.pixel(glifo + QPoint(x, y)) != qRgb(0, 0, 0);
                        const QRgb esperado = Rgb(tinta ? k.colores.tinta : k.colores.fondo);
                        const QRgb visto = imagen.pixel(c * ancho + x, r * AltoGlifo + y);
                        if (visto != esperado)
                            return QStringLiteral("celda (%1, %2), código %3: píxel (%4, %5) %6 en vez de %7")
                                .arg(c)
                                .arg(r)
                                .arg(codigo)
                                .arg(x)
                                .arg(y)
                                .arg(visto & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                                .arg(esperado & 0xFFFFFF, 6, 16, QLatin1Char('0'));
                    }
            }
        return {};
    }

    QString DiferenciaDeArchivo(const QByteArray& bytes)
    {
        const ArteAnsi arte = LeerAnsi(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        return Diferencia(arte.celdas, Pintar(bytes));
    }

private slots:
    void initTestCase()
    {
        ansilove_ = QStandardPaths::findExecutable(QStringLiteral("ansilove"));
        if (ansilove_.isEmpty())
            QSKIP("ansilove no está instalado");
        QVERIFY(carpeta_.isValid());
        // Los 256 glifos, blanco claro sobre negro: cada par del BIN es el
        // código y sus colores.
        QByteArray bin;
        for (int codigo = 0; codigo < 320; ++codigo)
            bin += QByteArray(1, static_cast<char>(codigo < 256 ? codigo : ' ')) + '\x0F';
        glifos_ = Pintar(bin, "bin");
        QVERIFY(!glifos_.isNull());
        QCOMPARE(glifos_.width() % AnchoGlifo, 0);
    }

    // Los archivos de arte que trae ansilove, de grupos de la escena.
    void losDeEjemploDeAnsilove()
    {
        QStringList archivos;
        QDirIterator it(QStringLiteral("/usr/share/doc/ansilove/examples"), {QStringLiteral("*.ans")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            archivos << it.next();
        if (archivos.isEmpty())
            QSKIP("ansilove no trae sus ejemplos");
        for (const QString& ruta : archivos) {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString d = DiferenciaDeArchivo(f.readAll());
            QVERIFY2(d.isEmpty(), qPrintable(ruta + QStringLiteral(": ") + d));
        }
    }

    void losHechosAMano_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        auto Fila = [](const char* nombre, const std::string& s) {
            QTest::newRow(nombre) << QByteArray(s.data(), static_cast<qsizetype>(s.size()));
        };
        std::string controles;
        for (int b = 0; b < 0x20; ++b)
            if (b != '\t' && b != '\n' && b != '\r' && b != 0x1A && b != 0x1B)
                controles += static_cast<char>(b);
        Fila("bloques y marcos", "\x1B[0;1;31;44m\xDB\xDC\xDF\xB0\xB1\xB2\x1B[0;33m\xC9\xCD\xBB\r\n\x1B[36m\xC8\xCD\xBC ok");
        Fila("controles como glifos", "\x1B[0;31;47m" + controles + "\x7F\x1B[0m\r\nfin");
        Fila("negrita con la tinta de por omisión", "\x1B[1mBRILLO\x1B[0m gris \x1B[1;30mgris oscuro");
        Fila("parpadeo sin iCE", "\x1B[5;41mparpadeo\x1B[0;1;5;46mclaro");
        Fila("parpadeo con iCE", ConSauce("\x1B[5;41mA\x1B[0;1;5;44mB\x1B[0;5;7mC\x1B[0;1;5;7;42mD", 80, 1));
        Fila("inverso", "\x1B[7mI\x1B[1;7mJ\x1B[0;7;31;42mK\x1B[27mL\x1B[0;1;7;35mM");
        Fila("filas largas a 80", std::string(100, 'a') + "\r\n" + std::string(80, 'b') + "\r\n" + std::string(79, 'c') +
                                      "\r\nfin\n" + std::string(81, 'd'));
        Fila("SAUCE de 40", ConSauce(std::string(50, 'x') + "\r\n\x1B[32m" + std::string(45, 'y'), 40));
        Fila("SAUCE de 100", ConSauce(std::string(130, 'x') + "\x1B[200Cz", 100));
        Fila("el cursor", "a\x1B[5Cb\x1B[200Cc\r\nd\x1B[3De\x1B[10Df\x1B[Ag\x1B[5Bh\x1B[3;4Hi\x1B[sj\x1B[10;10Hk\x1B[ul"
                          "\x1B[Hm\x1B[;5fn\x1B[255Do");
        Fila("tabuladores", "\tA\tB\r\n\x1B[72C\tC");
        Fila("secuencias sin dibujo", "\x1B[31mR\x1B[?7hP\x1B[0KQ\x1B[1JS\x1B[0JT\x1B[=3hU");
        Fila("borrar la pantalla", "basura\r\nmucha\x1B[2J\x1B[1;1Hlimpio\x1B[K");
        Fila("24 bits", "\x1B[1;10;200;30tA\x1B[0;250;5;6tB\x1B[0mC");
        Fila("un ESC suelto", "A\x1BXB");
        Fila("fin del dibujo", "dibujo\x1Aresto");
    }

    void losHechosAMano()
    {
        QFETCH(QByteArray, bytes);
        const QString d = DiferenciaDeArchivo(bytes);
        QVERIFY2(d.isEmpty(), qPrintable(d));
    }

    // Lo que escribe el editor se ve en ansilove como en el editor: de 100
    // columnas, con fondos claros (iCE), colores de 24 bits y glifos de
    // control, filas llenas y filas con blancos al final.
    void loGuardadoSeVeIgual()
    {
        const auto& vga = PaletaVga();
        Rejilla g;
        g.PonerPagina(PaginaCodigos::Cp437);
        g.Reiniciar(100, 6);
        const ArteAnsi blanco = LeerAnsi(ConSauce(std::string(600, ' '), 100));
        g.Pegar(blanco.celdas, 1, 1);
        for (int c = 1; c <= 100; ++c) {
            g.PintarCaracter(c, 1, std::string(1, static_cast<char>(0xB0 + c % 48)),
                             {vga[static_cast<std::size_t>(c % 16)], vga[static_cast<std::size_t>((c / 16) % 16)]});
            if (c % 3 == 0)
                g.PintarCaracter(c, 3, std::string(1, static_cast<char>(c % 32 == 0x1B ? 1 : c % 32)),
                                 {RGB(c, 255 - c, 2 * c), vga[1]});
        }
        g.PintarCaracter(1, 2, "\xDB", {RGB(1, 2, 3), RGB(250, 240, 230)});
        g.PintarCaracter(7, 5, "d"); // sin color propio: negro sobre blanco
        g.PintarCaracter(100, 6, "\xFE", {vga[14], vga[0]});
        const std::string ansi = EscribirAnsi(g);
        const ArteAnsi leido = LeerAnsi(ansi);
        QCOMPARE(leido.celdas.columnas, 100);
        QCOMPARE(leido.celdas.filas, 6);
        const QString d = Diferencia(leido.celdas, Pintar(QByteArray::fromStdString(ansi)));
        QVERIFY2(d.isEmpty(), qPrintable(d));
        QCOMPARE(leido.celdas.En(0, 1).colores, (ColoresCelda{RGB(1, 2, 3), RGB(250, 240, 230)}));
        QCOMPARE(leido.celdas.En(6, 4).colores, (ColoresCelda{vga[0], vga[15]}));
    }
};

QTEST_MAIN(PruebaAnsilove)
#include "tst_AnsiloveEditor.moc"
