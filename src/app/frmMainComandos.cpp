// Las órdenes de la ventana principal que no pertenecen a ningún otro
// apartado: generar, portapapeles, vistas previas, fuente, enlaces y salir.

#include "app/frmMain.hpp"

#include "app/frmOpcAlgoritmo.hpp"
#include "ascii/frmPreview.hpp"
#include "app/Aplicacion.hpp"
#include "core/Enlaces.hpp"
#include "core/FuenteAscii.hpp"
#include "core/Modos.hpp"
#include "core/TextoQt.hpp"
#include "app/frmAbout.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>

namespace zentipo {

void frmMain::ConectarOrdenes()
{
    const std::pair<const char*, void (frmMain::*)()> ordenes[] = {
        {"mnuLoadImage", &frmMain::AbrirImagen},
        {"CargarImagen", &frmMain::AbrirImagen},
        {"Play", &frmMain::Generar},
        {"mnuClipboard", &frmMain::CopiarAlPortapapeles},
        {"mnuSalir", &frmMain::Salir},
        {"mnuUndoPicture", &frmMain::DeshacerImagen},
        {"mnuImageReload", &frmMain::RecargarImagen},
        {"mnuFontsChange", &frmMain::CambiarFuente},
        {"Fuentes", &frmMain::CambiarFuente},
        {"mnuPreviewAsciiArt", &frmMain::MostrarPrevisualizacion},
        {"VistaPrevia", &frmMain::MostrarPrevisualizacion},
        {"mnuImagePreview", &frmMain::MostrarImagenCompleta},
        {"mnuCharMap", &frmMain::AbrirMapaCaracteres},
        {"Guardar", &frmMain::GuardarAsciiArt},
        {"mnuExportar", &frmMain::ExportarAsciiArt},
        {"mnuEstadisticas", &frmMain::AbrirEstadisticas},
        {"mnuFixedFonts", &frmMain::AbrirFuentesFijas},
        {"mnuAnimArtDirectorio", &frmMain::AnimArtDeCarpeta},
        {"mnuEditor", &frmMain::AbrirEditor},
        {"mnuSistema", &frmMain::AbrirSistema},
        {"mnuGrabarIni", &frmMain::GrabarIni},
    };
    for (const auto& [nombre, orden] : ordenes)
        connect(Accion(QString::fromUtf8(nombre)), &QAction::triggered, this, orden);
    ConectarFiltros();

    const std::pair<const char*, const char*> enlaces[] = {
        {"mnuMailAutor", EnlaceCorreo},
        {"mnuVisitarWeb", EnlaceWeb},
        {"mnuVisitarForo", EnlaceForo},
    };
    for (const auto& [nombre, destino] : enlaces) {
        const QString d = QString::fromUtf8(destino);
        connect(Accion(QString::fromUtf8(nombre)), &QAction::triggered, this,
                [this, d]() { app_.Escritorio().AbrirDocumento(d); });
    }
    connect(Accion(QStringLiteral("mnuAbout")), &QAction::triggered, this, [this]() {
        frmAbout acerca(app_.Escritorio(), this);
        acerca.exec();
    });

    connect(HScroll1_, &QScrollBar::valueChanged, this, &frmMain::DesplazarHorizontal);
    connect(VScroll1_, &QScrollBar::valueChanged, this, &frmMain::DesplazarVertical);
    connect(cmdPreview_, &QToolButton::clicked, this, [this]() {
        MostrarImagenCompleta();
        MostrarBotonVista(false);
    });
}

void frmMain::Generar()
{
    if (!app_.Imagen().TieneImagen()) {
        const int r = MostrarMensaje(app_.Dialogos(), this,
                                     QStringLiteral("Antes debe cargar una imagen\r\n¿Desea cargarla ahora?"),
                                     Estilo::PreguntaSiNo);
        // Cargar no convierte: hace falta volver a pulsar.
        if (r == RespuestaSi)
            AbrirImagen();
        return;
    }
    // Se mira el título exacto: un texto que no es de ningún modo no hace nada.
    const auto modo = ModoPorTitulo(app_.Estado().Modo);
    if (!modo)
        return;
    switch (*modo) {
    case zentipo::Modo::EscalaGrises:
        // Con la opción de AnimArt, la página de los fotogramas del GIF; el
        // ajuste automático se apaga mientras tanto y vuelve al acabar.
        if (opciones_->AnimArt())
            GenerarAnimArt(QDesdeUtf8(app_.Estado().CarpetaTemp), true);
        else
            GenerarAsciiArt(DatosDe(*modo).Conversion);
        break;
    case zentipo::Modo::DeteccionBordes:
    case zentipo::Modo::Antialiasing:
    case zentipo::Modo::Formas: GenerarAsciiArt(DatosDe(*modo).Conversion); break;
    case zentipo::Modo::WebMosaico: GenerarWebArt(false); break;
    case zentipo::Modo::WebCopiaExacta: GenerarWebArt(true); break;
    case zentipo::Modo::Texto: break; // en modo texto el botón no hace nada
    }
}

void frmMain::CopiarAlPortapapeles()
{
    if (txtAscii_->document()->isEmpty())
        return;
    QClipboard* portapapeles = QGuiApplication::clipboard();
    portapapeles->clear();
    // Lo que se ve en el área, como la vista previa: tras un texto FIGlet,
    // ArteAscii aún guarda la última conversión. Los finales de línea, CR LF,
    // como los del arte.
    QString texto = TextoArea(txtAscii_);
    texto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    portapapeles->setText(texto);
    const QFont f = txtAscii_->font();
    MostrarMensaje(app_.Dialogos(), this,
                   QStringLiteral("Dibujo copiado en el portapapeles.\r\nUsar fuente: ") + f.family() +
                       QStringLiteral(". Tamaño: ") + QString::number(f.pointSizeF()));
}

void frmMain::MostrarPrevisualizacion()
{
    // La vista enseña el área, no ArteAscii: tras un texto FIGlet, ArteAscii
    // aún guarda la última conversión (quizá un fotograma de un AnimArt).
    if (txtAscii_->document()->isEmpty())
        return;
    if (!preview_)
        preview_ = new frmPreview(txtAscii_);
    preview_->Mostrar();
}

void frmMain::AbrirMapaCaracteres()
{
    app_.Escritorio().AbrirMapaCaracteres();
}

void frmMain::CambiarFuente()
{
    auto& estado = app_.Estado();
    const std::string nombreAntes = estado.NombreFuente;
    const int tamanoAntes = estado.TamanoFuente;
    const QFont actual = picCharScan_->font();
    const DescripcionFuente d =
        DialogoFuente(app_.Dialogos(), this, actual.family(), static_cast<int>(RedondearPar(actual.pointSizeF())),
                      actual.italic(), actual.bold());
    if (!d.Nombre.empty()) {
        const int puntos = PuntosDesdeAlto(d.Alto);
        PanelEstado(QStringLiteral("Tamaño"))->setText(QStringLiteral("Tamaño: ") + QString::number(puntos));
        PonerFuenteAscii(QDesdeUtf8(d.Nombre), puntos);
    }
    if (estado.NombreFuente == nombreAntes && estado.TamanoFuente == tamanoAntes)
        return;
    if (!txtAscii_->document()->isEmpty())
        AvisoCambioFuente();
}

void frmMain::Salir()
{
    // Salir por el menú también deja el disco limpio.
    close();
}

} // namespace zentipo
