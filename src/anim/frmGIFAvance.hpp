#pragma once
// "Propiedades avanzadas del AnimArt": qué fotogramas del último GIF van a la
// página. Se elige con casillas y se ve el fotograma pulsado, compuesto como
// lo enseña un navegador, con su retardo junto a su nombre; al cerrar, por
// donde sea, la selección queda guardada (no hay cancelar).

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;

namespace zentipo {

class AnimacionGif;
class LectorFotogramasGif;

class frmGIFAvance : public QDialog {
    Q_OBJECT
public:
    // "nombres" es la selección ("01", "03"… y una vacía al final); se
    // reescribe al cerrar. Los fotogramas están en "carpeta". Con el GIF, la
    // vista compone cada fotograma y la lista dice sus retardos; "tiempos",
    // la casilla de los tiempos del GIF, también se guarda al cerrar.
    frmGIFAvance(int fotogramas, std::vector<std::string>& nombres, const QString& carpeta, QWidget* padre = nullptr,
                 std::shared_ptr<const AnimacionGif> gif = {}, bool* tiempos = nullptr);
    ~frmGIFAvance() override;

    void done(int resultado) override;

private:
    void Previsualizar(int fotograma);
    void Guardar();

    std::vector<std::string>& nombres_;
    QString carpeta_;
    std::shared_ptr<const AnimacionGif> gif_;
    std::unique_ptr<LectorFotogramasGif> lector_;
    bool* tiempos_;
    QListWidget* lstwGIF_;
    QLabel* imgGIFPreview_;
    QCheckBox* chkTiemposGif_;
};

} // namespace zentipo
