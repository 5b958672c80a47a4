/*
 * Checks an image holder that keeps a base, a current image and an undo copy. Loading makes the
 * three share one buffer, and writing works on a separate current one. Calling GuardarDeshacer
 * before an edit lets DeshacerImagen bring that state back, while RecargarImagen returns to the
 * base. Automatic fitting and the offsets are separate settings: loading a new image turns the
 * first back on and leaves the second alone.
 */
#include "core/ImagenTrabajo.hpp"

#include <gtest/gtest.h>

namespace zentipo {

namespace {

Imagen Lisa(int w, int h, Color c)
{
    return std::make_shared<const ImagenBGRA>(w, h, c);
}

} // namespace

TEST(ImagenTrabajo, EmpiezaSinImagen)
{
    ImagenTrabajo t;
    EXPECT_FALSE(t.TieneImagen());
    EXPECT_EQ(t.Ancho(), 0);
    t.DeshacerImagen(); // deshacer antes de cargar nada no cambia nada visible
    EXPECT_FALSE(t.TieneImagen());
}

TEST(ImagenTrabajo, CargarPoneBaseActualYCopiaDeDeshacer)
{
    ImagenTrabajo t;
    const auto img = Lisa(4, 3, RGB(10, 20, 30));
    t.CargarNueva(img);
    EXPECT_TRUE(t.TieneImagen());
    EXPECT_EQ(t.Ancho(), 4);
    EXPECT_EQ(t.Alto(), 3);
    EXPECT_EQ(t.Actual().Pixel(3, 2), RGB(10, 20, 30));
    EXPECT_EQ(t.CopiaDeshacer(), img);
    // Recién cargada no hay copias: base, actual y deshacer son el mismo búfer.
    EXPECT_EQ(t.Actual().Datos(), img->Datos());
}

TEST(ImagenTrabajo, DeshacerDosVecesDaLoMismo)
{
    ImagenTrabajo t;
    t.CargarNueva(Lisa(2, 2, Blanco));
    t.GuardarDeshacer();
    t.ActualEscribible().PonerPixel(0, 0, Negro);
    t.DeshacerImagen();
    EXPECT_EQ(t.Actual().Pixel(0, 0), Blanco);
    // The second undo is not a redo: the black pixel must not come back.
    t.DeshacerImagen();
    EXPECT_EQ(t.Actual().Pixel(0, 0), Blanco);
}

TEST(ImagenTrabajo, EscribirNoTocaLaBaseNiLaCopia)
{
    ImagenTrabajo t;
    const auto img = Lisa(2, 2, Blanco);
    t.CargarNueva(img);
    // Needs its own buffer first, as the loaded one is const and shared with the base and the undo
    // copy.
    t.ActualEscribible().PonerPixel(1, 1, Negro);
    EXPECT_EQ(img->Pixel(1, 1), Blanco);
    EXPECT_EQ(t.CopiaDeshacer()->Pixel(1, 1), Blanco);
    EXPECT_EQ(t.Actual().Pixel(1, 1), Negro);
}

TEST(ImagenTrabajo, RecargarVuelveALaBase)
{
    // Filtro y recargar: el cambio desaparece.
    ImagenTrabajo t;
    t.CargarNueva(Lisa(2, 2, Blanco));
    t.GuardarDeshacer();
    t.ActualEscribible().PonerPixel(0, 0, Negro);
    t.RecargarImagen();
    EXPECT_EQ(t.Actual().Pixel(0, 0), Blanco);

    // Filtro, deshacer, otro filtro y recargar: queda lo deshecho, que es la base.
    t.GuardarDeshacer();
    t.ActualEscribible().PonerPixel(0, 0, RGB(1, 1, 1));
    t.GuardarDeshacer();
    t.ActualEscribible().PonerPixel(1, 0, RGB(2, 2, 2));
    // Goes back to the copy saved with (0, 0) already changed and makes it the base, so the later
    // reload drops the pixels at (1, 0) and (0, 1) but keeps (0, 0).
    t.DeshacerImagen();
    t.ActualEscribible().PonerPixel(0, 1, RGB(3, 3, 3));
    t.RecargarImagen();
    EXPECT_EQ(t.Actual().Pixel(0, 0), RGB(1, 1, 1));
    EXPECT_EQ(t.Actual().Pixel(1, 0), Blanco);
    EXPECT_EQ(t.Actual().Pixel(0, 1), Blanco);
}

TEST(ImagenTrabajo, SinAjusteAutomaticoConservaElTamano)
{
    ImagenTrabajo t;
    t.CargarNueva(Lisa(4, 4, Negro));
    t.PonerAjusteAutomatico(false);
    // The 2 × 6 image lands on a 4 × 4 canvas: columns 2 and 3 are left as background and rows 4
    // and 5 fall away.
    t.PonerImagenBase(Lisa(2, 6, RGB(9, 9, 9)));
    EXPECT_EQ(t.Ancho(), 4);
    EXPECT_EQ(t.Alto(), 4);
    EXPECT_EQ(t.Actual().Pixel(1, 3), RGB(9, 9, 9));
    EXPECT_EQ(t.Actual().Pixel(3, 0), ImagenTrabajo::Fondo);
    // Cargar un archivo vuelve a ajustar.
    t.CargarNueva(Lisa(2, 6, Negro));
    EXPECT_TRUE(t.AjusteAutomatico());
    EXPECT_EQ(t.Ancho(), 2);
}

TEST(ImagenTrabajo, ElDesplazamientoSobreviveALaCarga)
{
    ImagenTrabajo t;
    t.CargarNueva(Lisa(900, 900, Negro));
    t.PonerIzquierda(-120);
    t.PonerArriba(-36);
    t.CargarNueva(Lisa(10, 10, Negro));
    EXPECT_EQ(t.Izquierda(), -120);
    EXPECT_EQ(t.Arriba(), -36);
}

} // namespace zentipo
