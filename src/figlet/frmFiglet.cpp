#include "figlet/frmFiglet.hpp"

#include "core/EstadoSesion.hpp"
#include "core/ServicioDialogos.hpp"
#include "figlet/FuenteFiglet.hpp"
#include "core/Iconos.hpp"
#include "core/TextoQt.hpp"
#include "core/Ubicaciones.hpp"
#include "figlet/ArchivosFiglet.hpp"
#include "figlet/IconosFiglet.hpp"
#include "figlet/frmFigAbout.hpp"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTextOption>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <map>

namespace zentipo {

namespace {

// Con casi todas las fuentes a la vista, el asa del estilo, casi blanca, llena
// casi toda la barra, y el trozo de canal que queda, algo más oscuro, parece
// el asa en el extremo contrario. Aquí el asa lleva el color medio del estilo
// sobre el fondo de la vista, que se distinguen con colores claros y oscuros.
void AsaVisible(QAbstractScrollArea* vista)
{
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

    auto* barra = new QHBoxLayout;
    auto* TBFIGAlinea = new QToolBar(this);
    TBFIGAlinea->setObjectName(QStringLiteral("TBFIGAlinea"));
    const std::pair<const char*, const char*> alineaciones[] = {
        {"Izquierda", "format-justify-left"}, {"Centrado", "format-justify-center"}, {"Derecha", "format-justify-right"}};
    for (const auto& [clave, tema] : alineaciones) {
        const QString k = QString::fromUtf8(clave);
        QAction* a = TBFIGAlinea->addAction(QIcon::fromTheme(QString::fromUtf8(tema)), k);
        a->setObjectName(k);
        a->setToolTip(k);
        connect(a, &QAction::triggered, this, [this, k]() { Alinear(k); });
    }
    TBFIGAlinea->setToolButtonStyle(Qt::ToolButtonFollowStyle);
    barra->addWidget(TBFIGAlinea);
    barra->addStretch(1);
    auto* cmdInfoFIG = new QToolButton(this);
    cmdInfoFIG->setObjectName(QStringLiteral("cmdInfoFIG"));
    cmdInfoFIG->setIcon(IconoEstandar(this, QStyle::SP_MessageBoxInformation));
    cmdInfoFIG->setToolTip(QStringLiteral("Información sobre la fuente seleccionada"));
    connect(cmdInfoFIG, &QToolButton::clicked, this, &frmFiglet::AbrirInformacion);
    barra->addWidget(cmdInfoFIG);
    capa->addLayout(barra);

    auto* Toolbar3 = new QToolBar(this);
    Toolbar3->setObjectName(QStringLiteral("Toolbar3"));
    QAction* simple = Toolbar3->addAction(IconoListaSimple(this), QStringLiteral("Lista simple"));
    QAction* agrupada = Toolbar3->addAction(IconoArbolCategorias(this), QStringLiteral("Lista agrupada por categorías"));
    simple->setToolTip(QStringLiteral("Lista simple"));
    agrupada->setToolTip(QStringLiteral("Lista agrupada por categorías"));
    connect(simple, &QAction::triggered, this, [this]() { MostrarLista(true); });
    connect(agrupada, &QAction::triggered, this, [this]() { MostrarLista(false); });
    capa->addWidget(Toolbar3);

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
    flFuentes_ = new QListWidget(this);
    flFuentes_->setObjectName(QStringLiteral("flFuentes"));
    flFuentes_->hide();

    connect(lsvFuentesFig_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        CargarFuente(UnirRuta(CarpetaDeFuentes(), item->data(Qt::UserRole).toString()));
    });
    connect(tvwFigFonts_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (EsNodoFuente(Utf8DesdeQ(item->data(0, Qt::UserRole).toString())))
            CargarFuente(UnirRuta(CarpetaDeFuentes(), item->text(0) + QStringLiteral(".flf")));
    });
}

QString frmFiglet::CarpetaDeFuentes() const
{
    return CarpetaFuentes(app_.CarpetaDatos());
}

void frmFiglet::ListarFuentesFiglet()
{
    const QStringList archivos = zentipo::ListarFuentesFiglet(CarpetaDeFuentes());
    flFuentes_->addItems(archivos);
    const QIcon icono = IconoEstandar(this, QStyle::SP_FileIcon);
    for (const QString& nombre : archivos) {
        auto* item = new QListWidgetItem(icono, nombre, lsvFuentesFig_);
        item->setData(Qt::UserRole, nombre); // la clave
    }
    contador_->setText(QStringLiteral("Fuentes FigLet encontradas (%1)").arg(lsvFuentesFig_->count()));
}

void frmFiglet::CargarCategorias()
{
    const QIcon iconos[] = {IconoEstandar(this, QStyle::SP_FileIcon), IconoEstandar(this, QStyle::SP_DirOpenIcon),
                            IconoEstandar(this, QStyle::SP_DirIcon)};
    std::map<std::string, QTreeWidgetItem*> porClave;
    for (const auto& n : LeerCategorias(CarpetaDeFuentes())) {
        QTreeWidgetItem* item = n.Padre.empty() ? new QTreeWidgetItem(tvwFigFonts_)
                                                : new QTreeWidgetItem(porClave.at(n.Padre));
        item->setText(0, QDesdeWin1252(n.Texto));
        item->setData(0, Qt::UserRole, QDesdeUtf8(n.Clave));
        item->setIcon(0, iconos[static_cast<int>(n.Tipo) - 1]);
        porClave[n.Clave] = item;
    }
}

void frmFiglet::CargarFuente(const QString& ruta)
{
    MarcarFuente(QFileInfo(ruta).fileName());
    txtAscii_->clear();
    switch (CargarArchivoFiglet(app_.Figlet(), ruta)) {
    case CargaArchivoFiglet::Bien:
        break;
    case CargaArchivoFiglet::ErrorCabecera:
        MostrarMensaje(app_.Dialogos(), this, QStringLiteral("Error abriendo la fuente."), Estilo::Stop);
        break;
    case CargaArchivoFiglet::NoSePuedeLeer:
        MostrarMensaje(app_.Dialogos(), this, QStringLiteral("Error: Problemas abriendo la fuente ") + ruta);
        break;
    case CargaArchivoFiglet::DemasiadoGrande:
        MostrarMensaje(app_.Dialogos(), this,
                       QStringLiteral("Error: la fuente %1 es demasiado grande (más de %2 MB).")
                           .arg(ruta)
                           .arg(BytesMaximosFiglet >> 20),
                       Estilo::Stop);
        break;
    }
    Renderizar();
}

void frmFiglet::Renderizar()
{
    // El cuadro de texto separa las líneas con LF; el renderizador, con CR LF.
    QString texto = txtFigText_->toPlainText();
    texto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const std::u16string_view unidades(reinterpret_cast<const char16_t*>(texto.utf16()),
                                       static_cast<std::size_t>(texto.size()));
    txtAscii_->setPlainText(QDesdeArte(RenderizarFiglet(app_.Figlet(), unidades)));
}

void frmFiglet::PrimeraEntrada()
{
    if (app_.Estado().FigletIniciado)
        return;
    app_.Estado().FigletIniciado = true;
    if (flFuentes_->count() == 0)
        return; // sin fuentes no hay nada que cargar
    CargarFuente(UnirRuta(CarpetaDeFuentes(), flFuentes_->item(0)->text()));
}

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
    for (QPlainTextEdit* t : {txtFigText_, txtAscii_}) {
        QTextOption opcion = t->document()->defaultTextOption();
        opcion.setAlignment(a);
        t->document()->setDefaultTextOption(opcion);
    }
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
    if (simple && lsvFuentesFig_->currentItem())
        lsvFuentesFig_->scrollToItem(lsvFuentesFig_->currentItem());
    if (!simple && tvwFigFonts_->currentItem())
        tvwFigFonts_->scrollToItem(tvwFigFonts_->currentItem());
}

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
        return n && EsNodoFuente(Utf8DesdeQ(n->data(0, Qt::UserRole).toString())) &&
               esEse(n->text(0) + QStringLiteral(".flf"));
    };
    QTreeWidgetItem* enArbol = esNodo(tvwFigFonts_->currentItem()) ? tvwFigFonts_->currentItem() : nullptr;
    for (QTreeWidgetItemIterator it(tvwFigFonts_); *it && !enArbol; ++it)
        if (esNodo(*it))
            enArbol = *it;

    if (enLista) {
        lsvFuentesFig_->setCurrentItem(enLista);
        lsvFuentesFig_->scrollToItem(enLista);
    } else {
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
    frmFigAbout ventana(app_.Figlet().Comentario, this);
    ventana.exec();
}

} // namespace zentipo
