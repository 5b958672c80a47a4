#pragma once
// El panel FIGlet de la ventana principal: el texto que se escribe, la
// alineación, la lista de fuentes (simple o por categorías) y la información
// de la fuente. Cada cambio del texto se dibuja al momento en txtAscii.
//
// La disposición "Clásica (ancho completo)" es el dibujo de siempre; las
// demás son la disposición estándar de FIGlet (DisposicionFiglet), con su
// ancho de línea y su alineación, que también lee las fuentes .tlf. La
// alineación de la barra sigue siendo la de las áreas de texto para la
// clásica; con la estándar el arte ya viene alineado.

#include "figlet/FuenteEstandar.hpp"

#include <QFrame>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QSpinBox;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace zentipo {

struct FuenteFiglet;
class ServicioDialogos;
struct EstadoSesion;

// Lo que el panel usa de la aplicación, sin conocerla: la fuente cargada, los
// diálogos, el estado de la sesión y la carpeta del programa.
class ContextoFiglet {
public:
    ContextoFiglet(FuenteFiglet& fuente, ServicioDialogos& dialogos, EstadoSesion& estado, QString carpetaDatos)
        : fuente_(fuente), dialogos_(dialogos), estado_(estado), carpetaDatos_(std::move(carpetaDatos))
    {
    }
    FuenteFiglet& Figlet() const { return fuente_; }
    ServicioDialogos& Dialogos() const { return dialogos_; }
    EstadoSesion& Estado() const { return estado_; }
    const QString& CarpetaDatos() const { return carpetaDatos_; }

private:
    FuenteFiglet& fuente_;
    ServicioDialogos& dialogos_;
    EstadoSesion& estado_;
    QString carpetaDatos_;
};
class frmGaleriaFiglet;

class frmFiglet : public QFrame {
    Q_OBJECT
public:
    // "txtAscii" es el área de texto principal, donde se ve el resultado.
    frmFiglet(ContextoFiglet app, QPlainTextEdit* txtAscii, QWidget* padre = nullptr);

    void ListarFuentesFiglet();
    void CargarCategorias();
    // Carga una fuente y vuelve a dibujar el texto; avisa si no se puede.
    void CargarFuente(const QString& ruta);
    void Renderizar();
    // La primera entrada al modo texto carga la primera fuente de la lista.
    void PrimeraEntrada();
    void Alinear(const QString& clave);
    QString CarpetaDeFuentes() const;

    // 0 la clásica; 1-5 los modos de la estándar (ModoDisposicion + 1).
    int Disposicion() const;
    void PonerDisposicion(int indice);
    // La fuente estándar cargada, si la hay (para las pruebas y la galería).
    const FuenteEstandar* FuenteEstandarCargada() const { return estandar_ ? &*estandar_ : nullptr; }
    // Abre la galería de fuentes (o la trae delante si ya está abierta).
    void AbrirGaleria();
    frmGaleriaFiglet* Galeria() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void CargarDeLista(QListWidgetItem* item);
    void CargarDeArbol(QTreeWidgetItem* item);
    // Una fila nueva señalada en una vista: se carga ya o, con el botón del
    // ratón pulsado, al soltarlo.
    void CambioDeSeleccion(const std::function<void()>& cargar);
    // Lo que se hace al elegir una fuente en cualquier vista o en la galería.
    void ElegirFuente(const QString& ruta);
    bool EsEstandar() const;
    // Carga la fuente elegida en el lector que pide la disposición, si no lo está.
    void PrepararFuente();
    void CambioDeDisposicion();
    void AplicarAlineacionDeAreas();
    void ActualizarLista();
    void MostrarLista(bool simple);
    // Señala en las dos vistas la fuente de ese archivo (sin carpeta).
    void MarcarFuente(const QString& archivo);
    void AbrirInformacion();

    ContextoFiglet app_;
    QPlainTextEdit* txtAscii_;
    QPlainTextEdit* txtFigText_;
    QListWidget* lsvFuentesFig_;
    QTreeWidget* tvwFigFonts_;
    QListWidget* flFuentes_;
    QLabel* contador_;
    QComboBox* cboDisposicion_;
    QSpinBox* spnAnchoLinea_;
    QComboBox* cboAlineacion_;

    QStringList clasicas_;   // las .flf
    QStringList estandares_; // las .flf y las .tlf
    // La fuente elegida (la de los dos lectores) y la que tiene cargada cada uno.
    QString rutaElegida_;
    QString rutaClasica_;
    QString rutaEstandar_;
    std::optional<FuenteEstandar> estandar_;
    Qt::Alignment alineacionClasica_ = Qt::AlignLeft;
    QPointer<frmGaleriaFiglet> galeria_;
    bool pulsando_ = false;  // un botón del ratón abajo sobre una de las vistas
    bool pendiente_ = false; // la selección cambió con él abajo
};

} // namespace zentipo
