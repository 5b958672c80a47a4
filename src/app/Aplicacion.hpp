#pragma once
// El objeto de la aplicación: dueño del estado de la sesión, de la imagen de
// trabajo, de la carpeta temporal y de los servicios que las ventanas usan.
// No hay estado global: quien lo necesita recibe una referencia a este objeto.

#include "ascii/AsciiAntialias.hpp"
#include "ascii/TablaDensidades.hpp"
#include "core/CarpetaTemporal.hpp"
#include "core/EstadoSesion.hpp"
#include "core/ImagenTrabajo.hpp"
#include "core/ServicioDialogos.hpp"
#include "core/ServicioEscritorio.hpp"
#include "figlet/FuenteFiglet.hpp"
#include "filters/Despachador.hpp"
#include "tools/AlmacenRegistro.hpp"
#include "web/PaginaWebArt.hpp"

#include <memory>
#include <random>
#include <vector>

#include "app/Preferencias.hpp"

#include <QString>

namespace zentipo {

class AnimacionGif;

class Aplicacion {
public:
    // carpetaDatos es "la carpeta del programa": fuentes, paletas, etc.
    Aplicacion(ServicioDialogos& dialogos, ServicioEscritorio& escritorio, QString carpetaDatos);

    EstadoSesion& Estado() { return estado_; }
    ImagenTrabajo& Imagen() { return imagen_; }
    TablaDensidades& Tabla() { return tabla_; }
    PaletaBloques& Bloques() { return bloques_; }
    FuenteFiglet& Figlet() { return figlet_; }
    EstadoWebArt& Web() { return web_; }
    // El generador de azar del mosaico binario del WebArt.
    std::mt19937& Azar() { return azar_; }
    // El despachador de filtros, con su tabla y el azar de los filtros.
    DespachadorFiltros& Filtros() { return filtros_; }
    // Los fotogramas del último GIF cortado y los elegidos para el AnimArt
    // ("01", "03"… y una entrada vacía al final).
    int& FotogramasGif() { return fotogramasGif_; }
    std::vector<std::string>& NombresFotogramas() { return nombresFotogramas_; }
    // El último GIF cortado, leído entero para componer sus fotogramas (nulo
    // si no se pudo), y si su AnimArt espera los retardos del GIF.
    std::shared_ptr<const AnimacionGif>& GifCargado() { return gifCargado_; }
    bool& TiemposGif() { return tiemposGif_; }
    // La imagen de trabajo reducida por la última conversión.
    const ImagenBGRA& Reducida() const { return reducida_; }
    void PonerReducida(ImagenBGRA imagen) { reducida_ = std::move(imagen); }
    ServicioDialogos& Dialogos() { return dialogos_; }
    ServicioEscritorio& Escritorio() { return escritorio_; }
    const QString& CarpetaDatos() const { return carpetaDatos_; }
    // Donde se leen y escriben los ajustes de otros programas (el registro
    // en Windows). Las pruebas ponen el suyo para no tocar los del usuario.
    AlmacenRegistro& Registro() { return *registro_; }
    void PonerRegistro(std::unique_ptr<AlmacenRegistro> registro) { registro_ = std::move(registro); }

    // Lo que se recuerda de una vez a otra (recientes, carpetas, la ventana).
    Preferencias& Prefs() { return preferencias_; }

    // Crea la carpeta privada de la sesión y la apunta en CarpetaTemp.
    void CrearCarpetaTemporal();
    // La borra con lo que contenga; los dos caminos de salida la llaman.
    void BorrarCarpetaTemporal();

private:
    ServicioDialogos& dialogos_;
    ServicioEscritorio& escritorio_;
    QString carpetaDatos_;
    EstadoSesion estado_;
    ImagenTrabajo imagen_;
    TablaDensidades tabla_;
    PaletaBloques bloques_;
    FuenteFiglet figlet_;
    EstadoWebArt web_;
    std::mt19937 azar_;
    DespachadorFiltros filtros_;
    int fotogramasGif_ = 0;
    std::vector<std::string> nombresFotogramas_{std::string()};
    std::shared_ptr<const AnimacionGif> gifCargado_;
    bool tiemposGif_ = false;
    ImagenBGRA reducida_;
    Preferencias preferencias_;
    CarpetaTemporal temporal_;
    std::unique_ptr<AlmacenRegistro> registro_;
};

} // namespace zentipo
