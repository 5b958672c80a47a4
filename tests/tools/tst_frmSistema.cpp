// "Configuración de aplicaciones del sistema": lo que muestra de la
// configuración del Bloc de notas y de IE y lo que guarda cuando el usuario
// la cambia, sobre un archivo de registro temporal.

#include "Entorno.hpp"

#include "tools/AlmacenRegistroArchivo.hpp"
#include "tools/FormatoRegistro.hpp"
#include "tools/frmSistema.hpp"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace zentipo;
using namespace zentipo::pruebas;

namespace {

const char* const Notepad = "[HKEY_CURRENT_USER\\Software\\Microsoft\\Notepad]\n";
const char* const Scripts = "[HKEY_CURRENT_USER\\Software\\Microsoft\\Internet Explorer\\International\\Scripts\\3]\n";

// A registry file in its own temporary folder, which is deleted with this object. The order of the
// fields matters: ruta is built from carpeta and almacen from ruta, and C++ initialises them in
// the order they are declared.
struct Registro {
    QTemporaryDir carpeta;
    QString ruta = carpeta.filePath(QStringLiteral("registro.ini"));
    AlmacenRegistroArchivo almacen{ruta};

    // With no contents the file is not created at all, which is how a test starts from a registry
    // that does not exist yet.
    explicit Registro(const QByteArray& contenido = {})
    {
        if (contenido.isEmpty())
            return;
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
    // Reads the disk again on each call, so the tests compare what was really saved and not what
    // the store may hold in memory.
    QByteArray Contenido() const
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Los bytes guardados de un valor, o vacío si no está.
    std::vector<std::uint8_t> Bytes(const char* clave, const char* nombre) const
    {
        // The array must stay alive while the text is parsed, because the string_view only points
        // into it. A missing value and an empty binary both come back as an empty vector.
        const QByteArray texto = Contenido();
        const auto claves = LeerFormatoRegistro(std::string_view(texto.constData(), static_cast<std::size_t>(texto.size())));
        const auto* v = claves.Buscar(std::string("HKEY_CURRENT_USER\\Software\\Microsoft\\") + clave, nombre);
        return v ? v->Datos : std::vector<std::uint8_t>{};
    }
    std::vector<std::uint8_t> TamanoIE() const { return Bytes("Internet Explorer\\International\\Scripts\\3", "IEFontSize"); }
    std::vector<std::uint8_t> Ajuste() const { return Bytes("Notepad", "fwrap"); }
};

template <typename T = QWidget>
T* De(QWidget* ventana, const char* nombre)
{
    // Looks through the whole tree of children, not just the direct ones. A missing control ends
    // the program with its name, since the callers use the pointer without checking it.
    auto* w = ventana->findChild<T*>(QString::fromUtf8(nombre));
    if (!w)
        qFatal("falta el control %s", nombre);
    return w;
}

const QByteArray ValoresDelUsuario = QByteArray(Notepad) +
                                     "\"lfFaceName\"=\"Lucida Console\"\n\"iPointSize\"=dword:00000064\n"
                                     "\"fwrap\"=dword:00000001\n" +
                                     Scripts + "\"IEFontSize\"=hex:02,00,00,00\n";

} // namespace

class PruebaSistema : public QObject {
    Q_OBJECT

private slots:
    void elMenuLaAbreConLaConfiguracionDelUsuario()
    {
        Entorno e;
        Registro r(ValoresDelUsuario);
        // The application owns this second store; r keeps the path, so the test can read the same
        // file afterwards.
        e.App->PonerRegistro(std::make_unique<AlmacenRegistroArchivo>(r.ruta));
        bool vista = false;
        // The dialog is modal and trigger() does not return until it closes, so the checks are
        // queued beforehand and run inside the dialog's own event loop. Closing it there lets the
        // test go on, and vista shows that the checks got to the end.
        QTimer::singleShot(0, [&]() {
            auto* v = qobject_cast<frmSistema*>(QApplication::activeModalWidget());
            QVERIFY(v);
            QCOMPARE(v->windowTitle(), QStringLiteral("Configuración de aplicaciones del sistema"));
            QCOMPARE(De<QLabel>(v, "lblExplicacion")->text().count(QLatin1Char('\n')), 2);
            QCOMPARE(De<QLabel>(v, "lblNFont")->text(), QStringLiteral("Lucida Console"));
            QCOMPARE(De<QLabel>(v, "lblNSize")->text(), QStringLiteral("10"));
            QVERIFY(De<QCheckBox>(v, "chkNAjuste")->isChecked());
            QCOMPARE(De<QComboBox>(v, "cboESize")->currentText(), QStringLiteral("Mediana"));
            vista = true;
            v->close();
        });
        e.Ventana->Accion(QStringLiteral("mnuSistema"))->trigger();
        QVERIFY(vista);
        // Al abrir, la lista vuelve a guardar lo que eligió, con tres bytes.
        QCOMPARE(r.TamanoIE(), (std::vector<std::uint8_t>{2, 0, 0}));
        QVERIFY(e.Dialogos.Mensajes.empty());
    }

    void loQueCambiaElUsuarioSeGuardaEnElActo()
    {
        // The box opens already ticked because fwrap is 1, so a handler that reacted to being
        // filled in would rewrite the file.
        Registro r(QByteArray(Notepad) + "\"fwrap\"=dword:00000001\n");
        frmSistema v(r.almacen);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        // Ni la casilla marcada al abrir ni la lista sin elegir escriben nada.
        QCOMPARE(r.Contenido(), QByteArray(Notepad) + "\"fwrap\"=dword:00000001\n");

        auto* ajuste = De<QCheckBox>(&v, "chkNAjuste");
        // The first click unticks the box and saves 0, the second ticks it and saves 1, both as
        // DWORDs of four bytes with the low one first.
        QTest::mouseClick(ajuste, Qt::LeftButton);
        QCOMPARE(r.Ajuste(), (std::vector<std::uint8_t>{0, 0, 0, 0}));
        QTest::mouseClick(ajuste, Qt::LeftButton);
        QCOMPARE(r.Ajuste(), (std::vector<std::uint8_t>{1, 0, 0, 0}));

        // End jumps to the last entry. The list counts from 0, so "Mayor" is saved as 4, in three
        // bytes.
        QTest::keyClick(De<QComboBox>(&v, "cboESize"), Qt::Key_End);
        QCOMPARE(De<QComboBox>(&v, "cboESize")->currentText(), QStringLiteral("Mayor"));
        QCOMPARE(r.TamanoIE(), (std::vector<std::uint8_t>{4, 0, 0}));
    }

    void loQueNoEstaDejaLosControlesComoEstan()
    {
        Registro r;
        frmSistema v(r.almacen);
        QCOMPARE(De<QLabel>(&v, "lblNFont")->text(), QString());
        QCOMPARE(De<QLabel>(&v, "lblNSize")->text(), QStringLiteral("0"));
        QVERIFY(!De<QCheckBox>(&v, "chkNAjuste")->isChecked());
        QCOMPARE(De<QComboBox>(&v, "cboESize")->currentIndex(), -1);
        // Opening the window must not create the file either, not even with default values.
        QVERIFY(!QFile::exists(r.ruta));

        // Si no se puede escribir, el clic no cambia nada.
        QVERIFY(QDir().mkdir(r.ruta));
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QTest::mouseClick(De<QCheckBox>(&v, "chkNAjuste"), Qt::LeftButton);
        QVERIFY(QFileInfo(r.ruta).isDir());
    }

    // Each row fills in one of the two keys; the other is absent, so its control is expected at
    // the default, "0" points or index -1.
    void tamanosLeidos_data()
    {
        QTest::addColumn<QByteArray>("valores");
        QTest::addColumn<QString>("puntos");
        QTest::addColumn<int>("indice");
        const QByteArray n = Notepad;
        const QByteArray s = Scripts;
        // The size is kept in tenths of a point: 0x69 is 105, shown as 10,5 with the Spanish
        // comma. In the next row 0x2710 is 10000, shown as 1000 without a thousands separator.
        QTest::newRow("décimas") << n + "\"iPointSize\"=dword:00000069\n" << QStringLiteral("10,5") << -1;
        QTest::newRow("miles") << n + "\"iPointSize\"=dword:00002710\n" << QStringLiteral("1000") << -1;
        QTest::newRow("no es DWORD") << n + "\"iPointSize\"=hex:64,00,00,00\n" << QStringLiteral("0") << -1;
        QTest::newRow("el menor") << s + "\"IEFontSize\"=hex:00\n" << QStringLiteral("0") << 0;
        // Only the first four bytes count, giving 3; the fifth is ignored.
        QTest::newRow("binario largo") << s + "\"IEFontSize\"=hex:03,00,00,00,07\n" << QStringLiteral("0") << 3;
        QTest::newRow("fuera de la lista") << s + "\"IEFontSize\"=hex:05,00,00\n" << QStringLiteral("0") << -1;
        QTest::newRow("negativo") << s + "\"IEFontSize\"=hex:ff,ff,ff,ff\n" << QStringLiteral("0") << -1;
        // The list wants a binary value, so a DWORD of 2 selects nothing although 2 is a valid
        // index.
        QTest::newRow("DWORD") << s + "\"IEFontSize\"=dword:00000002\n" << QStringLiteral("0") << -1;
    }

    void tamanosLeidos()
    {
        QFETCH(QByteArray, valores);
        QFETCH(QString, puntos);
        QFETCH(int, indice);
        // The labels are filled in by the constructor, so the Spanish locale is needed just around
        // it. It is put back before the comparisons because a failed QCOMPARE leaves the function
        // at once and later rows would inherit the locale.
        const QLocale antes;
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        Registro r(valores);
        frmSistema v(r.almacen);
        QLocale::setDefault(antes);
        QCOMPARE(De<QLabel>(&v, "lblNSize")->text(), puntos);
        QCOMPARE(De<QComboBox>(&v, "cboESize")->currentIndex(), indice);
    }
};

QTEST_MAIN(PruebaSistema)
#include "tst_frmSistema.moc"
