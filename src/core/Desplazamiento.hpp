#pragma once
// Desplazamiento de la imagen dentro de un visor con barras. Las constantes
// 320 y 250 son las del visor original y no siguen su tamaño real; la imagen
// se mueve en pasos de 6 píxeles a lo ancho y de 12 a lo alto.

namespace zentipo {

struct ReglaDesplazamiento {
    int constante;
    int paso;
};

constexpr ReglaDesplazamiento DesplazamientoHorizontal{320, 6};
constexpr ReglaDesplazamiento DesplazamientoVertical{250, 12};

// Posición (izquierda o arriba, 0 o negativa) de una imagen de "tamano"
// píxeles con la barra en el valor v de un máximo m.
int PosicionDesplazada(int tamano, int v, int m, ReglaDesplazamiento regla);

// Una barra se activa cuando la imagen no cabe en el visor (estricto).
constexpr bool NecesitaBarra(int tamanoImagen, int tamanoVisor) { return tamanoImagen > tamanoVisor; }

} // namespace zentipo
