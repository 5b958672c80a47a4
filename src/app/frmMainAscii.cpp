// La conversión a AsciiArt desde la ventana principal: el conductor, el ancho
// en caracteres, la tabla de densidades, guardar el arte, el aviso tras
// cambiar la fuente, las estadísticas y la lista de fuentes fijas.

#include "app/frmMain.hpp"

#include "ascii/ColoresAreaAscii.hpp"
#include "ascii/Conversion.hpp"
#include "ascii/CacheFuenteQt.hpp"
#include "ascii/RecursosAscii.hpp"
#include "ascii/frmEstadisticas.hpp"
#include "ascii/frmFonts.hpp"
#include "app/frmOpcAlgoritmo.hpp"
#include "app/Aplicacion.hpp"
#include "core/ArchivosTexto.hpp"
#include "core/FuenteAscii.hpp"
#include "core/Modos.hpp"
#include "core/TextoQt.hpp"
#include "core/TraductorVentanas.hpp"
#include "app/VistaImagen.hpp"
#include "editor/frmEditor.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace zentipo {

void frmMain::GenerarAsciiArt(int modo)
{
    if (modo == static_cast<int>(ModoConversion::Formas)) {
        GenerarFormas();
        return;
    }
    auto& estado = app_.Estado();
    OpcionesConversion opciones;
    opciones.Modo = modo;
    opciones.AnchoCaracteres = estado.AnchoCaracteres;
    opciones.Luminosidad = opciones_->Luminosidad();
    opciones.Relleno = opciones_->Relleno();
    // Una imagen que daría un arte fuera de los topes no se convierte: la
    // ventana sigue como estaba y se dice por qué.
    const std::string demasiado = ComprobarTamanoConversion(app_.Imagen().Actual().Ancho(),
                                                            app_.Imagen().Actual().Alto(), opciones, app_.Tabla());
    if (!demasiado.empty()) {
        MostrarMensaje(app_.Dialogos(), this, QStringLiteral("La imagen ") + QDesdeUtf8(demasiado) + QLatin1Char('.'),
                       Estilo::Exclamacion);
        return;
    }
    txtAscii_->clear();
    ImagenBGRA reducida;
    Lienzo lienzo;
    auto texto = ConvertirAscii(app_.Imagen().Actual(), opciones, app_.Tabla(), app_.Bloques(), &reducida, &lienzo);
    app_.PonerReducida(std::move(reducida));
    picResized_->Refrescar();
    // Un modo que no es de imagen deja el último arte como estaba.
    if (texto) {
        estado.ArteAscii = std::move(*texto);
        arteFormas_.reset();
        profundidadArte_ = ProfundidadColor::Bits24;
        ColoresArea().PonerLienzo(std::make_shared<const Lienzo>(std::move(lienzo)));
    }
    txtAscii_->setPlainText(arteFormas_ ? *arteFormas_ : QDesdeArte(estado.ArteAscii));
    if (chkAsciiPrev_->isChecked() && !opciones_->AnimArt())
        MostrarPrevisualizacion();
}

void frmMain::CalcularAncho()
{
    app_.Estado().AnchoCaracteres = CalcularAnchoPantalla(opciones_->Tamano(), app_.Tabla().AnchoCelda);
}

void frmMain::EscanearFuente(int paleta)
{
    MedirTablaVentana(app_.Tabla(), paleta, FuenteEscaneo());
}

QFont frmMain::FuenteEscaneo() const
{
    return picCharScan_->font();
}

void frmMain::DesmarcarPrevisualizacion()
{
    chkAsciiPrev_->setChecked(false);
}

void frmMain::PonerColoresTexto(std::optional<Color> texto, std::optional<Color> fondo)
{
    QPalette paleta = txtAscii_->palette();
    if (texto)
        paleta.setColor(QPalette::Text, QColor(Rojo(*texto), Verde(*texto), Azul(*texto)));
    if (fondo)
        paleta.setColor(QPalette::Base, QColor(Rojo(*fondo), Verde(*fondo), Azul(*fondo)));
    txtAscii_->setPalette(paleta);
}

void frmMain::GuardarAsciiArt()
{
    if (txtAscii_->document()->isEmpty())
        return;
    const QString ruta = app_.Dialogos().DialogoGuardar(this, QStringLiteral("*.txt"),
                                                         QStringLiteral("Guardar el AsciiArt..."), QString(),
                                                         QStringLiteral("txt"));
    if (ruta.isEmpty())
        return;
    const QString error = EscribirArchivo(
        ruta, ContenidoGuardado(TextoOriginal(PanelEstado(QStringLiteral("Tamaño"))), TextoArea(txtAscii_)));
    if (!error.isEmpty())
        MostrarMensaje(app_.Dialogos(), this,
                       QStringLiteral("No se ha podido guardar el AsciiArt en %1:\r\n%2").arg(ruta, error),
                       Estilo::Stop, QStringLiteral("Error al guardar"));
}

void frmMain::AvisoCambioFuente()
{
    const int r = MostrarMensaje(app_.Dialogos(), this,
                                 QStringLiteral("Se ha cambiado la fuente. Para un resultado óptimo es conveniente "
                                                "crear de nuevo el AsciiArt\r\n¿Desea generarlo ahora?"),
                                 Estilo::PreguntaSiNo);
    // Las formas se rehacen como formas; los demás modos, como siempre, en escala de grises.
    if (r == RespuestaSi)
        GenerarAsciiArt(ModoPorTitulo(app_.Estado().Modo) == zentipo::Modo::Formas
                            ? static_cast<int>(ModoConversion::Formas)
                            : 0);
}

void frmMain::AbrirEstadisticas()
{
    frmEstadisticas ventana(ArteDesdeQ(TextoArea(txtAscii_)), this);
    ventana.exec();
}

void frmMain::AbrirEditor()
{
    if (!editor_) {
        editor_ = new frmEditor(QDesdeUtf8(app_.Estado().NombreFuente), this, &app_.Dialogos());
        editor_->setAttribute(Qt::WA_DeleteOnClose);
        editor_->setWindowFlag(Qt::Window);
    }
    editor_->show();
    editor_->raise();
    // El área da sus líneas con LF; el editor pasa de fila con el CR.
    editor_->CargarTexto(LineasConRetorno(ArteDesdeQ(TextoArea(txtAscii_))));
}

void frmMain::AbrirFuentesFijas()
{
    if (!fuentesFijas_) {
        auto* ventana = new frmFonts(this);
        connect(ventana, &frmFonts::FamiliaElegida, this, &frmMain::AplicarFuenteFija);
        fuentesFijas_ = ventana;
    }
    fuentesFijas_->show();
    fuentesFijas_->raise();
    fuentesFijas_->activateWindow();
}

void frmMain::AplicarFuenteFija(const QString& familia)
{
    // El tamaño se queda; el arte que se ve cambia de letra al momento, y sus
    // caracteres en la próxima conversión.
    PonerFuenteAscii(familia, app_.Estado().TamanoFuente);
}

void frmMain::PonerFuenteAscii(const QString& nombre, int puntos)
{
    auto& estado = app_.Estado();
    estado.NombreFuente = Utf8DesdeQ(nombre);
    estado.TamanoFuente = puntos;
    // La del área y la de la superficie de medida, siempre la misma y sin negrita.
    for (QWidget* w : {picCharScan_, static_cast<QWidget*>(txtAscii_)}) {
        AsignarFuente(w, nombre, puntos);
        QFont f = w->font();
        f.setBold(false);
        w->setFont(f);
    }
    PonerPanelFuente(nombre);
    EscanearFuente();
    CalcularAncho();
}

} // namespace zentipo
