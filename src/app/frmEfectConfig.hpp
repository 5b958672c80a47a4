#pragma once
// "Parámetros del filtro": el diálogo sin modo de los filtros que tienen un
// parámetro. Guarda una copia entera de la imagen de trabajo (Picture1); cada
// movimiento del deslizador corre el filtro sobre una copia nueva de la imagen
// de trabajo y la muestra reducida en la caja de 155 × 155 (Image1). "Aplicar"
// lleva la última vista a la imagen de trabajo; "Cancelar" no la toca.

#include "core/ImagenTrabajo.hpp"

#include <QDialog>

#include <cstdint>

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;

namespace zentipo {

class Aplicacion;
class TrabajosLargos;

class frmEfectConfig : public QDialog {
    Q_OBJECT
public:
    static constexpr double LadoVista = 155;

    // Al cargarse toma la imagen actual. Se borra al cerrarse: volver a
    // abrirlo es cargarlo de nuevo. Sus vistas son trabajos largos como
    // los de la ventana: uno a la vez, con la ventana apagada.
    frmEfectConfig(Aplicacion& app, TrabajosLargos& trabajos, QWidget* padre);
    ~frmEfectConfig() override;

    // El filtro cargado; 0 cuando el diálogo se ha descargado.
    int EfectoActual() const { return efectoActual_; }
    void CargarEfecto(int numero);
    void AjustarVistaPrevia();

    // Picture1: la copia entera sobre la que se hacen las vistas.
    const Imagen& Vista() const { return picture1_; }
    void PonerVista(Imagen imagen);

    // La caja de la vista: su tamaño (con decimales, como se calcula) y si
    // la imagen se estira a ella o se ve a su tamaño natural.
    double AnchoVista() const { return anchoVista_; }
    double AltoVista() const { return altoVista_; }
    bool Estirada() const { return estirada_; }

    QProgressBar* Barra() const { return prgBar1_; }

signals:
    // La imagen de trabajo o su copia de deshacer han cambiado (tras cada
    // vista, que guarda la copia de deshacer, y al aplicar).
    void imagenCambiada();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void CambioDeslizador();
    void VistaTerminada(int valor);
    void Aplicar();
    void Descargar();
    std::int32_t Parametro(int valor) const;

    Aplicacion& app_;
    TrabajosLargos& trabajos_;
    int efectoActual_ = 0;
    Imagen picture1_;
    double anchoVista_ = LadoVista;
    double altoVista_ = LadoVista;
    bool estirada_ = false;
    // El valor que muestra la vista, para repetirla si el deslizador se
    // movió mientras corría.
    int valorVista_ = 0;
    bool corriendo_ = false;

    QSlider* sldEfecto_;
    QLabel* lblRango_;
    QLabel* lblValor_;
    QLabel* Image1_;
    QProgressBar* prgBar1_;
    QPushButton* cmdApply_;
    QPushButton* cmdCancel_;
};

} // namespace zentipo
