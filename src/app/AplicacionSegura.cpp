#include "app/AplicacionSegura.hpp"

#include <QIcon>
#include <QMessageBox>

#include <exception>
#include <new>

namespace zentipo {

QIcon IconoPrograma()
{
    QIcon icono;
    for (int lado : {16, 24, 32, 48, 64, 128, 256})
        icono.addFile(QStringLiteral(":/icono/zentipo-%1.png").arg(lado), QSize(lado, lado));
    return icono;
}

AplicacionSegura::AplicacionSegura(int& argc, char** argv) : QApplication(argc, argv)
{
    // Sin un icono propio, el gestor de ventanas pone uno genérico. En
    // Wayland el icono sale de la entrada del escritorio que se nombra aquí.
    setWindowIcon(IconoPrograma());
    setDesktopFileName(QStringLiteral(ZENTIPO_ID));
    aviso_ = [](const QString& texto) {
        QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Zentipo"), texto);
    };
}

QString TextoFalloInterno(const char* motivo)
{
    return QStringLiteral("No se ha podido terminar la operación: %1.\nLa ventana sigue como estaba.")
        .arg(QString::fromUtf8(motivo));
}

bool AplicacionSegura::notify(QObject* receptor, QEvent* evento)
{
    QString texto;
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::bad_alloc&) {
        texto = TextoFalloInterno("no hay memoria suficiente");
    } catch (const std::exception& e) {
        texto = TextoFalloInterno(e.what());
    } catch (...) {
        texto = TextoFalloInterno("error interno");
    }
    // El cuadro abre su propio bucle de eventos: un segundo fallo mientras se
    // muestra no abre otro encima.
    if (!avisando_ && aviso_) {
        avisando_ = true;
        aviso_(texto);
        avisando_ = false;
    }
    return false;
}

} // namespace zentipo
