/*
 * Shows the file, colour, font and message dialogs with Qt widgets, each run modally with exec()
 * and answered with plain values. The open and save dialogs share a step that turns the filter
 * text into Qt name filters and lays out the columns; saving adds a subclass that asks before
 * creating a file. The font dialog takes a logical height, works in points and gives a height
 * back, and its subclass hides proportional families. Message boxes decode a numeric style into an
 * icon and a set of buttons.
 */
#include "core/ServicioDialogosQt.hpp"

#include "core/FiltroArchivos.hpp"
#include "core/FuenteAscii.hpp"
#include "core/TextoQt.hpp"
#include "core/Traducciones.hpp"

#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QScreen>
#include <QTreeView>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>

namespace zentipo {

namespace {

// Alto de una fuente lógica para un tamaño en puntos, a 96 puntos por
// pulgada: negativo, es el alto del carácter (9 puntos dan -12).
std::int32_t AltoDesdePuntos(double puntos)
{
    // The rounding loses fractions: 10 points are 13.33 pixels, stored as -13, which
    // PuntosDesdeDescripcion reads back as 9.75.
    return -static_cast<std::int32_t>(RedondearPar(puntos * 96.0 / 72.0));
}

// Tamaño con que se abre el diálogo: un alto positivo es alto de celda.
double PuntosDesdeDescripcion(const DescripcionFuente& d)
{
    // A cell height of 16 gives 16 / 1.335 = 11.99, rounded to 12 points.
    if (d.Alto > 0)
        return static_cast<double>(RedondearPar(d.Alto / 1.335));
    if (d.Alto < 0)
        return -d.Alto * 72.0 / 96.0;
    // A height of 0 carries no size, and setPointSizeF needs a value above zero.
    return 10.0;
}

// Save dialog that puts a question before closing. Qt calls accept() when the user confirms, so
// returning without calling the base version keeps the dialog open with the typed name.
class DialogoGuardarQt : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    // Como en Windows, nombrar un archivo que no existe pide confirmar que se cree.
    void accept() override
    {
        const QStringList elegidos = selectedFiles();
        if (!elegidos.isEmpty()) {
            QString ruta = elegidos.first();
            // The name is checked with the default suffix added: "dibujo" with suffix "txt" is
            // looked up as "dibujo.txt".
            if (!defaultSuffix().isEmpty() && QFileInfo(ruta).suffix().isEmpty())
                ruta += QLatin1Char('.') + defaultSuffix();
            const QFileInfo info(ruta);
            if (!info.exists() && !info.isDir()) {
                const auto r = QMessageBox::question(this, windowTitle(),
                                                     Traducir("%1 no existe.\n¿Desea crearlo?").arg(info.fileName()));
                if (r != QMessageBox::Yes)
                    return;
            }
        }
        // The base version does the rest: it asks before overwriting an existing file, and enters
        // a directory instead of closing.
        QFileDialog::accept();
    }
};

// El diálogo de la fuente ASCII: solo ofrece las familias en que el arte sale
// alineado. El de Qt no deja dar la lista; sí esconder filas de la suya, que
// vuelve a llenar al cambiar de sistema de escritura.
class DialogoFuenteQt : public QFontDialog {
public:
    DialogoFuenteQt(const QFont& inicial, QWidget* dueno) : QFontDialog(inicial, dueno), fijas_(ListarFuentesFijas())
    {
        const QStringList todas = QFontDatabase::families();
        // QFontDialog gives no public access to its lists, so the family list is recognised by its
        // content: its first entry is a known family, which tells it from the style and size
        // lists.
        for (QListView* v : findChildren<QListView*>())
            if (v->model() && v->model()->rowCount() > 0 && todas.contains(v->model()->index(0, 0).data().toString()))
                familias_ = v;
        // If no list matches, nothing is hidden and accept() is what turns proportional families
        // away.
        if (!familias_)
            return;
        EsconderProporcionales();
        // Al rellenarla, el diálogo señala una familia después de avisar: la
        // que quedara escondida se cambia luego.
        connect(familias_->model(), &QAbstractItemModel::modelReset, this, &DialogoFuenteQt::EsconderProporcionales);
        connect(familias_->model(), &QAbstractItemModel::modelReset, this, &DialogoFuenteQt::EsconderProporcionales,
                Qt::QueuedConnection);
    }

protected:
    // Checks size and family again at the end, because the size can be typed by hand and the
    // family list may not have been filtered. Returning after the warning leaves the dialog open
    // for another choice.
    void accept() override
    {
        const double puntos = currentFont().pointSizeF();
        if (puntos < PuntosMinimosFuente || puntos > PuntosMaximosFuente) {
            QMessageBox::warning(this, windowTitle(),
                                 Traducir("El tamaño debe estar entre %1 y %2 puntos.")
                                     .arg(PuntosMinimosFuente)
                                     .arg(PuntosMaximosFuente));
            return;
        }
        if (!EsFuenteFija(currentFont().family())) {
            QMessageBox::warning(this, windowTitle(),
                                 Traducir("%1 no es de ancho fijo: el AsciiArt no saldría alineado.")
                                     .arg(currentFont().family()));
            return;
        }
        QFontDialog::accept();
    }

private:
    // Hidden rows belong to the view, not to the model, and QListView forgets them when the model
    // is reset, so this has to run after each reset.
    void EsconderProporcionales()
    {
        const QAbstractItemModel* m = familias_->model();
        int primera = -1;
        for (int i = 0; i < m->rowCount(); ++i) {
            const bool fija = fijas_.contains(m->index(i, 0).data().toString());
            familias_->setRowHidden(i, !fija);
            if (fija && primera < 0)
                primera = i;
        }
        const QModelIndex actual = familias_->currentIndex();
        // Moves the selection only when it is missing or on a hidden row, so a valid choice
        // survives a refill. With no fixed family in the list, primera stays at -1 and the
        // selection is left alone.
        if (primera >= 0 && (!actual.isValid() || familias_->isRowHidden(actual.row())))
            familias_->setCurrentIndex(m->index(primera, 0));
    }

    // Read once, when the dialog is built; rows are matched against it by family name.
    QStringList fijas_;
    // Owned by the dialog. Null if the list was not found, and then EsconderProporcionales is
    // never called.
    QListView* familias_ = nullptr;
};

// Con el tamaño que trae, el diálogo de Qt corta el tamaño y la fecha
// ("321...tes"): la vista de detalle ajusta esas columnas a lo que muestran y
// el nombre se lleva el resto.
void AjustarColumnasDialogo(QFileDialog& d)
{
    d.setViewMode(QFileDialog::Detail);
    QSize tamano(860, 500);
    // Each side is limited on its own: with 800 x 600 available the limit is 720 x 540, so 860 x
    // 500 becomes 720 x 500.
    if (const QScreen* pantalla = d.screen())
        tamano = tamano.boundedTo(pantalla->availableGeometry().size() * 0.9);
    d.resize(tamano);
    // Found by the object name Qt uses inside its own dialog; if there is no such view, the
    // columns keep their default widths.
    if (auto* vista = d.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* cabecera = vista->header();
        cabecera->setStretchLastSection(false);
        cabecera->setMinimumSectionSize(60);
        cabecera->setSectionResizeMode(QHeaderView::ResizeToContents);
        // Must follow the call above, which sets the mode of all the columns and would undo this
        // one.
        cabecera->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

void PrepararDialogoArchivo(QFileDialog& d, const QString& filtro, const QString& carpeta)
{
    // El diálogo propio de Qt: el de GTK no entiende los patrones sin mayúsculas.
    d.setOption(QFileDialog::DontUseNativeDialog, true);
    d.setOption(QFileDialog::HideNameFilterDetails, true);
    d.setNameFilters(FiltrosQt(filtro));
    if (!carpeta.isEmpty())
        d.setDirectory(carpeta);
    // Needs DontUseNativeDialog set first, since the view it adjusts exists only in Qt's own
    // dialog.
    AjustarColumnasDialogo(d);
}

} // namespace

QStringList FiltrosQt(const QString& filtro)
{
    QStringList lista;
    // Adds exactly one entry per filter, in order; DialogoGuardarFiltro relies on this to match
    // names by index.
    for (const auto& f : InterpretarFiltro(Utf8DesdeQ(filtro))) {
        auto patrones = f.Patrones;
        // Una descripción sin patrones detrás ("*.txt") se toma como patrón.
        if (patrones.empty() && f.Descripcion.find('*') != std::string::npos)
            patrones.push_back(f.Descripcion);
        QStringList qp;
        for (const auto& p : patrones)
            qp << QDesdeUtf8(PatronSinMayusculas(p));
        // QFileDialog reads the patterns between the parentheses, so an entry left without any
        // gets "*" and shows every file.
        if (qp.isEmpty())
            qp << QStringLiteral("*");
        lista << Traducir(QDesdeUtf8(f.Descripcion)) + QStringLiteral(" (") + qp.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return lista;
}

QString ServicioDialogosQt::DialogoAbrir(QWidget* dueno, const QString& filtro, const QString& titulo,
                                          const QString& carpeta)
{
    QFileDialog d(dueno, Traducir(titulo));
    PrepararDialogoArchivo(d, filtro, carpeta);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    // In this mode Qt does not accept a name that does not exist.
    d.setFileMode(QFileDialog::ExistingFile);
    d.setOption(QFileDialog::ReadOnly, false);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(d.selectedFiles().first());
}

QString ServicioDialogosQt::DialogoGuardar(QWidget* dueno, const QString& filtro, const QString& titulo,
                                            const QString& carpeta, const QString& extension)
{
    DialogoGuardarQt d(dueno, Traducir(titulo));
    PrepararDialogoArchivo(d, filtro, carpeta);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    // Used by Qt and also by the check in DialogoGuardarQt::accept().
    d.setDefaultSuffix(extension);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(d.selectedFiles().first());
}

QString ServicioDialogosQt::DialogoGuardarFiltro(QWidget* dueno, const QString& filtro, const QString& titulo,
                                                  const QString& carpeta, const QString& extension, int& elegido,
                                                  const QString& nota)
{
    DialogoGuardarQt d(dueno, titulo);
    PrepararDialogoArchivo(d, filtro, carpeta);
    // The note takes a new row under Qt's own grid, across all its columns. If the layout is not a
    // grid the cast gives null and the dialog opens without the note.
    if (auto* rejilla = qobject_cast<QGridLayout*>(d.layout()); rejilla && !nota.isEmpty()) {
        auto* lblNota = new QLabel(Traducir(nota), &d);
        lblNota->setObjectName(QStringLiteral("lblNota"));
        lblNota->setWordWrap(true);
        rejilla->addWidget(lblNota, rejilla->rowCount(), 0, 1, rejilla->columnCount());
    }
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setDefaultSuffix(extension);
    const QStringList nombres = d.nameFilters();
    const auto filtros = InterpretarFiltro(Utf8DesdeQ(filtro));
    // Sin los detalles, el diálogo nombra cada filtro solo por su descripción.
    const auto indice = [&](const QString& nombre) {
        // A name matches by the untranslated description or by the dialog's entry at the same
        // index. The first match wins, so of two filters with the same description the lower index
        // is returned.
        for (std::size_t i = 0; i < filtros.size(); ++i)
            if (nombre == QDesdeUtf8(filtros[i].Descripcion) ||
                (static_cast<qsizetype>(i) < nombres.size() && nombre == nombres[static_cast<qsizetype>(i)]))
                return static_cast<int>(i);
        return -1;
    };
    // Keeps the suffix in step with the filter: choosing one whose first pattern is "*.txt" sets
    // "txt", so "dibujo" becomes "dibujo.txt". Until the user picks a filter, the suffix passed in
    // stands.
    QObject::connect(&d, &QFileDialog::filterSelected, &d, [&](const QString& nombre) {
        const int i = indice(nombre);
        if (i < 0 || filtros[static_cast<std::size_t>(i)].Patrones.empty())
            return;
        const QString patron = QDesdeUtf8(filtros[static_cast<std::size_t>(i)].Patrones.front());
        if (patron.startsWith(QStringLiteral("*.")))
            d.setDefaultSuffix(patron.mid(2));
    });
    // Set before exec() so that a cancelled dialog leaves -1 and not the caller's old value.
    elegido = -1;
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    elegido = indice(d.selectedNameFilter());
    return QDir::toNativeSeparators(d.selectedFiles().first());
}

std::optional<RespuestaColor> ServicioDialogosQt::PedirColor(QWidget* dueno,
                                                             const std::array<Color, 16>& personalizados)
{
    // Qt keeps the custom colours in static storage shared by all colour dialogs, so they are
    // loaded each time before this one is built.
    for (int i = 0; i < 16; ++i) {
        const Color c = personalizados[static_cast<std::size_t>(i)];
        QColorDialog::setCustomColor(i, QColor(Rojo(c), Verde(c), Azul(c)));
    }
    QColorDialog d(QColor(0, 0, 0), dueno);
    // On cancel, edited custom colours may remain in Qt's storage, but the caller does not get
    // them and the next call overwrites them.
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    RespuestaColor r{};
    const QColor elegido = d.selectedColor();
    r.Elegido = RGB(elegido.red(), elegido.green(), elegido.blue());
    for (int i = 0; i < 16; ++i) {
        const QColor c = QColorDialog::customColor(i);
        r.Personalizados[static_cast<std::size_t>(i)] = RGB(c.red(), c.green(), c.blue());
    }
    return r;
}

DescripcionFuente ServicioDialogosQt::PedirFuente(QWidget* dueno, const DescripcionFuente& inicial)
{
    // Una familia que no está se abre con la que la sustituye, no con la del sistema.
    QFont f = FuenteAscii(QDesdeUtf8(inicial.Nombre), 10);
    // QFontInfo gives the family the font system really matched, a name the dialog can find in its
    // list.
    if (!QFontDatabase::hasFamily(f.family()))
        f.setFamily(QFontInfo(f).family());
    // Replaces the 10 points given to FuenteAscii above.
    f.setPointSizeF(PuntosDesdeDescripcion(inicial));
    f.setItalic(inicial.Cursiva != 0);
    // inicial.Peso is not read: the dialog starts at normal weight, and bold comes back only if
    // the user picks it.
    f.setWeight(QFont::Normal);
    DialogoFuenteQt d(f, dueno);
    if (d.exec() != QDialog::Accepted)
        return {};
    const QFont elegida = d.selectedFont();
    DescripcionFuente r;
    // The height returns as a negative character height even if a positive cell height came in: 12
    // points give -16.
    r.Alto = AltoDesdePuntos(elegida.pointSizeF());
    r.Peso = elegida.bold() ? 700 : 400;
    r.Cursiva = elegida.italic() ? 1 : 0;
    r.Subrayado = elegida.underline() ? 1 : 0;
    r.Tachado = elegida.strikeOut() ? 1 : 0;
    r.PasoYFamilia = elegida.fixedPitch() ? 1 : 2;
    r.Nombre = Utf8DesdeQ(elegida.family().left(31));
    return r;
}

QString ServicioDialogosQt::ElegirCarpeta(QWidget* dueno, const QString& indicacion)
{
    QFileDialog d(dueno, Traducir(indicacion));
    d.setOption(QFileDialog::DontUseNativeDialog, true);
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly, true);
    // There are no filters here, so only the layout step is shared with the other file dialogs.
    AjustarColumnasDialogo(d);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(d.selectedFiles().first());
}

int ServicioDialogosQt::Mensaje(QWidget* dueno, const QString& texto, int estilo, const QString& titulo)
{
    QMessageBox caja(dueno);
    // Los mensajes se escriben en español; en inglés se traducen aquí, con
    // los trozos variables (rutas, motivos) en su sitio.
    caja.setWindowTitle(Traducir(titulo));
    // Line ends are changed after translating, so that Traducir receives the text just as the
    // caller wrote it.
    caja.setText(Traducir(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Bits 4 to 6 of the style choose the icon and the low four the buttons: 68 is 64 + 4,
    // information with Yes and No; 35 is 32 + 3, question with Save, Discard and Cancel.
    const int icono = estilo & 0x70;
    caja.setIcon(icono == 16 ? QMessageBox::Critical
                 : icono == 32 ? QMessageBox::Question
                 : icono == 48 ? QMessageBox::Warning
                 : icono == 64 ? QMessageBox::Information
                               : QMessageBox::NoIcon);
    if ((estilo & 0x0F) == 4) {
        caja.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        caja.setDefaultButton(QMessageBox::Yes);
        // Anything other than Yes, such as closing the box, counts as No.
        return caja.exec() == QMessageBox::Yes ? RespuestaSi : RespuestaNo;
    }
    if ((estilo & 0x0F) == 3) {
        caja.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        caja.button(QMessageBox::Save)->setText(Traducir("Guardar"));
        caja.button(QMessageBox::Discard)->setText(Traducir("Descartar"));
        caja.button(QMessageBox::Cancel)->setText(Traducir("Cancelar"));
        caja.setDefaultButton(QMessageBox::Save);
        // Escape and closing the box then end as Cancel, so leaving without choosing is not taken
        // as Discard.
        caja.setEscapeButton(QMessageBox::Cancel);
        const int r = caja.exec();
        return r == QMessageBox::Save ? RespuestaSi : r == QMessageBox::Discard ? RespuestaNo : RespuestaCancelar;
    }
    // Other button values show a single button, so the result of exec() has nothing to tell and
    // the answer is fixed.
    caja.setStandardButtons(QMessageBox::Ok);
    caja.exec();
    return RespuestaAceptar;
}

} // namespace zentipo
