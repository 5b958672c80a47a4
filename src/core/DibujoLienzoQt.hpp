#pragma once
// La rejilla de celdas dibujada con Qt en la fuente ASCII: las medidas de la
// fuente que usan el HTML, el SVG y el PNG, los glifos como máscaras de una
// celda y el PNG codificado.

#include "core/EscritoresLienzo.hpp"
#include "core/FormatosExportacion.hpp"
#include "core/Resultado.hpp"

#include <QByteArray>
#include <QFont>
#include <QString>

#include <unordered_map>

namespace zentipo {

// La fuente pedida (el nombre y los puntos del programa) medida como la mide
// la tabla de densidades: la celda es el avance de "A" por el alto de la
// fuente, a la resolución lógica de la pantalla. Con los colores del texto y
// del fondo del panel de opciones.
OpcionesDibujoLienzo MedirFuenteDibujo(const QString& familia, int puntos, Color texto, Color fondo);

// Cada glifo dibujado una vez, suavizado como en el área de texto, con su
// línea base en el ascenso de la celda y recortado a ella.
class GlifosQt final : public GlifosLienzo {
public:
    explicit GlifosQt(const OpcionesDibujoLienzo& opciones);
    const std::vector<std::uint8_t>& Mascara(char32_t caracter) override;

private:
    QFont fuente_;
    int ancho_;
    int alto_;
    int ascenso_;
    int puntosPorMetro_;
    std::unordered_map<char32_t, std::vector<std::uint8_t>> hechas_;
};

// El PNG del arte: columnas × ancho de celda por filas × alto de celda.
Resultado<QByteArray> PngDeLienzo(const Lienzo& lienzo, const OpcionesDibujoLienzo& opciones);

// Lo que se escribe en un archivo ANSI, HTML, SVG o PNG (el de texto lleva la
// cabecera del guardado y lo hace quien guarda): los colores de la rejilla
// llevados primero a la profundidad, así todos los formatos ven los mismos.
Resultado<QByteArray> BytesDeLienzo(Lienzo lienzo, FormatoExportacion formato, ProfundidadColor profundidad,
                                    const OpcionesDibujoLienzo& opciones);

} // namespace zentipo
