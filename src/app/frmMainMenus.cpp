// El árbol de menús y las barras de herramientas de la ventana principal.

#include "app/frmMain.hpp"

#include "core/Iconos.hpp"
#include "filters/CatalogoFiltros.hpp"
#include "core/Modos.hpp"
#include "core/TextoQt.hpp"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <vector>

namespace zentipo {

namespace {

// Una fila por entrada, en el orden en que se ven; el nivel es la sangría.
// "-" es una línea separadora. Las entradas con activa = false están pero no
// se pueden elegir: las que el programa tiene apagadas siempre.
struct EntradaMenu {
    // Depth in the tree, from 0 for the menu bar down to 3. CrearMenus uses it as an index into
    // padres, so an entry may be at most one level deeper than the one before it.
    int nivel;
    // Null in the rows made for filters, whose title is read from the catalogue.
    const char* texto;
    // Becomes both the object name and the key in acciones_, so it must be unique, separators
    // included: with a repeated name only the later action would stay in the map.
    const char* nombre;
    bool activa;
    // Applied only to plain entries; on a menu, a submenu or a separator it has no effect.
    const char* atajo = nullptr;
    // Las entradas de los filtros de un submenú salen de sus filas del
    // catálogo, que ponen el texto, el nombre y el orden: un filtro nuevo no
    // toca esta tabla.
    LugarMenu filtros = LugarMenu::Ninguno;
    // En la entrada ya desplegada, el número de su fila.
    int filtro = 0;
};

// Makes a placeholder that never reaches the screen: EntradasMenus replaces it with the catalogue
// filters of that place, all at the level given here.
constexpr EntradaMenu Filtros(int nivel, LugarMenu lugar)
{
    // The filter number stays at 0 because the row stands for a whole group.
    return {nivel, nullptr, nullptr, true, nullptr, lugar};
}

// The order also gives the nesting. "Girar" at level 1 is followed by "Horizontalmente" at level
// 2, so it becomes a submenu; "Salir" at level 1 is followed by "&Imagen" at level 0, so it is a
// plain action.
const EntradaMenu Menus[] = {
    {0, "&Archivo", "mnuArchivo", true},
    {1, "Cargar nueva imagen", "mnuLoadImage", true},
    {1, "-", "mnuspace", true},
    {1, "Copiar AsciiArt al portapapeles", "mnuClipboard", true},
    {1, "Exportar el AsciiArt…", "mnuExportar", true},
    {1, "Salir", "mnuSalir", true},
    {0, "&Imagen", "mnuImagen", true},
    {1, "Girar", "mnuGirar", true},
    {2, "Horizontalmente", "mnuHFlip", true},
    {2, "Verticalmente", "mnuVFLip", true},
    {1, "Colores", "mnuColores", true},
    Filtros(2, LugarMenu::Colores),
    {2, "Blanco y negro", "mnuBN", true},
    Filtros(3, LugarMenu::BlancoYNegro),
    {2, "Intercambiar RGB", "mnuIntercambioRGB", true},
    {3, "RGB -> BRG", "mnuRGB(1)", true},
    {3, "RGB -> GBR", "mnuRGB(2)", true},
    {3, "RGB -> RBG", "mnuRGB(3)", true},
    {3, "RGB -> BGR", "mnuRGB(4)", true},
    {3, "RGB -> GRB", "mnuRGB(5)", true},
    Filtros(2, LugarMenu::ColoresAlFinal),
    {1, "Intensidad", "mnuIntensidad", true},
    Filtros(2, LugarMenu::Intensidad),
    {1, "Bordes", "mnuBordes", true},
    Filtros(2, LugarMenu::Bordes),
    {1, "Efectos", "mnuEfectos", true},
    Filtros(2, LugarMenu::Efectos),
    {1, "Espejos", "mnuEspejos", true},
    {2, "Reflejar parte derecha en la izquierda", "mnuEspejoDenI", true},
    {2, "Reflejar parte izquierda en la derecha", "mnuEspejoIenD", true},
    {2, "Reflejar parte inferior en la superior", "mnuEspejoBenA", true},
    {2, "Reflejar parte superior en la inferior", "mnuEspejoAenB", true},
    {1, "-", "mnuspace1", true},
    {1, "Deshacer cambios", "mnuUndoPicture", true, "Ctrl+Z"},
    {1, "Volver a la imagen original", "mnuImageReload", false},
    {0, "&Herramientas", "mnuHerramientas", true},
    {1, "Grabar INI", "mnuGrabarIni", false},
    {1, "Fuentes", "mnuFuentes", true},
    {2, "Cambiar la fuente", "mnuFontsChange", true},
    {2, "Fuentes Fixed instaladas", "mnuFixedFonts", true},
    {1, "Crear AnimArt de un directorio", "mnuAnimArtDirectorio", true},
    {1, "-", "mnuspace5", true},
    {1, "Abrir el AsciiArt en un editor", "mnuEditor", true},
    {1, "Estadísticas del Ascii Art", "mnuEstadisticas", true},
    {1, "Previsualizar el AsciiArt a pantalla completa", "mnuPreviewAsciiArt", true},
    {1, "Previsualizar la imagen a tratar en pantalla completa", "mnuImagePreview", true},
    {1, "-", "mnuspace6", true},
    {1, "Configuracion de IE y Notepad", "mnuSistema", true},
    {1, "Mapa de caracteres", "mnuCharMap", true},
    {0, "Ay&uda", "mnuAyuda", true},
    {1, "Acerca de...", "mnuAbout", true},
    {1, "Contactar con el autor", "mnuMailAutor", true},
    {1, "Visitar la web del programa", "mnuVisitarWeb", true},
    {1, "Visita el foro", "mnuVisitarForo", true},
};

// Botones de Toolbar1: clave, descripción y si ya tienen orden.
struct BotonBarra {
    // Object name and key in acciones_, a map shared with the menus, so it must differ from every
    // menu name.
    const char* clave;
    const char* descripcion;
    // SP_CustomBase stands for no standard picture here: it tells CrearBarras to draw the icon
    // with IconoFuente.
    QStyle::StandardPixmap icono;
    bool activo;
};

const BotonBarra Botones[] = {
    {"CargarImagen", "Cargar imagen", QStyle::SP_DialogOpenButton, true},
    {"Play", "Crear", QStyle::SP_MediaPlay, true},
    {"Guardar", "Guardar AsciiArt", QStyle::SP_DialogSaveButton, true},
    {"VistaPrevia", "Vista previa del AsciiArt", QStyle::SP_FileDialogContentsView, true},
    {"Fuentes", "Cambiar la fuente", QStyle::SP_CustomBase, true},
};

// Un icono de letra para "Cambiar la fuente", que el estilo no trae.
QIcon IconoFuente(const QWidget* w)
{
    QPixmap pm(32, 32);
    // A new pixmap starts with undefined contents; without this the letter would sit on noise.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    QFont f = w->font();
    // Set in pixels so that the letter fits the 32-pixel square at any screen resolution.
    f.setPixelSize(26);
    f.setBold(true);
    p.setFont(f);
    // The colour is fixed at drawing time, so a later palette change does not reach the icon.
    p.setPen(w->palette().color(QPalette::WindowText));
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("A"));
    return QIcon(pm);
}

// La tabla con las entradas de los filtros desplegadas en su sitio.
std::vector<EntradaMenu> EntradasMenus()
{
    std::vector<EntradaMenu> entradas;
    for (const auto& e : Menus) {
        if (e.filtros == LugarMenu::Ninguno) {
            entradas.push_back(e);
            continue;
        }
        // The new rows keep the placeholder's level and carry only the filter's number; CrearMenus
        // looks up the name and title with it.
        for (const FiltroCatalogo* f : FiltrosDelMenu(e.filtros))
            entradas.push_back({e.nivel, nullptr, nullptr, true, nullptr, LugarMenu::Ninguno, f->Numero});
    }
    return entradas;
}

} // namespace

void frmMain::CrearMenus()
{
    // The latest menu opened at each level. An entry hangs from padres[nivel - 1], and a new menu
    // takes over its slot, so the entries after it go there. The deepest submenus are at level 2,
    // within the four slots.
    QMenu* padres[4] = {};
    const std::vector<EntradaMenu> entradas = EntradasMenus();
    for (const auto& e : entradas) {
        // 0 marks a row written in the table itself, so a filter numbered 0 could not be shown
        // this way.
        const FiltroCatalogo* fila = e.filtro ? BuscarFiltro(e.filtro) : nullptr;
        const QString nombre = fila ? QDesdeUtf8(fila->Menu) : QString::fromUtf8(e.nombre);
        const QString texto = fila ? QDesdeUtf8(fila->Titulo) : QString::fromUtf8(e.texto);
        // Una entrada es un submenú si la siguiente está un nivel más adentro.
        const bool esMenu = [&]() {
            // Works because the vector is contiguous and e is a reference into it; with a copy of
            // the entry the address would mean nothing.
            const auto* siguiente = &e + 1;
            // The bound is tested first, so the last entry reads nothing past the end. As the
            // groups are already unfolded, a heading whose group has no filters and no deeper
            // entry after it ends up as a plain action.
            return siguiente < entradas.data() + entradas.size() && siguiente->nivel > e.nivel;
        }();
        QAction* accion = nullptr;
        if (e.nivel == 0) {
            // Level 0 makes a menu even when nothing hangs from it, and has no parent slot to look
            // at.
            padres[0] = menuBar()->addMenu(texto);
            padres[0]->setObjectName(nombre);
            accion = padres[0]->menuAction();
        } else if (texto == QStringLiteral("-")) {
            accion = padres[e.nivel - 1]->addSeparator();
        } else if (esMenu) {
            padres[e.nivel] = padres[e.nivel - 1]->addMenu(texto);
            padres[e.nivel]->setObjectName(nombre);
            accion = padres[e.nivel]->menuAction();
        } else {
            accion = padres[e.nivel - 1]->addAction(texto);
            if (e.atajo)
                accion->setShortcut(QKeySequence(QString::fromUtf8(e.atajo)));
        }
        // Los elementos de una matriz de controles se llaman nombre(índice): mnuRGB(1)…
        accion->setObjectName(nombre);
        // On the action of a menu or submenu, false would turn off everything under it.
        accion->setEnabled(e.activa);
        // Filters are stored under their catalogue name, the same one ConectarFiltros asks for
        // when it connects them.
        acciones_[nombre] = accion;
    }
}

void frmMain::CrearBarras()
{
    Toolbar1_ = addToolBar(QStringLiteral("Herramientas"));
    Toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1_->setMovable(false);
    Toolbar1_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (const auto& b : Botones) {
        const QIcon icono = b.icono == QStyle::SP_CustomBase ? IconoFuente(this) : IconoEstandar(this, b.icono);
        QAction* a = Toolbar1_->addAction(icono, QString::fromUtf8(b.descripcion));
        a->setObjectName(QString::fromUtf8(b.clave));
        a->setToolTip(QString::fromUtf8(b.descripcion));
        a->setEnabled(b.activo);
        // From here on a button is found by its key just as a menu entry is by its name.
        acciones_[a->objectName()] = a;
    }

    Toolbar2_ = addToolBar(QStringLiteral("Modo"));
    Toolbar2_->setObjectName(QStringLiteral("Toolbar2"));
    Toolbar2_->setMovable(false);
    botonModo_ = new QToolButton(Toolbar2_);
    botonModo_->setObjectName(QStringLiteral("Modo"));
    botonModo_->setText(QStringLiteral("Modo"));
    botonModo_->setToolTip(QStringLiteral("Modo de trabajo"));
    botonModo_->setIcon(IconoEstandar(this, QStyle::SP_FileDialogListView));
    botonModo_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // One click opens the list at once; the button has no order of its own.
    botonModo_->setPopupMode(QToolButton::InstantPopup);
    // The button is the parent and so frees the menu; setMenu alone would not take ownership.
    auto* menu = new QMenu(botonModo_);
    menu->setObjectName(QStringLiteral("menuModo"));
    for (const zentipo::Modo m : OrdenMenuModos) {
        const QString texto = QDesdeUtf8(NombreModo(m));
        QAction* a = menu->addAction(texto);
        // The title is captured by value because the local string is gone when the user chooses.
        // These actions are connected here and are not added to acciones_.
        connect(a, &QAction::triggered, this, [this, texto]() { SeleccionarModo(texto); });
    }
    botonModo_->setMenu(menu);
    Toolbar2_->addWidget(botonModo_);
}

} // namespace zentipo
