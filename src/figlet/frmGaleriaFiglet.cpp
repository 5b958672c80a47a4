/*
 * Shows one framed sample per font in a folder and draws the same text in all of them on a worker
 * thread. Setters and the disposition box feed Pedir, which starts a job or, if one is running,
 * notes that another is due; Recibir puts the results in the labels and starts the one that was
 * due. Paths, loaded fonts, results and samples share one order, so a position identifies the same
 * font in all four. The name filter only hides frames and never asks for a drawing.
 */
#include "figlet/frmGaleriaFiglet.hpp"

#include "core/EtiquetaPulsable.hpp"
#include "core/TextoQt.hpp"
#include "core/Ubicaciones.hpp"
#include "figlet/ArchivosEstandar.hpp"
#include "figlet/ControlFiglet.hpp"
#include "figlet/DisposicionFiglet.hpp"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <optional>

namespace zentipo {

namespace {

// The position in this list is used as the ModoDisposicion value, both when the box is preset and
// when Pedir casts its index back. Reordering the texts alone would draw a different mode from the
// one named.
const char* const Modos[] = {"Ancho completo", "Ajustada", "Fusionada", "Fusión forzada", "Solapada"};

} // namespace

// Shared with the worker by shared_ptr, so it lives as long as either side needs it. The
// constructor fills rutas; the first job fills the two vectors with one entry per path, a font or
// nullopt with its error, and later jobs reuse them.
struct frmGaleriaFiglet::Fuentes {
    QStringList rutas;
    bool leidas = false;
    std::vector<std::optional<FuenteEstandar>> fuentes;
    std::vector<QString> errores;
};

frmGaleriaFiglet::frmGaleriaFiglet(const QString& carpetaFuentes, const QFont& fuenteArte, QWidget* padre)
    : QDialog(padre), carpeta_(carpetaFuentes), fuentes_(std::make_shared<Fuentes>())
{
    setObjectName(QStringLiteral("frmGaleriaFiglet"));
    setWindowTitle(QStringLiteral("Fuentes FIGlet"));
    resize(820, 600);
    auto* capa = new QVBoxLayout(this);

    auto* barra = new QHBoxLayout;
    auto* lblFiltro = new QLabel(QStringLiteral("&Filtrar por nombre"), this);
    txtFiltro_ = new QLineEdit(this);
    txtFiltro_->setObjectName(QStringLiteral("txtFiltro"));
    txtFiltro_->setClearButtonEnabled(true);
    txtFiltro_->setPlaceholderText(QStringLiteral("parte del nombre"));
    lblFiltro->setBuddy(txtFiltro_);
    auto* lblModo = new QLabel(QStringLiteral("&Disposición"), this);
    cboDisposicion_ = new QComboBox(this);
    cboDisposicion_->setObjectName(QStringLiteral("cboDisposicionGaleria"));
    for (const char* m : Modos)
        cboDisposicion_->addItem(QString::fromUtf8(m));
    // Done before the signals are connected, so that building the dialog starts no drawing. The
    // first one comes from a setter or from the user changing the box.
    cboDisposicion_->setCurrentIndex(static_cast<int>(ModoDisposicion::Fusionada));
    lblModo->setBuddy(cboDisposicion_);
    estado_ = new QLabel(this);
    estado_->setObjectName(QStringLiteral("lblEstado"));
    barra->addWidget(lblFiltro);
    barra->addWidget(txtFiltro_, 1);
    barra->addSpacing(12);
    barra->addWidget(lblModo);
    barra->addWidget(cboDisposicion_);
    barra->addSpacing(12);
    barra->addWidget(estado_);
    capa->addLayout(barra);

    desplazamiento_ = new QScrollArea(this);
    desplazamiento_->setObjectName(QStringLiteral("scrGaleria"));
    desplazamiento_->setWidgetResizable(true);
    auto* lienzo = new QWidget(desplazamiento_);
    lienzo->setBackgroundRole(QPalette::Base);
    lienzo->setAutoFillBackground(true);
    auto* lista = new QVBoxLayout(lienzo);
    const QStringList archivos = ListarFuentesEstandar(carpeta_);
    for (const QString& archivo : archivos) {
        fuentes_->rutas << UnirRuta(carpeta_, archivo);
        auto* marco = new QFrame(lienzo);
        marco->setObjectName(QStringLiteral("muestra:") + archivo);
        marco->setFrameShape(QFrame::StyledPanel);
        marco->setBackgroundRole(QPalette::Base);
        marco->setAutoFillBackground(true);
        auto* capaMarco = new QVBoxLayout(marco);
        auto* nombre = new EtiquetaPulsable(archivo, marco);
        // El nombre del archivo es un dato: no se traduce.
        nombre->setObjectName(QStringLiteral("lblMuestra(") + archivo + QLatin1Char(')'));
        QFont negrita = nombre->font();
        negrita.setBold(true);
        nombre->setFont(negrita);
        auto* arte = new EtiquetaPulsable(QString(), marco);
        arte->setFont(fuenteArte);
        // Qt labels guess the format by default, and art containing characters such as < could be
        // taken for rich text and lose its shape.
        arte->setTextFormat(Qt::PlainText);
        arte->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        arte->setToolTip(QStringLiteral("Elegir %1 en el panel").arg(archivo));
        capaMarco->addWidget(nombre);
        capaMarco->addWidget(arte);
        const QString ruta = fuentes_->rutas.back();
        // Name and art react alike. The path is captured by value for each sample, but the mode is
        // read at the moment of the click, so it follows the box.
        for (EtiquetaPulsable* e : {nombre, arte})
            connect(e, &EtiquetaPulsable::pulsada, this,
                [this, ruta]() { emit FuenteElegida(ruta, cboDisposicion_->currentIndex()); });
        lista->addWidget(marco);
        muestras_.push_back({archivo, marco, arte});
    }
    lista->addStretch(1);
    desplazamiento_->setWidget(lienzo);
    capa->addWidget(desplazamiento_, 1);

    connect(txtFiltro_, &QLineEdit::textChanged, this, &frmGaleriaFiglet::Filtrar);
    connect(cboDisposicion_, &QComboBox::currentIndexChanged, this, &frmGaleriaFiglet::Pedir);
    connect(&trabajo_, &QFutureWatcher<QStringList>::finished, this, &frmGaleriaFiglet::Recibir);
    ActualizarEstado();
}

frmGaleriaFiglet::~frmGaleriaFiglet()
{
    // El trabajo usa sus propias copias y las fuentes compartidas: se espera
    // a que acabe para no dejarlo suelto al cerrar.
    trabajo_.waitForFinished();
}

void frmGaleriaFiglet::PonerTexto(const QString& texto)
{
    texto_ = texto;
    Pedir();
}

void frmGaleriaFiglet::PonerAncho(int ancho)
{
    if (ancho == ancho_)
        return;
    ancho_ = ancho;
    Pedir();
}

// A mode outside the box is ignored. Choosing the current one does nothing either, because
// currentIndexChanged is only emitted on a change; otherwise that signal leads to Pedir.
void frmGaleriaFiglet::PonerDisposicion(int modo)
{
    if (modo >= 0 && modo < cboDisposicion_->count())
        cboDisposicion_->setCurrentIndex(modo);
}

void frmGaleriaFiglet::Marcar(const QString& archivo)
{
    marcado_ = archivo;
    for (const Muestra& m : muestras_) {
        // Other frames go back to the normal look in the same pass, so an earlier mark disappears,
        // even when the new name matches no sample.
        const bool este = m.archivo.compare(archivo, Qt::CaseInsensitive) == 0;
        m.marco->setBackgroundRole(este ? QPalette::AlternateBase : QPalette::Base);
        m.marco->setFrameShape(este ? QFrame::Box : QFrame::StyledPanel);
    }
}

bool frmGaleriaFiglet::Dibujando() const { return enCurso_ || pendiente_; }

QStringList frmGaleriaFiglet::Visibles() const
{
    QStringList v;
    // isHidden reflects what Filtrar decided for the frame. isVisible would also depend on the
    // window, and would give an empty list before the dialog is shown.
    for (const Muestra& m : muestras_)
        if (!m.marco->isHidden())
            v << m.archivo;
    return v;
}

QString frmGaleriaFiglet::Arte(const QString& archivo) const
{
    for (const Muestra& m : muestras_)
        if (m.archivo == archivo)
            return m.arte->text();
    return {};
}

void frmGaleriaFiglet::Pedir()
{
    // Only a flag is kept, not a queue. If the text changes to "ab" and then "abc" during a
    // drawing, a single further job runs and reads "abc" from texto_.
    if (enCurso_) {
        pendiente_ = true;
        ActualizarEstado();
        return;
    }
    pendiente_ = false;
    enCurso_ = true;
    OpcionesDisposicion o;
    o.Modo = static_cast<ModoDisposicion>(cboDisposicion_->currentIndex());
    o.Ancho = ancho_;
    const QByteArray texto = texto_.toUtf8();
    // The job works on captured copies and the shared fonts, never on widgets or members of the
    // dialog. As the next job starts only after Recibir has run, leidas and the vectors need no
    // lock.
    trabajo_.setFuture(QtConcurrent::run([f = fuentes_, texto, o]() {
        if (!f->leidas) {
            for (const QString& ruta : f->rutas) {
                LecturaEstandar l = CargarArchivoEstandar(ruta);
                f->errores.push_back(l.Bien ? QString() : QDesdeUtf8(l.Error));
                f->fuentes.push_back(l.Bien ? std::optional<FuenteEstandar>(std::move(l.Fuente)) : std::nullopt);
            }
            f->leidas = true;
        }
        ControlFiglet control;
        UsarUtf8(control);
        // The text was encoded with toUtf8, so the reader has to be set to UTF-8 before it splits
        // it into codes. They are computed once and serve for every font.
        const auto codigos =
            LeerEntradaFiglet(std::string_view(texto.constData(), static_cast<std::size_t>(texto.size())), control);
        QStringList artes;
        for (std::size_t i = 0; i < f->fuentes.size(); ++i) {
            if (!f->fuentes[i]) {
                // An unusable font still adds an entry. Skipping it would shift the later results
                // onto the wrong samples.
                artes << QStringLiteral("(no se puede usar: %1)").arg(f->errores[i]);
                continue;
            }
            QString arte = QDesdeUtf8(DisponerFiglet(*f->fuentes[i], codigos, o));
            if (arte.endsWith(QLatin1Char('\n')))
                arte.chop(1);
            artes << arte;
        }
        return artes;
    }));
    ActualizarEstado();
}

void frmGaleriaFiglet::Recibir()
{
    // Must be cleared before calling Pedir below; otherwise Pedir would only set pendiente_ again,
    // and with no job left to finish, the state would stay at "Dibujando…".
    enCurso_ = false;
    const QStringList artes = trabajo_.result();
    for (std::size_t i = 0; i < muestras_.size() && static_cast<qsizetype>(i) < artes.size(); ++i)
        muestras_[i].arte->setText(artes[static_cast<qsizetype>(i)]);
    if (pendiente_)
        Pedir();
    ActualizarEstado();
}

void frmGaleriaFiglet::Filtrar()
{
    // Every name contains the empty string, so an empty filter or one made of spaces shows all the
    // samples.
    const QString filtro = txtFiltro_->text().trimmed();
    for (const Muestra& m : muestras_)
        m.marco->setHidden(!m.archivo.contains(filtro, Qt::CaseInsensitive));
    ActualizarEstado();
}

void frmGaleriaFiglet::ActualizarEstado()
{
    if (Dibujando()) {
        estado_->setText(QStringLiteral("Dibujando…"));
        return;
    }
    estado_->setText(QStringLiteral("%1 de %2 fuentes").arg(Visibles().size()).arg(muestras_.size()));
}

} // namespace zentipo
