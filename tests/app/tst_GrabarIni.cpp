// "Grabar INI" visto desde fuera: lo que queda en ZNT.ini tras arrancar, tras
// cambiar las opciones y volver a grabar, y cuando no se puede escribir.

#include "Entorno.hpp"

#include "ascii/Conversion.hpp"
#include "app/frmOpcAlgoritmo.hpp"

#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QSlider>
#include <QTest>

using namespace zentipo;
using namespace zentipo::pruebas;

namespace {

// Una carpeta del programa con lo justo para arrancar y una configuración del
// usuario propia, las dos dentro de una carpeta temporal.
struct Carpetas {
    // Declared first because the two paths below are built from it, and members are initialised in
    // declaration order. When the struct is destroyed, QTemporaryDir deletes the whole tree.
    QTemporaryDir Raiz;
    QString Programa = Raiz.filePath(QStringLiteral("programa"));
    QString Configuracion = Raiz.filePath(QStringLiteral("configuracion"));

    Carpetas()
    {
        QDir().mkpath(Programa);
        QDir().mkpath(Configuracion);
        const QString paleta = QStringLiteral("/Paleta 3x2.txt");
        QFile::copy(QStringLiteral(ZENTIPO_DATOS_CONSTRUCCION) + paleta, Programa + paleta);
        // The variable belongs to the whole process, so each new Carpetas redirects it. The tests
        // build Carpetas before Entorno, so the program starts with its palette in place and with
        // this configuration folder.
        qputenv("XDG_CONFIG_HOME", Configuracion.toLocal8Bit());
    }

    // Searches the whole temporary tree, so comparing the result with a single path also proves
    // that no second ini was left in the other folder.
    QStringList Inis() const
    {
        QStringList r;
        QDirIterator it(Raiz.path(), {QStringLiteral("*.ini")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            r << it.next();
        return r;
    }
};

// A file that cannot be opened gives an empty array, so a missing ini shows up as a failed
// comparison.
QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Quita el permiso de escritura. root no hace caso de los permisos: si aun
// así se puede escribir, la carpeta se cambia por un archivo, donde tampoco
// cabe nada.
void SinEscritura(const QString& carpeta)
{
    QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile prueba(carpeta + QStringLiteral("/prueba"));
    if (!prueba.open(QIODevice::WriteOnly))
        return;
    prueba.close();
    // This also takes the palette away, so it must not run until the program has started.
    QDir(carpeta).removeRecursively();
    QFile archivo(carpeta);
    // QVERIFY returns from this helper alone: the test is marked as failed, but the caller goes
    // on.
    QVERIFY(archivo.open(QIODevice::WriteOnly));
}

// Called before the checks, because a failed check leaves the test at once and the temporary
// folder could then not be emptied.
void ConEscritura(const QString& carpeta)
{
    QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The result is compared byte by byte: key order, CRLF line ends and UTF-8 all count, so the ñ of
// Tamaño takes two bytes. QString::arg reads up to two digits, so filling %1 does not touch %10.
QByteArray Esperado(int colorFondo, int colorTexto, int tamano, int paleta, int luminosidad, int negativo,
                    int paletaWeb, int preview, const char* fuente, int tamanoFuente)
{
    return QStringLiteral("[Main]\r\nColorFondoAscii=%1\r\nColorTextoAscii=%2\r\nTamañoAscii=%3\r\n"
                          "PaletaAscii=%4\r\nLuminosidadAscii=%5\r\nAsciiNegativado=%6\r\nPaletaWeb=%7\r\n"
                          "PreviewAscii=%8\r\n[Fuente]\r\nNombre=%9\r\nTamaño=%10\r\n")
        .arg(colorFondo)
        .arg(colorTexto)
        .arg(tamano)
        .arg(paleta)
        .arg(luminosidad)
        .arg(negativo)
        .arg(paletaWeb)
        .arg(preview)
        .arg(QString::fromUtf8(fuente))
        .arg(tamanoFuente)
        .toUtf8();
}

} // namespace

class PruebaGrabarIni : public QObject {
    Q_OBJECT

private slots:
    void trasArrancarYAlVolverAGrabar()
    {
        Carpetas c;
        Entorno e(c.Programa);
        QVERIFY(e.Arrancado);
        const QString ini = c.Programa + QStringLiteral("/ZNT.ini");
        e.Ventana->GrabarIni();
        QCOMPARE(Leer(ini), Esperado(16777215, 0, ValorTamanoInicial, 0, 0, 0, 0, 0, "Lucida Console", 6));

        auto& o = e.Ventana->Opciones();
        o.PonerColorMuestra("lblAsciiBackcolor", RGB(1, 2, 3));
        o.PonerColorMuestra("lblAsciiForeColor", RGB(200, 100, 50));
        Control<QSlider>(e, "sldTamaño")->setValue(30);
        Control<QSlider>(e, "sldLuminosidad")->setValue(-40);
        Control<QCheckBox>(e, "chkAsciiNegativo")->setChecked(true);
        o.ElegirPaleta(2);
        o.ElegirPaletaWeb(1);
        Control<QCheckBox>(e, "chkAsciiPrev")->setChecked(true);
        // The font is saved from the program state and not from a control, so it is set there
        // directly.
        e.App->Estado().NombreFuente = "Courier New";
        e.App->Estado().TamanoFuente = 9;
        e.Ventana->GrabarIni();
        // RGB puts red in the lowest byte: RGB(1, 2, 3) is 0x030201, and 200, 100, 50 are C8, 64,
        // 32 in hexadecimal, which gives 0x3264C8.
        QCOMPARE(Leer(ini), Esperado(0x030201, 0x3264C8, 30, 2, -40, 1, 1, 1, "Courier New", 9));
        QCOMPARE(c.Inis(), QStringList{ini});
        QVERIFY(e.Dialogos.Mensajes.empty());
    }

    void sinEscribirJuntoAlProgramaVaALaConfiguracion()
    {
        Carpetas c;
        Entorno e(c.Programa);
        QVERIFY(e.Arrancado);
        SinEscritura(c.Programa);
        e.Ventana->GrabarIni();
        ConEscritura(c.Programa);
        // Carpetas does not make the zentipo subfolder, so finding the file there also shows that
        // the program creates it.
        const QString ini = c.Configuracion + QStringLiteral("/zentipo/ZNT.ini");
        QCOMPARE(c.Inis(), QStringList{ini});
        QVERIFY(Leer(ini).startsWith("[Main]\r\nColorFondoAscii=16777215\r\n"));
    }

    void sinDondeEscribirNoGrabaNadaNiAvisa()
    {
        Carpetas c;
        Entorno e(c.Programa);
        QVERIFY(e.Arrancado);
        SinEscritura(c.Programa);
        SinEscritura(c.Configuracion);
        e.Ventana->GrabarIni();
        ConEscritura(c.Programa);
        ConEscritura(c.Configuracion);
        QVERIFY(c.Inis().isEmpty());
        QVERIFY(e.Dialogos.Mensajes.empty());
    }
};

QTEST_MAIN(PruebaGrabarIni)
#include "tst_GrabarIni.moc"
