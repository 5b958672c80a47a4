#pragma once
// El trabajo largo de la ventana principal (un filtro, una página WebArt o
// AnimArt): uno a la vez, en otro hilo, con su barra de progreso, el botón
// «Cancelar» y la ventana apagada mientras dura. Es el único que sabe si hay
// uno en marcha; el diálogo de parámetros y los manejadores le preguntan a él.

#include "core/ImagenTrabajo.hpp"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <cstdint>
#include <functional>

class QProgressBar;
class QPushButton;
template <typename T>
class QFutureWatcher;

namespace zentipo {

class DespachadorFiltros;

class TrabajosLargos : public QObject {
public:
    enum class Clase { Filtro, Pagina };

    // "encender" apaga (false) y vuelve a encender (true) lo que podría
    // cambiar la imagen o empezar otro trabajo.
    TrabajosLargos(QProgressBar* barra, QPushButton* cancelar, std::function<void(bool)> encender,
                   QObject* padre);
    ~TrabajosLargos() override;

    bool Ocupado() const { return watcher_ != nullptr; }
    bool FiltroEnCurso() const { return Ocupado() && clase_ == Clase::Filtro; }

    // La marca que el trabajo mira para parar, y si se ha levantado.
    const std::atomic<bool>* Marca() const { return &cancelar_; }
    bool Cancelado() const { return cancelar_.load(); }

    // Empieza "trabajo" en otro hilo y, al acabar, "alAcabar" en este. Con
    // otro en marcha no hace nada y devuelve false. "barra" (la de la
    // ventana si no se dice) muestra el progreso.
    bool Empezar(Clase clase, std::function<void()> trabajo, std::function<void()> alAcabar,
                 QProgressBar* barra = nullptr);
    // Un filtro del despachador sobre una copia de "origen", con un aviso por
    // tanto por ciento en "barra". "alAcabar" recibe la copia filtrada, o
    // nullptr si se canceló (aunque el filtro llegara a acabar). Con otro
    // trabajo en marcha o sin imagen no empieza y devuelve false.
    bool EmpezarFiltro(DespachadorFiltros& despachador, int numero, std::int32_t parametro, Imagen origen,
                       QProgressBar* barra, std::function<void(ImagenBGRA* resultado)> alAcabar);
    // Levanta la marca; el trabajo para en cuanto la ve.
    void Cancelar();
    // Espera, atendiendo a los eventos, a que acabe (con su alAcabar).
    void Esperar();
    // Para el trabajo y espera al hilo sin atender eventos: al cerrar.
    void CancelarYEsperarHilo();

private:
    QProgressBar* barraVentana_;
    QPushButton* botonCancelar_;
    std::function<void(bool)> encender_;
    QFutureWatcher<void>* watcher_ = nullptr;
    Clase clase_ = Clase::Pagina;
    std::atomic<bool> cancelar_{false};
};

} // namespace zentipo
