#include "figlet/frmFiglet.hpp"

#include "core/Aplicacion.hpp"
#include "core/Iconos.hpp"
#include "core/TextoQt.hpp"
#include "core/Ubicaciones.hpp"
#include "figlet/ArchivosFiglet.hpp"
#include "figlet/frmFigAbout.hpp"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QTextOption>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

namespace zentipo {

frmFiglet::frmFiglet(Aplicacion& app, QPlainTextEdit* txtAscii, QWidget* padre)
    : QFrame(padre), app_(app), txtAscii_(txtAscii)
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
    QAction* simple = Toolbar3->addAction(IconoEstandar(this, QStyle::SP_FileDialogListView), QStringLiteral("Lista simple"));
    QAction* agrupada = Toolbar3->addAction(IconoEstandar(this, QStyle::SP_FileDialogDetailedView),
                                            QStringLiteral("Lista agrupada por categorías"));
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
    lsvFuentesFig_->setVisible(simple);
    tvwFigFonts_->setVisible(!simple);
}

void frmFiglet::AbrirInformacion()
{
    frmFigAbout ventana(app_.Figlet().Comentario, this);
    ventana.exec();
}

} // namespace zentipo
