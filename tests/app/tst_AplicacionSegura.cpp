// Una excepción que se escapa de un manejador se dice y la aplicación sigue;
// sus ventanas llevan el icono del programa.

#include "app/AplicacionSegura.hpp"

#include <QTest>
#include <QTimer>
#include <QWidget>

#include <stdexcept>

using namespace zentipo;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    AplicacionSegura app(argc, argv);
    QStringList avisos;
    app.PonerAviso([&](const QString& t) { avisos << t; });

    QObject objeto;
    int despues = 0;
    QTimer::singleShot(0, &objeto, []() { throw std::length_error("imagen demasiado grande"); });
    QTimer::singleShot(0, &objeto, []() { throw std::bad_alloc(); });
    QTimer::singleShot(5, &objeto, [&]() { ++despues; });
    QTimer::singleShot(20, &app, &QCoreApplication::quit);
    const int codigo = app.exec();

    bool bien = codigo == 0 && despues == 1 && avisos.size() == 2;
    bien = bien && avisos.value(0).contains(QStringLiteral("imagen demasiado grande"));
    bien = bien && avisos.value(1).contains(QStringLiteral("no hay memoria suficiente"));
    if (!bien)
        qWarning() << "código" << codigo << "después" << despues << "avisos" << avisos;

    // El icono, de lo pequeño de una barra de tareas a lo grande de un
    // selector de ventanas, y en cualquier ventana que no ponga el suyo.
    const QIcon icono = QGuiApplication::windowIcon();
    const QList<QSize> tamanos = icono.availableSizes();
    QWidget ventana;
    const bool conIcono = !icono.isNull() && tamanos.contains(QSize(16, 16)) && tamanos.contains(QSize(256, 256)) &&
                          !ventana.windowIcon().isNull() && icono.pixmap(48).toImage().pixelColor(24, 24).alpha() > 0;
    if (!conIcono)
        qWarning() << "icono de las ventanas:" << tamanos;
    bien = bien && conIcono;
    return bien ? 0 : 1;
}
