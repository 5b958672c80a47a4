#pragma once
// El registro de los sistemas que no lo tienen: un archivo de texto (el
// formato está en FormatoRegistro.hpp). Cada lectura vuelve a leer el archivo,
// como el registro, que cualquiera puede cambiar mientras la ventana está
// abierta; cada escritura lo reescribe entero de golpe, sin dejarlo nunca a
// medias.

#include "tools/AlmacenRegistro.hpp"

namespace zentipo {

// La carpeta de configuración del usuario + "/zentipo/registro.ini".
QString RutaRegistroArchivo();

class AlmacenRegistroArchivo final : public AlmacenRegistro {
public:
    explicit AlmacenRegistroArchivo(QString ruta = RutaRegistroArchivo());
    const QString& Ruta() const { return ruta_; }

protected:
    std::optional<ValorRegistro> Consultar(RaizRegistro raiz, const QString& clave, const QString& nombre) override;
    bool Guardar(RaizRegistro raiz, const QString& clave, const QString& nombre, ValorRegistro valor) override;

private:
    QString ruta_;
};

} // namespace zentipo
