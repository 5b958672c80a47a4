/*
 * Builds the options panel and turns what the user does in it into signals. Two group boxes share
 * one grid cell, and inside each the frames of its modes share another, so MostrarPaneles only has
 * to change what is visible. The widgets hold the option values themselves, and the getters read
 * them on demand. Handlers put their own state right first, then ask for the density table or the
 * width, and ask for a conversion last, only if there is an image. ActualizarFormas keeps the
 * shapes controls in step with the colour box, and Tramado relies on the enabled state it leaves.
 */
#include "app/frmOpcAlgoritmo.hpp"

#include "ascii/Conversion.hpp"
#include "ascii/TablaDensidades.hpp"
#include "app/Aplicacion.hpp"
#include "core/EtiquetaPulsable.hpp"
#include "core/Iconos.hpp"
#include "core/Modos.hpp"
#include "core/TextoQt.hpp"
#include "web/PaginaWebArt.hpp"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace zentipo {

namespace {

const char* const NotaBlancoYNegro =
    "La imagen debe estar en blanco y negro para poder obtener buenos resultados. Puedes convertirla a B/N desde "
    "\"Imagen\" -> \"Colores\" -> \"Blanco y negro\" y seleccionar un método de conversión, o directamente desde "
    "aquí";

// Gives the numbered controls their object names: Nombre("mrcAscii", 2) returns "mrcAscii(2)".
QString Nombre(const char* base, int indice)
{
    return QString::fromUtf8(base) + QLatin1Char('(') + QString::number(indice) + QLatin1Char(')');
}

QSlider* Deslizador(QWidget* padre, const char* nombre, int minimo, int maximo, int paso, int salto, int marca,
                    int valor)
{
    auto* s = new QSlider(Qt::Horizontal, padre);
    s->setObjectName(QString::fromUtf8(nombre));
    // The range goes before the value because setValue clamps to the range in force: a new QSlider
    // runs from 0 to 99 and would cut an initial 100 down to 99.
    s->setRange(minimo, maximo);
    s->setSingleStep(paso);
    s->setPageStep(salto);
    s->setTickInterval(marca);
    s->setTickPosition(QSlider::TicksBelow);
    s->setValue(valor);
    return s;
}

// The label does nothing by itself: whoever creates it connects pulsada. The object name matters
// for the colour swatches, which PonerColorMuestra looks up by it.
EtiquetaPulsable* Etiqueta(QWidget* padre, const char* nombre, const QString& texto)
{
    auto* l = new EtiquetaPulsable(texto, padre);
    l->setObjectName(QString::fromUtf8(nombre));
    return l;
}

// La fila "Tamaño  Min ——— Max" de los dos grupos, en la primera fila de su
// rejilla; devuelve las dos etiquetas pulsables.
std::pair<EtiquetaPulsable*, EtiquetaPulsable*> FilaTamano(QGridLayout& capa, QSlider* deslizador,
                                                            const char* nombreMin, const char* nombreMax)
{
    // The new labels share the slider's parent, so the slider must already have been created
    // inside the group that owns the grid.
    QWidget* g = deslizador->parentWidget();
    capa.addWidget(new QLabel(QStringLiteral("Tamaño"), g), 0, 0);
    auto* fila = new QHBoxLayout;
    auto* minimo = Etiqueta(g, nombreMin, QStringLiteral("Min"));
    auto* maximo = Etiqueta(g, nombreMax, QStringLiteral("Max"));
    fila->addWidget(minimo);
    fila->addWidget(deslizador, 1);
    fila->addWidget(maximo);
    // Adding the row to the grid hands over its ownership. It spans columns 1 to 3, so the grid
    // needs the four-column scheme both groups use.
    capa.addLayout(fila, 0, 1, 1, 3);
    return {minimo, maximo};
}

EtiquetaPulsable* Muestra(QWidget* padre, const char* nombre)
{
    auto* l = Etiqueta(padre, nombre, QString());
    l->setFixedSize(34, 18);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Without this the label would not paint its palette's Window colour, which is the role
    // PonerColorMuestra changes to show the chosen colour.
    l->setAutoFillBackground(true);
    l->setToolTip(QStringLiteral("Pulse para elegir el color"));
    return l;
}

QFrame* Marco(QWidget* padre, const QString& nombre)
{
    auto* f = new QFrame(padre);
    f->setObjectName(nombre);
    return f;
}

QLabel* Nota(QWidget* padre)
{
    auto* l = new QLabel(QString::fromUtf8(NotaBlancoYNegro), padre);
    l->setWordWrap(true);
    QFont f = l->font();
    // Nine tenths of the inherited size: a 10 point font gives a 9 point note.
    f.setPointSizeF(f.pointSizeF() * 0.9);
    l->setFont(f);
    return l;
}

} // namespace

// Keeps a reference to the application, which must therefore outlive the panel. Its state must
// already hold a mode title when this runs, because the last step reads it.
frmOpcAlgoritmo::frmOpcAlgoritmo(Aplicacion& app, QWidget* padre) : QWidget(padre), app_(app)
{
    setObjectName(QStringLiteral("frmOpcAlgoritmo"));
    setWindowTitle(QStringLiteral("Opciones del algoritmo"));
    auto* capa = new QGridLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    CrearGrupoAscii();
    CrearGrupoWeb();
    // Los dos grupos ocupan el mismo sitio: uno tapa al otro.
    capa->addWidget(grupos_[0], 0, 0);
    capa->addWidget(grupos_[1], 0, 0);
    // Last, because it shows and hides groups and frames through pointers that the two creation
    // methods fill in.
    MostrarPaneles();
}

// The order inside matters: the colour box and the four frames must exist before CrearMarcoFormas,
// which takes its frame from the array and ends by reading the colour box through
// ActualizarFormas.
void frmOpcAlgoritmo::CrearGrupoAscii()
{
    auto* g = grupos_[0] = new QGroupBox(QStringLiteral("Opciones del AsciiArt"), this);
    g->setObjectName(Nombre("mrcAlgoritmo", 0));
    auto* capa = new QGridLayout(g);
    capa->setContentsMargins(8, 6, 8, 6);
    capa->setVerticalSpacing(4);

    // Tamaño, con "Min", "Max" y el "^" que vuelve al punto medio.
    sldTamano_ = Deslizador(g, "sldTamaño", 1, 100, 1, 5, 10, ValorTamanoInicial);
    const auto [minimo, maximo] = FilaTamano(*capa, sldTamano_, "lblTamañoAsciiMin", "lblTamañoAsciiMax");
    auto* medio = Etiqueta(g, "lbl100", QStringLiteral("^"));
    medio->setToolTip(QStringLiteral("Tamaño medio"));
    capa->addWidget(medio, 1, 1, 1, 3, Qt::AlignHCenter | Qt::AlignTop);
    // Connected once the slider has its initial value, so building the panel asks for neither a
    // width nor a conversion.
    connect(sldTamano_, &QSlider::valueChanged, this, &frmOpcAlgoritmo::CambioTamano);
    // The labels go through PonerTamano instead of setValue so that a press on the end where the
    // slider already stands still recalculates the width.
    connect(minimo, &EtiquetaPulsable::pulsada, this, [this]() { PonerTamano(sldTamano_->minimum()); });
    connect(maximo, &EtiquetaPulsable::pulsada, this, [this]() { PonerTamano(sldTamano_->maximum()); });
    // With a maximum of 100 this gives 100 / 2 + 1 = 51.
    connect(medio, &EtiquetaPulsable::pulsada, this, [this]() { PonerTamano(sldTamano_->maximum() / 2 + 1); });

    lblAsciiForeColor_ = Muestra(g, "lblAsciiForeColor");
    lblAsciiBackcolor_ = Muestra(g, "lblAsciiBackcolor");
    capa->addWidget(new QLabel(QStringLiteral("Color del texto"), g), 2, 0, 1, 2);
    capa->addWidget(lblAsciiForeColor_, 2, 2);
    capa->addWidget(new QLabel(QStringLiteral("Color del fondo"), g), 3, 0, 1, 2);
    capa->addWidget(lblAsciiBackcolor_, 3, 2);
    connect(lblAsciiForeColor_, &EtiquetaPulsable::pulsada, this, &frmOpcAlgoritmo::ElegirColorTexto);
    // El área con los colores de la imagen, sobre su fondo; el panel vive
    // toda la sesión y la casilla guarda la elección hasta el final.
    chkAsciiColor_ = new QCheckBox(QStringLiteral("AsciiArt en color"), g);
    chkAsciiColor_->setObjectName(QStringLiteral("chkAsciiColor"));
    capa->addWidget(chkAsciiColor_, 2, 3, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    // toggled also fires when code changes the box, unlike clicked. The pointer check covers a
    // change that arrives before the shapes frame has been built.
    connect(chkAsciiColor_, &QCheckBox::toggled, this, [this](bool si) {
        if (cboTramado_)
            ActualizarFormas();
        // Emitted after ActualizarFormas, so a directly connected listener that asks for the depth
        // or the dithering gets values that match the new state of the box.
        emit enColorCambiado(si);
    });
    connect(lblAsciiBackcolor_, &EtiquetaPulsable::pulsada, this, &frmOpcAlgoritmo::ElegirColorFondo);

    // Los marcos de los modos, uno encima de otro.
    for (int i = 0; i < 4; ++i) {
        // The position in the array is the conversion number that MostrarPaneles compares against,
        // so frames cannot be reordered on their own.
        marcosAscii_[i] = Marco(g, Nombre("mrcAscii", i));
        capa->addWidget(marcosAscii_[i], 4, 0, 1, 4);
    }
    // The empty row 5 absorbs the spare height and keeps the controls together at the top.
    capa->setRowStretch(5, 1);
    capa->setColumnStretch(3, 1);

    // Escala de grises: paleta, negativo, luminosidad y el grupo del AnimArt.
    {
        auto* m = new QGridLayout(marcosAscii_[0]);
        m->setContentsMargins(0, 4, 0, 0);
        m->setVerticalSpacing(3);
        cboPaletas_ = new QComboBox(marcosAscii_[0]);
        cboPaletas_->setObjectName(QStringLiteral("cboPaletas"));
        // Entries go in the order of Paletas, so the index of the list is also the index in that
        // table, and it is what Paleta() returns and tablaPedida carries.
        for (const auto& p : Paletas)
            cboPaletas_->addItem(QString::fromUtf8(p.Nombre));
        // The first addItem selects its entry by itself. Going back to -1 leaves the list without
        // a choice, and Paleta() returns -1 until the user or ElegirPaleta picks one.
        cboPaletas_->setCurrentIndex(-1);
        m->addWidget(new QLabel(QStringLiteral("Paleta"), marcosAscii_[0]), 0, 0);
        m->addWidget(cboPaletas_, 0, 1, 1, 2);
        chkAsciiNegativo_ = new QCheckBox(QStringLiteral("AsciiArt Negativado"), marcosAscii_[0]);
        chkAsciiNegativo_->setObjectName(QStringLiteral("chkAsciiNegativo"));
        m->addWidget(chkAsciiNegativo_, 1, 0, 1, 3);
        sldLuminosidad_ = Deslizador(marcosAscii_[0], "sldLuminosidad", -100, 100, 5, 10, 5, 0);
        m->addWidget(new QLabel(QStringLiteral("Luminosidad"), marcosAscii_[0]), 2, 0);
        m->addWidget(sldLuminosidad_, 2, 1, 1, 2);
        auto* cero = Etiqueta(marcosAscii_[0], "Label1", QStringLiteral("^"));
        cero->setToolTip(QStringLiteral("Luminosidad normal"));
        m->addWidget(cero, 3, 1, 1, 2, Qt::AlignHCenter | Qt::AlignTop);

        auto* animArt = Marco(marcosAscii_[0], QStringLiteral("mrcAnimArt"));
        animArt->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
        auto* a = new QGridLayout(animArt);
        a->setContentsMargins(6, 3, 6, 3);
        // The title and the line beside it are kept in members because HabilitarAnimArt changes
        // their colours later.
        auto* titulo = tituloAnimArt_ = new QLabel(QStringLiteral(" AnimArt "), animArt);
        titulo->setObjectName(Nombre("lblMain", 5));
        auto* shape1 = shape1_ = Marco(animArt, QStringLiteral("Shape1"));
        shape1->setFrameStyle(QFrame::HLine | QFrame::Plain);
        chkAnimArt_ = new QCheckBox(QStringLiteral("Generar AnimArt del GIF"), animArt);
        chkAnimArt_->setObjectName(QStringLiteral("chkAnimArt"));
        cmdGIFAvance_ = new QPushButton(QStringLiteral("Avanzado >>"), animArt);
        cmdGIFAvance_->setObjectName(QStringLiteral("cmdGIFAvance"));
        a->addWidget(titulo, 0, 0);
        a->addWidget(shape1, 0, 1);
        a->addWidget(chkAnimArt_, 1, 0);
        a->addWidget(cmdGIFAvance_, 1, 1, Qt::AlignRight);
        m->addWidget(animArt, 4, 0, 1, 3);
        m->setRowStretch(5, 1);
        m->setColumnStretch(1, 1);

        // One signal is connected straight to another; the checked argument of clicked is dropped.
        connect(cmdGIFAvance_, &QPushButton::clicked, this, &frmOpcAlgoritmo::avanzadoGifPedido);
        // Solo se ofrecen tras cargar un GIF animado.
        HabilitarAnimArt(false);
        // activated fires only when the user picks an entry, even the one already chosen, and not
        // on setCurrentIndex. That is why ElegirPaleta has to call the handler itself.
        connect(cboPaletas_, &QComboBox::activated, this, &frmOpcAlgoritmo::CambioPaleta);
        // clicked is not emitted by setChecked, so ticking the box from code neither rebuilds the
        // table nor converts.
        connect(chkAsciiNegativo_, &QCheckBox::clicked, this, &frmOpcAlgoritmo::CambioNegativo);
        // valueChanged does fire on setValue, and the "^" label depends on it: putting the slider
        // at 0 converts again with no further code.
        connect(sldLuminosidad_, &QSlider::valueChanged, this, &frmOpcAlgoritmo::CambioLuminosidad);
        // Como el deslizador: el arte no puede quedar en desacuerdo con él.
        connect(cero, &EtiquetaPulsable::pulsada, this, [this]() { sldLuminosidad_->setValue(0); });
    }
    // Bordes y anti-aliasing: la nota del blanco y negro y su botón.
    for (int i : {1, 2}) {
        auto* m = new QVBoxLayout(marcosAscii_[i]);
        m->setContentsMargins(0, 4, 0, 0);
        m->addWidget(Nota(marcosAscii_[i]));
        auto* bn = new QPushButton(QStringLiteral("Pasar a blanco y negro"), marcosAscii_[i]);
        // The numbers run against the frames: frame 1 holds "cmdBN(1)" and frame 2 holds
        // "cmdBN(0)".
        bn->setObjectName(Nombre("cmdBN", i == 1 ? 1 : 0));
        bn->setIcon(IconoEstandar(this, QStyle::SP_DialogApplyButton));
        // Método 1 con el valor de su menú (el umbral 150), sin diálogo; la
        // imagen no se convierte.
        connect(bn, &QPushButton::clicked, this, &frmOpcAlgoritmo::blancoYNegroPedido);
        m->addWidget(bn, 0, Qt::AlignLeft);
        // Only the edges frame gets the fill box. Relleno() reads it whatever the mode, hidden or
        // not.
        if (i == 1) {
            chkRelleno_ = new QCheckBox(QStringLiteral("Relleno"), marcosAscii_[i]);
            chkRelleno_->setObjectName(QStringLiteral("chkRelleno"));
            m->addWidget(chkRelleno_);
        }
        m->addStretch(1);
    }
    CrearMarcoFormas();
}

// Needs the frames and the colour box already created. The final ActualizarFormas leaves the
// controls enabled or disabled to match that box from the start.
void frmOpcAlgoritmo::CrearMarcoFormas()
{
    QFrame* marco = marcosAscii_[static_cast<int>(ModoConversion::Formas)];
    auto* m = new QGridLayout(marco);
    m->setContentsMargins(0, 4, 0, 0);
    m->setVerticalSpacing(3);
    // Creates a labelled list in the given row and connects it to CambioFormas. The texts go in
    // before the connection, and the first one stays selected, so these lists start at index 0 and
    // not at -1.
    const auto lista = [&](const char* nombre, const char* titulo, std::initializer_list<const char*> textos, int fila) {
        auto* c = new QComboBox(marco);
        c->setObjectName(QString::fromUtf8(nombre));
        for (const char* t : textos)
            c->addItem(QString::fromUtf8(t));
        m->addWidget(new QLabel(QString::fromUtf8(titulo), marco), fila, 0);
        m->addWidget(c, fila, 1);
        connect(c, &QComboBox::activated, this, &frmOpcAlgoritmo::CambioFormas);
        return c;
    };
    // Los símbolos y el tramado, en el orden de sus enumerados.
    cboSimbolos_ = lista("cboSimbolos", "Símbolos",
                         {"ASCII", "Letras latinas", "Bloques", "Sextantes", "Braille", "Todos"}, 0);
    // The order must match the array in ProfundidadFormas, which turns the index into a depth: 0
    // is 24 bits, 1 is 256 colours and 2 is 16 colours.
    cboProfundidad_ = lista("cboProfundidad", "Colores", {"24 bits", "256 colores", "16 colores"}, 1);
    // Tramado() casts the index straight to its enumeration, so a new entry has to be added in the
    // same place in both.
    cboTramado_ = lista("cboTramado", "Tramado", {"No", "Difusión", "Ordenado"}, 2);
    chkSoloTinta_ = new QCheckBox(QStringLiteral("Solo tinta"), marco);
    chkSoloTinta_->setObjectName(QStringLiteral("chkSoloTinta"));
    chkSoloTinta_->setToolTip(QStringLiteral("Solo los caracteres toman color, sobre el fondo de las opciones"));
    m->addWidget(chkSoloTinta_, 3, 0, 1, 2);
    connect(chkSoloTinta_, &QCheckBox::clicked, this, &frmOpcAlgoritmo::CambioFormas);
    // Otra profundidad trae su tramado de siempre: difusión a 16 y 256 colores.
    connect(cboProfundidad_, &QComboBox::activated, this,
            [this]() { cboTramado_->setCurrentIndex(static_cast<int>(TramadoPorDefecto(ProfundidadFormas()))); },
            Qt::DirectConnection);
    m->setColumnStretch(1, 1);
    m->setRowStretch(4, 1);
    ActualizarFormas();
}

// Needs nothing from the other group. Apart from the text palette list, its options just keep
// their value until a getter reads them, with no conversion request.
void frmOpcAlgoritmo::CrearGrupoWeb()
{
    auto* g = grupos_[1] = new QGroupBox(QStringLiteral("Opciones del WebArt"), this);
    g->setObjectName(Nombre("mrcAlgoritmo", 1));
    auto* capa = new QGridLayout(g);
    capa->setContentsMargins(8, 6, 8, 6);
    capa->setVerticalSpacing(4);

    sldWTamano_ = Deslizador(g, "sldWTamaño", 1, 5, 1, 1, 1, 5);
    const auto [minimo, maximo] = FilaTamano(*capa, sldWTamano_, "lblTamañowebMin", "lblTamañowebMax");
    // No handler hangs from this slider, so a plain setValue is enough and there is no counterpart
    // to PonerTamano.
    connect(minimo, &EtiquetaPulsable::pulsada, this, [this]() { sldWTamano_->setValue(sldWTamano_->minimum()); });
    connect(maximo, &EtiquetaPulsable::pulsada, this, [this]() { sldWTamano_->setValue(sldWTamano_->maximum()); });

    lblWebBackColor_ = Muestra(g, "lblWebBackColor");
    capa->addWidget(new QLabel(QStringLiteral("Color del fondo"), g), 1, 0, 1, 2);
    capa->addWidget(lblWebBackColor_, 1, 2);
    connect(lblWebBackColor_, &EtiquetaPulsable::pulsada, this, &frmOpcAlgoritmo::ElegirColorFondoWeb);

    for (int i = 0; i < 2; ++i) {
        marcosWeb_[i] = Marco(g, Nombre("mrcweb", i));
        capa->addWidget(marcosWeb_[i], 2, 0, 1, 4);
    }
    // Hasta el primer modo WebArt se ve el del mosaico.
    marcosWeb_[1]->hide();
    capa->setRowStretch(3, 1);
    capa->setColumnStretch(3, 1);
    {
        auto* m = new QGridLayout(marcosWeb_[0]);
        m->setContentsMargins(0, 4, 0, 0);
        cboPaletaWeb_ = new QComboBox(marcosWeb_[0]);
        cboPaletaWeb_->setObjectName(QStringLiteral("cboPaletaWeb"));
        cboPaletaWeb_->addItems({QStringLiteral("Binaria (0-1)"), QStringLiteral("Texto del usuario")});
        // No choice at first: PaletaWeb() returns -1, and the text box keeps its initial enabled
        // state until CambioPaletaWeb runs with 0 or 1.
        cboPaletaWeb_->setCurrentIndex(-1);
        txtPaletaWeb_ = new QLineEdit(marcosWeb_[0]);
        txtPaletaWeb_->setObjectName(QStringLiteral("txtPaletaWeb"));
        m->addWidget(new QLabel(QStringLiteral("Paleta de texto"), marcosWeb_[0]), 0, 0);
        m->addWidget(cboPaletaWeb_, 0, 1);
        m->addWidget(new QLabel(QStringLiteral("Texto"), marcosWeb_[0]), 1, 0);
        m->addWidget(txtPaletaWeb_, 1, 1);
        m->setColumnStretch(1, 1);
        m->setRowStretch(2, 1);
        connect(cboPaletaWeb_, &QComboBox::activated, this, &frmOpcAlgoritmo::CambioPaletaWeb);
    }
    {
        auto* m = new QVBoxLayout(marcosWeb_[1]);
        m->setContentsMargins(0, 4, 0, 0);
        m->addWidget(new QLabel(QStringLiteral("Añadir Bordes"), marcosWeb_[1]));
        TBBordesWeb_ = new QToolBar(marcosWeb_[1]);
        TBBordesWeb_->setObjectName(QStringLiteral("TBBordesWeb"));
        // BordesWeb() identifies each border by its position in the toolbar, so this order (top,
        // bottom, right, left) is also that of the array it returns.
        const std::pair<const char*, const char*> bordes[] = {{"WebBArriba", "Borde superior"},
                                                              {"WebBAbajo", "Borde inferior"},
                                                              {"WebBDerecha", "Borde derecho"},
                                                              {"WebBIzquierda", "Borde izquierdo"}};
        // Parallel to the table above: the icon and the name at one index belong to the same
        // border.
        const QStyle::StandardPixmap iconos[] = {QStyle::SP_ArrowUp, QStyle::SP_ArrowDown, QStyle::SP_ArrowRight,
                                                 QStyle::SP_ArrowLeft};
        for (int i = 0; i < 4; ++i) {
            QAction* a = TBBordesWeb_->addAction(IconoEstandar(this, iconos[i]), QString::fromUtf8(bordes[i].second));
            a->setObjectName(QString::fromUtf8(bordes[i].first));
            // The action itself stores whether the border is on; BordesWeb() reads it from there.
            a->setCheckable(true);
        }
        m->addWidget(TBBordesWeb_);
        m->addStretch(1);
    }
}

// Finds the mode from the title kept in the application's state, so the title has to be updated
// before calling. A title without a mode, or the text mode, leaves the panel untouched.
void frmOpcAlgoritmo::MostrarPaneles()
{
    const auto modo = ModoPorTitulo(app_.Estado().Modo);
    if (!modo)
        return; // un nombre que no es de ningún modo no cambia nada
    if (*modo == Modo::Texto)
        return; // el modo texto deja los marcos como estaban
    const bool web = DatosDe(*modo).Web;
    const auto i = *modo;
    grupos_[0]->setVisible(!web);
    grupos_[1]->setVisible(web);
    // Only the frames of the visible group are adjusted. Those of the hidden one keep their state
    // until a mode of their own comes back.
    if (web) {
        marcosWeb_[0]->setVisible(i == Modo::WebMosaico);
        marcosWeb_[1]->setVisible(i == Modo::WebCopiaExacta);
    } else {
        // Shows the frame whose index equals the conversion of the mode and hides the rest:
        // conversion 1 leaves only marcosAscii_[1], the one with the fill box.
        for (int k = 0; k < 4; ++k)
            marcosAscii_[k]->setVisible(k == DatosDe(*modo).Conversion);
    }
}

int frmOpcAlgoritmo::Paleta() const { return cboPaletas_->currentIndex(); }
bool frmOpcAlgoritmo::Negativo() const { return chkAsciiNegativo_->isChecked(); }
int frmOpcAlgoritmo::Luminosidad() const { return sldLuminosidad_->value(); }
int frmOpcAlgoritmo::Tamano() const { return sldTamano_->value(); }
bool frmOpcAlgoritmo::Relleno() const { return chkRelleno_->isChecked(); }
// False whenever the option is withdrawn, because HabilitarAnimArt unticks the box and
// MarcarAnimArt does not tick it while disabled.
bool frmOpcAlgoritmo::AnimArt() const { return chkAnimArt_->isChecked(); }
bool frmOpcAlgoritmo::EnColor() const { return chkAsciiColor_->isChecked(); }
int frmOpcAlgoritmo::PaletaWeb() const { return cboPaletaWeb_->currentIndex(); }
// Returns what the box contains even when the binary palette has disabled it; changing the palette
// does not clear the text.
QString frmOpcAlgoritmo::TextoPaletaWeb() const { return txtPaletaWeb_->text(); }
int frmOpcAlgoritmo::TamanoWeb() const { return sldWTamano_->value(); }
// The cast relies on the list entries following the order of the enumeration.
SimbolosFormas frmOpcAlgoritmo::Simbolos() const { return static_cast<SimbolosFormas>(cboSimbolos_->currentIndex()); }
// Returns the tick as it stands, also while the box is disabled for lack of colour, so it has to
// be read together with ProfundidadFormas().
bool frmOpcAlgoritmo::SoloTinta() const { return chkSoloTinta_->isChecked(); }

ProfundidadColor frmOpcAlgoritmo::ProfundidadFormas() const
{
    if (!EnColor())
        return ProfundidadColor::No;
    constexpr ProfundidadColor lista[] = {ProfundidadColor::Bits24, ProfundidadColor::Colores256,
                                          ProfundidadColor::Colores16};
    // The clamp keeps the access inside the array even if the list had no selection: -1 would give
    // 24 bits.
    return lista[std::clamp(cboProfundidad_->currentIndex(), 0, 2)];
}

// The enabled state decides first: with 24 bits ActualizarFormas disables the list, and the answer
// is No whatever entry it shows.
TramadoFormas frmOpcAlgoritmo::Tramado() const
{
    if (!cboTramado_->isEnabled())
        return TramadoFormas::No;
    return static_cast<TramadoFormas>(cboTramado_->currentIndex());
}

void frmOpcAlgoritmo::ActualizarFormas()
{
    const bool color = EnColor();
    cboProfundidad_->setEnabled(color);
    chkSoloTinta_->setEnabled(color);
    // Without colour the depth is No, which also differs from 24 bits, so dithering stays
    // available in that case.
    const bool tramado = ProfundidadFormas() != ProfundidadColor::Bits24;
    // The default is set only when dithering becomes available or stops being so, which preserves
    // the user's choice in other changes. Going from 24 bits to 16 colours turns false into true
    // and loads the default, while a change of symbols leaves the list alone. The comparison needs
    // the previous state, so it must come before setEnabled.
    if (tramado != cboTramado_->isEnabled())
        cboTramado_->setCurrentIndex(static_cast<int>(TramadoPorDefecto(ProfundidadFormas())));
    cboTramado_->setEnabled(tramado);
}

void frmOpcAlgoritmo::CambioFormas()
{
    // First the controls, then the request: the conversion reads the depth and the dithering that
    // this call has just put in agreement.
    ActualizarFormas();
    if (app_.Imagen().TieneImagen())
        emit conversionPedida(static_cast<int>(ModoConversion::Formas));
}

void frmOpcAlgoritmo::ElegirPaleta(int indice)
{
    // setCurrentIndex does not emit activated, so the handler runs just once, from the call that
    // follows.
    cboPaletas_->setCurrentIndex(indice);
    CambioPaleta();
}

void frmOpcAlgoritmo::ElegirPaletaWeb(int indice)
{
    // As in ElegirPaleta, the handler is called by hand; with index 1 it also moves the focus to
    // the text box.
    cboPaletaWeb_->setCurrentIndex(indice);
    CambioPaletaWeb();
}

// Looks the swatch up by object name among all descendants, and does nothing if there is none. It
// only paints: the colour is neither stored nor announced here.
void frmOpcAlgoritmo::PonerColorMuestra(const char* nombre, Color c)
{
    auto* muestra = findChild<QLabel*>(QString::fromUtf8(nombre));
    if (!muestra)
        return;
    QPalette p = muestra->palette();
    p.setColor(QPalette::Window, QColor(Rojo(c), Verde(c), Azul(c)));
    muestra->setPalette(p);
}

// Needs the check box, the button, the title and the line already created. Offering the option
// does not tick it.
void frmOpcAlgoritmo::HabilitarAnimArt(bool activo)
{
    // Ofrecida: fondo blanco y título azul marino; retirada, al revés.
    chkAnimArt_->setEnabled(activo);
    cmdGIFAvance_->setEnabled(activo);
    const QString fondo = activo ? QStringLiteral("#ffffff") : QStringLiteral("#000080");
    const QString letra = activo ? QStringLiteral("#000080") : QStringLiteral("#ffffff");
    const QString estilo = QStringLiteral("background-color: %1; color: %2;").arg(fondo, letra);
    tituloAnimArt_->setStyleSheet(estilo);
    // Sobre el azul, el cuadro del estilo queda del mismo color que el fondo:
    // retirada (y entonces nunca marcada) se le dibuja el borde en blanco.
    const QString cuadro =
        activo ? QString()
               : QStringLiteral("QCheckBox::indicator { width: 11px; height: 11px; border: 1px solid %1; }").arg(letra);
    chkAnimArt_->setStyleSheet(
        QStringLiteral("QCheckBox { %1 } QCheckBox:disabled { color: %2; } %3").arg(estilo, letra, cuadro));
    // A plain line frame is drawn in its text colour, so the line takes the background colour of
    // the title.
    shape1_->setStyleSheet(QStringLiteral("color: %1;").arg(fondo));
    if (!activo)
        chkAnimArt_->setChecked(false);
}

// Ignored while the option is withdrawn, so that a disabled box is never ticked; to tick it,
// HabilitarAnimArt(true) goes first.
void frmOpcAlgoritmo::MarcarAnimArt(bool si)
{
    if (chkAnimArt_->isEnabled())
        chkAnimArt_->setChecked(si);
}

std::array<bool, 4> frmOpcAlgoritmo::BordesWeb() const
{
    std::array<bool, 4> b{};
    const auto acciones = TBBordesWeb_->actions();
    // Top and right pressed give {true, false, true, false}. The second condition keeps the access
    // within the actions the toolbar has.
    for (int i = 0; i < 4 && i < acciones.size(); ++i)
        b[static_cast<std::size_t>(i)] = acciones[i]->isChecked();
    return b;
}

void frmOpcAlgoritmo::CambioPaleta()
{
    // The table is requested before the conversion, which is to use the new palette. It is
    // requested without an image too, so that it is ready for the next one.
    emit tablaPedida(cboPaletas_->currentIndex());
    if (app_.Imagen().TieneImagen())
        emit conversionPedida(0);
}

void frmOpcAlgoritmo::CambioNegativo()
{
    // The counted colour has to change before the table is requested, since the measurement
    // depends on it. The -1 that follows keeps the current palette.
    app_.Tabla().ColorContado = chkAsciiNegativo_->isChecked() ? Negro : Blanco;
    emit tablaPedida(-1);
    if (app_.Imagen().TieneImagen())
        emit conversionPedida(0);
}

void frmOpcAlgoritmo::CambioLuminosidad()
{
    if (desdeCodigo_)
        return;
    // Sin esto la vista previa se abriría a cada paso del deslizador.
    emit previsualizacionRetirada();
    if (app_.Imagen().TieneImagen())
        emit conversionPedida(0);
}

void frmOpcAlgoritmo::CambioTamano()
{
    if (desdeCodigo_)
        return;
    emit previsualizacionRetirada();
    // The width depends on the size, so it is requested before converting, and also when there is
    // no image.
    emit anchoPedido();
    // Los modos que no convierten (texto, WebArt) vuelven a poner el último arte.
    const auto modo = ModoPorTitulo(app_.Estado().Modo);
    if (app_.Imagen().TieneImagen())
        emit conversionPedida(modo ? DatosDe(*modo).Conversion : 0);
}

// setValue reaches CambioTamano through valueChanged only if the number changes, hence the
// separate branch for an equal value.
void frmOpcAlgoritmo::PonerTamano(int valor)
{
    // Un valor nuevo convierte como moverlo a mano; el mismo valor (pulsar
    // "Max" estando ya arriba) solo vuelve a calcular el ancho.
    if (sldTamano_->value() != valor)
        sldTamano_->setValue(valor);
    else
        emit anchoPedido();
}

void frmOpcAlgoritmo::ElegirColorTexto()
{
    const Color c = DialogoColor(app_.Dialogos(), window(), app_.Estado());
    // With -1 there is no colour: the state, the swatch and the art stay as they were.
    if (c == -1)
        return;
    // Announced before CambioColorFormas, which may request a conversion that has to find the new
    // colour in place.
    emit colorTextoElegido(c);
    PonerColorMuestra("lblAsciiForeColor", c);
    CambioColorFormas();
}

void frmOpcAlgoritmo::ElegirColorFondo()
{
    const Color c = DialogoColor(app_.Dialogos(), window(), app_.Estado());
    if (c == -1)
        return;
    // Same order as for the text colour: announce, paint the swatch and, last, convert if the mode
    // requires it.
    emit colorFondoElegido(c);
    PonerColorMuestra("lblAsciiBackcolor", c);
    CambioColorFormas();
}

void frmOpcAlgoritmo::CambioColorFormas()
{
    // Las formas eligen el glifo con la tinta y el fondo que se verán.
    if (ModoPorTitulo(app_.Estado().Modo) == Modo::Formas)
        CambioFormas();
}

void frmOpcAlgoritmo::ElegirColorFondoWeb()
{
    const Color c = DialogoColor(app_.Dialogos(), window(), app_.Estado());
    if (c == -1)
        return;
    // Stored directly in the state as HTML text, with no signal and no new conversion.
    app_.Estado().ColorFondoWeb = ColorHtml(c);
    PonerColorMuestra("lblWebBackColor", c);
}

// Index 0 locks the text box and 1 unlocks it and gives it the focus; with no selection (-1) it
// stays as it was.
void frmOpcAlgoritmo::CambioPaletaWeb()
{
    const int i = cboPaletaWeb_->currentIndex();
    if (i == 0) {
        txtPaletaWeb_->setEnabled(false);
    } else if (i == 1) {
        txtPaletaWeb_->setEnabled(true);
        txtPaletaWeb_->setFocus();
    }
}

} // namespace zentipo
