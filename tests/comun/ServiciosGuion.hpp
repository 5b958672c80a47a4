#pragma once
// Servicios de diálogos y de escritorio que contestan lo que la prueba les
// dice y apuntan lo que se les pide, para probar las ventanas sin nadie
// delante.

#include "core/ServicioDialogos.hpp"
#include "core/ServicioEscritorio.hpp"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

namespace zentipo::pruebas {

struct MensajeVisto {
    QString Texto;
    int Estilo;
    QString Titulo;
};

class ServicioDialogosGuion final : public ServicioDialogos {
public:
    // Respuestas en cola; con la cola vacía, cada diálogo se cancela y cada
    // pregunta se contesta con "No".
    std::deque<QString> RutasAbrir;
    std::deque<QString> RutasGuardar;
    std::deque<std::optional<RespuestaColor>> Colores;
    std::deque<DescripcionFuente> Fuentes;
    std::deque<QString> Carpetas;
    std::deque<int> Respuestas;

    // Lo que se ha pedido.
    std::vector<MensajeVisto> Mensajes;
    QStringList TitulosArchivo;
    QStringList FiltrosArchivo;
    QStringList NotasArchivo; // la de cada diálogo de guardar con filtro
    std::vector<DescripcionFuente> FuentesIniciales;
    std::vector<std::array<Color, 16>> ColoresIniciales;

    QString DialogoAbrir(QWidget* dueno, const QString& filtro, const QString& titulo, const QString& carpeta) override;
    QString DialogoGuardar(QWidget* dueno, const QString& filtro, const QString& titulo, const QString& carpeta,
                           const QString& extension) override;
    QString DialogoGuardarFiltro(QWidget* dueno, const QString& filtro, const QString& titulo, const QString& carpeta,
                                 const QString& extension, int& elegido, const QString& nota = {}) override;
    std::optional<RespuestaColor> PedirColor(QWidget* dueno, const std::array<Color, 16>& personalizados) override;
    DescripcionFuente PedirFuente(QWidget* dueno, const DescripcionFuente& inicial) override;
    QString ElegirCarpeta(QWidget* dueno, const QString& indicacion) override;
    int Mensaje(QWidget* dueno, const QString& texto, int estilo, const QString& titulo) override;
};

class ServicioEscritorioGuion final : public ServicioEscritorio {
public:
    QStringList Abiertos;
    int MapasAbiertos = 0;

    void AbrirDocumento(const QString& destino) override { Abiertos << destino; }
    void AbrirMapaCaracteres() override { ++MapasAbiertos; }
};

} // namespace zentipo::pruebas
