#pragma once
// "Configuración de aplicaciones del sistema": la fuente, el tamaño y el
// ajuste de línea del Bloc de notas y el tamaño del texto de Internet
// Explorer, leídos de la configuración del usuario. El ajuste de línea y el
// tamaño de IE se cambian desde aquí y se guardan en el acto.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;

namespace zentipo {

class AlmacenRegistro;

class frmSistema : public QDialog {
    Q_OBJECT
public:
    frmSistema(AlmacenRegistro& registro, QWidget* padre = nullptr);

private:
    void Form_Load();
    void chkNAjuste_Click(bool marcado);
    void cboESize_Click(int indice);

    AlmacenRegistro& registro_;
    QLabel* lblExplicacion_;
    QLabel* lblNFont_;
    QLabel* lblNSize_;
    QCheckBox* chkNAjuste_;
    QComboBox* cboESize_;
};

} // namespace zentipo
