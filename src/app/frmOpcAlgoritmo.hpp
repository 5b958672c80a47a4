#pragma once
// El panel de opciones del algoritmo, que vive dentro de la ventana principal
// (en PicAlgoritmos) desde el arranque hasta el final. Sus controles son el
// almacén de las opciones que leen las conversiones, y algunos actúan al
// cambiar: rehacen la tabla de densidades, vuelven a convertir o eligen un
// color. Lo que toca a la ventana lo pide con sus señales.

#include "ascii/AsciiFormas.hpp"
#include "core/Color.hpp"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QToolBar;

namespace zentipo {

class Aplicacion;
class EtiquetaPulsable;

class frmOpcAlgoritmo : public QWidget {
    Q_OBJECT
public:
    explicit frmOpcAlgoritmo(Aplicacion& app, QWidget* padre = nullptr);

    // Muestra los marcos del modo actual (el texto de lblModo).
    void MostrarPaneles();

    // Los valores de las opciones, tal como los tienen los controles.
    int Paleta() const;
    bool Negativo() const;
    int Luminosidad() const;
    int Tamano() const;
    bool Relleno() const;
    bool AnimArt() const;
    bool EnColor() const;
    int PaletaWeb() const;
    QString TextoPaletaWeb() const;
    int TamanoWeb() const;
    // Los del AsciiArt por formas. La profundidad es la del arte: sin color
    // si la casilla «AsciiArt en color» no está marcada.
    SimbolosFormas Simbolos() const;
    ProfundidadColor ProfundidadFormas() const;
    TramadoFormas Tramado() const;
    bool SoloTinta() const;
    // Pone al día lo que se puede tocar de las formas según el color: la
    // profundidad y «solo tinta» sin él no cuentan, ni el tramado en 24 bits.
    void ActualizarFormas();

    // Elige una entrada de una lista como lo haría el usuario (corre su manejador).
    void ElegirPaleta(int indice);
    void ElegirPaletaWeb(int indice);
    void PonerColorMuestra(const char* nombre, Color c);
    // Ofrece o retira la opción de AnimArt del GIF; al retirarla la desmarca.
    void HabilitarAnimArt(bool activo);
    void MarcarAnimArt(bool si);
    // Los bordes pulsados: arriba, abajo, derecha, izquierda.
    std::array<bool, 4> BordesWeb() const;

signals:
    // La casilla «AsciiArt en color».
    void enColorCambiado(bool si);
    void avanzadoGifPedido();
    // «Pasar a blanco y negro»: Método 1 con el valor de su menú, sin diálogo.
    void blancoYNegroPedido();
    // Volver a convertir con el modo dado (el número de GenerarAsciiArt).
    void conversionPedida(int modo);
    // Medir la tabla de densidades con la fuente de la ventana; -1 deja la
    // paleta que tenga.
    void tablaPedida(int paleta);
    void previsualizacionRetirada();
    void anchoPedido();
    void colorTextoElegido(Color c);
    void colorFondoElegido(Color c);

private:
    void CrearGrupoAscii();
    void CrearGrupoWeb();
    void CrearMarcoFormas();
    // Un cambio en el marco de las formas vuelve a convertir, si hay imagen.
    void CambioFormas();
    void CambioColorFormas();
    void CambioPaleta();
    void CambioNegativo();
    void CambioLuminosidad();
    void CambioTamano();
    void PonerTamano(int valor);
    void ElegirColorTexto();
    void ElegirColorFondo();
    void CambioPaletaWeb();
    void ElegirColorFondoWeb();

    Aplicacion& app_;
    // Mientras el propio programa mueve un deslizador, no se convierte.
    bool desdeCodigo_ = false;

    QGroupBox* grupos_[2] = {};
    QFrame* marcosAscii_[4] = {}; // uno por conversión: grises, bordes, anti-aliasing, formas
    QFrame* marcosWeb_[2] = {};
    QComboBox* cboPaletas_ = nullptr;
    QCheckBox* chkAsciiNegativo_ = nullptr;
    QSlider* sldLuminosidad_ = nullptr;
    QSlider* sldTamano_ = nullptr;
    EtiquetaPulsable* lblAsciiForeColor_ = nullptr;
    EtiquetaPulsable* lblAsciiBackcolor_ = nullptr;
    QCheckBox* chkRelleno_ = nullptr;
    QCheckBox* chkAnimArt_ = nullptr;
    QCheckBox* chkAsciiColor_ = nullptr;
    QComboBox* cboSimbolos_ = nullptr;
    QComboBox* cboProfundidad_ = nullptr;
    QComboBox* cboTramado_ = nullptr;
    QCheckBox* chkSoloTinta_ = nullptr;
    QPushButton* cmdGIFAvance_ = nullptr;
    QLabel* tituloAnimArt_ = nullptr;
    QFrame* shape1_ = nullptr;
    QComboBox* cboPaletaWeb_ = nullptr;
    QLineEdit* txtPaletaWeb_ = nullptr;
    QSlider* sldWTamano_ = nullptr;
    EtiquetaPulsable* lblWebBackColor_ = nullptr;
    QToolBar* TBBordesWeb_ = nullptr;
};

} // namespace zentipo
