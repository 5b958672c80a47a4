#include "app/Preferencias.hpp"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace zentipo {

Preferencias::Preferencias() = default;
Preferencias::~Preferencias() = default;

void Preferencias::Usar(const QString& archivo)
{
    archivo_.reset();
    if (!archivo.isEmpty())
        archivo_ = std::make_unique<QSettings>(archivo, QSettings::IniFormat);
}

QString Preferencias::ArchivoPredeterminado()
{
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return carpeta.isEmpty() ? QString() : QDir(carpeta).filePath(QStringLiteral("zentipo/preferencias.ini"));
}

QVariant Preferencias::Leer(const QString& clave) const
{
    if (archivo_)
        return archivo_->value(clave);
    const auto it = memoria_.find(clave);
    return it == memoria_.end() ? QVariant() : it->second;
}

void Preferencias::Escribir(const QString& clave, const QVariant& valor)
{
    // Cada escritura del archivo espera al disco: QSettings toma su cerrojo
    // y guarda con dos fdatasync, que con el disco ocupado tardan más de un
    // segundo. Lo que no cambia no se escribe; así, cerrar la ventana sin
    // haberla movido no espera por nada.
    if (Leer(clave) == valor)
        return;
    if (archivo_) {
        archivo_->setValue(clave, valor);
        archivo_->sync();
    } else {
        memoria_[clave] = valor;
    }
}

QStringList Preferencias::Recientes() const
{
    QStringList lista = Leer(QStringLiteral("Recientes/archivos")).toStringList();
    lista.removeAll(QString());
    return lista.mid(0, MaximoRecientes);
}

void Preferencias::AnadirReciente(const QString& ruta)
{
    QStringList lista = Recientes();
    lista.removeAll(ruta);
    lista.prepend(ruta);
    Escribir(QStringLiteral("Recientes/archivos"), lista.mid(0, MaximoRecientes));
}

QString Preferencias::UltimaCarpeta(const QString& dialogo) const
{
    return Leer(QStringLiteral("Carpetas/") + dialogo).toString();
}

void Preferencias::PonerUltimaCarpeta(const QString& dialogo, const QString& carpeta)
{
    if (!carpeta.isEmpty())
        Escribir(QStringLiteral("Carpetas/") + dialogo, carpeta);
}

QByteArray Preferencias::GeometriaVentana() const
{
    return Leer(QStringLiteral("Ventana/geometria")).toByteArray();
}

void Preferencias::PonerGeometriaVentana(const QByteArray& geometria)
{
    Escribir(QStringLiteral("Ventana/geometria"), geometria);
}

} // namespace zentipo
