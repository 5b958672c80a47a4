#pragma once
// El archivo BMP por filas: leer las de un BMP sencillo sin tenerlo entero y
// escribir uno de 24 bits, el que escribe la orden «filtro».

#include "core/ArchivosTexto.hpp"
#include "core/Bmp.hpp"
#include "core/Interrupcion.hpp"

#include <QFile>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zentipo {

class HiloAyudante;

// Un BMP sencillo (el que lee DecodificarBmpSencillo) abierto para leer sus
// filas a trozos.
class LectorBmp {
public:
    // Sin lector si la ruta no es un archivo normal que se pueda abrir, pasa
    // del tope de lectura o no es un BMP sencillo entero: quien llama lo deja
    // entonces a CargarMapaBGRA, que dice por qué.
    static std::unique_ptr<LectorBmp> Abrir(const QString& ruta);

    int Ancho() const { return disposicion_.Ancho; }
    int Alto() const { return disposicion_.Alto; }
    // Lo que ocupan sus píxeles en el archivo.
    std::uint64_t BytesPixeles() const { return disposicion_.Fila * static_cast<std::uint64_t>(disposicion_.Alto); }

    // Las filas y .. y + n − 1 (de arriba abajo, desde 0) en BGRA, n × ancho
    // × 4 bytes, con los mismos píxeles que DecodificarBmpSencillo. Vacío si
    // todo fue bien, o el motivo (un archivo que otro acorta mientras tanto).
    std::string LeerFilas(int y, int n, std::uint8_t* bgra);

private:
    LectorBmp() = default;
    QFile archivo_;
    DisposicionBmp disposicion_;
    qint64 posicion_ = -1;
    std::vector<std::uint8_t> bloque_;
};

// Escribe un BMP de 24 bits de abajo arriba con los mismos bytes que el
// escritor de Qt, por filas y en cualquier orden de franjas, sin la imagen
// entera en memoria. Se escribe en un TemporalAlLado que sustituye al de la
// ruta de una vez al confirmar; sin confirmar, no deja nada. Fuera de un
// lote, cada franja se escribe en otro hilo mientras se prepara la siguiente.
// Mientras vive, una señal no lo deja atrás: EscribirFilas la ve y para.
class EscritorBmp24 {
public:
    EscritorBmp24();
    ~EscritorBmp24();
    EscritorBmp24(const EscritorBmp24&) = delete;
    EscritorBmp24& operator=(const EscritorBmp24&) = delete;

    // Cada paso: vacío si todo fue bien, o el motivo.
    QString Abrir(const QString& ruta, int ancho, int alto);
    // Las filas y .. y + n − 1 (de arriba abajo, desde 0) de una imagen BGRA
    // de ancho × 4 bytes por fila. Sobre una tubería o un dispositivo, el
    // archivo se escribe en él mismo y las franjas han de ir de abajo arriba.
    QString EscribirFilas(int y, int n, const std::uint8_t* bgra);
    QString Confirmar();

private:
    QString Fallo(const QString& motivo);

    struct Bloque {
        std::vector<std::uint8_t> Datos;
        std::uint64_t Encargo = 0; // el del ayudante que lo escribe
        QString Error;             // el de su última escritura
    };

    const ZonaInterrumpible zona_;
    TemporalAlLado temporal_;
    QFile especial_;            // una tubería o un dispositivo, que se escribe directamente
    QFile* archivo_ = nullptr;  // uno de los dos
    bool hecho_ = false;
    int ancho_ = 0;
    int alto_ = 0;
    std::size_t fila_ = 0;
    qint64 posicion_ = 0; // la del archivo, de quien escribe
    Bloque bloques_[4];
    int siguiente_ = 0;
    // El último: su hilo acaba antes de que se suelten los bloques y el archivo.
    std::unique_ptr<HiloAyudante> ayudante_;
};

// La imagen BGRA entera con EscritorBmp24, de abajo arriba.
[[nodiscard]] QString GuardarBmp24(const QString& ruta, const std::uint8_t* bgra, int ancho, int alto);

} // namespace zentipo
