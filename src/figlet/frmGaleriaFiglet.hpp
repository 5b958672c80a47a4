#pragma once
// La galería de fuentes FIGlet: el texto del panel escrito con cada fuente de
// la carpeta (las .flf y las .tlf) con la disposición estándar, una debajo de
// otra, para elegir una por cómo se ve. Se filtra por el nombre, y un clic en
// una muestra elige en el panel esa fuente con esa disposición.
//
// Las fuentes se leen y el texto se dibuja fuera del hilo de la ventana; la
// primera vez (leer todas) tarda algo más que un fotograma. Mientras tanto
// la ventana responde, y lo que se pide entre tanto se dibuja al acabar,
// solo lo último.

#include <QDialog>
#include <QFont>
#include <QFutureWatcher>
#include <QStringList>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QFrame;

namespace zentipo {

class EtiquetaPulsable;

class frmGaleriaFiglet : public QDialog {
    Q_OBJECT
public:
    frmGaleriaFiglet(const QString& carpetaFuentes, const QFont& fuenteArte, QWidget* padre = nullptr);
    ~frmGaleriaFiglet() override;

    void PonerTexto(const QString& texto);
    void PonerAncho(int ancho);
    // Un ModoDisposicion.
    void PonerDisposicion(int modo);
    // Señala la muestra de ese archivo (sin carpeta), si está.
    void Marcar(const QString& archivo);

    // Para las pruebas: si queda algo por dibujar, los archivos de las
    // muestras que se ven y el arte de una.
    bool Dibujando() const;
    QStringList Visibles() const;
    QString Arte(const QString& archivo) const;

signals:
    // La ruta de la fuente y el ModoDisposicion con que se ve.
    void FuenteElegida(const QString& ruta, int modo);

private:
    struct Fuentes;
    struct Muestra {
        QString archivo;
        QFrame* marco;
        EtiquetaPulsable* arte;
    };

    void Pedir();
    void Recibir();
    void Filtrar();
    void ActualizarEstado();

    QString carpeta_;
    QLineEdit* txtFiltro_;
    QComboBox* cboDisposicion_;
    QLabel* estado_;
    QScrollArea* desplazamiento_;
    std::vector<Muestra> muestras_;
    QString marcado_;

    // Las fuentes leídas: solo el trabajo en curso las toca, y nunca hay dos.
    std::shared_ptr<Fuentes> fuentes_;
    QFutureWatcher<QStringList> trabajo_;
    bool enCurso_ = false;   // hasta que llega su resultado
    bool pendiente_ = false; // otro dibujo pedido mientras tanto
    QString texto_;
    int ancho_ = 80;
};

} // namespace zentipo
