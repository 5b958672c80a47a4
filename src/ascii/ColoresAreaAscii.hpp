#pragma once
// El arte en sus colores dentro del área de texto: cada fila que coincide con
// la de la última conversión se pinta tramo a tramo con los colores de su
// rejilla, en la misma fuente y sobre el fondo del área. Los colores van en
// la maquetación de cada bloque, no en el documento: el texto del área, lo
// que se copia, guarda o cuenta, es el mismo con ellos o sin ellos.

#include "core/Lienzo.hpp"

#include <QSyntaxHighlighter>

#include <memory>

class QPlainTextEdit;

namespace zentipo {

class ColoresAreaAscii final : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit ColoresAreaAscii(QPlainTextEdit* area);

    // La rejilla de la última conversión (o ninguna). No repinta: quien la
    // cambia pone a continuación el texto nuevo, y eso pinta cada fila.
    void PonerLienzo(std::shared_ptr<const Lienzo> lienzo);
    const std::shared_ptr<const Lienzo>& LienzoActual() const { return lienzo_; }

    // Con false el área queda sin nada de esto, exactamente como sin colores.
    void Activar(bool si);
    bool Activo() const { return document() != nullptr; }

    // Si el texto es el de la rejilla (filas separadas por LF).
    static bool MismoTexto(const Lienzo& lienzo, const QString& texto);
    // El texto de la rejilla como lo lleva el área: filas separadas por LF.
    static QString TextoDe(const Lienzo& lienzo);

protected:
    void highlightBlock(const QString& texto) override;

private:
    QPlainTextEdit* area_;
    std::shared_ptr<const Lienzo> lienzo_;
};

} // namespace zentipo
