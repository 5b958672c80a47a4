#pragma once
// El arte en sus colores dentro del área de texto: cada fila que coincide con
// la de la última conversión se pinta tramo a tramo con los colores de su
// rejilla, en la misma fuente y sobre el fondo del área. Los colores van en
// la maquetación de cada bloque, no en el documento: el texto del área, lo
// que se copia, guarda o cuenta, es el mismo con ellos o sin ellos.
//
// Con colores o sin ellos, los caracteres geométricos (bloques, sextantes,
// braille) quedan con su glifo transparente y el avance de una celda de la
// fuente del área, y su tinta en TintaGeometrica: los pinta encima AreaAscii
// con su geometría, que la fuente del área no suele tener.

#include "core/Lienzo.hpp"

#include <QHash>
#include <QSyntaxHighlighter>
#include <QTextFormat>

#include <memory>

class QPlainTextEdit;

namespace zentipo {

// La tinta de un carácter geométrico del área (un QColor; sin color válido,
// la del texto del área).
inline constexpr int TintaGeometrica = QTextFormat::UserProperty + 1;

class ColoresAreaAscii final : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit ColoresAreaAscii(QPlainTextEdit* area);

    // La rejilla de la última conversión (o ninguna). No repinta: quien la
    // cambia pone a continuación el texto nuevo, y eso pinta cada fila.
    void PonerLienzo(std::shared_ptr<const Lienzo> lienzo);
    const std::shared_ptr<const Lienzo>& LienzoActual() const { return lienzo_; }

    // Con false el área queda sin los colores: solo los caracteres
    // geométricos tienen formato, y un arte sin ellos queda sin ninguno.
    void Activar(bool si);
    bool Activo() const { return colores_; }

    // Si el texto es el de la rejilla (filas separadas por LF).
    static bool MismoTexto(const Lienzo& lienzo, const QString& texto);
    // El texto de la rejilla como lo lleva el área: filas separadas por LF.
    static QString TextoDe(const Lienzo& lienzo);

protected:
    void highlightBlock(const QString& texto) override;

private:
    void Colorear(const QString& texto);
    void MarcarGeometricos(const QString& texto);
    // Lo que hay que sumar al avance del glifo (el de la fuente que lo
    // dibuje, quizá otra) para que ocupe una celda.
    qreal Ajuste(char32_t c);

    QPlainTextEdit* area_;
    std::shared_ptr<const Lienzo> lienzo_;
    bool colores_ = false;
    QString fuenteMedida_;
    QHash<char32_t, qreal> ajustes_;
};

} // namespace zentipo
