#include "core/JpegReducido.hpp"

#include "core/FormatoImagen.hpp"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace zentipo {

namespace {

// libjpeg sale de un error con longjmp; en este camino todo error o aviso es
// un "no" y la imagen se decodifica entera por el camino de siempre.
struct Errores {
    jpeg_error_mgr base;
    std::jmp_buf salto;
    int avisos = 0;
};

void Fallar(j_common_ptr c)
{
    std::longjmp(reinterpret_cast<Errores*>(c->err)->salto, 1);
}

void Avisar(j_common_ptr c, int nivel)
{
    if (nivel < 0)
        ++reinterpret_cast<Errores*>(c->err)->avisos;
}

void Callar(j_common_ptr) {}

// Una descompresión con la cabecera leída; se destruye al salir.
class Descompresion {
public:
    explicit Descompresion(std::span<const std::uint8_t> bytes) : bytes_(bytes)
    {
        info_.err = jpeg_std_error(&errores_.base);
        errores_.base.error_exit = Fallar;
        errores_.base.emit_message = Avisar;
        errores_.base.output_message = Callar;
        jpeg_create_decompress(&info_);
    }
    ~Descompresion() { jpeg_destroy_decompress(&info_); }
    Descompresion(const Descompresion&) = delete;
    Descompresion& operator=(const Descompresion&) = delete;

    jpeg_decompress_struct& Info() { return info_; }
    Errores& Fallos() { return errores_; }
    std::span<const std::uint8_t> Bytes() const { return bytes_; }

private:
    std::span<const std::uint8_t> bytes_;
    jpeg_decompress_struct info_{};
    Errores errores_;
};

// Los JPEG de cámara y de cualquier programa corriente: gris sin
// submuestreo o YCbCr con el color a 4:4:4, 4:2:2, 4:4:0 o 4:2:0, con
// códigos de Huffman. Los demás (CMYK y YCCK, que el lector de Qt convierte a
// su manera; un gris con factores de muestreo, la codificación aritmética)
// van por el camino de siempre: saltar filas en ellos no siempre da los
// mismos píxeles que leerlas.
bool Sencillo(const jpeg_decompress_struct& i)
{
    if (i.arith_code)
        return false;
    const auto factores = [&](int c, int h, int v) {
        return i.comp_info[c].h_samp_factor == h && i.comp_info[c].v_samp_factor == v;
    };
    if (i.jpeg_color_space == JCS_GRAYSCALE && i.num_components == 1)
        return factores(0, 1, 1);
    if (i.jpeg_color_space != JCS_YCbCr || i.num_components != 3 || !factores(1, 1, 1) || !factores(2, 1, 1))
        return false;
    return factores(0, 1, 1) || factores(0, 2, 1) || factores(0, 1, 2) || factores(0, 2, 2);
}

bool EsJpeg(std::span<const std::uint8_t> bytes)
{
    return !bytes.empty() && DetectarFormato(bytes.first(std::min<std::size_t>(bytes.size(), 16))) ==
                                 FormatoImagen::Jpeg &&
           JpegCompleto(bytes);
}

} // namespace

std::optional<std::pair<int, int>> MedidasJpeg(std::span<const std::uint8_t> bytes)
{
    if (!EsJpeg(bytes))
        return std::nullopt;
    Descompresion d(bytes);
    auto& i = d.Info();
    if (setjmp(d.Fallos().salto))
        return std::nullopt;
    jpeg_mem_src(&i, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&i, TRUE) != JPEG_HEADER_OK || !Sencillo(i) || d.Fallos().avisos > 0)
        return std::nullopt;
    return std::make_pair(static_cast<int>(i.image_width), static_cast<int>(i.image_height));
}

std::optional<ImagenBGRA> MuestrearJpeg(std::span<const std::uint8_t> bytes, int ancho, int alto,
                                        const std::function<int(int)>& columna, const std::function<int(int)>& fila)
{
    if (ancho <= 0 || alto <= 0 || std::int64_t{ancho} * alto > LimitePixeles || !EsJpeg(bytes))
        return std::nullopt;
    Descompresion d(bytes);
    auto& i = d.Info();
    // Lo que se reserva antes del salto, fuera de él: un longjmp no llama a
    // los destructores de lo que se crea después del setjmp.
    std::vector<std::uint8_t> linea;
    std::vector<int> columnas(static_cast<std::size_t>(ancho));
    std::optional<ImagenBGRA> imagen;
    if (setjmp(d.Fallos().salto))
        return std::nullopt;
    jpeg_mem_src(&i, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&i, TRUE) != JPEG_HEADER_OK || !Sencillo(i))
        return std::nullopt;
    if (std::int64_t{i.image_width} * i.image_height > LimitePixeles)
        return std::nullopt;
    // Lo que pide el lector de Qt: la transformada exacta y el suavizado del
    // submuestreo (los valores por omisión), directamente en BGRX.
    i.out_color_space = JCS_EXT_BGRX;
    i.dct_method = JDCT_ISLOW;
    i.do_fancy_upsampling = TRUE;
    i.buffered_image = FALSE;
    jpeg_start_decompress(&i);
    const int wi = static_cast<int>(i.output_width);
    const int hi = static_cast<int>(i.output_height);
    linea.resize(static_cast<std::size_t>(wi) * 4);
    imagen.emplace(ancho, alto, Blanco);
    for (int x = 0; x < ancho; ++x) {
        columnas[static_cast<std::size_t>(x)] = columna(x);
        if (columnas[static_cast<std::size_t>(x)] < 0 || columnas[static_cast<std::size_t>(x)] >= wi)
            return std::nullopt;
    }
    int anterior = -1;
    for (int y = 0; y < alto; ++y) {
        const int sy = fila(y);
        if (sy < anterior || sy >= hi)
            return std::nullopt;
        if (sy != anterior) {
            if (static_cast<JDIMENSION>(sy) > i.output_scanline)
                jpeg_skip_scanlines(&i, static_cast<JDIMENSION>(sy) - i.output_scanline);
            JSAMPROW p = linea.data();
            if (jpeg_read_scanlines(&i, &p, 1) != 1)
                return std::nullopt;
            anterior = sy;
        }
        std::uint8_t* destino = imagen->Fila(y);
        for (int x = 0; x < ancho; ++x) {
            const std::uint8_t* s = linea.data() + static_cast<std::size_t>(columnas[static_cast<std::size_t>(x)]) * 4;
            destino[4 * x] = s[0];
            destino[4 * x + 1] = s[1];
            destino[4 * x + 2] = s[2];
            destino[4 * x + 3] = 255;
        }
    }
    // Las filas de detrás de la última se leen, como las lee el lector de Qt:
    // saltar hasta el final daría los datos por acabados sin mirarlos, y lo
    // que haya en ellos (datos dañados, un segundo barrido) también cuenta.
    while (i.output_scanline < i.output_height) {
        JSAMPROW p = linea.data();
        if (jpeg_read_scanlines(&i, &p, 1) != 1)
            return std::nullopt;
    }
    jpeg_finish_decompress(&i);
    // Un aviso (datos dañados que el decodificador ha tapado) y el camino de
    // siempre decide qué hacer con el archivo.
    if (d.Fallos().avisos > 0)
        return std::nullopt;
    return imagen;
}

} // namespace zentipo
