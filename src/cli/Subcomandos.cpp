#include "cli/Subcomandos.hpp"

#include <QGuiApplication>

#include <array>

namespace zentipo::cli {

namespace {

// Se llena a medida que cada orden existe.
constexpr std::array<Subcomando, 0> Tabla{};

} // namespace

std::span<const Subcomando> Subcomandos()
{
    return Tabla;
}

const Subcomando* BuscarSubcomando(const QString& nombre)
{
    for (const auto& s : Subcomandos())
        if (nombre == QString::fromUtf8(s.nombre))
            return &s;
    return nullptr;
}

std::optional<int> EjecutarSubcomando(int argc, char** argv)
{
    if (argc < 2)
        return std::nullopt;
    const Subcomando* orden = BuscarSubcomando(QString::fromLocal8Bit(argv[1]));
    if (!orden)
        return std::nullopt;
    // Sin ventana: la plataforma de Qt se fija antes de crear la aplicación.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList argumentos = QCoreApplication::arguments().mid(2);
    return orden->ejecutar(argumentos);
}

} // namespace zentipo::cli
