#pragma once
// "Editor Ascii": el arte en una cuadrícula de papel milimetrado que se
// cambia celda a celda con las herramientas, se deshace paso a paso, se
// abre, se guarda y se exporta. La rejilla, el historial y las herramientas
// son del motor; aquí están el lienzo, las barras, los paneles y los menús.

#include "editor/AnsiEditor.hpp"
#include "editor/CapasEditor.hpp"
#include "editor/HerramientasEditor.hpp"
#include "editor/HistorialEditor.hpp"
#include "editor/LienzoEditor.hpp"
#include "editor/Rejilla.hpp"

#include <QByteArray>
#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTimer;
class QToolButton;

namespace zentipo {

class ServicioDialogos;

class frmEditor final : public QMainWindow {
public:
    // Sin servicio de diálogos, los de Qt.
    explicit frmEditor(const QString& nombreFuente, QWidget* padre = nullptr, ServicioDialogos* dialogos = nullptr);
    ~frmEditor() override;

    // La rejilla de la capa activa: donde pintan las herramientas.
    zentipo::Rejilla& Rejilla() { return capas_.ActivaRejilla(); }
    CapasEditor& Capas() { return capas_; }
    HerramientasEditor& Herramientas() { return herramientas_; }
    HistorialEditor& Historial() { return historial_; }
    LienzoEditor* Lienzo() const { return picDraw_; }
    // Escribe el texto desde la celda (1, 1) sobre lo que haya, como un paso
    // que se deshace. En un documento recién abierto y sin tocar, lo cargado
    // no cuenta como un cambio por guardar.
    void CargarTexto(std::string_view texto);

    // El documento: su archivo (vacío si no tiene) y si hay cambios sin guardar.
    const QString& RutaDocumento() const { return ruta_; }
    bool Modificado() const { return historial_.Modificado(); }

    // Archivo. Las que pueden perder cambios preguntan antes.
    void Nuevo();
    void Abrir();
    bool AbrirArchivo(const QString& ruta);
    // Lo mismo con el archivo ya leído: el documento pasa a ser ese archivo,
    // sin cambios que guardar ni pasos que deshacer.
    void AbrirContenido(const QString& ruta, const QByteArray& datos);
    bool Guardar();
    bool GuardarComo();
    // Escribe el documento en la ruta: arte ANSI si acaba en .ans, texto si no.
    bool GuardarEn(const QString& ruta);
    void Exportar();
    // Pregunta si hay cambios: devuelve si se puede seguir (guardados o descartados).
    bool ConfirmarCambios();

    // Edición.
    void Deshacer();
    void Rehacer();
    void Copiar();
    void Cortar();
    void Pegar();
    void Eliminar();
    void SeleccionarTodo();
    void CambiarTamano(int columnas, int filas);
    void PedirTamano();
    void ReflejarConCaracteres(bool horizontal);

    // Ver: la ampliación del lienzo.
    // El punto del visor "ancla" (por omisión, su centro) sigue sobre la
    // misma parte del dibujo.
    void PonerZoom(double zoom, std::optional<QPointF> ancla = std::nullopt);
    double Zoom() const { return picDraw_->Zoom(); }
    void Acercar(std::optional<QPointF> ancla = std::nullopt);
    void Alejar(std::optional<QPointF> ancla = std::nullopt);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void CrearMenus();
    void CrearHerramientas();
    QWidget* CrearPanelCaracteres(const QString& nombreFuente, QWidget* padre);
    QWidget* CrearPanelColores(QWidget* padre);
    QWidget* CrearPanelCapas(QWidget* padre);
    void CapasCambiadas();
    void ElegirCaracter(int fila);
    void UsarCaracter(unsigned char codigo);
    void FiltrarCaracteres(const QString& busqueda);
    void PonerRecientes();
    void PonerColores(ColoresCelda colores);
    void ElegirColorDialogo(bool tinta);
    void DesplazarHorizontal();
    void DesplazarVertical();
    void AjustarBarras();
    bool DesplazamientoOriginal() const;
    void Raton(QMouseEvent* e, int tipo);
    bool Tecla(QKeyEvent* e);
    // Devuelve si el texto traía letras (escritas o no).
    bool EscribirTexto(const QString& texto);
    // Un aviso en la barra de estado, en vez de una ventana que interrumpa.
    void PonerAviso(const QString& texto);
    void Rueda(QWheelEvent* e);
    void Transformar(const char* nombre, void (zentipo::Rejilla::*transformacion)());
    void DespuesDeCambiarTamano();
    void ActualizarEstado();
    void Avisar(const QString& texto, int estilo);
    Celda DondePegar() const;
    // El documento lee sus códigos en otra página: la lista de caracteres,
    // los recientes y la paleta la siguen.
    void PaginaCambiada();
    DatosSauce SauceParaGuardar() const;

    std::unique_ptr<ServicioDialogos> dialogosPropios_;
    ServicioDialogos& dialogos_;
    CapasEditor capas_;
    HistorialEditor historial_;
    HerramientasEditor herramientas_{capas_.ActivaRejilla()};
    QString nombreFuente_;
    QString ruta_;
    // El registro SAUCE del arte ANSI abierto, que se vuelve a escribir al guardarlo.
    DatosSauce sauce_;
    // Ya se avisó de que el texto no guarda los colores de este documento.
    bool avisadoColores_ = false;
    // El cierre ya se confirmó (al cerrar la ventana principal).
    bool cierreConfirmado_ = false;
    // Lo último copiado, con sus colores, y el texto que se dejó con ello en
    // el portapapeles: si el portapapeles sigue con ese texto, se pega esto.
    BloqueCeldas copiado_;
    PaginaCodigos paginaCopiado_ = PaginaCodigos::Win1252;
    QString textoCopiado_;
    // Los códigos de los caracteres elegidos, en la página del documento.
    std::vector<unsigned char> recientes_;
    // La página en que están los recientes y el carácter en uso.
    PaginaCodigos paginaElegidos_ = PaginaCodigos::Win1252;
    std::array<Color, 16> personalizados_{};

    LienzoEditor* picDraw_ = nullptr;
    QWidget* Picture1_ = nullptr;
    QScrollBar* HScroll1_ = nullptr;
    QScrollBar* VScroll1_ = nullptr;
    QPushButton* cmd1_ = nullptr;
    QLineEdit* buscar_ = nullptr;
    QListWidget* lstCaracteres_ = nullptr;
    QWidget* filaRecientes_ = nullptr;
    QLabel* sinRecientes_ = nullptr;
    QToolButton* botonTinta_ = nullptr;
    QToolButton* botonFondo_ = nullptr;
    QLabel* panelCelda_ = nullptr;
    QLabel* panelCaracter_ = nullptr;
    QLabel* panelTamano_ = nullptr;
    QLabel* panelZoom_ = nullptr;
    QLabel* panelAviso_ = nullptr;
    QTimer* relojAviso_ = nullptr;
    QListWidget* lstCapas_ = nullptr;
    QActionGroup* grupoHerramientas_ = nullptr;
    QAction* deshacer_ = nullptr;
    QAction* rehacer_ = nullptr;
};

// Lo que hace "zentipo editor [ARCHIVO]": la ventana sola, hasta que se
// cierra. Con ruta, el archivo (ya leído en "datos") abierto como documento,
// igual que con Abrir: su nombre en el título y Guardar escribe en él.
int EjecutarEditor(const QString& nombreFuente, const QString& ruta = {}, const QByteArray& datos = {});

} // namespace zentipo
