/*
 * Builds the whole about box in its constructor: a stack of centred labels, two links and an OK
 * button. The links don't open anything themselves; each one hands its target to the desktop
 * service passed in, which therefore has to outlive the dialog.
 */
#include "app/frmAbout.hpp"

#include "core/CentrarVentana.hpp"
#include "core/Enlaces.hpp"
#include "core/ServicioEscritorio.hpp"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace zentipo {

namespace {

QLabel* Enlace(QWidget* padre, const char* nombre, const QString& texto, const QString& destino,
               ServicioEscritorio& escritorio)
{
    // Both parts are escaped because an ampersand or a quote in the target would otherwise break
    // the anchor markup.
    auto* l = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(destino.toHtmlEscaped(), texto.toHtmlEscaped()),
                         padre);
    l->setObjectName(QString::fromUtf8(nombre));
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // With external opening off, QLabel emits linkActivated instead of launching the target, and
    // that signal feeds the connection below.
    l->setOpenExternalLinks(false);
    l->setAlignment(Qt::AlignCenter);
    // The parent is the connection's context object, so the lambda is dropped when the dialog
    // goes.
    QObject::connect(l, &QLabel::linkActivated, padre,
                     [&escritorio](const QString& d) { escritorio.AbrirDocumento(d); });
    return l;
}

} // namespace

frmAbout::frmAbout(ServicioEscritorio& escritorio, QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Acerca de Zentipo " ZENTIPO_VERSION));
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(24, 20, 24, 16);
    capa->setSpacing(10);

    auto* nombre = new QLabel(QStringLiteral("Zentipo"), this);
    QFont grande = nombre->font();
    // Scales from the inherited font size, so the title follows the desktop setting: 10 points
    // become 22.
    grande.setPointSizeF(grande.pointSizeF() * 2.2);
    grande.setBold(true);
    nombre->setFont(grande);
    nombre->setAlignment(Qt::AlignCenter);
    capa->addWidget(nombre);

    auto* lema = new QLabel(QStringLiteral("Arte en texto: ASCII, FIGlet, WebArt y AnimArt"), this);
    lema->setAlignment(Qt::AlignCenter);
    capa->addWidget(lema);

    auto* lblVersion = new QLabel(QStringLiteral("Versión " ZENTIPO_VERSION " (") + QString::fromUtf8(FechaVersion) +
                                      QLatin1Char(')'),
                                  this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setAlignment(Qt::AlignCenter);
    capa->addWidget(lblVersion);

    const QString correo = QString::fromUtf8(EnlaceCorreo);
    // The visible text is what follows the first colon, while the link keeps the full target.
    // Without a colon indexOf gives -1, and mid(0) shows it all.
    capa->addWidget(Enlace(this, "lblMail", correo.mid(correo.indexOf(QLatin1Char(':')) + 1), correo, escritorio));
    capa->addWidget(Enlace(this, "lblWeb", QString::fromUtf8(EnlaceWeb), QString::fromUtf8(EnlaceWeb), escritorio));

    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    capa->addWidget(botones);
    setMinimumWidth(380);
    CentrarAlAbrir(*this);
}

} // namespace zentipo
