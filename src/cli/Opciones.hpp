#pragma once
// Lo que comparten las órdenes: sus opciones se declaran una vez, en una
// tabla, y de ella salen la lectura de la llamada, la ayuda y los mensajes.
// Una llamada mal hecha termina con 2 y un fallo del trabajo con 1, siempre
// con una sola línea en la salida de errores.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zentipo::cli {

struct Opcion {
    const char* largo;  // sin los dos guiones
    char corto;         // 0 si no tiene forma corta
    const char* valor;  // nombre del valor en la ayuda; nullptr si es un interruptor
    const char* ayuda;
};

struct DefinicionOrden {
    const char* nombre;
    const char* uso;          // lo que sigue a "zentipo ORDEN" en la línea de uso
    const char* descripcion;
    std::vector<Opcion> opciones;
    const char* argumento;    // nombre del argumento en los mensajes; nullptr si no lleva
    bool argumentoOpcional = false;
    const char* segundoArgumento = nullptr; // nombre del segundo, si lleva dos
    const char* tercerArgumento = nullptr;  // y del tercero, si lleva tres
    // El último argumento se puede dar varias veces (un lote de entradas):
    // no sobra ninguno, y Argumentos() los da todos.
    bool variosArgumentos = false;
};

std::vector<Opcion> Unir(std::initializer_list<std::span<const Opcion>> grupos);

// Cada orden y cada opción se llama también en inglés («--width» por
// «--ancho», «split» por «dividir»), en cualquier lengua de la interfaz; la
// tabla de los dos nombres es una sola (en Opciones.cpp), para que una palabra
// se diga igual en todas las órdenes.
struct NombreEnIngles {
    const char* espanol;
    const char* ingles;
};
std::span<const NombreEnIngles> NombresEnIngles();
// El nombre inglés de una orden o de una opción (sin guiones); nullptr si la
// tabla no lo tiene.
const char* NombreIngles(std::string_view espanol);
// El nombre que enseñan la ayuda y las listas: el de la lengua de la interfaz.
QString NombreEnLaInterfaz(const char* espanol);
// Si lo escrito es el nombre español o el inglés.
bool NombraA(const QString& escrito, const char* espanol);

// Cómo escribió el usuario el nombre de la orden (su nombre inglés o el
// español): así la nombran sus mensajes y su línea de uso. Se dice una vez,
// antes de leer la llamada.
void RecordarOrdenEscrita(const QString& nombre);

QString TextoAyudaOrden(const DefinicionOrden& orden);

// Un texto de fuera (una ruta, el nombre de una fuente, un valor que
// escribió el usuario) tal como se cita en un mensaje: sus caracteres de
// control y los bytes que no son UTF-8, escapados (EscaparControles: \e,
// \xNN, \u{NN}), y una ruta que ArgumentoComoRuta cambió, con los bytes
// que dio el usuario.
QString ParaMensaje(const QString& texto);

// Una lista de nombres de fuera para la salida estándar, uno por línea (cada
// uno con sus caracteres de control escapados, para que siga siendo uno por
// línea y la terminal no los tome por órdenes); vacía sin ninguno.
QByteArray ListaParaSalida(const QStringList& nombres);

// Escribe un mensaje ya hecho, de una o más líneas, en la salida de errores
// (o en la captura de este hilo). Lo que venga de fuera ya viene escapado
// donde se cita; aquí, además, ningún carácter de control salvo el salto de
// línea llega a la terminal, venga de donde venga el texto.
void EscribirMensaje(const QString& texto);

// Escribe el error de una llamada mal hecha y la pista de la ayuda; devuelve 2.
int ErrorLlamada(const DefinicionOrden& orden, const QString& mensaje);
// Escribe por qué no se pudo hacer el trabajo; devuelve 1.
int FalloTrabajo(const DefinicionOrden& orden, const QString& mensaje);
// Una línea de aviso de algo que el trabajo se salta o arregla a su manera,
// sin dejar de hacerse.
void Avisar(const DefinicionOrden& orden, const QString& mensaje);

// Mientras vive, lo que este hilo escribiría con ErrorLlamada y FalloTrabajo
// se guarda aquí en vez de ir a la salida de errores: un lote dice los
// fallos de sus entradas en el orden de estas, las haga qué hilo las haga.
class CapturaErrores {
public:
    CapturaErrores();
    ~CapturaErrores();
    CapturaErrores(const CapturaErrores&) = delete;
    CapturaErrores& operator=(const CapturaErrores&) = delete;
    // Las líneas guardadas, cada una con su salto, con los bytes que saldrían.
    const QByteArray& Texto() const { return texto_; }
    void Anadir(const QByteArray& lineas) { texto_ += lineas; }

private:
    QByteArray texto_;
    CapturaErrores* anterior_;
};

// La llamada leída según la tabla de la orden. Con --help escribe la ayuda;
// con un error lo escribe; en ambos casos Salida() dice con qué terminar.
class Llamada {
public:
    Llamada(const DefinicionOrden& orden, const QStringList& argumentos);

    std::optional<int> Salida() const { return salida_; }
    bool Tiene(const char* largo) const;
    // El nombre (sin guiones) con que el usuario dio la opción, para
    // nombrarla así en un mensaje; sin ella, el de la lengua de la interfaz.
    QString Escrito(const char* largo) const;
    QString Valor(const char* largo) const;
    // Todos los valores de una opción que se puede repetir, en su orden.
    QStringList Valores(const char* largo) const;
    // Los argumentos de la orden; la lectura ya comprobó que están (si hacen
    // falta) y que no sobra ninguno.
    const QString& Argumento() const { return argumento_; }
    bool TieneArgumento() const { return tieneArgumento_; }
    const QString& SegundoArgumento() const { return segundo_; }
    const QString& TercerArgumento() const { return tercero_; }
    // Todos, en su orden (con variosArgumentos, los del último también).
    const QStringList& Argumentos() const { return posicionales_; }
    // Con argumentos opcionales, cuando la orden sabe que esta vez hacen
    // falta todos. false: falta alguno (ya escrito).
    bool ExigirArgumentos();

    // Si la opción está, su valor debe ser un entero de ese rango; si no está,
    // "destino" se queda como estaba. false: la llamada está mal (ya escrito).
    // Los mensajes nombran la opción como la escribió el usuario.
    bool Entero(const char* largo, int minimo, int maximo, int& destino);
    bool Entero(const char* largo, qint64 minimo, qint64 maximo, qint64& destino);
    // El valor debe ser uno de la lista; "destino" recibe su posición.
    bool Eleccion(const char* largo, std::span<const char* const> valores, int& destino);

private:
    void Leer(const QStringList& argumentos);
    void Error(const QString& mensaje);

    const DefinicionOrden& orden_;
    std::vector<std::optional<QString>> valores_; // uno por opción de la tabla
    std::vector<QStringList> repetidos_;           // todos los de cada opción
    std::vector<QString> escritos_;                // el nombre con que se dio cada una
    QString argumento_;
    bool tieneArgumento_ = false;
    QString segundo_;
    QString tercero_;
    QStringList posicionales_;
    qsizetype leidos_ = 0; // cuántos argumentos trae la llamada
    std::optional<int> salida_;
};

// Escribe el resultado de la orden en la salida estándar; devuelve 0, o 1 si
// no se pudo (una tubería cerrada, un disco lleno).
int EscribirSalida(const DefinicionOrden& orden, const QByteArray& datos);

} // namespace zentipo::cli
