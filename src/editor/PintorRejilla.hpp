#pragma once
// Cómo se ve la rejilla en el lienzo del editor: el fondo de cada celda, las
// líneas de la cuadrícula y los glifos en la fuente del arte, dibujados al
// tamaño de la ampliación y a la resolución del destino (nada se escala como
// mapa de bits).

#include "editor/HerramientasEditor.hpp"
#include "editor/Rejilla.hpp"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <optional>
#include <vector>

namespace zentipo {

QColor ColorQt(Color c);
// La tinta y el fondo con que se ve una celda sin color propio.
QColor TintaVista(const ColoresCelda& colores);
QColor FondoVista(const ColoresCelda& colores);

// Una imagen para pintar el lienzo, con la relación de píxeles del destino.
QImage ImagenLienzo(QSize pixeles, qreal relacion);

// Lo que el lienzo dibuja encima de la rejilla.
struct MarcasLienzo {
    // Rectángulos (esquinas en píxeles del lienzo sin ampliar) cuyos contornos
    // discontinuos se ven invertidos.
    std::vector<std::pair<PuntoLienzo, PuntoLienzo>> bandas;
    ZonaCeldas seleccion;
    // Mientras se arrastra la selección: adónde iría.
    std::optional<Celda> desplazamiento;
    std::optional<Celda> cursor;
};

class PintorRejilla {
public:
    explicit PintorRejilla(const QString& nombreFuente);

    // Píxeles de pantalla por píxel del lienzo.
    void PonerZoom(double zoom);
    double Zoom() const { return zoom_; }

    // Pinta en la imagen (con su relación de píxeles) la parte del lienzo
    // ampliado cuya esquina es "origen".
    void Pintar(QImage& imagen, QPoint origen, const VistaCeldas& rejilla, bool lineas,
                const MarcasLienzo* marcas) const;

private:
    void PintarMarcas(QImage& imagen, QPoint origen, const VistaCeldas& rejilla, const MarcasLienzo& marcas) const;

    QString nombreFuente_;
    double zoom_ = 1;
    QFont fuente_;
};

} // namespace zentipo
