#pragma once
// Varias entradas de una vez: «zentipo ascii *.jpg -o CARPETA/». Cada
// entrada es un trabajo como el de la orden con una sola, que escribe
// CARPETA/<nombre sin su terminación>.<terminación>; se hacen a la vez en
// --hilos hilos, cada uno sin abrir otros (HilosPorTrabajo). Los fallos de
// cada entrada se dicen con su nombre, como los diría la orden sola y en el
// orden de las entradas, y las demás siguen; la salida es 1 si falló alguna.
// Lo que se escribe no depende del número de hilos.
//
// Las imágenes que se decodifican a la vez dependen también de la memoria
// que piden: cada entrada, antes de empezar, mira en su cabecera cuántos
// píxeles tiene y cuenta 8 bytes por píxel (la imagen en BGRA y una copia de
// trabajo del mismo tamaño); solo empieza si lo que piden las que van, más
// ella, cabe en el presupuesto del lote (véase MemoriaParaLote). Una que no
// cabe ni sola empieza cuando no va ninguna otra.

#include "cli/Opciones.hpp"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace zentipo::cli {

inline constexpr Opcion OpcionHilos = {
    "hilos", 0, "N", "con varias entradas, cuántas se hacen a la vez (tantas como núcleos si no se dice)"};

// Si la salida de una sola entrada nombra una carpeta: acaba en «/» (o en
// «\» en Windows). Una carpeta que ya existe sin la barra sigue siendo el
// archivo que no se puede escribir, como siempre; con varias entradas, la
// salida es siempre una carpeta.
bool NombraCarpeta(const QString& salida);

// Lee --hilos (de 1 a 1024; si no está, los núcleos). false: la llamada está
// mal (ya escrito).
bool LeerHilos(Llamada& llamada, int& hilos);

// El trabajo de una entrada: escribe "salida" y devuelve el código de salida
// de la orden con esa sola entrada, tras decir su fallo con FalloTrabajo.
// Se llama desde varios hilos a la vez.
using TrabajoLote = std::function<int(const QString& entrada, const QString& salida)>;

// Lo que un lote puede usar de la memoria. De partida, lo que hay: la
// memoria física, o lo que le queda al proceso bajo su tope de memoria
// virtual (RLIMIT_AS, «ulimit -v») si es menos. Bajo ese tope también cuesta
// cada hilo (su pila y el montón propio que le da malloc, 72 MB de
// direcciones entre los dos), así que los hilos no se llevan más de la mitad
// de lo que hay. Las imágenes de las entradas que van a la vez, la mitad de
// lo que quede. Sin saber la memoria (otro sistema), sin tope.
struct MemoriaLote {
    int Hilos = 1;
    std::uint64_t Presupuesto = 0;
};
MemoriaLote MemoriaParaLote(int hilos);

// Hace el lote y devuelve el código de salida de la orden. "terminacion" da
// la de la salida de cada entrada, sin el punto. Si la salida estándar de
// errores es un terminal, una línea dice cuántas van, a qué ritmo y cuánto
// falta; si no, nada.
int EjecutarLote(const DefinicionOrden& orden, const QStringList& entradas, const QString& carpeta, int hilos,
                 const std::function<QString(const QString& entrada)>& terminacion, const TrabajoLote& trabajo);

} // namespace zentipo::cli
