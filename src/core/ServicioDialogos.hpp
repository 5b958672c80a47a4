#pragma once
// Los diálogos comunes y los cuadros de mensaje detrás de una interfaz: el
// programa usa los de Qt; las pruebas, uno que contesta lo que se le dice.

#include "core/Color.hpp"
#include "core/DescripcionFuente.hpp"
#include "core/EstadoSesion.hpp"

#include <QString>

#include <array>
#include <optional>

class QWidget;

namespace zentipo {

// Estilos de los cuadros de mensaje y la respuesta "Sí".
namespace Estilo {
constexpr int Normal = 0;        // botón Aceptar, sin icono
constexpr int Stop = 16;         // icono de error
constexpr int Exclamacion = 48;  // icono de aviso
constexpr int PreguntaSiNo = 68; // icono de información, botones Sí y No
// Icono de pregunta y botones Guardar, Descartar y Cancelar: Guardar contesta
// "Sí", Descartar "No" y Cancelar (o cerrar el cuadro) 2.
constexpr int PreguntaGuardar = 35;
} // namespace Estilo
constexpr int RespuestaAceptar = 1;
constexpr int RespuestaCancelar = 2;
constexpr int RespuestaSi = 6;
constexpr int RespuestaNo = 7;

constexpr auto NombrePrograma = "Zentipo";

struct RespuestaColor {
    Color Elegido;
    std::array<Color, 16> Personalizados;
};

class ServicioDialogos {
public:
    virtual ~ServicioDialogos() = default;

    // Ruta elegida, o vacío si se cancela.
    virtual QString DialogoAbrir(QWidget* dueno, const QString& filtro, const QString& titulo,
                                 const QString& carpeta) = 0;
    virtual QString DialogoGuardar(QWidget* dueno, const QString& filtro, const QString& titulo,
                                   const QString& carpeta, const QString& extension) = 0;
    // Como DialogoGuardar, y "elegido" dice qué filtro (desde 0) estaba
    // puesto al aceptar, o -1 si no se sabe. Una nota, si la hay, se lee en
    // el diálogo, bajo los archivos: lo que va a pasar con lo que se guarde.
    virtual QString DialogoGuardarFiltro(QWidget* dueno, const QString& filtro, const QString& titulo,
                                         const QString& carpeta, const QString& extension, int& elegido,
                                         const QString& nota = {})
    {
        (void)nota;
        elegido = -1;
        return DialogoGuardar(dueno, filtro, titulo, carpeta, extension);
    }
    // Se abre sin color inicial, con los colores personalizados dados.
    virtual std::optional<RespuestaColor> PedirColor(QWidget* dueno, const std::array<Color, 16>& personalizados) = 0;
    // Devuelve la fuente elegida o una descripción a ceros si se cancela.
    virtual DescripcionFuente PedirFuente(QWidget* dueno, const DescripcionFuente& inicial) = 0;
    virtual QString ElegirCarpeta(QWidget* dueno, const QString& indicacion) = 0;
    // Sin título se muestra el nombre del programa. Devuelve 1, 2, 6 o 7.
    virtual int Mensaje(QWidget* dueno, const QString& texto, int estilo, const QString& titulo) = 0;
};

// Color elegido, o -1 si se cancela. Solo al aceptar vuelven los colores
// personalizados, quizá cambiados, a la sesión.
Color DialogoColor(ServicioDialogos& dialogos, QWidget* dueno, EstadoSesion& estado);

// Abre el diálogo de fuente con un nombre y un tamaño: el alto inicial es el
// de celda (puntos × 1,335), el peso normal (la negrita no se usa) y el
// nombre se corta a 31 caracteres.
DescripcionFuente DialogoFuente(ServicioDialogos& dialogos, QWidget* dueno, const QString& nombre, int puntos,
                                bool cursiva, bool negrita);

// Cuadro con el título del programa cuando no se da otro.
int MostrarMensaje(ServicioDialogos& dialogos, QWidget* dueno, const QString& texto, int estilo = Estilo::Normal,
                   const QString& titulo = {});

} // namespace zentipo
