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

// Si la ruta nombra algo que existe sin ser un archivo normal ni una carpeta:
// una tubería, un dispositivo, /dev/stdout. Eso se escribe directamente, porque
// el temporal renombrado lo sustituiría por un archivo.
bool EsDestinoEspecial(const QString& ruta);

// Por qué ha fallado la última escritura en "archivo". Qt deja "Unknown error"
// cuando el fallo llega al vaciar su búfer (el disco lleno, un archivo mayor
// de lo permitido); entonces se dice el del sistema. Se llama justo después.
QString MotivoEscritura(const QFileDevice& archivo);

// El archivo de paso de "ruta": uno nuevo en su misma carpeta, con otro
// nombre, abierto para escribir con "modo". Vacío si se abrió, o el motivo.
[[nodiscard]] QString AbrirTemporalAlLado(const QString& ruta, QFile& temporal, QIODevice::OpenMode modo = {});
// Pone el temporal (ya escrito y cerrado) en lugar de "ruta" de una vez, con
// los permisos del archivo que había, sin esperar a que el disco lo
// confirme. Si no puede, lo borra. Vacío si todo fue bien, o el motivo.
[[nodiscard]] QString SustituirPorTemporal(QFile& temporal, const QString& ruta);

// Mientras vive, ArchivoSalida no espera en este hilo a que el disco
// confirme cada archivo antes de darle su nombre (lo que hace QSaveFile): un
// lote de mil archivos esperaría mil veces. Quien lo pone espera una vez al
// final, con SincronizarCarpeta. La sustitución sigue siendo de una vez.
class SinEsperarAlDisco {
public:
    SinEsperarAlDisco();
    ~SinEsperarAlDisco();
    SinEsperarAlDisco(const SinEsperarAlDisco&) = delete;
    SinEsperarAlDisco& operator=(const SinEsperarAlDisco&) = delete;

private:
    bool anterior_;
};

// Espera a que llegue al disco lo escrito en el sistema de archivos de la
// carpeta. Vacío si todo fue bien, o el motivo.
[[nodiscard]] QString SincronizarCarpeta(const QString& carpeta);

// Un archivo que se escribe de una vez, a trozos: con QSaveFile salvo sobre un
// destino especial, donde se escribe en él mismo.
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
    QString ruta_;
    std::unique_ptr<QFileDevice> archivo_;
    bool temporal_ = false; // archivo_ es un temporal al lado, sin QSaveFile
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
