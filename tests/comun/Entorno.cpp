/*
 * Builds the environment a window test runs in: an application wired to scripted dialog and
 * desktop services, with its main window started. Tests then write an image into the temporary
 * folder and feed its path through the open dialog's queue.
 */
#include "Entorno.hpp"

#include <QCoreApplication>
#include <QDir>

namespace zentipo::pruebas {

Entorno::Entorno(const QString& carpetaDatos, const QString& archivoPreferencias)
{
    const QString datos = carpetaDatos.isEmpty()
                              ? QStringLiteral(ZENTIPO_DATOS_CONSTRUCCION)
                              : carpetaDatos;
    App = std::make_unique<Aplicacion>(Dialogos, Escritorio, datos);
    App->Prefs().Usar(archivoPreferencias);
    // The window keeps working on App, which is declared before it and so is destroyed after it.
    Ventana = std::make_unique<frmMain>(*App);
    Arrancado = Ventana->InicializarAplicacion();
    if (Arrancado)
        Ventana->show();
}

QString Entorno::Escribir(const QImage& imagen, const QString& nombre, const char* formato)
{
    const QString ruta = Carpeta.filePath(nombre);
    imagen.save(ruta, formato);
    return ruta;
}

void Entorno::Cargar(const QString& ruta)
{
    // Queued before opening, since an empty queue answers with an empty path.
    Dialogos.RutasAbrir.push_back(ruta);
    Ventana->AbrirImagen();
}

QImage ImagenDePrueba(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 11) & 0xFF, (x + y) & 0xFF));
    return img;
}

} // namespace zentipo::pruebas
