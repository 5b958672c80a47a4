// Los paneles de la izquierda del editor: la lista de caracteres con su
// búsqueda y los recientes, los colores y las capas.

#include "core/FuenteAscii.hpp"
#include "core/ServicioDialogos.hpp"
#include "core/Traducciones.hpp"
#include "editor/AnsiEditor.hpp"
#include "editor/TextoPagina.hpp"
#include "editor/frmEditor.hpp"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zentipo {

namespace {

// Builds the side panels and keeps them in step with the tools and the layers. Choosing a
// character, from the list, the search or the recent ones, ends in UsarCaracter; choosing a colour
// ends in PonerColores; both store the choice in herramientas_ and redraw what shows it. Two index
// rules hold the panels together: row i of the character list is code 32 + i, and the layer list
// runs opposite to the layer numbers. When the document changes page, PaginaCambiada relabels the
// widgets and translates the chosen characters, and it relies on capas_ already having the new
// page.
constexpr int MaximoRecientes = 12;

// Draws an 18 by 18 swatch with a transparent margin of one pixel. The outline is given 15 of
// width because a one-pixel pen adds one more: it runs from 1 to 16 and lies on the outer edge of
// the fill.
QIcon Muestra(const QColor& color, bool porDefecto)
{
    QPixmap p(18, 18);
    // A new QPixmap has undefined contents, so the margin has to be cleared before painting.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.fillRect(QRect(1, 1, 16, 16), color);
    g.setPen(QColor(90, 90, 90));
    g.drawRect(QRect(1, 1, 15, 15));
    if (porDefecto) {
        // Sin color propio: se ve el del lienzo, tachado.
        g.setPen(QPen(QColor(200, 40, 40), 1.5));
        g.setRenderHint(QPainter::Antialiasing);
        g.drawLine(QPointF(3, 15), QPointF(15, 3));
    }
    return QIcon(p);
}

QString NombreCaracter(unsigned char codigo, PaginaCodigos pagina)
{
    // A space would be invisible in the tooltip, so it is named in words.
    if (codigo == 32)
        return QStringLiteral("Espacio (32)");
    return QStringLiteral("%1 (%2)").arg(QDeCodigo(codigo, pagina)).arg(codigo);
}

// Lo que dice la barra de estado del carácter en uso.
QString TextoCaracter(const std::string& caracter, PaginaCodigos pagina)
{
    if (caracter.empty())
        return QStringLiteral("Carácter: ninguno");
    if (caracter == " ")
        return QStringLiteral("Carácter: espacio");
    // The cast matters above 127: where char is signed, code 201 would be read as -55.
    return QStringLiteral("Carácter: %1").arg(QDeCodigo(static_cast<unsigned char>(caracter[0]), pagina));
}

// La letra sin tilde y en minúscula, para buscar "e" y encontrar también "É".
QChar Base(QChar c)
{
    // Form D splits "É" into "E" and a combining accent, so the first character is the bare
    // letter. By the same route "ñ" is found by searching "n".
    const QString d = QString(c).normalized(QString::NormalizationForm_D);
    return d.isEmpty() ? c : d[0].toLower();
}

} // namespace

// Creates the widgets first and connects them last. The list is filled once and its rows are never
// removed or reordered here, only hidden or relabelled, which is what lets the other methods turn
// a row into a code by adding 32.
QWidget* frmEditor::CrearPanelCaracteres(const QString& nombreFuente, QWidget* padre)
{
    auto* panel = new QWidget(padre);
    auto* columna = new QVBoxLayout(panel);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(3);
    cmd1_ = new QPushButton(QStringLiteral("Elegir carácter"), panel);
    cmd1_->setObjectName(QStringLiteral("cmd1"));
    buscar_ = new QLineEdit(panel);
    buscar_->setObjectName(QStringLiteral("txtBuscarCaracter"));
    buscar_->setPlaceholderText(QStringLiteral("Buscar (letra o código)"));
    buscar_->setClearButtonEnabled(true);
    auto* titulo = new QLabel(QStringLiteral("Recientes"), panel);
    sinRecientes_ = new QLabel(QStringLiteral("(ninguno todavía)"), panel);
    sinRecientes_->setEnabled(false);
    filaRecientes_ = new QWidget(panel);
    filaRecientes_->setObjectName(QStringLiteral("Recientes"));
    auto* recientes = new QGridLayout(filaRecientes_);
    recientes->setContentsMargins(0, 0, 0, 0);
    recientes->setSpacing(1);
    // The buttons are created once and PonerRecientes shows or hides them. Each captures its
    // position, not a character, and looks up the code when clicked, so a change in the recent
    // ones needs no new connection.
    for (int i = 0; i < MaximoRecientes; ++i) {
        auto* b = new QToolButton(filaRecientes_);
        b->setObjectName(QStringLiteral("Reciente%1").arg(i));
        b->setFont(FuenteAscii(nombreFuente, 10));
        b->setFixedSize(22, 22);
        b->setAutoRaise(true);
        // Six to a row: button 7 goes to row 1, column 1.
        recientes->addWidget(b, i / 6, i % 6, Qt::AlignLeft);
        connect(b, &QToolButton::clicked, this, [this, i]() {
            if (static_cast<std::size_t>(i) < recientes_.size())
                UsarCaracter(recientes_[static_cast<std::size_t>(i)]);
        });
    }
    // Column 6 has no buttons; it absorbs the spare width so that the others stay together on the
    // left.
    recientes->setColumnStretch(6, 1);
    lstCaracteres_ = new QListWidget(panel);
    lstCaracteres_->setObjectName(QStringLiteral("lstCaracteres"));
    lstCaracteres_->setFont(FuenteAscii(nombreFuente, 11));
    // Una cuadrícula de caracteres, de izquierda a derecha: caben muchos a la vista.
    lstCaracteres_->setViewMode(QListView::IconMode);
    lstCaracteres_->setFlow(QListView::LeftToRight);
    lstCaracteres_->setWrapping(true);
    lstCaracteres_->setResizeMode(QListView::Adjust);
    lstCaracteres_->setMovement(QListView::Static);
    lstCaracteres_->setUniformItemSizes(true);
    // Square cells derived from the font height, so a different font changes the grid with it.
    const int lado = lstCaracteres_->fontMetrics().height() + 3;
    lstCaracteres_->setGridSize(QSize(lado, lado));
    // La lista está encendida desde el principio: un clic en un carácter lo
    // elige, sin pasar antes por cmd1.
    // Todos los caracteres de la página de códigos del arte, con los glifos
    // de la del documento (PaginaCambiada).
    for (int codigo = 32; codigo <= 255; ++codigo) {
        auto* item = new QListWidgetItem(QDeCodigo(static_cast<unsigned char>(codigo), capas_.Pagina()), lstCaracteres_);
        item->setToolTip(codigo == 32 ? QStringLiteral("Espacio (32)") : QStringLiteral("Código %1").arg(codigo));
    }
    columna->addWidget(cmd1_);
    columna->addWidget(buscar_);
    columna->addWidget(titulo);
    columna->addWidget(sinRecientes_);
    columna->addWidget(filaRecientes_);
    columna->addWidget(lstCaracteres_, 1);
    // Needs the buttons, their row and the "none yet" label, all created above; with no recent
    // characters it leaves only the label showing.
    PonerRecientes();

    // cmd1 lleva a la lista, con el carácter en uso a la vista: desde ahí se
    // elige con las flechas e Intro.
    connect(cmd1_, &QPushButton::clicked, this, [this]() {
        const std::string& actual = herramientas_.CaracterActual;
        if (!actual.empty()) {
            // The inverse of ElegirCaracter: "A", code 65, is row 33. Without the unsigned cast,
            // codes above 127 could give a negative row.
            const int fila = static_cast<unsigned char>(actual[0]) - 32;
            lstCaracteres_->setCurrentRow(fila);
            lstCaracteres_->scrollToItem(lstCaracteres_->item(fila));
        }
        lstCaracteres_->setFocus();
    });
    connect(buscar_, &QLineEdit::textChanged, this, &frmEditor::FiltrarCaracteres);
    // Intro en la búsqueda elige el primero que se ve.
    connect(buscar_, &QLineEdit::returnPressed, this, [this]() {
        // Filtered items stay in the list, hidden, so the first visible one has to be searched
        // for. If none is visible, Enter does nothing.
        for (int i = 0; i < lstCaracteres_->count(); ++i)
            if (!lstCaracteres_->item(i)->isHidden()) {
                lstCaracteres_->setCurrentRow(i);
                ElegirCaracter(i);
                return;
            }
    });
    // A double click can arrive here and also as an activation. Choosing the same character twice
    // does no harm: UsarCaracter just leaves it at the front.
    connect(lstCaracteres_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ElegirCaracter(lstCaracteres_->row(item)); });
    // Intro (o un doble clic) en la lista también elige.
    connect(lstCaracteres_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ElegirCaracter(lstCaracteres_->row(item)); });
    return panel;
}

// The grid has eight columns: ink and background take a full row each, the palette rows 2 and 3,
// and the button for no colour row 4.
QWidget* frmEditor::CrearPanelColores(QWidget* padre)
{
    auto* panel = new QWidget(padre);
    auto* rejilla = new QGridLayout(panel);
    rejilla->setContentsMargins(0, 4, 0, 0);
    rejilla->setSpacing(1);
    auto Boton = [panel](const char* nombre, const QString& texto) {
        auto* b = new QToolButton(panel);
        b->setObjectName(QString::fromUtf8(nombre));
        b->setText(texto);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return b;
    };
    botonTinta_ = Boton("cmdTinta", QStringLiteral("Tinta…"));
    botonTinta_->setToolTip(QStringLiteral("El color de los caracteres: elegir otro"));
    botonFondo_ = Boton("cmdFondo", QStringLiteral("Fondo…"));
    botonFondo_->setToolTip(QStringLiteral("El color de fondo de las celdas: elegir otro"));
    auto* sinColor = Boton("cmdSinColor", QStringLiteral("Sin color"));
    sinColor->setToolTip(QStringLiteral("Pintar sin color propio: negro sobre blanco"));
    rejilla->addWidget(botonTinta_, 0, 0, 1, 8);
    rejilla->addWidget(botonFondo_, 1, 0, 1, 8);
    // Los 16 de la paleta de la página del documento: en un arte ANSI, los de la VGA.
    for (int i = 0; i < 16; ++i) {
        auto* b = new QToolButton(panel);
        b->setObjectName(QStringLiteral("Paleta%1").arg(i));
        b->setIcon(Muestra(ColorQt(PaletaDePagina(capas_.Pagina())[static_cast<std::size_t>(i)]), false));
        b->setIconSize(QSize(14, 14));
        b->setFixedSize(18, 18);
        b->setAutoRaise(true);
        b->setToolTip(QStringLiteral("Clic: tinta · clic derecho: fondo"));
        // With this policy a right click emits customContextMenuRequested instead of opening a
        // menu, and that signal sets the background.
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        // Eight to a row: colour 11 goes to row 3, column 3.
        rejilla->addWidget(b, 2 + i / 8, i % 8);
        const auto i16 = static_cast<std::size_t>(i);
        connect(b, &QToolButton::clicked, this, [this, i16]() {
            // Starts from the current colours so that only the ink changes. The palette is
            // consulted at the click, by index, so after a change of page the button gives the new
            // colour without being reconnected.
            ColoresCelda c = herramientas_.Colores;
            c.tinta = PaletaDePagina(capas_.Pagina())[i16];
            PonerColores(c);
        });
        connect(b, &QToolButton::customContextMenuRequested, this, [this, i16]() {
            ColoresCelda c = herramientas_.Colores;
            c.fondo = PaletaDePagina(capas_.Pagina())[i16];
            PonerColores(c);
        });
    }
    rejilla->addWidget(sinColor, 4, 0, 1, 8);
    connect(botonTinta_, &QToolButton::clicked, this, [this]() { ElegirColorDialogo(true); });
    connect(botonFondo_, &QToolButton::clicked, this, [this]() { ElegirColorDialogo(false); });
    connect(sinColor, &QToolButton::clicked, this, [this]() { PonerColores({}); });
    // Has to come after both colour buttons exist, since it sets their icons; it leaves tools and
    // buttons agreeing from the start.
    PonerColores({});
    return panel;
}

// Must run after the menus are created: each button looks up its action by object name and uses it
// without checking for null, so renaming an action in the menu means renaming it here.
QWidget* frmEditor::CrearPanelCapas(QWidget* padre)
{
    auto* panel = new QWidget(padre);
    auto* rejilla = new QGridLayout(panel);
    rejilla->setContentsMargins(0, 4, 0, 0);
    rejilla->setSpacing(1);
    rejilla->addWidget(new QLabel(QStringLiteral("Capas"), panel), 0, 0);
    lstCapas_ = new QListWidget(panel);
    lstCapas_->setObjectName(QStringLiteral("lstCapas"));
    lstCapas_->setToolTip(QStringLiteral("La de arriba tapa a las de debajo; la casilla la enseña o la esconde"));
    lstCapas_->setFixedHeight(lstCapas_->fontMetrics().height() * 3 + 10);
    rejilla->addWidget(lstCapas_, 1, 0, 1, 3);
    // Las órdenes del menú Capas ya existen: los botones las usan, con un
    // nombre corto.
    auto Boton = [&](const char* nombre, const char* accion, const char* corto, int columna) {
        auto* b = new QToolButton(panel);
        b->setObjectName(QString::fromUtf8(nombre));
        QAction* a = findChild<QAction*>(QString::fromUtf8(accion));
        // The button shows the action's icon text, so the short name appears here while the menu
        // keeps the full one.
        a->setIconText(QString::fromUtf8(corto));
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Set after setDefaultAction, which gives the button the action's own tooltip. The "&"
        // marks the menu shortcut and would show up literally.
        b->setToolTip(a->text().remove(QLatin1Char('&')));
        b->setSizePolicy(columna == 1 ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
        rejilla->addWidget(b, 2, columna);
    };
    Boton("cmdNuevaCapa", "mnuNuevaCapa", "+", 0);
    Boton("cmdFusionarCapa", "mnuFusionarCapa", "Fusionar", 1);
    Boton("cmdQuitarCapa", "mnuQuitarCapa", "\u2212", 2);
    rejilla->setColumnStretch(1, 1);
    // Row and layer add up to the count minus one: with three layers, row 0 is layer 2 and row 2
    // is layer 0. Row -1 means no current row, and the active layer is then left alone.
    connect(lstCapas_, &QListWidget::currentRowChanged, this, [this](int fila) {
        if (fila >= 0)
            capas_.ElegirActiva(capas_.Cuantas() - 1 - fila);
    });
    // The check box drives visibility. Since this signal follows changes made by code too,
    // CapasCambiadas blocks it while rebuilding the list.
    connect(lstCapas_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        capas_.PonerVisible(capas_.Cuantas() - 1 - lstCapas_->row(item), item->checkState() == Qt::Checked);
    });
    return panel;
}

// La lista enseña la capa de arriba primero, como se apilan.
void frmEditor::CapasCambiadas()
{
    // The tools work on one particular grid, so they have to be pointed at the active layer's
    // whenever the layers change; otherwise they would go on painting on the former one.
    herramientas_.PonerRejilla(capas_.ActivaRejilla());
    // The layers can change before this panel has been built, and then there is no list to refill.
    if (lstCapas_) {
        // Clearing, checking and selecting would emit the signals connected in CrearPanelCapas and
        // change the active layer or its visibility in the middle of the rebuild.
        const QSignalBlocker bloqueo(lstCapas_);
        lstCapas_->clear();
        for (int i = capas_.Cuantas() - 1; i >= 0; --i) {
            // Los nombres que pone el programa ("Fondo", "Capa 2") en la lengua de la interfaz.
            auto* item = new QListWidgetItem(Traducir(QString::fromStdString(capas_.Nombre(i))), lstCapas_);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(capas_.Visible(i) ? Qt::Checked : Qt::Unchecked);
        }
        // The same inversion as in the signals, from layer to row: with three layers, active layer
        // 0 selects row 2.
        lstCapas_->setCurrentRow(capas_.Cuantas() - 1 - capas_.Activa());
    }
    // The bottom layer has none below it to merge into.
    if (QAction* a = findChild<QAction*>(QStringLiteral("mnuFusionarCapa")))
        a->setEnabled(capas_.Activa() > 0);
    // The last remaining layer cannot be removed, so there is always an active one to paint on.
    if (QAction* a = findChild<QAction*>(QStringLiteral("mnuQuitarCapa")))
        a->setEnabled(capas_.Cuantas() > 1);
    picDraw_->update();
}

// Colours are changed through here so that the tools and the two swatches never disagree. A colour
// left at its default is shown with the one the canvas uses, struck through.
void frmEditor::PonerColores(ColoresCelda colores)
{
    herramientas_.Colores = colores;
    botonTinta_->setIcon(Muestra(TintaVista(colores), colores.tinta == ColorPorDefecto));
    botonFondo_->setIcon(Muestra(FondoVista(colores), colores.fondo == ColorPorDefecto));
}

void frmEditor::ElegirColorDialogo(bool tinta)
{
    const auto respuesta = dialogos_.PedirColor(this, personalizados_);
    // Cancelling keeps both the current colours and the custom ones as they were.
    if (!respuesta)
        return;
    personalizados_ = respuesta->Personalizados;
    // Starts from the current pair and replaces one half. The mask keeps the low 24 bits of the
    // chosen value: 0xFF102030 is stored as 0x102030.
    ColoresCelda c = herramientas_.Colores;
    (tinta ? c.tinta : c.fondo) = respuesta->Elegido & 0xFFFFFF;
    PonerColores(c);
}

void frmEditor::ElegirCaracter(int fila)
{
    // A negative row means that there is no item; without this check it would give a code below
    // 32.
    if (fila < 0)
        return;
    UsarCaracter(static_cast<unsigned char>(32 + fila));
}

// Expects a code in the page of the document. The character is stored as a one-byte string, not as
// Unicode, and is decoded with the page only to be shown.
void frmEditor::UsarCaracter(unsigned char codigo)
{
    const std::string caracter(1, static_cast<char>(codigo));
    herramientas_.CaracterActual = caracter;
    panelCaracter_->setText(TextoCaracter(caracter, capas_.Pagina()));
    // Removing it before inserting avoids duplicates and moves a repeated choice to the front: 66,
    // 65, 67 becomes 67, 66, 65 when 67 is chosen again.
    recientes_.erase(std::remove(recientes_.begin(), recientes_.end(), codigo), recientes_.end());
    recientes_.insert(recientes_.begin(), codigo);
    // Only one code enters at a time, so trimming drops at most the oldest, which is the last.
    if (recientes_.size() > MaximoRecientes)
        recientes_.resize(MaximoRecientes);
    PonerRecientes();
    PonerAviso({});
}

// Redraws the row from recientes_, most recent first, reading the codes in the current page.
// Buttons beyond the count are emptied and hidden, and the label takes the place of the row when
// there are none.
void frmEditor::PonerRecientes()
{
    for (int i = 0; i < MaximoRecientes; ++i) {
        auto* b = filaRecientes_->findChild<QToolButton*>(QStringLiteral("Reciente%1").arg(i));
        const bool hay = static_cast<std::size_t>(i) < recientes_.size();
        const unsigned char codigo = hay ? recientes_[static_cast<std::size_t>(i)] : 0;
        b->setText(hay ? QDeCodigo(codigo, capas_.Pagina()) : QString());
        b->setToolTip(hay ? NombreCaracter(codigo, capas_.Pagina()) : QString());
        b->setVisible(hay);
    }
    sinRecientes_->setVisible(recientes_.empty());
    filaRecientes_->setVisible(!recientes_.empty());
}

void frmEditor::PaginaCambiada()
{
    const PaginaCodigos pagina = capas_.Pagina();
    for (int i = 0; i < lstCaracteres_->count(); ++i)
        lstCaracteres_->item(i)->setText(QDeCodigo(static_cast<unsigned char>(32 + i), pagina));
    // The filter compares against the text of the items, which has just changed, so the current
    // search has to be applied again.
    FiltrarCaracteres(buscar_->text());
    // Only the icons are renewed: the buttons look up their colour by index when clicked.
    for (int i = 0; i < 16; ++i)
        if (auto* b = findChild<QToolButton*>(QStringLiteral("Paleta%1").arg(i)))
            b->setIcon(Muestra(ColorQt(PaletaDePagina(pagina)[static_cast<std::size_t>(i)]), false));
    // Los caracteres ya elegidos siguen siendo los mismos, con su código en
    // la página nueva; el que ella no tiene se olvida.
    const PaginaCodigos antes = paginaElegidos_;
    // The old page is kept in "antes" before this line, since both the recent characters and the
    // current one are converted from it. Recording the new page here makes the next change start
    // from the right one.
    paginaElegidos_ = pagina;
    // Collected in a new vector, which keeps the order from most to least recent. A result below
    // 32 is left out, because the list has no row for it.
    std::vector<unsigned char> recientes;
    for (const unsigned char codigo : recientes_)
        if (const int nuevo = CodigoEnPagina(codigo, antes, pagina); nuevo >= 32)
            recientes.push_back(static_cast<unsigned char>(nuevo));
    recientes_ = recientes;
    PonerRecientes();
    // A reference, so the assignment below changes the character the tools paint with. If the new
    // page lacks it, it becomes empty and the status bar says there is none.
    std::string& actual = herramientas_.CaracterActual;
    if (!actual.empty()) {
        const int nuevo = CodigoEnPagina(static_cast<unsigned char>(actual[0]), antes, pagina);
        actual = nuevo >= 32 ? std::string(1, static_cast<char>(nuevo)) : std::string();
        panelCaracter_->setText(TextoCaracter(actual, pagina));
    }
}

// Un número busca por el código; una letra, por ella y sus acentuadas.
void frmEditor::FiltrarCaracteres(const QString& busqueda)
{
    const QString q = busqueda.trimmed();
    bool numero = false;
    // The number itself is not used, only whether the whole text is one.
    q.toInt(&numero);
    for (int i = 0; i < lstCaracteres_->count(); ++i) {
        const int codigo = 32 + i;
        const QString c = lstCaracteres_->item(i)->text();
        // A number matches as a prefix of the code: "6" shows 60 to 69 and "25" shows 250 to 255.
        // A single letter ignores case and accents, so "e" also shows "É". Longer text that is not
        // a number has to equal the whole item. An empty search shows everything.
        bool ve = true;
        if (q.isEmpty())
            ve = true;
        else if (numero)
            ve = QString::number(codigo).startsWith(q);
        else if (busqueda == QStringLiteral(" "))
            ve = codigo == 32;
        else
            ve = c == q || (q.size() == 1 && !c.isEmpty() && Base(c[0]) == Base(q[0]));
        // Hiding instead of removing keeps row i on code 32 + i, which ElegirCaracter, cmd1 and
        // PaginaCambiada depend on.
        lstCaracteres_->item(i)->setHidden(!ve);
    }
}

} // namespace zentipo
