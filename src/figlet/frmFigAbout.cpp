/*
 * Shows a font's comment in a read-only text box inside a dialog, with the box and layout owned by
 * the dialog through Qt parenting.
 */
#include "figlet/frmFigAbout.hpp"

#include "core/CentrarVentana.hpp"
#include "core/FuenteAscii.hpp"
#include "core/TextoQt.hpp"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace zentipo {

frmFigAbout::frmFigAbout(const std::string& comentario, QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("frmFigAbout"));
    setWindowTitle(QStringLiteral("Información sobre la fuente"));
    auto* txtAbout = new QPlainTextEdit(this);
    txtAbout->setObjectName(QStringLiteral("txtAbout"));
    txtAbout->setReadOnly(true);
    // Without wrapping, long lines scroll sideways instead of breaking, which keeps drawings made
    // of characters in shape.
    txtAbout->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtAbout->setFont(FuenteAscii(QStringLiteral("Lucida Console"), 9));
    txtAbout->setPlainText(QDesdeArte(comentario));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(txtAbout);
    resize(560, 360);
    CentrarAlAbrir(*this);
}

} // namespace zentipo
