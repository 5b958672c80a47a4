#pragma once
// El recorrido de un AnimArt: cada imagen se carga, se convierte con las
// opciones dadas (la ventana, siempre en escala de grises) y se escribe como
// un bloque de la página. Lo usan la ventana y la línea de órdenes. Las
// imágenes salen de archivos (una carpeta) o de los fotogramas de un GIF tal
// como se ven; el mismo recorrido da también el GIF animado del arte y su
// grabación de terminal.

#include "anim/AnimacionGif.hpp"
#include "anim/PaginaAnimArt.hpp"
#include "core/ConversorArte.hpp"
#include "core/ImagenTrabajo.hpp"

#include <QFont>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zentipo {

struct FotogramaAnimArt {
    int Numero;            // desde 1
    Imagen Foto;           // la leída; nula si no se pudo leer (la de trabajo se queda)
    std::string Arte;      // tal cual, sin el escape de la página
};

// Tope de los píxeles que decodifica un AnimArt entre todas sus imágenes: un
// GIF de 115 KB con 5000 fotogramas en una pantalla de 11000 × 11000 pediría
// 600 000 millones.
inline constexpr std::int64_t LimitePixelesAnimArt = LimitePixelesComposicion;
// Vacío si las imágenes caben en el tope, mirando solo sus cabeceras; si no,
// el mensaje para el usuario.
std::string ComprobarPixelesAnimArt(const QStringList& archivos);
// El mensaje cuando "total" pasa del tope.
std::string MensajePixelesAnimArt(std::uint64_t total, std::size_t imagenes);

// Las imágenes de un AnimArt, en su orden.
class FuenteAnimArt {
public:
    virtual ~FuenteAnimArt() = default;
    virtual int Cantidad() const = 0;
    // La imagen j (desde 0), o nula si no se puede leer.
    virtual Imagen Leer(int j) = 0;
    // Cómo la nombran los mensajes.
    virtual QString Nombre(int j) const = 0;
    // Vacío si lo que piden decodificar todas cabe en el tope; si no, el mensaje.
    virtual std::string Comprobar() const = 0;
    // El ancho y el alto de la imagen j, sin decodificarla; nada si no se saben.
    virtual std::optional<std::pair<int, int>> Medidas(int j) const = 0;
    // Cuánto se ve cada una y cuántas veces se repite todo.
    virtual TiemposAnimArt Tiempos() const = 0;
};

// A quien quiera saberlo, el archivo que no se ha podido leer y por qué.
using AvisoLectura = std::function<void(const QString& archivo, const std::string& motivo)>;
// Archivos de imagen: cada uno a 80 ms, sin fin, como la página.
std::unique_ptr<FuenteAnimArt> FuenteArchivos(QStringList archivos, AvisoLectura aviso = {});
// Los fotogramas elegidos de un GIF (desde 1, en orden), compuestos como los
// enseña un navegador, con sus retardos y las vueltas del GIF.
std::unique_ptr<FuenteAnimArt> FuenteGif(std::shared_ptr<const AnimacionGif> gif, std::vector<std::size_t> fotogramas);

// Escribe la página en "ruta" con las imágenes de la fuente, en su orden,
// bloque a bloque (en memoria solo está el fotograma en curso). Una imagen
// que no se puede leer deja la de trabajo como estaba, y su bloque es el arte
// de esa imagen; para la primera, "anterior" (la imagen que había antes de
// empezar, o ninguna). "porFotograma" se llama tras cada uno (puede ser desde
// otro hilo). Con "tiempos", la página espera en cada bloque su retardo.
// Devuelve vacío o el motivo por el que no se pudo escribir la página. Si
// "cancelar" se pone a true mientras tanto, para tras el fotograma en curso
// sin dejar archivo (ni el temporal) y devuelve vacío: quien lo pidió ya lo sabe.
// La página tiene el tope de LimiteBytesPagina (véase TopePagina): antes de
// abrir nada se estima por las medidas de las imágenes, y lo que lo pase al
// escribir (el escape de «&» y «<» la agranda) también la deja sin archivo.
[[nodiscard]] QString EscribirAnimArt(const QString& ruta, FuenteAnimArt& fuente, const ConversorArte& conversor, Imagen anterior = {},
                        const std::function<void(const FotogramaAnimArt&)>& porFotograma = {},
                        const std::atomic<bool>* cancelar = nullptr, const TiemposAnimArt* tiempos = nullptr);
[[nodiscard]] QString EscribirAnimArt(const QString& ruta, const QStringList& archivos, const ConversorArte& conversor, Imagen anterior = {},
                        const std::function<void(const FotogramaAnimArt&)>& porFotograma = {},
                        const std::atomic<bool>* cancelar = nullptr);

// El arte de cada imagen dibujado en "letra" (la fuente ASCII), en un GIF
// animado con los retardos y las vueltas de la fuente; o en una grabación de
// terminal, un suceso por imagen en el momento en que empieza a verse. Las
// mismas reglas que la página para las imágenes que no se leen; se escriben
// de una vez, como la página.
QString ExportarGifAnimado(const QString& ruta, FuenteAnimArt& fuente, const ConversorArte& conversor, const QFont& letra,
                           Imagen anterior = {}, const std::atomic<bool>* cancelar = nullptr);
QString ExportarAsciicast(const QString& ruta, FuenteAnimArt& fuente, const ConversorArte& conversor, Imagen anterior = {},
                          const std::atomic<bool>* cancelar = nullptr);

} // namespace zentipo
