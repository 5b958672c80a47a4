#pragma once
// La rejilla del editor de AsciiArt: 101 × 76 celdas (columnas 0–100, filas
// 0–75) que guardan un carácter o la cadena vacía. El lienzo solo enseña las
// columnas 1–100 y las filas 1–75; la columna 0 y la fila 0 existen igual y
// toman parte en el relleno. Toda escritura pasa por PintarCaracter, que
// cuenta al lienzo lo que tiene que dibujar.

#include "core/Color.hpp"

#include <array>
#include <string>
#include <string_view>

namespace zentipo {

constexpr int AnchoCeldaEditor = 8;
constexpr int AltoCeldaEditor = 12;
constexpr int UltimaColumnaRejilla = 100;
constexpr int UltimaFilaRejilla = 75;
constexpr int AnchoLienzoEditor = AnchoCeldaEditor * UltimaColumnaRejilla;
constexpr int AltoLienzoEditor = AltoCeldaEditor * UltimaFilaRejilla;
constexpr Color ColorLineasRejilla = 0xE0E0E0;
constexpr Color BlancoEditor = 0xFFFFFF;
constexpr Color NegroEditor = 0x000000;
// Las entradas de la cola del relleno.
constexpr int TamanoColaRelleno = 9376;

struct Celda {
    int c = 0;
    int r = 0;
    bool operator==(const Celda&) const = default;
};

struct PuntoLienzo {
    int x = 0;
    int y = 0;
    bool operator==(const PuntoLienzo&) const = default;
};

// Lo que la rejilla pide al lienzo.
class ObservadorRejilla {
public:
    virtual ~ObservadorRejilla() = default;
    // Escribe el texto (códigos Windows-1252) con la esquina superior
    // izquierda del carácter en (x, y), en el color dado y sin fondo.
    virtual void Imprimir(PuntoLienzo p, const std::string& texto, Color color) = 0;
    // El lienzo en blanco con las líneas de la cuadrícula.
    virtual void Limpiar() = 0;
};

PuntoLienzo PosicionCelda(int c, int r);
// Recibe la posición ya redondeada a píxeles enteros.
Celda CeldaDePosicion(int x, int y);
constexpr bool EnRejilla(int c, int r) { return c >= 0 && c <= UltimaColumnaRejilla && r >= 0 && r <= UltimaFilaRejilla; }

// El editor pasa de fila con el retorno de carro y se salta el salto de
// línea: un texto con líneas acabadas solo en LF (lo habitual fuera de
// Windows) recibe su CR delante de cada LF suelto.
std::string LineasConRetorno(std::string_view texto);

class Rejilla {
public:
    Rejilla();

    void PonerObservador(ObservadorRejilla* observador) { observador_ = observador; }

    // La celda; fuera de la rejilla, la cadena vacía.
    const std::string& Contenido(int c, int r) const;

    void PintarCaracter(int c, int r, const std::string& caracter);
    void CargarTexto(std::string_view texto);
    void BorrarCelda(int c, int r) { PintarCaracter(c, r, " "); }
    // "Borrar pantalla": el lienzo limpio y todas las celdas en blanco.
    void BorrarPantalla();

    // Una caja entre líneas de la cuadrícula (xa, xb, ya, yb en píxeles).
    void DibujarCaja(int xa, int xb, int ya, int yb, bool relleno, const std::string& caracterActual);
    // Cambia por "actual" la zona de celdas iguales a "objetivo" unida a (c, r)
    // por sus lados. Con los dos iguales no hace nada: la zona no se acabaría.
    void RellenarZona(int c, int r, const std::string& objetivo, const std::string& actual);
    void ReemplazarCaracter(const std::string& de, const std::string& a);

    // Espejos "simples": los caracteres no cambian, solo su sitio.
    void EspejoIzquierdaDerecha();
    void EspejoArribaAbajo();
    void MayusculasAMinusculas();
    void MinusculasAMayusculas();

    // Las filas visibles 1–75, cada una con sus columnas 1–100 seguidas y CR LF.
    std::string TextoVisible() const;

private:
    static std::size_t Indice(int c, int r)
    {
        return static_cast<std::size_t>(c) * (UltimaFilaRejilla + 1) + static_cast<std::size_t>(r);
    }
    std::string TextoFilas(bool filasAlReves, bool columnasAlReves) const;
    void VolverAEscribir(const std::string& texto);
    void CambiarLetras(char desde, char hasta, int distancia);

    std::array<std::string, (UltimaColumnaRejilla + 1) * (UltimaFilaRejilla + 1)> celdas_;
    ObservadorRejilla* observador_ = nullptr;
};

} // namespace zentipo
