#include "core/LectorJpeg.hpp"

#include "core/FormatoImagen.hpp"
#include "core/HilosTrabajo.hpp"

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace zentipo {

namespace {

// libjpeg dice sus errores saltando fuera de la función que falla: el salto
// vuelve a Protegido, que solo tiene datos sencillos en su marco.
struct Errores {
    jpeg_error_mgr base;
    std::jmp_buf salto;
    // Los datos de la imagen acaban antes de su última fila: libjpeg da con
    // el marcador de fin (o con el final del archivo) a media imagen y
    // rellena lo que falta. Otro marcador a media imagen son datos dañados.
    bool cortada = false;
    bool sinMemoria = false;
    // Leyendo la cabecera, los bytes sueltos entre dos segmentos no son un
    // aviso que cuente: libjpeg los salta y la imagen es la misma. Tras un
    // barrido, en cambio, suelen ser datos dañados.
    bool enCabecera = false;
};

extern "C" void SalirConError(j_common_ptr c)
{
    auto* e = reinterpret_cast<Errores*>(c->err);
    if (c->err->msg_code == JERR_OUT_OF_MEMORY)
        e->sinMemoria = true;
    std::longjmp(e->salto, 1);
}

// Los avisos se cuentan (num_warnings) y no se escriben: uno solo basta
// para dejar la imagen al lector de Qt, salvo el de unos datos que se acaban
// (y los bytes sueltos de la cabecera, que no cuentan).
extern "C" void Avisar(j_common_ptr c, int nivel)
{
    if (nivel >= 0)
        return; // mensajes de traza
    if (c->err->msg_code == JWRN_EXTRANEOUS_DATA && reinterpret_cast<Errores*>(c->err)->enCabecera)
        return;
    const bool enElFin = c->err->msg_code == JWRN_HIT_MARKER && c->is_decompressor &&
                         reinterpret_cast<j_decompress_ptr>(c)->unread_marker == 0xD9;
    if (enElFin || c->err->msg_code == JWRN_JPEG_EOF)
        reinterpret_cast<Errores*>(c->err)->cortada = true;
    ++c->err->num_warnings;
}

extern "C" void SinMensajes(j_common_ptr) {}

struct Descompresor {
    jpeg_decompress_struct c{};
    Errores e{};
    bool creado = false;

    Descompresor()
    {
        c.err = jpeg_std_error(&e.base);
        e.base.error_exit = SalirConError;
        e.base.emit_message = Avisar;
        e.base.output_message = SinMensajes;
    }
    ~Descompresor()
    {
        if (creado)
            jpeg_destroy_decompress(&c);
    }
    Descompresor(const Descompresor&) = delete;
    Descompresor& operator=(const Descompresor&) = delete;
};

// Un paso con libjpeg: false si ha fallado. Lo que hace "paso" no puede dejar
// nada vivo que haya que destruir: un error salta por encima.
template <class Paso>
bool Protegido(Descompresor& d, Paso paso)
{
    if (setjmp(d.e.salto) != 0)
        return false;
    paso();
    return true;
}

// El lienzo, que se llena entero (la imagen o sus muestras juntas): lo
// grande, en páginas enormes. Nulo si no hay memoria.
std::shared_ptr<std::uint8_t> Lienzo(std::size_t bytes)
{
#ifdef __linux__
    constexpr std::size_t Enorme = std::size_t{2} << 20;
    if (bytes >= Enorme) {
        void* p = nullptr;
        const std::size_t redondeo = (bytes + Enorme - 1) / Enorme * Enorme;
        if (posix_memalign(&p, Enorme, redondeo) != 0)
            return nullptr;
        madvise(p, redondeo, MADV_HUGEPAGE);
        return {static_cast<std::uint8_t*>(p), [](std::uint8_t* q) { std::free(q); }};
    }
#endif
    void* p = std::calloc(std::max<std::size_t>(bytes, 1), 1);
    if (!p)
        return nullptr;
    return {static_cast<std::uint8_t*>(p), [](std::uint8_t* q) { std::free(q); }};
}

bool Crecientes(const std::vector<int>& v, int tope)
{
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] < 0 || v[i] >= tope || (i > 0 && v[i] <= v[i - 1]))
            return false;
    return true;
}

// Lee la cabecera y empieza la descompresión a BGRX: cada píxel como lo deja
// Qt en RGB32, azul, verde, rojo y 255 (del gris, libjpeg repite el nivel en
// los tres, como Qt al pasarlo a color). false si no es de este camino.
bool Empezar(Descompresor& d, std::span<const std::uint8_t> bytes, bool cabeceraSola)
{
    jpeg_decompress_struct& c = d.c;
    if (!Protegido(d, [&] {
            jpeg_create_decompress(&c);
            d.creado = true;
            jpeg_mem_src(&c, bytes.data(), static_cast<unsigned long>(bytes.size()));
            d.e.enCabecera = true;
            jpeg_read_header(&c, TRUE);
            d.e.enCabecera = false;
        }))
        return false;
    const bool gris = c.num_components == 1 && c.jpeg_color_space == JCS_GRAYSCALE;
    const bool color = c.num_components == 3 && (c.jpeg_color_space == JCS_YCbCr || c.jpeg_color_space == JCS_RGB);
    if ((!gris && !color) || c.err->num_warnings != 0 || c.image_width == 0 || c.image_height == 0 ||
        std::int64_t{c.image_width} * c.image_height > LimitePixeles)
        return false;
    if (cabeceraSola)
        return true;
    c.out_color_space = JCS_EXT_BGRX;
    return Protegido(d, [&] { jpeg_start_decompress(&c); }) && c.output_components == 4;
}

// Lo que decodifica uno de los descompresores: las filas [primera, fin) de
// la lista, y las columnas de "columnas" de cada una, que van juntas a la
// fila i del lienzo; con "hastaElFinal" lee además lo que queda del archivo.
// Sin "filas", la fila i de la lista es la i de la imagen; sin "columnas",
// van todas, tal cual.
struct Tramo {
    const std::vector<int>* filas;
    std::size_t primera, fin;
    const std::vector<int>* columnas;
    JDIMENSION desde, cuantas;
    bool hastaElFinal;
};

bool Recortar(Descompresor& d, JDIMENSION& desde, JDIMENSION& cuantas)
{
    if (desde == 0 && cuantas == d.c.output_width)
        return true;
    return Protegido(d, [&] { jpeg_crop_scanline(&d.c, &desde, &cuantas); });
}

// Las filas de salida de una fila de bloques (de MCU) entera.
JDIMENSION FilasBloque(const jpeg_decompress_struct& c)
{
    return static_cast<JDIMENSION>(c.max_v_samp_factor * c.min_DCT_scaled_size);
}

// Con la luminancia de 4 filas por bloque y un color de 2 que libjpeg
// interpola en vertical (de las columnas de la luminancia o de la mitad, como
// en «cjpeg -sample 1x4,1x2,1x1»), libjpeg-turbo 2.1 no sabe saltar filas:
// se pierde en los datos, y en una progresiva no acaba. En esas se leen
// todas las filas.
bool SabeSaltar(const jpeg_decompress_struct& c)
{
    if (c.max_v_samp_factor <= 2)
        return true;
    for (int i = 0; i < c.num_components; ++i) {
        const jpeg_component_info& k = c.comp_info[i];
        if (k.v_samp_factor * 2 == c.max_v_samp_factor &&
            (k.h_samp_factor == c.max_h_samp_factor || k.h_samp_factor * 2 == c.max_h_samp_factor))
            return false;
    }
    return true;
}

// Deja el descompresor en la fila y sin transformar las filas de bloques que
// no la tocan. libjpeg da las filas por grupos de max_v_samp_factor (las que
// salen de una fila del color submuestreado), y libjpeg-turbo 2.1, dentro de
// una fila de bloques, salta grupos enteros: si empieza a medio grupo, lo que
// queda de él sale en lugar de las filas siguientes (en 1 × 3, 3 × 2 o una
// 4:2:0 de cuatro columnas, tras haber leído una fila). Así que antes se leen
// y se tiran las filas que faltan para acabar el grupo, a lo sumo tres. Con
// la interpolación vertical del color (4:2:0, 4:4:0) ese salto ya lee y tira
// las filas, y no cambia nada; al pasar a otra fila de bloques, libjpeg
// empieza el grupo de nuevo.
void IrAFila(jpeg_decompress_struct& c, JDIMENSION y, JSAMPROW tirar, bool saltar)
{
    if (saltar) {
        const JDIMENSION bloque = FilasBloque(c);
        const auto grupo = static_cast<JDIMENSION>(c.max_v_samp_factor);
        if (y / bloque == c.output_scanline / bloque)
            while (c.output_scanline % grupo != 0 && c.output_scanline < y)
                jpeg_read_scanlines(&c, &tirar, 1);
        if (y > c.output_scanline)
            jpeg_skip_scanlines(&c, y - c.output_scanline);
    }
    while (c.output_scanline < y)
        jpeg_read_scanlines(&c, &tirar, 1);
}

bool DecodificarTramo(Descompresor& d, const Tramo& t, std::uint8_t* pixeles, std::size_t filaBgra)
{
    jpeg_decompress_struct& c = d.c;
    JDIMENSION desde = t.desde, cuantas = t.cuantas;
    if (!Recortar(d, desde, cuantas))
        return false;
    // También desde el otro hilo: la falta de memoria se dice, no se lanza.
    std::vector<std::uint8_t> fila;
    try {
        fila.resize(static_cast<std::size_t>(cuantas) * 4);
    } catch (const std::bad_alloc&) {
        d.e.sinMemoria = true;
        return false;
    }
    const bool saltar = SabeSaltar(c);
    const bool bien = Protegido(d, [&] {
        for (std::size_t i = t.primera; i < t.fin; ++i) {
            const auto y = static_cast<JDIMENSION>(t.filas ? (*t.filas)[i] : i);
            IrAFila(c, y, fila.data(), saltar);
            std::uint8_t* destino = pixeles + filaBgra * i;
            JSAMPROW f = t.columnas ? fila.data() : destino;
            jpeg_read_scanlines(&c, &f, 1);
            if (!t.columnas)
                continue;
            const std::vector<int>& columnas = *t.columnas;
            for (std::size_t j = 0; j < columnas.size(); ++j)
                std::memcpy(destino + 4 * j, fila.data() + 4 * (static_cast<std::size_t>(columnas[j]) - desde), 4);
        }
        if (t.hastaElFinal) {
            // Los datos que quedan también se leen, y lo que tengan de malo se
            // ve como en la decodificación entera: saltar hasta el final no
            // los miraría, así que se va hasta la última fila y se lee.
            if (c.output_scanline < c.output_height) {
                IrAFila(c, c.output_height - 1, fila.data(), saltar);
                JSAMPROW f = fila.data();
                jpeg_read_scanlines(&c, &f, 1);
            }
            jpeg_finish_decompress(&c);
        }
    });
    return bien && c.err->num_warnings == 0;
}

// Repartir las filas entre dos descompresores vale en una foto grande de una
// sola pasada; con varias (progresiva), cada uno tendría que leerla entera de
// antemano; y el de abajo salta hasta la mitad. Los dos lo deciden igual,
// cada uno con su cabecera. El de abajo pasa por los datos de arriba sin
// transformarlos: con unas muestras eso es casi todo su trabajo, y solo paga
// en las fotos muy grandes; con la imagen entera, que transforma media
// imagen, ya en una de un megapíxel.
bool EnDosMitades(jpeg_decompress_struct& c, JpegMuestreada::Prevista prevista)
{
    if (prevista == JpegMuestreada::Prevista::EnEsteHilo)
        return false;
    const int potencia = prevista == JpegMuestreada::Prevista::Entera ? 20 : 22;
    return !jpeg_has_multiple_scans(&c) && SabeSaltar(c) &&
           std::int64_t{c.image_width} * c.image_height >= (std::int64_t{1} << potencia);
}

// Una fila de bloques entera, como todo lo que se salta.
JDIMENSION Mitad(const jpeg_decompress_struct& c)
{
    const auto bloque = static_cast<JDIMENSION>(c.max_v_samp_factor * DCTSIZE);
    return c.image_height / 2 / bloque * bloque;
}

struct Plan {
    Tramo tramo;
    std::uint8_t* pixeles;
    std::size_t filaBgra;
};

} // namespace

struct JpegMuestreada::Estado {
    std::span<const std::uint8_t> bytes;
    Prevista prevista = Prevista::Muestras;
    Descompresor abajo;
    std::promise<const Plan*> plan;
    bool planDado = false;
    std::atomic<bool> cancelar{false};
    bool bienAbajo = false;
    std::thread hilo;

    void Dar(const Plan* p)
    {
        if (planDado)
            return;
        planDado = true;
        if (!p)
            cancelar = true;
        plan.set_value(p);
    }
    void Esperar()
    {
        Dar(nullptr);
        if (hilo.joinable())
            hilo.join();
    }
};

namespace {

// El hilo del segundo descompresor: se pone en la mitad de la imagen pasando
// por los datos de arriba, espera a saber sus filas y las transforma.
void MitadDeAbajo(JpegMuestreada::Estado& e, std::future<const Plan*> plan)
{
    Descompresor& d = e.abajo;
    jpeg_decompress_struct& c = d.c;
    bool listo = Empezar(d, e.bytes, true) && EnDosMitades(c, e.prevista);
    if (listo) {
        c.out_color_space = JCS_EXT_BGRX;
        listo = Protegido(d, [&] { jpeg_start_decompress(&c); }) && c.output_components == 4;
    }
    if (listo) {
        const JDIMENSION mitad = Mitad(c);
        // A pasos de filas de bloques enteras, para dejarlo pronto si al
        // final no hace falta.
        const JDIMENSION paso = FilasBloque(c) * 8;
        listo = Protegido(d, [&] {
            while (c.output_scanline < mitad && !e.cancelar.load(std::memory_order_relaxed))
                jpeg_skip_scanlines(&c, std::min(paso, mitad - c.output_scanline));
        });
        listo = listo && c.output_scanline == mitad;
    }
    const Plan* p = plan.get();
    e.bienAbajo = p && listo && DecodificarTramo(d, p->tramo, p->pixeles, p->filaBgra);
}

} // namespace

JpegMuestreada::JpegMuestreada(std::span<const std::uint8_t> bytes, Prevista prevista)
    : estado_(std::make_unique<Estado>())
{
    estado_->bytes = bytes;
    estado_->prevista = prevista;
    if (prevista == Prevista::EnEsteHilo || bytes.empty() ||
        DetectarFormato(bytes.first(std::min<std::size_t>(bytes.size(), 16))) != FormatoImagen::Jpeg)
        return;
    // Solo la cabecera, para no abrir un hilo que no va a servir.
    if (HilosPorTrabajo() < 2)
        return;
    {
        Descompresor d;
        if (!Empezar(d, bytes, true) || !EnDosMitades(d.c, prevista))
            return;
    }
    try {
        estado_->hilo = std::thread(MitadDeAbajo, std::ref(*estado_), estado_->plan.get_future());
    } catch (const std::system_error&) {
        // Sin hilo, todo en el de quien llama.
    }
}

JpegMuestreada::~JpegMuestreada()
{
    estado_->Esperar();
}

LecturaJpeg JpegMuestreada::Terminar(const ElegirMuestras& elegir)
{
    Estado& e = *estado_;
    const std::span<const std::uint8_t> bytes = e.bytes;
    // El plan del hilo vive aquí: se le espera antes de salir, pase lo que pase.
    Plan plan{};
    struct AlSalir {
        Estado& e;
        ~AlSalir() { e.Esperar(); }
    } alSalir{e};
    LecturaJpeg r;
    // Lo mismo que se mira antes de dárselo a Qt: lo que no es JPEG lo dice
    // él, y una que no está entera es incompleta, como la diría él.
    if (bytes.empty() || DetectarFormato(bytes.first(std::min<std::size_t>(bytes.size(), 16))) != FormatoImagen::Jpeg)
        return r;
    if (!JpegCompleto(bytes)) {
        r.Fallo = FalloJpeg::Incompleta;
        return r;
    }
    Descompresor d;
    // Sin imagen, por qué, de lo que han dicho los descompresores que han trabajado.
    const auto fallo = [&r](std::initializer_list<const Descompresor*> usados) {
        r.Fallo = FalloJpeg::Otro;
        for (const Descompresor* u : usados)
            if (u->e.sinMemoria)
                r.Fallo = FalloJpeg::SinMemoria;
        for (const Descompresor* u : usados)
            if (r.Fallo == FalloJpeg::Otro && u->e.cortada)
                r.Fallo = FalloJpeg::Incompleta;
        r.Imagen.Muestras.reset();
        return r;
    };
    if (!Empezar(d, bytes, true))
        return fallo({&d});
    jpeg_decompress_struct& c = d.c;
    const int ancho = static_cast<int>(c.image_width);
    const int alto = static_cast<int>(c.image_height);
    r.Imagen.Ancho = ancho;
    r.Imagen.Alto = alto;
    r.Imagen.Muestras = elegir ? elegir(ancho, alto) : std::nullopt;
    const std::optional<MuestrasImagen>& muestras = r.Imagen.Muestras;
    if (muestras && (!Crecientes(muestras->Filas, alto) || !Crecientes(muestras->Columnas, ancho)))
        return fallo({});
    const bool dos = e.hilo.joinable() && EnDosMitades(c, e.prevista);
    // Con muestras, el lienzo es solo el de ellas, juntas.
    const int anchoLienzo = muestras ? static_cast<int>(muestras->Columnas.size()) : ancho;
    const int altoLienzo = muestras ? static_cast<int>(muestras->Filas.size()) : alto;
    const std::size_t filaBgra = static_cast<std::size_t>(anchoLienzo) * 4;
    auto lienzo = Lienzo(filaBgra * static_cast<std::size_t>(altoLienzo));
    if (!lienzo) {
        d.e.sinMemoria = true;
        return fallo({&d});
    }
    std::uint8_t* const pixeles = lienzo.get();
    c.out_color_space = JCS_EXT_BGRX;
    if (!Protegido(d, [&] { jpeg_start_decompress(&c); }) || c.output_components != 4)
        return fallo({&d});
    const auto adoptar = [&] {
        r.Imagen.Pixeles = std::make_shared<const ImagenBGRA>(
            ImagenBGRA::Adoptar(anchoLienzo, altoLienzo, lienzo, pixeles));
        return r;
    };

    if (!muestras && dos) {
        // Cada descompresor su mitad, derecha a su sitio en el lienzo.
        const auto mitad = static_cast<std::size_t>(Mitad(c));
        plan = {{nullptr, mitad, static_cast<std::size_t>(alto), nullptr, 0, c.output_width, true}, pixeles, filaBgra};
        e.Dar(&plan);
        const bool bienArriba = DecodificarTramo(d, {nullptr, 0, mitad, nullptr, 0, c.output_width, false}, pixeles, filaBgra);
        e.Esperar();
        if (!bienArriba || !e.bienAbajo)
            return fallo({&d, &e.abajo});
        return adoptar();
    }
    if (!muestras) {
        e.Dar(nullptr);
        const bool bien = Protegido(d, [&] {
            while (c.output_scanline < c.output_height) {
                JSAMPROW fila = pixeles + filaBgra * c.output_scanline;
                jpeg_read_scanlines(&c, &fila, 1);
            }
            jpeg_finish_decompress(&c);
        });
        if (!bien || c.err->num_warnings != 0)
            return fallo({&d});
        return adoptar();
    }

    const std::vector<int>& filas = muestras->Filas;
    const std::vector<int>& columnas = muestras->Columnas;
    // Las columnas de fuera se recortan, con un bloque de más a cada lado: en
    // el borde de un recorte la interpolación del color de 4:2:0 y 4:2:2 no
    // mira al vecino, y ahí los píxeles no serían los de la imagen entera. El
    // segundo descompresor no recorta: eso se pide antes de saltar filas.
    JDIMENSION desde = 0;
    JDIMENSION cuantas = c.output_width;
    if (!columnas.empty()) {
        const int bloque = c.max_h_samp_factor * DCTSIZE;
        const int izquierda = std::max(0, columnas.front() - bloque);
        const int derecha = std::min(ancho, columnas.back() + 1 + bloque);
        if (izquierda >= bloque || derecha + bloque <= ancho) {
            desde = static_cast<JDIMENSION>(izquierda);
            cuantas = static_cast<JDIMENSION>(derecha - izquierda);
        }
    }
    // Las filas de la mitad de abajo, para el hilo; las de arriba, aquí.
    std::size_t corte = filas.size();
    if (dos)
        corte = static_cast<std::size_t>(
            std::lower_bound(filas.begin(), filas.end(), static_cast<int>(Mitad(c))) - filas.begin());
    if (corte < filas.size()) {
        plan = {{&filas, corte, filas.size(), &columnas, 0, c.output_width, true}, pixeles, filaBgra};
        e.Dar(&plan);
    } else {
        e.Dar(nullptr);
    }
    const bool bienArriba =
        DecodificarTramo(d, {&filas, 0, corte, &columnas, desde, cuantas, corte == filas.size()}, pixeles, filaBgra);
    e.Esperar();
    if (corte < filas.size() && (!bienArriba || !e.bienAbajo))
        return fallo({&d, &e.abajo});
    if (!bienArriba)
        return fallo({&d});
    return adoptar();
}

LecturaJpeg DecodificarJpegMuestras(std::span<const std::uint8_t> bytes, const ElegirMuestras& elegir)
{
    return JpegMuestreada(bytes).Terminar(elegir);
}

LecturaJpeg DecodificarJpeg(std::span<const std::uint8_t> bytes)
{
    return JpegMuestreada(bytes, JpegMuestreada::Prevista::EnEsteHilo).Terminar({});
}

LecturaJpeg DecodificarJpegRepartida(std::span<const std::uint8_t> bytes)
{
    return JpegMuestreada(bytes, JpegMuestreada::Prevista::Entera).Terminar({});
}

} // namespace zentipo
