/*
 * Turns typed text into FIGlet art in a text area handed in by the caller, with one of two
 * engines: layout index 0 uses the classic font in app_, higher indexes the one in estandar_.
 * Picks from the list, the tree or the gallery end in ElegirFuente, which marks the font, loads it
 * through PrepararFuente and draws it with Renderizar. rutaClasica_ and rutaEstandar_ note what
 * each engine last tried to load, so changing layout does not read a file again.
 * ListarFuentesFiglet has to run before PrimeraEntrada, which takes the first font from
 * flFuentes_.
 */
#include "figlet/frmFiglet.hpp"

#include "core/EstadoSesion.hpp"
#include "core/ServicioDialogos.hpp"
#include "figlet/FuenteFiglet.hpp"
#include "core/Iconos.hpp"
#include "core/TextoQt.hpp"
#include "core/Ubicaciones.hpp"
#include "figlet/ArchivosEstandar.hpp"
#include "figlet/ArchivosFiglet.hpp"
#include "figlet/ControlFiglet.hpp"
#include "figlet/DisposicionFiglet.hpp"
#include "figlet/IconosFiglet.hpp"
#include "figlet/frmFigAbout.hpp"
#include "figlet/frmGaleriaFiglet.hpp"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTextOption>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <functional>
#include <map>

namespace zentipo {

namespace {

// The order is part of the logic: entry 0 is the classic engine, and entry n is cast to
// ModoDisposicion as n - 1. Reordering this list without the enum would draw with the wrong mode.
const char* const Disposiciones[] = {"Clásica (ancho completo)", "Ancho completo", "Ajustada", "Fusionada",
                                     "Fusión forzada", "Solapada"};
// The position is cast directly to AlineacionFiglet, so this order has to follow that enum.
const char* const Alineaciones[] = {"Según la dirección", "Izquierda", "Centro", "Derecha"};

// Looks only at the ending of the path, in either case; an empty path gives false.
bool EsToilet(const QString& ruta) { return ruta.endsWith(QStringLiteral(".tlf"), Qt::CaseInsensitive); }

// Con casi todas las fuentes a la vista, el asa del estilo, casi blanca, llena
// casi toda la barra, y el trozo de canal que queda, algo más oscuro, parece
// el asa en el extremo contrario. Aquí el asa lleva el color medio del estilo
// sobre el fondo de la vista, que se distinguen con colores claros y oscuros.
void AsaVisible(QAbstractScrollArea* vista)
{
    // Once a style sheet touches a scroll bar, Qt draws it from the sheet, so the track, handle,
    // pages and arrows are all described here.
    for (QScrollBar* barra : {vista->verticalScrollBar(), vista->horizontalScrollBar()})
        barra->setStyleSheet(QStringLiteral(
            "QScrollBar { background: palette(base); border: 1px solid palette(mid); }"
            "QScrollBar:vertical { width: 14px; }"
            "QScrollBar:horizontal { height: 14px; }"
            "QScrollBar::handle { background: palette(mid); border-radius: 3px; margin: 2px; }"
            "QScrollBar::handle:vertical { min-height: 24px; }"
            "QScrollBar::handle:horizontal { min-width: 24px; }"
            "QScrollBar::handle:hover, QScrollBar::handle:pressed { background: palette(dark); }"
            "QScrollBar::add-page, QScrollBar::sub-page { background: none; }"
            "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; }"));
}

} // namespace

// Controls get their starting values before their signals are connected, so filling them does not
// trigger a render while later members are still unset. The closing call to CambioDeDisposicion
// brings the whole panel into step. txtAscii is not reparented here, and it has to stay alive as
// long as the panel uses it.
frmFiglet::frmFiglet(ContextoFiglet app, QPlainTextEdit* txtAscii, QWidget* padre)
    : QFrame(padre), app_(std::move(app)), txtAscii_(txtAscii)
{
    setObjectName(QStringLiteral("frmFiglet"));
    setFrameStyle(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(8, 8, 8, 8);

    auto* titulo = new QLabel(QStringLiteral("Texto a transformar"), this);
    titulo->setObjectName(QStringLiteral("lblMain(0)"));
    capa->addWidget(titulo);
    txtFigText_ = new QPlainTextEdit(this);
    txtFigText_->setObjectName(QStringLiteral("txtFigText"));
    txtFigText_->setPlainText(QStringLiteral("Zentipo\n"));
    txtFigText_->setMaximumHeight(110);
    capa->addWidget(txtFigText_);
    connect(txtFigText_, &QPlainTextEdit::textChanged, this, &frmFiglet::Renderizar);

    // Dos alineaciones, una junto a otra: estos botones alinean lo escrito en
    // el cuadro (y con la clásica también el arte del área, que es el mismo
    // texto en grande); "Alinear el arte", más abajo, coloca el arte de las
    // disposiciones de figlet dentro de su ancho de línea.
    auto* barra = new QHBoxLayout;
    auto* lblAlinearTexto = new QLabel(QStringLiteral("Alinear el texto escrito"), this);
    lblAlinearTexto->setObjectName(QStringLiteral("lblAlinearTexto"));
    const QString ayudaTexto = QStringLiteral("Alinea el texto escrito en el cuadro; con la disposición clásica, también "
                                              "el arte del área de texto");
    lblAlinearTexto->setToolTip(ayudaTexto);
    barra->addWidget(lblAlinearTexto);
    auto* TBFIGAlinea = new QToolBar(this);
    TBFIGAlinea->setObjectName(QStringLiteral("TBFIGAlinea"));
    TBFIGAlinea->setToolTip(ayudaTexto);
    const std::pair<const char*, const char*> alineaciones[] = {
        {"Izquierda", "format-justify-left"}, {"Centrado", "format-justify-center"}, {"Derecha", "format-justify-right"}};
    int lado = 0;
    // The key serves as object name, tooltip and argument to Alinear, which compares it with the
    // same three words; a key changed only here would make its button do nothing. lado counts
    // along with the array, so the rows must also follow the order of Lado.
    for (const auto& [clave, tema] : alineaciones) {
        const QString k = QString::fromUtf8(clave);
        // The drawn icon is the fallback for when the desktop theme has none under that name.
        const QIcon icono = QIcon::fromTheme(QString::fromUtf8(tema), IconoAlineacion(this, static_cast<Lado>(lado++)));
        QAction* a = TBFIGAlinea->addAction(icono, k);
        a->setObjectName(k);
        a->setToolTip(k);
        connect(a, &QAction::triggered, this, [this, k]() { Alinear(k); });
    }
    TBFIGAlinea->setToolButtonStyle(Qt::ToolButtonIconOnly);
    barra->addWidget(TBFIGAlinea);
    barra->addStretch(1);
    auto* cmdInfoFIG = new QToolButton(this);
    cmdInfoFIG->setObjectName(QStringLiteral("cmdInfoFIG"));
    cmdInfoFIG->setIcon(IconoEstandar(this, QStyle::SP_MessageBoxInformation));
    cmdInfoFIG->setToolTip(QStringLiteral("Información sobre la fuente seleccionada"));
    connect(cmdInfoFIG, &QToolButton::clicked, this, &frmFiglet::AbrirInformacion);
    barra->addWidget(cmdInfoFIG);
    capa->addLayout(barra);

    auto* rejilla = new QGridLayout;
    rejilla->setContentsMargins(0, 0, 0, 0);
    // The buddy link makes the letter after & in the label move the focus to the control, so the
    // control has to exist before this is called.
    const auto etiqueta = [&](const char* texto, const char* nombre, QWidget* control, int fila) {
        auto* l = new QLabel(QString::fromUtf8(texto), this);
        l->setObjectName(QString::fromUtf8(nombre));
        l->setBuddy(control);
        rejilla->addWidget(l, fila, 0);
        rejilla->addWidget(control, fila, 1);
    };
    cboDisposicion_ = new QComboBox(this);
    cboDisposicion_->setObjectName(QStringLiteral("cboDisposicion"));
    for (const char* d : Disposiciones)
        cboDisposicion_->addItem(QString::fromUtf8(d));
    cboDisposicion_->setToolTip(QStringLiteral("Cómo se juntan las letras: la clásica las pone a su ancho completo; las "
                                               "demás, como el programa figlet, también cortan las líneas"));
    etiqueta("&Disposición", "lblDisposicion", cboDisposicion_, 0);
    spnAnchoLinea_ = new QSpinBox(this);
    spnAnchoLinea_->setObjectName(QStringLiteral("spnAnchoLinea"));
    spnAnchoLinea_->setRange(AnchoSinTope, 100000);
    spnAnchoLinea_->setValue(80);
    // Qt shows this text in place of the number when the box is at its minimum, which is
    // AnchoSinTope; the two have to stay tied together.
    spnAnchoLinea_->setSpecialValueText(QStringLiteral("Sin límite"));
    spnAnchoLinea_->setToolTip(QStringLiteral("Columnas de cada línea; el texto se corta por palabras"));
    etiqueta("Ancho de &línea", "lblAnchoLinea", spnAnchoLinea_, 1);
    cboAlineacion_ = new QComboBox(this);
    cboAlineacion_->setObjectName(QStringLiteral("cboAlineacionEstandar"));
    for (const char* a : Alineaciones)
        cboAlineacion_->addItem(QString::fromUtf8(a));
    cboAlineacion_->setToolTip(QStringLiteral("Dónde va el arte de las disposiciones de figlet dentro del ancho de "
                                              "línea; el texto escrito se alinea con los botones de arriba"));
    etiqueta("Ali&near el arte", "lblAlineacionEstandar", cboAlineacion_, 2);
    rejilla->setColumnStretch(1, 1);
    capa->addLayout(rejilla);
    connect(cboDisposicion_, &QComboBox::currentIndexChanged, this, &frmFiglet::CambioDeDisposicion);
    // An open gallery follows the width under any layout, while the panel redraws only for the
    // figlet layouts, since the classic renderer is given no width.
    connect(spnAnchoLinea_, &QSpinBox::valueChanged, this, [this]() {
        if (galeria_)
            galeria_->PonerAncho(spnAnchoLinea_->value());
        if (EsEstandar())
            Renderizar();
    });
    connect(cboAlineacion_, &QComboBox::currentIndexChanged, this, [this]() {
        if (EsEstandar())
            Renderizar();
    });

    auto* filaListas = new QHBoxLayout;
    auto* Toolbar3 = new QToolBar(this);
    Toolbar3->setObjectName(QStringLiteral("Toolbar3"));
    QAction* simple = Toolbar3->addAction(IconoListaSimple(this), QStringLiteral("Lista simple"));
    QAction* agrupada = Toolbar3->addAction(IconoArbolCategorias(this), QStringLiteral("Lista agrupada por categorías"));
    simple->setToolTip(QStringLiteral("Lista simple"));
    agrupada->setToolTip(QStringLiteral("Lista agrupada por categorías"));
    connect(simple, &QAction::triggered, this, [this]() { MostrarLista(true); });
    connect(agrupada, &QAction::triggered, this, [this]() { MostrarLista(false); });
    filaListas->addWidget(Toolbar3);
    filaListas->addStretch(1);
    auto* cmdGaleria = new QPushButton(QStringLiteral("&Galería de fuentes…"), this);
    cmdGaleria->setObjectName(QStringLiteral("cmdGaleriaFIG"));
    cmdGaleria->setToolTip(QStringLiteral("El texto en todas las fuentes, para elegir una por cómo se ve"));
    connect(cmdGaleria, &QPushButton::clicked, this, &frmFiglet::AbrirGaleria);
    filaListas->addWidget(cmdGaleria);
    capa->addLayout(filaListas);

    contador_ = new QLabel(QStringLiteral("Fuentes FigLet encontradas"), this);
    contador_->setObjectName(QStringLiteral("lblMain(2)"));
    capa->addWidget(contador_);

    lsvFuentesFig_ = new QListWidget(this);
    lsvFuentesFig_->setObjectName(QStringLiteral("lsvFuentesFig"));
    tvwFigFonts_ = new QTreeWidget(this);
    tvwFigFonts_->setObjectName(QStringLiteral("tvwFigFonts"));
    tvwFigFonts_->setHeaderHidden(true);
    tvwFigFonts_->hide();
    capa->addWidget(lsvFuentesFig_, 1);
    capa->addWidget(tvwFigFonts_, 1);
    AsaVisible(lsvFuentesFig_);
    AsaVisible(tvwFigFonts_);
    // This list stays hidden: it holds the classic file names, from which PrimeraEntrada takes the
    // first font.
    flFuentes_ = new QListWidget(this);
    flFuentes_->setObjectName(QStringLiteral("flFuentes"));
    flFuentes_->hide();

    // La fuente señalada es la que se dibuja, se llegue a ella como se llegue:
    // un clic (que en la ya señalada la vuelve a leer, como siempre), las
    // flechas, Inicio o Fin, la primera letra, arrastrar el ratón.
    connect(lsvFuentesFig_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The press may have changed the selection and left a load pending. The click loads the
        // font itself, so the mark is removed here and the call queued by eventFilter does not
        // load it a second time.
        pendiente_ = false;
        CargarDeLista(item);
    });
    connect(tvwFigFonts_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        pendiente_ = false;
        CargarDeArbol(item);
    });
    connect(lsvFuentesFig_, &QListWidget::itemSelectionChanged, this, [this]() {
        // value(0) gives a null pointer when nothing is selected, and the loading methods ignore
        // null.
        CambioDeSeleccion([this]() { CargarDeLista(lsvFuentesFig_->selectedItems().value(0)); });
    });
    connect(tvwFigFonts_, &QTreeWidget::itemSelectionChanged, this, [this]() {
        CambioDeSeleccion([this]() { CargarDeArbol(tvwFigFonts_->selectedItems().value(0)); });
    });
    // A scroll area receives its mouse events on the viewport, so a filter on the view itself
    // would miss the presses.
    for (QAbstractItemView* vista : {static_cast<QAbstractItemView*>(lsvFuentesFig_),
                                     static_cast<QAbstractItemView*>(tvwFigFonts_)})
        vista->viewport()->installEventFilter(this);
    // Sets the enabled state, the list and the alignments for the starting index; it draws only if
    // the session has already been through PrimeraEntrada.
    CambioDeDisposicion();
}

// The key stored in the item is a whole file name, extension included, so it can be joined to the
// folder as it is.
void frmFiglet::CargarDeLista(QListWidgetItem* item)
{
    if (item)
        CargarFuente(UnirRuta(CarpetaDeFuentes(), item->data(Qt::UserRole).toString()));
}

// Nodes that EsNodoFuente rejects load nothing. For a font the visible text lacks the extension: a
// node "big" loads "big.flf".
void frmFiglet::CargarDeArbol(QTreeWidgetItem* item)
{
    if (item && EsNodoFuente(Utf8DesdeQ(item->data(0, Qt::UserRole).toString())))
        CargarFuente(UnirRuta(CarpetaDeFuentes(), item->text(0) + QStringLiteral(".flf")));
}

// While the button is down only a flag is kept, not the function. On release the selection is read
// again, so dragging across five fonts loads just the one where the drag ended.
void frmFiglet::CambioDeSeleccion(const std::function<void()>& cargar)
{
    // Con el botón pulsado la fuente se carga al soltarlo: un aviso de una
    // fuente mala, abierto en medio de la pulsación, dejaría la vista
    // arrastrando la selección al volver.
    if (pulsando_)
        pendiente_ = true;
    else
        cargar();
}

// Watches the mouse without consuming anything: the event goes on to the base class, and the view
// still handles it. A double click counts as a press because Qt sends it instead of the second
// press.
bool frmFiglet::eventFilter(QObject* objeto, QEvent* e)
{
    const bool lista = objeto == lsvFuentesFig_->viewport();
    if (lista || objeto == tvwFigFonts_->viewport()) {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
            pulsando_ = true;
        } else if (e->type() == QEvent::MouseButtonRelease) {
            pulsando_ = false;
            // Tras el clic, si lo hay (que carga la suya): si la selección se
            // movió sin clic, arrastrando, se carga la que quedó.
            QMetaObject::invokeMethod(
                this,
                [this, lista]() {
                    // The queued call runs once the view has dealt with the release. If the flag
                    // is still set by then, no click handler took care of the load.
                    if (!pendiente_)
                        return;
                    pendiente_ = false;
                    if (lista)
                        CargarDeLista(lsvFuentesFig_->selectedItems().value(0));
                    else
                        CargarDeArbol(tvwFigFonts_->selectedItems().value(0));
                },
                Qt::QueuedConnection);
        }
    }
    return QFrame::eventFilter(objeto, e);
}

QString frmFiglet::CarpetaDeFuentes() const
{
    return CarpetaFuentes(app_.CarpetaDatos());
}

void frmFiglet::ListarFuentesFiglet()
{
    // The qualifier is needed: inside the class the plain name would find this method and not the
    // free function.
    clasicas_ = zentipo::ListarFuentesFiglet(CarpetaDeFuentes());
    flFuentes_->addItems(clasicas_);
    // Con la disposición estándar la lista trae también las .tlf.
    estandares_ = ListarFuentesEstandar(CarpetaDeFuentes());
    ActualizarLista();
}

// Rebuilds the list only if its keys differ from the names the current layout needs, so moving
// between two figlet layouts keeps the items, the selection and the scroll position.
void frmFiglet::ActualizarLista()
{
    const QStringList& nombres = EsEstandar() ? estandares_ : clasicas_;
    // The sizes are compared first, which makes item(i) valid in the loop; the first difference
    // ends it.
    bool igual = lsvFuentesFig_->count() == nombres.size();
    for (int i = 0; igual && i < nombres.size(); ++i)
        igual = lsvFuentesFig_->item(i)->data(Qt::UserRole).toString() == nombres[i];
    if (!igual) {
        lsvFuentesFig_->clear();
        const QIcon icono = IconoEstandar(this, QStyle::SP_FileIcon);
        for (const QString& nombre : nombres) {
            auto* item = new QListWidgetItem(icono, nombre, lsvFuentesFig_);
            item->setData(Qt::UserRole, nombre); // la clave
        }
        // New items carry no mark, so the chosen font is looked up again by file name. If this
        // list does not have it, nothing is left marked.
        if (!rutaElegida_.isEmpty())
            MarcarFuente(QFileInfo(rutaElegida_).fileName());
    }
    contador_->setText(QStringLiteral("Fuentes FigLet encontradas (%1)").arg(lsvFuentesFig_->count()));
}

void frmFiglet::CargarCategorias()
{
    const QIcon iconos[] = {IconoEstandar(this, QStyle::SP_FileIcon), IconoEstandar(this, QStyle::SP_DirOpenIcon),
                            IconoEstandar(this, QStyle::SP_DirIcon)};
    std::map<std::string, QTreeWidgetItem*> porClave;
    // A parent has to come before its children: at() throws if its key has not been stored yet. An
    // empty Padre makes a top-level node.
    for (const auto& n : LeerCategorias(CarpetaDeFuentes())) {
        QTreeWidgetItem* item = n.Padre.empty() ? new QTreeWidgetItem(tvwFigFonts_)
                                                : new QTreeWidgetItem(porClave.at(n.Padre));
        item->setText(0, QDesdeWin1252(n.Texto));
        item->setData(0, Qt::UserRole, QDesdeUtf8(n.Clave));
        // Tipo has to be between 1 and 3, as it indexes the array from 1: a value of 1 takes the
        // file icon and 3 the closed folder.
        item->setIcon(0, iconos[static_cast<int>(n.Tipo) - 1]);
        porClave[n.Clave] = item;
    }
}

void frmFiglet::CargarFuente(const QString& ruta)
{
    ElegirFuente(ruta);
}

// Common end of every way of choosing a font. The views are marked before loading, so a message
// about a bad file appears with that font already pointed out.
void frmFiglet::ElegirFuente(const QString& ruta)
{
    // The swap below needs rutaClasica_ and so must come before it is cleared. With the classic
    // layout and "b.flf" loaded, asking for "a.tlf" leaves "b.flf" as the choice.
    rutaElegida_ = ruta;
    // Una .tlf no es del lector clásico: con la clásica sigue la fuente de antes.
    if (!EsEstandar() && EsToilet(ruta) && !rutaClasica_.isEmpty())
        rutaElegida_ = rutaClasica_;
    MarcarFuente(QFileInfo(rutaElegida_).fileName());
    rutaClasica_.clear(); // una fuente elegida se vuelve a leer, como siempre
    rutaEstandar_.clear();
    PrepararFuente();
    Renderizar();
}

// Loads the chosen font only for the engine in use; the other one gets it when the layout changes.
// It returns without reading if that engine's noted path is already the chosen one, and does
// nothing if no font has been chosen.
void frmFiglet::PrepararFuente()
{
    if (rutaElegida_.isEmpty())
        return;
    if (EsEstandar()) {
        if (rutaEstandar_ == rutaElegida_)
            return;
        // Noted before reading, so a font that fails is reported once and not at each change of
        // layout. ElegirFuente clears the note, which allows another try.
        rutaEstandar_ = rutaElegida_;
        LecturaEstandar l = CargarArchivoEstandar(rutaElegida_);
        if (l.Bien) {
            estandar_ = std::move(l.Fuente);
        } else {
            // The previous font is dropped, and Renderizar then leaves the area blank instead of
            // drawing with a font other than the marked one.
            estandar_.reset();
            txtAscii_->clear();
            MostrarMensaje(app_.Dialogos(), this,
                           QStringLiteral("La fuente %1 no vale: %2.").arg(rutaElegida_, QDesdeUtf8(l.Error)),
                           Estilo::Stop);
        }
        return;
    }
    // A .tlf is never passed to the classic reader, whose loaded font stays as it was.
    if (rutaClasica_ == rutaElegida_ || EsToilet(rutaElegida_))
        return;
    rutaClasica_ = rutaElegida_;
    const QString& ruta = rutaElegida_;
    txtAscii_->clear();
    // An empty load is treated like a good one, with no message; the other results each tell the
    // user what went wrong.
    switch (CargarArchivoFiglet(app_.Figlet(), ruta)) {
    case CargaArchivoFiglet::Bien:
    case CargaArchivoFiglet::Vacia:
        break;
    case CargaArchivoFiglet::ErrorCabecera:
        MostrarMensaje(app_.Dialogos(), this, QStringLiteral("Error abriendo la fuente."), Estilo::Stop);
        break;
    case CargaArchivoFiglet::NoSePuedeLeer:
    case CargaArchivoFiglet::NoEsArchivoNormal:
        MostrarMensaje(app_.Dialogos(), this, QStringLiteral("Error: Problemas abriendo la fuente ") + ruta);
        break;
    case CargaArchivoFiglet::DemasiadoGrande:
        // The shift by 20 turns bytes into whole megabytes: 16777216 would be shown as 16.
        MostrarMensaje(app_.Dialogos(), this,
                       QStringLiteral("Error: la fuente %1 es demasiado grande (más de %2 MB).")
                           .arg(ruta)
                           .arg(BytesMaximosFiglet >> 20),
                       Estilo::Stop);
        break;
    }
}

// Draws from the fonts already in memory and reads no files, so whoever changes the font or the
// layout has to call PrepararFuente first.
void frmFiglet::Renderizar()
{
    if (EsEstandar()) {
        if (!estandar_) {
            txtAscii_->clear();
            return;
        }
        OpcionesDisposicion o;
        // The classic entry is not a mode, hence the 1 taken away: index 3, "Fusionada", becomes
        // mode 2.
        o.Modo = static_cast<ModoDisposicion>(Disposicion() - 1);
        o.Ancho = spnAnchoLinea_->value();
        o.Alineacion = static_cast<AlineacionFiglet>(cboAlineacion_->currentIndex());
        // The text is handed over as UTF-8 bytes, so the reader needs a control with UTF-8 turned
        // on to get whole characters back from them.
        ControlFiglet control;
        UsarUtf8(control);
        // Kept in a variable because the string_view below points into its buffer and would dangle
        // if this were a temporary.
        const QByteArray texto = txtFigText_->toPlainText().toUtf8();
        const auto codigos =
            LeerEntradaFiglet(std::string_view(texto.constData(), static_cast<std::size_t>(texto.size())), control);
        txtAscii_->setPlainText(QDesdeUtf8(DisponerFiglet(*estandar_, codigos, o)));
        return;
    }
    // El cuadro de texto separa las líneas con LF; el renderizador, con CR LF.
    QString texto = txtFigText_->toPlainText();
    // The view of the UTF-16 units has to be taken after this replacement, which changes the
    // length and may move the buffer: "a", LF, "b" goes from 3 units to 4.
    texto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const std::u16string_view unidades(reinterpret_cast<const char16_t*>(texto.utf16()),
                                       static_cast<std::size_t>(texto.size()));
    txtAscii_->setPlainText(QDesdeArte(RenderizarFiglet(app_.Figlet(), unidades)));
}

int frmFiglet::Disposicion() const
{
    return cboDisposicion_->currentIndex();
}

void frmFiglet::PonerDisposicion(int indice)
{
    cboDisposicion_->setCurrentIndex(indice);
}

bool frmFiglet::EsEstandar() const
{
    // An index of -1, a box with nothing selected, counts as classic too.
    return cboDisposicion_->currentIndex() > 0;
}

// The list is refilled before the font is settled, so that MarcarFuente searches the names of the
// new layout. PrepararFuente comes before Renderizar because the engine now in use may not have
// the chosen font yet.
void frmFiglet::CambioDeDisposicion()
{
    const bool estandar = EsEstandar();
    spnAnchoLinea_->setEnabled(estandar);
    cboAlineacion_->setEnabled(estandar);
    ActualizarLista();
    AplicarAlineacionDeAreas();
    if (!estandar && EsToilet(rutaElegida_)) {
        // Vuelve a la fuente clásica que había, y así la señalan las listas.
        rutaElegida_ = rutaClasica_;
        MarcarFuente(QFileInfo(rutaElegida_).fileName());
    }
    PrepararFuente();
    // Before PrimeraEntrada has run there is no drawing to refresh.
    if (app_.Estado().FigletIniciado)
        Renderizar();
}

// Works on each document's default option, copying it first so that only the alignment changes and
// settings such as wrapping are kept.
void frmFiglet::AplicarAlineacionDeAreas()
{
    for (QPlainTextEdit* t : {txtFigText_, txtAscii_}) {
        QTextOption opcion = t->document()->defaultTextOption();
        // Con la estándar el arte trae su alineación en los espacios.
        opcion.setAlignment(t == txtAscii_ && EsEstandar() ? Qt::AlignLeft : alineacionClasica_);
        t->document()->setDefaultTextOption(opcion);
    }
}

frmGaleriaFiglet* frmFiglet::Galeria() const
{
    return galeria_;
}

void frmFiglet::AbrirGaleria()
{
    if (!galeria_) {
        galeria_ = new frmGaleriaFiglet(CarpetaDeFuentes(), txtAscii_->font(), this);
        // Closing destroys the window instead of hiding it, so a newly made one has to be given
        // the width, layout, text and marked font again below.
        galeria_->setAttribute(Qt::WA_DeleteOnClose);
        connect(galeria_, &frmGaleriaFiglet::FuenteElegida, this, [this](const QString& ruta, int modo) {
            // Elegir en la galería es elegir fuente y disposición, sin un
            // dibujo intermedio con la fuente de antes.
            const QSignalBlocker bloqueo(cboDisposicion_);
            // The opposite shift to the one in Renderizar: mode 2 selects index 3. With the box's
            // signals blocked, CambioDeDisposicion does not run, so the next lines do its work by
            // hand and ElegirFuente draws once at the end. A step added to that method may be
            // needed here as well.
            PonerDisposicion(modo + 1);
            spnAnchoLinea_->setEnabled(true);
            cboAlineacion_->setEnabled(true);
            ActualizarLista();
            AplicarAlineacionDeAreas();
            ElegirFuente(ruta);
        });
        // The gallery is the context object of this connection, so Qt removes it when the window
        // is destroyed and the lambda is not called afterwards.
        connect(txtFigText_, &QPlainTextEdit::textChanged, galeria_,
                [this]() { galeria_->PonerTexto(txtFigText_->toPlainText()); });
        galeria_->PonerAncho(spnAnchoLinea_->value());
        // The classic layout has no matching mode, so from there the gallery starts with
        // "Fusionada".
        galeria_->PonerDisposicion(EsEstandar() ? Disposicion() - 1 : static_cast<int>(ModoDisposicion::Fusionada));
        galeria_->PonerTexto(txtFigText_->toPlainText());
        galeria_->Marcar(QFileInfo(rutaElegida_).fileName());
    }
    // Run for a window that was already open too, which brings it to the front instead of making a
    // second one.
    galeria_->show();
    galeria_->raise();
    galeria_->activateWindow();
}

// Loads the first font once per session. The flag is set before anything else, so later entries
// return at once even if there were no fonts, and CambioDeDisposicion may draw from then on.
void frmFiglet::PrimeraEntrada()
{
    if (app_.Estado().FigletIniciado)
        return;
    app_.Estado().FigletIniciado = true;
    if (flFuentes_->count() == 0)
        return; // sin fuentes no hay nada que cargar
    CargarFuente(UnirRuta(CarpetaDeFuentes(), flFuentes_->item(0)->text()));
}

// An unknown key leaves the alignment untouched.
void frmFiglet::Alinear(const QString& clave)
{
    Qt::Alignment a;
    if (clave == QStringLiteral("Izquierda"))
        a = Qt::AlignLeft;
    else if (clave == QStringLiteral("Centrado"))
        a = Qt::AlignHCenter;
    else if (clave == QStringLiteral("Derecha"))
        a = Qt::AlignRight;
    else
        return;
    // Stored under any layout: with a figlet one only the typed text moves now, and the art takes
    // this alignment when the classic layout returns.
    alineacionClasica_ = a;
    AplicarAlineacionDeAreas();
}

void frmFiglet::MostrarLista(bool simple)
{
    // Primero se oculta la otra: con las dos a la vista un instante, la que
    // se muestra tomaría la mitad del alto.
    if (simple) {
        tvwFigFonts_->hide();
        lsvFuentesFig_->show();
    } else {
        lsvFuentesFig_->hide();
        tvwFigFonts_->show();
    }
    // La vista que estaba oculta se marcó sin su tamaño de verdad: con el
    // que le da el panel, la fuente señalada vuelve a quedar a la vista.
    layout()->activate();
    // Has to follow the layout activation above, since scrolling depends on the height the view
    // has at that moment.
    if (simple && lsvFuentesFig_->currentItem())
        lsvFuentesFig_->scrollToItem(lsvFuentesFig_->currentItem());
    if (!simple && tvwFigFonts_->currentItem())
        tvwFigFonts_->scrollToItem(tvwFigFonts_->currentItem());
}

// Points out a font in the list, the tree and an open gallery without loading it. Names are
// compared ignoring case, and a view that lacks the font loses its mark.
void frmFiglet::MarcarFuente(const QString& archivo)
{
    const auto esEse = [&](const QString& nombre) { return nombre.compare(archivo, Qt::CaseInsensitive) == 0; };
    QListWidgetItem* enLista = nullptr;
    for (int i = 0; i < lsvFuentesFig_->count() && !enLista; ++i)
        if (esEse(lsvFuentesFig_->item(i)->data(Qt::UserRole).toString()))
            enLista = lsvFuentesFig_->item(i);
    // En el árbol una fuente puede estar en varias subcategorías: vale el nodo
    // pulsado si es de ella y, si no, el primero.
    const auto esNodo = [&](QTreeWidgetItem* n) {
        // The extension is added because the node's text lacks it. Only ".flf" is tried, so a .tlf
        // font is not found in the tree.
        return n && EsNodoFuente(Utf8DesdeQ(n->data(0, Qt::UserRole).toString())) &&
               esEse(n->text(0) + QStringLiteral(".flf"));
    };
    QTreeWidgetItem* enArbol = esNodo(tvwFigFonts_->currentItem()) ? tvwFigFonts_->currentItem() : nullptr;
    // Skipped when the current node already matches, so clicking a font under its second category
    // does not make the mark jump to the first.
    for (QTreeWidgetItemIterator it(tvwFigFonts_); *it && !enArbol; ++it)
        if (esNodo(*it))
            enArbol = *it;
    if (galeria_)
        galeria_->Marcar(archivo);

    // Señalar no es elegir: sin esto, cada vista volvería a cargar la fuente.
    const QSignalBlocker bloqueoLista(lsvFuentesFig_);
    // Both blockers last until the method returns, which covers all the selection changes below.
    const QSignalBlocker bloqueoArbol(tvwFigFonts_);
    if (enLista) {
        lsvFuentesFig_->setCurrentItem(enLista);
        lsvFuentesFig_->scrollToItem(enLista);
    } else {
        // Qt keeps the current item and the selection apart, so both are cleared.
        lsvFuentesFig_->setCurrentItem(nullptr);
        lsvFuentesFig_->clearSelection();
    }
    if (enArbol) {
        tvwFigFonts_->setCurrentItem(enArbol);
        tvwFigFonts_->scrollToItem(enArbol); // abre sus ramas
    } else {
        tvwFigFonts_->setCurrentItem(nullptr);
        tvwFigFonts_->clearSelection();
    }
}

void frmFiglet::AbrirInformacion()
{
    // exec waits until the dialog is closed, so it can live on the stack and is destroyed on
    // return.
    frmFigAbout ventana(app_.Figlet().Comentario, this);
    ventana.exec();
}

} // namespace zentipo
