#pragma once
// Archivos de texto en la codificación del sistema: UTF-8 en Linux y macOS (el
// carácter de Windows-1252 de cada código), la página ANSI en Windows. Se
// escriben de golpe: primero a un archivo temporal de la misma carpeta y
// luego se cambia de nombre, así que un fallo nunca deja un archivo a medias
// ni estropea el que había.

#include "core/Resultado.hpp"

#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QIODevice>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zentipo {

QByteArray TextoSistema(std::string_view win1252);
// Lo contrario. Un archivo que no es UTF-8 válido se toma tal cual como
// Windows-1252; en uno que sí, una marca de orden de bytes al principio se quita.
std::string TextoDesdeSistema(const QByteArray& bytes);

// Marca de orden de bytes con que empiezan las páginas HTML en UTF-8.
QByteArray MarcaPaginaHtml();

// Lo que hay en "ruta" para quien va a escribir en ella: un archivo (o nada)
// que se sustituye, una carpeta, o un destino especial, que existe sin ser un
// archivo normal ni una carpeta (una tubería, un dispositivo, /dev/stdout) y
// se escribe directamente, porque el temporal renombrado lo sustituiría por
// un archivo. Se mira al final de sus enlaces simbólicos, salvo en un lote
// (EscrituraDeLote), donde un enlace es algo que se sustituye.
enum class ClaseDestino { Archivo, Carpeta, Especial };
ClaseDestino ClaseDeDestino(const QString& ruta);
bool EsDestinoEspecial(const QString& ruta);

// Por qué ha fallado la última escritura en "archivo". Qt deja "Unknown error"
// cuando el fallo llega al vaciar su búfer (el disco lleno, un archivo mayor
// de lo permitido); entonces se dice el del sistema. Se llama justo después.
QString MotivoEscritura(const QFileDevice& archivo);

// Mientras vive, este hilo escribe en la carpeta de salida de un lote:
// - ningún archivo espera a que el disco lo confirme antes de tomar su
//   nombre (lo que hacen QSaveFile y TemporalAlLado al sustituir uno): un
//   lote de mil archivos esperaría mil veces. Quien lo pone espera una vez al
//   final, con SincronizarCarpeta, antes de dar el lote por bueno (donde el
//   sistema no tiene cómo, cada archivo espera como siempre);
// - un enlace simbólico que ya está en la carpeta se sustituye por el
//   archivo, nunca se sigue: alguien pudo dejarlo ahí para que el lote
//   escribiera fuera de ella.
// La sustitución sigue siendo de una vez.
class EscrituraDeLote {
public:
    EscrituraDeLote();
    ~EscrituraDeLote();
    EscrituraDeLote(const EscrituraDeLote&) = delete;
    EscrituraDeLote& operator=(const EscrituraDeLote&) = delete;

private:
    bool anterior_;
};

// Espera a que llegue al disco lo escrito en el sistema de archivos de la
// carpeta. Vacío si todo fue bien, o el motivo.
[[nodiscard]] QString SincronizarCarpeta(const QString& carpeta);

// El archivo que sustituye a una ruta de una vez. Se escribe al lado, en la
// misma carpeta: sin nombre mientras se escribe si el sistema lo permite, y si
// no con uno de paso. Es privado desde su primer byte: nace solo para su
// dueño y toma los permisos del archivo que sustituye antes de recibir nada
// (uno de 0600 nunca se deja leer). Al confirmarlo toma el nombre; si ya había
// un archivo, sus datos llegan antes al disco, para que un corte de luz no deje
// el nombre en un archivo vacío con el viejo ya borrado (en un lote, eso lo
// hace una sola espera al final). Sin confirmar, no deja nada.
class TemporalAlLado {
public:
    TemporalAlLado() = default;
    ~TemporalAlLado();
    TemporalAlLado(const TemporalAlLado&) = delete;
    TemporalAlLado& operator=(const TemporalAlLado&) = delete;

    // Abre el de "ruta" para escribir con "modo". Como QSaveFile, un enlace
    // simbólico se sigue y se sustituye el archivo al que apunta, salvo en un
    // lote. Vacío si se abrió, o el motivo.
    [[nodiscard]] QString Abrir(const QString& ruta, QIODevice::OpenMode modo = {});
    QFile& Archivo() { return archivo_; }
    // Lo pone en lugar de la ruta; si no puede, lo descarta. Vacío si todo
    // fue bien, o el motivo.
    [[nodiscard]] QString Confirmar();
    void Descartar();

private:
    QString Sustituir();

    QFile archivo_;
    QString ruta_;  // el destino, con sus enlaces ya seguidos fuera de un lote
    QString paso_;  // el nombre de paso, si lo tiene
    bool habia_ = false; // ruta_ nombraba algo al abrir
    bool lote_ = false;
};

// Un archivo que se escribe de una vez, a trozos: con QSaveFile, o con
// TemporalAlLado en un lote, salvo sobre un destino especial, donde se
// escribe en él mismo.
class ArchivoSalida {
public:
    explicit ArchivoSalida(const QString& ruta);
    ~ArchivoSalida();
    ArchivoSalida(const ArchivoSalida&) = delete;
    ArchivoSalida& operator=(const ArchivoSalida&) = delete;

    // Vacío si se puede escribir, o el motivo.
    [[nodiscard]] QString Abrir();
    // Un trozo que no se escribe entero se recuerda y falla Confirmar.
    void Escribir(const QByteArray& datos);
    // Vacío si todo llegó: solo entonces el archivo toma su nombre.
    [[nodiscard]] QString Confirmar();

private:
    QFileDevice& Dispositivo();

    QString ruta_;
    std::unique_ptr<QFileDevice> archivo_;     // QSaveFile o el destino especial
    std::unique_ptr<TemporalAlLado> temporal_; // en un lote
    QString error_;
};

// Devuelve vacío si todo fue bien, o el motivo del fallo.
[[nodiscard]] QString EscribirArchivo(const QString& ruta, const QByteArray& datos);

// Por qué no se ha abierto un archivo para leerlo: por lo que es, o por lo
// que dice el sistema al abrirlo (no existe, sin permiso).
struct FalloApertura {
    enum Clase { Carpeta, NoNormal, Sistema } Tipo;
    std::string Motivo;
};
inline constexpr auto MotivoNoNormal = "no es un archivo normal";
// Abre "ruta" para leer solo si es un archivo normal (o un enlace a uno). Una
// tubería o un dispositivo se rechazan sin leer nada de ellos: abrir una
// tubería sin nadie al otro lado espera para siempre, y /dev/zero no acaba.
// Lo que se mira es lo abierto, no el nombre, así que nada puede cambiarlo
// entre medias. Sin valor si "archivo" quedó abierto con ReadOnly | "modo".
[[nodiscard]] std::optional<FalloApertura> AbrirArchivoNormal(const QString& ruta, QFile& archivo,
                                                              QIODevice::OpenMode modo = {});
Resultado<QByteArray> LeerArchivo(const QString& ruta, qint64 limite = qint64{1} << 30);
// Lee lo que quede de un dispositivo abierto sin pasar de "limite" bytes,
// contando lo que de verdad llega: /dev/zero, una tubería o un archivo que
// crece dicen tamaño 0 y no acaban nunca.
Resultado<QByteArray> LeerTodoAcotado(QIODevice& entrada, qint64 limite);

} // namespace zentipo
