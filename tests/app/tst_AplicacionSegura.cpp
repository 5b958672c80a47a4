// Una excepción que se escapa de un manejador se dice y la aplicación sigue.

#include "app/AplicacionSegura.hpp"

#include <QTest>
#include <QTimer>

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
    return bien ? 0 : 1;
}
