#pragma once
// La carpeta de trabajo de una sesión: privada (solo la lee y escribe su
// dueño), con un nombre único por proceso bajo la carpeta temporal del
// sistema, y borrada con todo su contenido al salir por cualquier camino.

#include <QString>

#include <memory>

class QTemporaryDir;

namespace zentipo {

class CarpetaTemporal {
public:
    CarpetaTemporal();
    ~CarpetaTemporal();
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    // Crea la carpeta; devuelve su ruta o vacío si no se ha podido.
    QString Crear();
    QString Ruta() const;
    // Borra la carpeta y lo que tenga dentro; se puede llamar varias veces.
    void Borrar();

private:
    std::unique_ptr<QTemporaryDir> carpeta_;
};

} // namespace zentipo
