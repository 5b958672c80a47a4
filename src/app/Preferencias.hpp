#pragma once
// Lo que el programa recuerda de una vez a otra: los archivos recientes, la
// última carpeta de cada diálogo y el sitio y tamaño de la ventana, en un
// archivo de la carpeta de configuración del escritorio. Sin archivo (las
// pruebas, por omisión) se recuerda solo mientras dura la sesión.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>

class QSettings;

namespace zentipo {

class Preferencias {
public:
    Preferencias();
    ~Preferencias();

    // Lee y escribe en ese archivo; vacío, solo en memoria.
    void Usar(const QString& archivo);
    // El de la carpeta de configuración del usuario (~/.config/zentipo/…).
    static QString ArchivoPredeterminado();

    static constexpr int MaximoRecientes = 10;
    QStringList Recientes() const;
    // La pone la primera; un nombre repetido sube, y pasadas diez se olvida la más vieja.
    void AnadirReciente(const QString& ruta);

    QString UltimaCarpeta(const QString& dialogo) const;
    void PonerUltimaCarpeta(const QString& dialogo, const QString& carpeta);

    QByteArray GeometriaVentana() const;
    void PonerGeometriaVentana(const QByteArray& geometria);

private:
    QVariant Leer(const QString& clave) const;
    void Escribir(const QString& clave, const QVariant& valor);

    std::unique_ptr<QSettings> archivo_;
    std::map<QString, QVariant> memoria_;
};

} // namespace zentipo
