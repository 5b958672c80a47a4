#pragma once
// Lo que necesita una prueba de ventana: los servicios guionizados, una
// aplicación con su ventana principal arrancada y archivos de muestra.

#include "ServiciosGuion.hpp"

#include "app/Aplicacion.hpp"
#include "app/frmMain.hpp"

#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace zentipo::pruebas {

struct Entorno {
    ServicioDialogosGuion Dialogos;
    ServicioEscritorioGuion Escritorio;
    QTemporaryDir Carpeta;
    std::unique_ptr<Aplicacion> App;
    std::unique_ptr<frmMain> Ventana;
    bool Arrancado = false;

    // Crea la aplicación con la carpeta de datos dada (por defecto la del
    // árbol de construcción) y arranca la ventana principal. Sin archivo de
    // preferencias se recuerdan solo en memoria: nada del usuario se toca.
    explicit Entorno(const QString& carpetaDatos = {}, const QString& archivoPreferencias = {});

    // Escribe una imagen de prueba en la carpeta temporal y devuelve su ruta.
    QString Escribir(const QImage& imagen, const QString& nombre, const char* formato = nullptr);
    // Carga un archivo por el diálogo de "Cargar nueva imagen".
    void Cargar(const QString& ruta);
};

// Un control de la ventana principal por su nombre; si no está, la prueba para.
template <typename T = QWidget>
T* Control(Entorno& e, const char* nombre)
{
    auto* w = e.Ventana->findChild<T*>(QString::fromUtf8(nombre));
    if (!w)
        qFatal("falta el control %s", nombre);
    return w;
}

// Imagen de w × h con un degradado, para reconocerla por sus píxeles.
QImage ImagenDePrueba(int w, int h);

} // namespace zentipo::pruebas
