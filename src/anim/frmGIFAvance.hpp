#pragma once
// "Propiedades avanzadas del AnimArt": qué fotogramas del último GIF van a la
// página. Se elige con casillas y se ve el fotograma pulsado; al cerrar, por
// donde sea, la selección queda guardada (no hay cancelar).

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QListWidget;

namespace zentipo {

class frmGIFAvance : public QDialog {
    Q_OBJECT
public:
    // "nombres" es la selección ("01", "03"… y una vacía al final); se
    // reescribe al cerrar. Los fotogramas están en "carpeta".
    frmGIFAvance(int fotogramas, std::vector<std::string>& nombres, const QString& carpeta, QWidget* padre = nullptr);

    void done(int resultado) override;

private:
    void Previsualizar(const QString& archivo);
    void Guardar();

    std::vector<std::string>& nombres_;
    QString carpeta_;
    QListWidget* lstwGIF_;
    QLabel* imgGIFPreview_;
};

} // namespace zentipo
