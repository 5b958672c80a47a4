#include "core/LectorWmf.hpp"

#include "core/EstructuraWmf.hpp"
#include "core/FormatoImagen.hpp"

#include <libwmf/api.h>
#include <libwmf/foreign.h>
#include <libwmf/gd.h>

#include <QProcess>

#include <cstdio>
#include <cstring>
#include <vector>

namespace zentipo {

namespace {

using ResultadoImagen = Resultado<Imagen>;

// Los metarchivos se miden a la resolución de pantalla habitual.
constexpr double PuntosPorPulgada = 96.0;
// Ningún lado puede pasar de aquí aunque el producto quepa en LimitePixeles.
constexpr unsigned LadoMaximo = 32768;

class ApiWmf {
public:
    ApiWmf()
    {
        wmfAPI_Options opciones{};
        opciones.function = wmf_gd_function;
        const unsigned long banderas =
            WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
        if (wmf_api_create(&api_, banderas, &opciones) != wmf_E_None)
            api_ = nullptr;
    }
    ~ApiWmf()
    {
        if (api_) {
            // La imagen de gd que deja wmf_play es de quien la pidió: ni
            // wmf_mem_close ni wmf_api_destroy la sueltan.
            auto* dispositivo = WMF_GD_GetData(api_);
            if (dispositivo && dispositivo->gd_image) {
                wmfImage imagen{wmf_I_gd, 0, 0, dispositivo->gd_image};
                wmf_image_free(api_, &imagen);
                dispositivo->gd_image = nullptr;
            }
            if (abierto_)
                wmf_mem_close(api_);
            wmf_api_destroy(api_);
        }
    }
    ApiWmf(const ApiWmf&) = delete;
    ApiWmf& operator=(const ApiWmf&) = delete;

    wmfAPI* Api() const { return api_; }
    bool Abrir(std::vector<unsigned char>& datos)
    {
        abierto_ = wmf_mem_open(api_, datos.data(), static_cast<long>(datos.size())) == wmf_E_None;
        return abierto_;
    }

private:
    wmfAPI* api_ = nullptr;
    bool abierto_ = false;
};

} // namespace

ResultadoImagen DecodificarWmfAqui(std::span<const std::uint8_t> bytes)
{
    // libwmf no mira si lo que anuncian las cabeceras cabe en el archivo.
    if (const auto estructura = RecorrerWmf(bytes); !estructura)
        return ResultadoImagen::Fallo(estructura.Error());
    // libwmf lee de un búfer propio que no es constante.
    std::vector<unsigned char> datos(bytes.begin(), bytes.end());
    ApiWmf wmf;
    if (!wmf.Api())
        return ResultadoImagen::Fallo("no se ha podido iniciar el lector de WMF");
    if (!wmf.Abrir(datos))
        return ResultadoImagen::Fallo("metarchivo ilegible");
    wmfD_Rect caja{};
    if (wmf_scan(wmf.Api(), 0, &caja) != wmf_E_None)
        return ResultadoImagen::Fallo("metarchivo dañado");
    unsigned ancho = 0, alto = 0;
    if (wmf_display_size(wmf.Api(), &ancho, &alto, PuntosPorPulgada, PuntosPorPulgada) != wmf_E_None || ancho == 0 ||
        alto == 0)
        return ResultadoImagen::Fallo("metarchivo sin tamaño");
    if (ancho > LadoMaximo || alto > LadoMaximo || std::int64_t{ancho} * alto > LimitePixeles)
        return ResultadoImagen::Fallo("el metarchivo es demasiado grande");

    auto* dispositivo = WMF_GD_GetData(wmf.Api());
    dispositivo->type = wmf_gd_image;
    dispositivo->bbox = caja;
    dispositivo->width = ancho;
    dispositivo->height = alto;
    if (wmf_play(wmf.Api(), 0, &caja) != wmf_E_None || !dispositivo->gd_image)
        return ResultadoImagen::Fallo("no se ha podido dibujar el metarchivo");
    const int* pixeles = wmf_gd_image_pixels(dispositivo->gd_image);
    if (!pixeles)
        return ResultadoImagen::Fallo("no se ha podido dibujar el metarchivo");

    // Un píxel de gd es 0xAARRGGBB con la transparencia de 0 (opaco) a 127.
    ImagenBGRA img(static_cast<int>(ancho), static_cast<int>(alto));
    std::uint8_t* p = img.Datos();
    for (std::size_t i = 0, n = std::size_t{ancho} * alto; i < n; ++i, p += 4) {
        const auto v = static_cast<std::uint32_t>(pixeles[i]);
        const unsigned transparencia = (v >> 24) & 0x7F;
        p[0] = static_cast<std::uint8_t>(v & 0xFF);
        p[1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
        p[2] = static_cast<std::uint8_t>((v >> 16) & 0xFF);
        p[3] = static_cast<std::uint8_t>(255 - (transparencia * 255 + 63) / 127);
    }
    AplanarSobreBlanco(img);
    return ResultadoImagen::Ok(std::make_shared<const ImagenBGRA>(std::move(img)));
}

namespace {

QString& Ayudante()
{
    static QString ejecutable;
    return ejecutable;
}

// Lo que escribe el proceso de ayuda: "ZWMF", ancho y alto (32 bits, en el
// orden de la máquina) y los píxeles BGRA.
constexpr char Firma[4] = {'Z', 'W', 'M', 'F'};
// Más que esto no es un metarchivo que se esté dibujando: es uno que no acaba.
constexpr int MilisegundosMaximos = 60000;

} // namespace

void UsarProcesoWmf(const QString& ejecutable)
{
    Ayudante() = ejecutable;
}

ResultadoImagen DecodificarWmf(std::span<const std::uint8_t> bytes)
{
    if (Ayudante().isEmpty())
        return DecodificarWmfAqui(bytes);
    QProcess proceso;
    proceso.start(Ayudante(), {QString::fromLatin1(OrdenProcesoWmf)});
    if (!proceso.waitForStarted())
        return ResultadoImagen::Fallo("no se ha podido abrir el lector de metarchivos");
    proceso.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    proceso.closeWriteChannel();
    if (!proceso.waitForFinished(MilisegundosMaximos)) {
        proceso.kill();
        proceso.waitForFinished();
        return ResultadoImagen::Fallo("el metarchivo no se acaba de dibujar nunca");
    }
    if (proceso.exitStatus() != QProcess::NormalExit)
        return ResultadoImagen::Fallo("el lector de metarchivos no ha podido con este archivo");
    if (proceso.exitCode() != 0) {
        // El proceso escribe su motivo en una línea; otra cosa (un informe de
        // un sanitizador, por ejemplo) es que se ha caído.
        const QByteArray error = proceso.readAllStandardError().trimmed();
        if (error.isEmpty() || error.contains('\n') || error.startsWith("=="))
            return ResultadoImagen::Fallo("el lector de metarchivos no ha podido con este archivo");
        return ResultadoImagen::Fallo(error.toStdString());
    }
    const QByteArray salida = proceso.readAllStandardOutput();
    std::uint32_t ancho = 0, alto = 0;
    if (salida.size() < 12 || std::memcmp(salida.constData(), Firma, 4) != 0)
        return ResultadoImagen::Fallo("el lector de metarchivos no ha devuelto una imagen");
    std::memcpy(&ancho, salida.constData() + 4, 4);
    std::memcpy(&alto, salida.constData() + 8, 4);
    if (ancho == 0 || alto == 0 || std::int64_t{ancho} * alto > LimitePixeles ||
        salida.size() != 12 + static_cast<qsizetype>(ancho) * alto * 4)
        return ResultadoImagen::Fallo("el lector de metarchivos no ha devuelto una imagen");
    ImagenBGRA img(static_cast<int>(ancho), static_cast<int>(alto));
    std::memcpy(img.Datos(), salida.constData() + 12, img.Bytes());
    return ResultadoImagen::Ok(std::make_shared<const ImagenBGRA>(std::move(img)));
}

int ServirProcesoWmf()
{
    std::vector<std::uint8_t> datos;
    std::uint8_t trozo[65536];
    for (std::size_t n; (n = std::fread(trozo, 1, sizeof trozo, stdin)) > 0;)
        datos.insert(datos.end(), trozo, trozo + n);
    const auto r = DecodificarWmfAqui(datos);
    if (!r) {
        std::fprintf(stderr, "%s\n", r.Error().c_str());
        return 1;
    }
    const ImagenBGRA& img = *r.Valor();
    const auto ancho = static_cast<std::uint32_t>(img.Ancho());
    const auto alto = static_cast<std::uint32_t>(img.Alto());
    std::fwrite(Firma, 1, 4, stdout);
    std::fwrite(&ancho, 4, 1, stdout);
    std::fwrite(&alto, 4, 1, stdout);
    std::fwrite(img.Datos(), 1, img.Bytes(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace zentipo
