#pragma once
// WebArt y AnimArt: las páginas, el corte del GIF al cargarlo, la elección de
// fotogramas y los trabajos largos en otro hilo. Es de la ventana principal:
// lee las opciones del panel y avisa de lo que la ventana ha de enseñar.

#include <QObject>
#include <QString>

#include <string>

class QProgressBar;
class QWidget;

namespace zentipo {

class Aplicacion;
class TrabajosLargos;
class frmOpcAlgoritmo;

class ControlPaginas : public QObject {
    Q_OBJECT
public:
    // "barra" muestra el progreso de las páginas; "ventana" es la dueña de
    // los diálogos y los mensajes.
    ControlPaginas(Aplicacion& app, TrabajosLargos& trabajos, frmOpcAlgoritmo& opciones, QProgressBar* barra,
                   QWidget* ventana);

    // Corta en fotogramas el GIF recién cargado y ofrece o retira el AnimArt.
    void CortarGifCargado(const QString& ruta);
    void AbrirAvanzadoGif();
    void GenerarWebArt(bool exacta);
    void AnimArtDeCarpeta();
    void GenerarAnimArt(const QString& carpeta, bool desdeGif);

signals:
    // Un fotograma del AnimArt ya está en la imagen de trabajo y en el estado.
    void fotogramaMostrado(const std::string& arte);
    // Al acabar un AnimArt de carpeta vuelve la imagen de trabajo de antes.
    void imagenDevuelta();
    // La página está escrita sin error.
    void paginaEscrita(const QString& ruta);

private:
    Aplicacion& app_;
    TrabajosLargos& trabajos_;
    frmOpcAlgoritmo& opciones_;
    QProgressBar* barra_;
    QWidget* ventana_;
};

} // namespace zentipo
