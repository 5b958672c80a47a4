#pragma once
// Lo que se pide al escritorio: abrir un documento, una dirección o un
// programa con lo que tenga asociado, y abrir el mapa de caracteres.

#include <QString>

namespace zentipo {

class ServicioEscritorio {
public:
    virtual ~ServicioEscritorio() = default;
    // El resultado no se mira: si el escritorio falla, no se avisa.
    virtual void AbrirDocumento(const QString& destino) = 0;
    virtual void AbrirMapaCaracteres() = 0;
};

class ServicioEscritorioQt final : public ServicioEscritorio {
public:
    void AbrirDocumento(const QString& destino) override;
    void AbrirMapaCaracteres() override;
};

// El programa de mapa de caracteres del escritorio, o vacío si no hay
// ninguno instalado. En Windows, el Charmap.exe de la carpeta del sistema.
QString ProgramaMapaCaracteres();

} // namespace zentipo
