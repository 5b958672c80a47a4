#pragma once
// La ventana principal: el controlador del programa. Sus controles llevan
// como objectName el nombre con que el resto del programa los conoce.

#include "app/PreparacionFormas.hpp"
#include "app/TrabajosLargos.hpp"
#include "core/Color.hpp"
#include "core/ColoresTerminal.hpp"
#include "core/ImagenTrabajo.hpp"
#include "filters/Espejos.hpp"

#include <QFont>

#include <QMainWindow>
#include <QPointer>

#include <cstdint>
#include <map>
#include <optional>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace zentipo {

class Aplicacion;
class VistaImagen;
class frmOpcAlgoritmo;
class frmPreview;
class frmFiglet;
class frmEfectConfig;
class frmEditor;
class TrabajosLargos;
class ColoresAreaAscii;
class ControlFiltros;
class ControlPaginas;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(Aplicacion& app, QWidget* padre = nullptr);
    ~frmMain() override;

    // El arranque, en su orden: estado, controles, paleta de bloques, carpeta
    // temporal, fuente, tabla de densidades, modo, barra de estado, ancho y
    // panel de opciones. Devuelve false si falta la paleta de bloques: el
    // programa no puede seguir (ya se ha avisado).
    bool InicializarAplicacion();

    Aplicacion& App() { return app_; }
    // Entrada de menú o botón de barra por su nombre (mnuLoadImage, "Play"…).
    QAction* Accion(const QString& nombre) const;

    // Órdenes de la imagen de trabajo.
    void AbrirImagen();
    // Carga un archivo como lo hace "Cargar nueva imagen" tras el diálogo.
    bool CargarImagenDesde(const QString& ruta);
    void DeshacerImagen();
    void RecargarImagen();
    void ActualizarBarrasDesplazamiento();
    void DesplazarHorizontal();
    void DesplazarVertical();
    void RefrescarImagen();
    void MostrarImagenCompleta();

    // Modos y generación.
    void SeleccionarModo(const QString& nombre);
    QString Modo() const;
    void Generar();

    // La conversión a AsciiArt (modo 0, 1, 2 o 3, las formas; otro número
    // vuelve a poner el último arte) y lo que la rodea.
    void GenerarAsciiArt(int modo);
    void CalcularAncho();
    // Mide la tabla de densidades con la fuente de escaneo; -1 deja la paleta.
    void EscanearFuente(int paleta = -1);
    QFont FuenteEscaneo() const;
    void DesmarcarPrevisualizacion();
    void PonerColoresTexto(std::optional<Color> texto, std::optional<Color> fondo);
    void GuardarAsciiArt();
    // "Exportar el AsciiArt…": PNG, SVG, HTML, texto ANSI o el texto del
    // guardado, en color si lo que muestra el área es la última conversión.
    void ExportarAsciiArt();
    // La casilla "AsciiArt en color" del panel de opciones.
    void MostrarEnColor(bool si);
    ColoresAreaAscii& ColoresArea();
    void AvisoCambioFuente();
    void AbrirEstadisticas();
    void AbrirFuentesFijas();
    // "Abrir el AsciiArt en un editor" (apagada en el menú): el editor sin
    // ser modal, con el texto del área escrito encima de lo que tenga.
    void AbrirEditor();
    // "Configuracion de IE y Notepad": los ajustes de los visores.
    void AbrirSistema();
    // "Grabar INI": las opciones de ahora en el archivo de ajustes.
    void GrabarIni();
    // Lo que hace el doble clic en la lista de fuentes fijas.
    void AplicarFuenteFija(const QString& familia);
    // WebArt y AnimArt, por su controlador (ControlPaginas).
    void GenerarWebArt(bool exacta);
    void GenerarAnimArt(const QString& carpeta, bool desdeGif);
    void AnimArtDeCarpeta();
    void AbrirAvanzadoGif();
    // Un trabajo largo (página, AnimArt) va en otro hilo; mientras dura, las
    // órdenes que lo estorbarían están apagadas.
    bool Ocupado() const { return trabajos_->Ocupado(); }
    TrabajosLargos& Trabajos() { return *trabajos_; }
    void EsperarTrabajo();
    // Lo que hace el botón "Cancelar" junto a la barra de progreso: el
    // trabajo para en su siguiente fila o fotograma y se deshace (el filtro
    // no toca la imagen ni la copia de deshacer; la página no deja archivo).
    void CancelarTrabajo();
    frmOpcAlgoritmo& Opciones() { return *opciones_; }
    frmFiglet& PanelFiglet() { return *frmFiglet_; }

    // Los filtros, por su controlador (ControlFiltros).
    bool AplicarFiltro(int numero, std::int32_t parametro, QProgressBar* barra, bool abrirDialogo);
    bool FiltroEnCurso() const { return trabajos_->FiltroEnCurso(); }
    frmEfectConfig* DialogoEfectos() const;
    void EspejoOVolteo(ProcedimientoEspejo orden);

    // Órdenes pequeñas del menú.
    void CopiarAlPortapapeles();
    void MostrarPrevisualizacion();
    void AbrirMapaCaracteres();
    void CambiarFuente();
    void Salir();

    // La barra de progreso compartida y los paneles de la barra de estado.
    QProgressBar* BarraProgreso() const { return prgBar1_; }
    QLabel* PanelEstado(const QString& clave) const;

    // Carga la imagen del portapapeles como imagen de trabajo (Ctrl+V).
    bool PegarImagen();
    // Las entradas de "Archivo → Recientes", según las preferencias.
    void ActualizarRecientes();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;
    // Una imagen soltada sobre la ventana se carga como con "Cargar nueva imagen".
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void CrearControles();
    void CrearMenus();
    void CrearBarras();
    void ConectarOrdenes();
    // Lo que se espera de un programa de escritorio: soltar y pegar imágenes,
    // recientes, atajos de siempre.
    void ConectarEscritorio();
    bool CargarImagenNueva(Imagen imagen, const QString& ruta);
    void IniciarBarraEstado();
    // El AsciiArt por formas, con las opciones de su marco.
    void GenerarFormas();
    // Lo que escriben "Guardar AsciiArt" y la exportación a texto: el archivo
    // de siempre, o en UTF-8 si el arte lleva caracteres de fuera de
    // Windows-1252 y el sistema escribe en esa página.
    QByteArray ContenidoGuardado(const QString& panelTamano, const QString& texto) const;
    // Pone el panel "Fuente" con el nombre pedido (y la letra que se ve); el
    // encabezado del arte guardado usa solo "Fuente: " y el nombre pedido.
    void PonerPanelFuente(const QString& nombre);
    // La fuente ASCII nueva en el estado, el área y la superficie de medida,
    // con su panel, la tabla de densidades y el ancho al día.
    void PonerFuenteAscii(const QString& nombre, int puntos);
    // Lo que el panel de opciones pide a la ventana.
    void ConectarOpciones();
    void IncrustarOpciones();
    void MostrarPaneles();
    void MostrarBotonVista(bool si);
    void ConectarFiltros();
    void ConectarPaginas();

    Aplicacion& app_;
    std::map<QString, QAction*> acciones_;

    QToolBar* Toolbar1_ = nullptr;
    QToolBar* Toolbar2_ = nullptr;
    QToolButton* botonModo_ = nullptr;
    QLabel* lblModo_ = nullptr;
    QFrame* picMarco_ = nullptr;
    VistaImagen* picMain_ = nullptr;
    QScrollBar* HScroll1_ = nullptr;
    QScrollBar* VScroll1_ = nullptr;
    QToolButton* cmdPreview_ = nullptr;
    VistaImagen* picUndo_ = nullptr;
    VistaImagen* picResized_ = nullptr;
    QWidget* picCharScan_ = nullptr;
    QPlainTextEdit* txtAscii_ = nullptr;
    ColoresAreaAscii* coloresArea_ = nullptr; // se crea la primera vez que hace falta
    QWidget* PicAlgoritmos_ = nullptr;
    frmOpcAlgoritmo* opciones_ = nullptr;
    frmFiglet* frmFiglet_ = nullptr;
    QCheckBox* chkAsciiPrev_ = nullptr;
    QProgressBar* prgBar1_ = nullptr;
    QPushButton* cmdCancelar_ = nullptr;
    QStatusBar* SBMain_ = nullptr;
    std::map<QString, QLabel*> paneles_;
    QWidget* fondo_ = nullptr;
    QString textoPanelFuente_;
    QPointer<frmPreview> preview_;
    QPointer<QWidget> fuentesFijas_;
    bool saliendo_ = false;
    QPointer<frmEditor> editor_;
    TrabajosLargos* trabajos_ = nullptr;
    ControlFiltros* filtros_ = nullptr;
    ControlPaginas* paginas_ = nullptr;
    PreparacionFormas formas_;
    // El último arte por formas, que puede no caber en ArteAscii (Windows-1252):
    // es el que vuelve al área tras un modo que no convierte. Sin valor si el
    // último arte es de otra conversión.
    std::optional<QString> arteFormas_;
    // La profundidad de color de la rejilla del área, la que usa el ANSI exportado.
    ProfundidadColor profundidadArte_ = ProfundidadColor::Bits24;
};

} // namespace zentipo
