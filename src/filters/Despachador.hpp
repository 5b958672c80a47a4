#pragma once
// El despachador de filtros: pone la imagen en los dos búferes, corre el
// filtro del número pedido y devuelve el resultado a la imagen. Mientras corre
// uno, las demás peticiones se descartan (no esperan).

#include "core/ImagenBGRA.hpp"
#include "filters/CatalogoFiltros.hpp"
#include "filters/Filtros.hpp"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zentipo {

// La forma de su fila del catálogo; sin valor si el filtro necesita la imagen
// entera o el número no tiene filtro.
std::optional<FormaFranjas> FormaPorFranjas(int numero);

class DespachadorFiltros {
public:
    DespachadorFiltros();

    GeneradorUniforme Azar;
    std::int32_t Progreso = 0;

    bool FiltroEnCurso() const { return enCurso_; }

    // Corre el filtro sobre la imagen. Devuelve false si se ha descartado
    // porque ya corría otro. Un número sin filtro no corre nada y deja la imagen.
    // Los píxeles de la imagen se copian una vez; al acabar, la imagen toma
    // el búfer de destino (otra memoria, los mismos valores que antes daba).
    // Si "cancelar" se pone a true (desde otro hilo), el filtro para en su
    // siguiente aviso de progreso, la imagen queda como estaba y también
    // devuelve false; quien lo pidió distingue los dos casos por su bandera.
    bool Aplicar(int numero, ImagenBGRA& imagen, std::int32_t parametro,
                 const std::function<void(int)>& progreso = {}, const std::atomic<bool>* cancelar = nullptr);

    // Lo mismo sobre unos píxeles BGRA de ancho × alto que son de quien
    // llama (ancho × alto × 4 bytes): el vector pasa a ser el búfer de destino
    // y vuelve con el resultado, sin copias. Cancelado, vuelve a medio
    // filtrar: quien quiera conservarlo ha de guardar antes su copia.
    bool Aplicar(int numero, std::vector<std::uint8_t>& bgra, int ancho, int alto, std::int32_t parametro,
                 const std::function<void(int)>& progreso = {}, const std::atomic<bool>* cancelar = nullptr);

    // Lo mismo sobre una imagen de ancho × alto que no está en memoria, por
    // franjas de unas "filasFranja" filas: leer(y, n, bgra) pone las filas
    // y .. y + n − 1 (desde 0, de arriba abajo) en bgra, n × ancho × 4 bytes;
    // escribir(y, n, bgra) recibe esas filas ya filtradas. Cualquiera de las
    // dos para el trabajo devolviendo false, y entonces Aplicar también lo
    // devuelve. Las franjas van de abajo arriba si "desdeAbajo" (el orden de
    // un BMP) y el filtro no pide otro. Solo para los filtros con
    // FormaPorFranjas; los demás, y los números sin filtro, lanzan
    // std::invalid_argument.
    using LeerFilas = std::function<bool(int y, int n, std::uint8_t* bgra)>;
    using EscribirFilas = std::function<bool(int y, int n, const std::uint8_t* bgra)>;
    bool AplicarPorFranjas(int numero, int ancho, int alto, std::int32_t parametro, int filasFranja, bool desdeAbajo,
                           const LeerFilas& leer, const EscribirFilas& escribir);

private:
    bool Tomar();
    void Soltar();
    // false si se ha cancelado.
    bool Correr(const FiltroCatalogo& filtro, std::vector<std::uint8_t>& bgra, int ancho, int alto,
                std::int32_t parametro, const std::function<void(int)>& progreso, const std::atomic<bool>* cancelar);

    BuferesFiltro pixeles_;
    std::vector<std::int32_t> tablaValores_;
    std::atomic<bool> enCurso_{false};
};

// Si el filtro mira el búfer de origen (la marca de su fila del catálogo).
bool FiltroLeeOrigen(int numero);

} // namespace zentipo
