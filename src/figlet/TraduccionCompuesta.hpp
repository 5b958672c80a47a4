#pragma once
// Las etapas de los archivos de control compuestas en tablas. Cada etapa es
// una función de códigos a códigos (lo que no encaja en ninguna traducción
// se queda igual), y una cadena de funciones también lo es: la cuenta por
// carácter pasa a ser una búsqueda en una tabla, por muchas etapas que haya.
//
// Una tabla son tramos seguidos que cubren todos los códigos de 32 bits; a
// cada código se le suma el desplazamiento de su tramo, en 32 bits y dando
// la vuelta, como hace una traducción suelta. Así la composición da justo lo
// mismo que aplicar las etapas una tras otra, para cualquier código.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zentipo {

struct TraduccionControl;

struct TablaTraduccion {
    // Dónde empieza cada tramo, en orden; el primero es el código más bajo.
    std::vector<std::int32_t> Desde;
    std::vector<std::uint32_t> Suma;

    std::int32_t Traducir(std::int32_t c) const;
    std::size_t Tramos() const { return Desde.size(); }
};

// Las etapas, en orden, hechas tablas que se aplican en orden: casi siempre
// una sola (ninguna si no cambian nada). Se empieza otra cuando seguir
// componiendo costaría mucho más que el tamaño de las etapas (unas que
// copian una y otra vez los mismos tramos en otros sitios): así leer un
// archivo cuesta lo que sus etapas, y traducir nunca cuesta más que antes.
std::vector<TablaTraduccion> ComponerEtapas(std::span<const std::vector<TraduccionControl>> etapas);

// Añade "nuevas" tras "tablas", juntando la última con la siguiente mientras
// la de antes no sea mucho mayor: con muchos archivos seguidos quedan pocas
// tablas y cada tramo se compone pocas veces.
void AnadirTablas(std::vector<TablaTraduccion>& tablas, std::vector<TablaTraduccion> nuevas);

} // namespace zentipo
