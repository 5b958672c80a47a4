#include "app/frmMain.hpp"

#include "app/frmOpcAlgoritmo.hpp"
#include "app/Aplicacion.hpp"
#include "core/ArchivoIni.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/TextoQt.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSlider>
#include <QStandardPaths>

namespace zentipo {

namespace {

const QString NombreIni = QStringLiteral("ZNT.ini");

#ifdef Q_OS_WIN
constexpr CodificacionIni CodificacionSistema = CodificacionIni::Win1252;
#else
constexpr CodificacionIni CodificacionSistema = CodificacionIni::Utf8;
#endif

// Junto al programa si se puede escribir allí; si no (una instalación en una
// carpeta del sistema), en la configuración del usuario.
QString RutaIni(const QString& carpetaPrograma)
{
    const QFileInfo programa(carpetaPrograma);
    QString carpeta = carpetaPrograma;
    const QString usuario = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!(programa.isDir() && programa.isWritable()) && !usuario.isEmpty())
        carpeta = usuario + QStringLiteral("/zentipo/");
    return QDesdeUtf8(RutaEnCarpeta(Utf8DesdeQ(carpeta), Utf8DesdeQ(NombreIni)));
}

QByteArray BytesSistema(const QString& texto) { return TextoSistema(Win1252DesdeQ(texto)); }

bool EscribirIni(const QString& carpetaPrograma, const QString& seccion, const QString& clave, const QString& valor)
{
    const QString ruta = RutaIni(carpetaPrograma);
    QByteArray antes;
    if (QFileInfo::exists(ruta)) {
        // Un archivo que está pero no se deja leer no se pisa.
        auto leido = LeerArchivo(ruta);
        if (!leido)
            return false;
        antes = std::move(leido).Valor();
    } else if (!QDir().mkpath(QFileInfo(ruta).absolutePath())) {
        return false;
    }
    const QByteArray s = BytesSistema(seccion), c = BytesSistema(clave), v = BytesSistema(valor);
    const std::string despues =
        EscribirClaveIni(std::string_view(antes.constData(), static_cast<std::size_t>(antes.size())),
                         std::string_view(s.constData(), static_cast<std::size_t>(s.size())),
                         std::string_view(c.constData(), static_cast<std::size_t>(c.size())),
                         std::string_view(v.constData(), static_cast<std::size_t>(v.size())), CodificacionSistema);
    return EscribirArchivo(ruta, QByteArray(despues.data(), static_cast<qsizetype>(despues.size()))).isEmpty();
}

// El color de una muestra del panel como 0x00BBGGRR.
Color ColorMuestra(const QWidget& panel, const char* nombre)
{
    const auto* muestra = panel.findChild<QLabel*>(QString::fromUtf8(nombre));
    if (!muestra)
        return Negro;
    const QColor c = muestra->palette().color(QPalette::Window);
    return RGB(c.red(), c.green(), c.blue());
}

} // namespace

void frmMain::GrabarIni()
{
    const QString carpeta = app_.CarpetaDatos();
    // Cada valor se lee justo antes de escribirlo, y un fallo no para los
    // demás: el archivo es sólo una copia de lo que hay en pantalla.
    const auto grabar = [&carpeta](const char* seccion, const char* clave, qint64 valor) {
        EscribirIni(carpeta, QString::fromUtf8(seccion), QString::fromUtf8(clave), QString::number(valor));
    };
    const frmOpcAlgoritmo& o = *opciones_;
    grabar("Main", "ColorFondoAscii", ColorMuestra(o, "lblAsciiBackcolor"));
    grabar("Main", "ColorTextoAscii", ColorMuestra(o, "lblAsciiForeColor"));
    grabar("Main", "TamañoAscii", o.Tamano());
    grabar("Main", "PaletaAscii", o.Paleta());
    grabar("Main", "LuminosidadAscii", o.Luminosidad());
    grabar("Main", "AsciiNegativado", o.Negativo() ? 1 : 0);
    grabar("main", "PaletaWeb", o.PaletaWeb());
    grabar("Main", "PreviewAscii", chkAsciiPrev_->isChecked() ? 1 : 0);
    const auto& estado = app_.Estado();
    EscribirIni(carpeta, QStringLiteral("Fuente"), QStringLiteral("Nombre"), QDesdeUtf8(estado.NombreFuente));
    grabar("Fuente", "Tamaño", estado.TamanoFuente);
}

} // namespace zentipo
