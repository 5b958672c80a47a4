#pragma once
// El panel FIGlet de la ventana principal: el texto que se escribe, la
// alineación, la lista de fuentes (simple o por categorías) y la información
// de la fuente. Cada cambio del texto se dibuja al momento en txtAscii.

#include <QFrame>
#include <QString>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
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

private:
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
};

} // namespace zentipo
