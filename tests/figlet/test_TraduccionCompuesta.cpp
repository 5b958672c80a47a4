// Las etapas compuestas en tablas traducen cada código igual que aplicarlas
// una a una: archivos de control escritos a mano, otros al azar (tramos que
// se pisan, cadenas de etapas, sumas que dan la vuelta a los 32 bits),
// muchos archivos seguidos, etapas que copian tramos sin parar y uno de
// ciento cincuenta mil etapas.

#include "figlet/ControlFiglet.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace zentipo {

namespace {

ControlFiglet Leer(const std::vector<std::string>& archivos)
{
    ControlFiglet control;
    for (const auto& a : archivos) {
        std::string error;
        EXPECT_TRUE(LeerControlFiglet(a, control, error)) << error;
    }
    return control;
}

std::int32_t Mas(std::int64_t c, std::int64_t n)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(c) + static_cast<std::uint32_t>(n));
}

// Donde empiezan las tres zonas de códigos de las pruebas: los bajos y los
// dos extremos, donde las sumas dan la vuelta.
constexpr std::int64_t Zonas[] = {0, INT32_MIN, std::int64_t{INT32_MAX} - 1200};

// Los códigos donde puede cambiar algo: los bordes de cada traducción y de
// lo que da, los de los tramos de las tablas, los extremos y, si "denso",
// todos los de las tres zonas.
std::set<std::int32_t> Sondas(const ControlFiglet& control, bool denso)
{
    std::set<std::int32_t> s;
    if (denso)
        for (const std::int64_t z : Zonas)
            for (int c = -64; c <= 1200; ++c)
                s.insert(Mas(z, c));
    for (int d = 0; d < 4; ++d)
        s.insert({Mas(INT32_MIN, d), Mas(INT32_MAX, -d)});
    for (const auto& etapa : control.Etapas)
        for (const auto& t : etapa)
            for (std::int64_t c : {std::int64_t{t.Desde}, std::int64_t{t.Hasta}, std::int64_t{t.Destino},
                     std::int64_t{t.Destino} + t.Hasta - t.Desde})
                for (int d = -1; d <= 1; ++d)
                    s.insert(Mas(c, d));
    for (const auto& tabla : control.Tablas)
        for (const std::int32_t c : tabla.Desde)
            s.insert({Mas(c, -1), c});
    return s;
}

void Comprobar(const ControlFiglet& control, const std::string& nombre, bool denso = true)
{
    int malos = 0;
    for (const std::int32_t c : Sondas(control, denso))
        if (control.Traducir(c) != control.TraducirEtapaAEtapa(c) && ++malos <= 5)
            ADD_FAILURE() << nombre << ": " << c << " da " << control.Traducir(c) << " y etapa a etapa "
                          << control.TraducirEtapaAEtapa(c);
}

// "t \N-\M \K" con números, que valen para cualquier código.
std::string T(std::int64_t desde, std::int64_t hasta, std::int64_t destino)
{
    return "t \\" + std::to_string(desde) + "-\\" + std::to_string(hasta) + " \\" + std::to_string(destino) + "\n";
}

} // namespace

TEST(TraduccionCompuesta, ArchivosEscritosAMano)
{
    struct Caso {
        const char* nombre;
        std::vector<std::string> archivos;
        bool identidad; // si todo queda igual: sin ninguna tabla
    };
    const Caso casos[] = {
        {"vacío", {""}, true},
        {"solo comentarios y modos", {"flc2a\n# t a b\nu\n"}, true},
        {"una", {"t a b\n"}, false},
        {"tramo", {"t a-z A-Z\n"}, false},
        {"intercambio", {"t A B\nt B A\n"}, false},
        {"cadena", {"t a b\nf\nt b c\nf\nt c d\n"}, false},
        {"ida y vuelta", {"t A B\nt B A\nf\nt A B\nt B A\n"}, true},
        {"tramos que se pisan", {"t a-m \\0x100\nt g-z \\0x200\n"}, false},
        {"tramo al revés, que no encaja", {"t z-a A\n"}, true},
        {"la que deja igual tapa a las demás", {"t a a\nt a b\nt a-c x\n"}, false},
        {"una etapa sobre lo que dio otra", {"t a-z A-Z\nf\nt A-M n\nf\nt n-z \\0x30\n"}, false},
        {"tramo que lleva al otro lado", {T(INT32_MIN, INT32_MIN + 8, INT32_MAX - 2)}, false},
        {"y vuelve", {T(INT32_MAX - 15, INT32_MAX, -5) + "f\n" + T(-8, 3, INT32_MAX - 1)}, false},
        // Lo que lleva al otro lado sigue lo que la etapa de después hace allí.
        {"el otro lado cambia después", {T(0, 9, INT32_MAX - 4) + "f\n" + T(INT32_MIN, INT32_MIN + 2, 100)}, false},
        {"todos los códigos", {T(INT32_MIN, INT32_MAX, 7) + "f\n" + T(0, 100, 0)}, false},
        {"número número", {"0x41 0x5A\n97 -1\n"}, false},
        {"dos archivos", {"t a b\n", "t b c\n"}, false},
        {"dos archivos que se deshacen", {"t a-z A-Z\n", "t A-Z a-z\n"}, false},
    };
    for (const Caso& c : casos) {
        const ControlFiglet control = Leer(c.archivos);
        Comprobar(control, c.nombre);
        EXPECT_EQ(control.Tablas.empty(), c.identidad) << c.nombre;
    }
}

TEST(TraduccionCompuesta, ArchivosAlAzar)
{
    std::mt19937 azar(20240611);
    const auto entre = [&](std::int64_t a, std::int64_t b) {
        return std::uniform_int_distribution<std::int64_t>(a, b)(azar);
    };
    for (int caso = 0; caso < 400; ++caso) {
        std::vector<std::string> archivos(static_cast<std::size_t>(entre(1, 3)));
        for (std::string& a : archivos) {
            const int etapas = static_cast<int>(entre(1, 6));
            for (int e = 0; e < etapas; ++e) {
                if (e > 0)
                    a += "f\n";
                for (int n = static_cast<int>(entre(0, 8)); n > 0; --n) {
                    // Casi siempre en los bajos; a veces en los extremos.
                    const auto zona = [&] { return Zonas[entre(0, 9) < 7 ? 0 : entre(1, 2)]; };
                    const std::int64_t desde = zona() + entre(0, 1000);
                    // Sueltas, tramos y algún tramo al revés.
                    const std::int64_t hasta = entre(0, 3) == 0 ? desde : desde + entre(-20, 200);
                    const std::int64_t destino = zona() + entre(0, 1000);
                    a += T(desde, std::min<std::int64_t>(hasta, INT32_MAX), destino);
                }
            }
        }
        Comprobar(Leer(archivos), "al azar " + std::to_string(caso));
    }
}

// Cada etapa de delante copia los tramos de la de detrás en otro sitio: si se
// compusiera todo en una tabla, el trabajo crecería mucho más que el archivo.
// Hace más de una tabla y sigue dando lo mismo.
TEST(TraduccionCompuesta, EtapasQueCopianHacenMasTablas)
{
    std::string a;
    for (int j = 30; j >= 1; --j)
        a += T(1000 * j, 1000 * j + 299, 1000 * (j - 1)) + "f\n";
    for (int k = 0; k < 150; ++k)
        a += T(2 * k, 2 * k, 2 * k + 1);
    const ControlFiglet control = Leer({a});
    EXPECT_GT(control.Tablas.size(), 1u);
    for (int c = 0; c < 31000; ++c)
        ASSERT_EQ(control.Traducir(c), control.TraducirEtapaAEtapa(c)) << c;
}

// Un archivo por traducción: las tablas se van juntando y quedan pocas.
TEST(TraduccionCompuesta, MuchosArchivosSeJuntan)
{
    std::mt19937 azar(7);
    std::vector<std::string> archivos;
    for (int i = 0; i < 3000; ++i) {
        const std::int64_t desde = std::uniform_int_distribution<int>(0, 300)(azar);
        archivos.push_back(T(desde, desde + std::uniform_int_distribution<int>(0, 3)(azar),
            std::uniform_int_distribution<int>(0, 300)(azar)));
    }
    const ControlFiglet control = Leer(archivos);
    EXPECT_LE(control.Tablas.size(), 24u);
    Comprobar(control, "muchos archivos");
}

// 150 000 etapas que se pasan los códigos de una a otra, en una tabla: el
// texto se traduce con una búsqueda por carácter.
TEST(TraduccionCompuesta, CientoCincuentaMilEtapas)
{
    const char* rueda[] = {"t a b\n", "t b c\n", "t c-d a\n", "t a b\nt b a\n"};
    std::string a = "flc2a\n";
    for (int i = 0; i < 150000; ++i)
        a.append(rueda[i % 4]).append("f\n");
    const ControlFiglet control = Leer({a});
    ASSERT_EQ(control.Tablas.size(), 1u);
    Comprobar(control, "150 000 etapas", false);

    std::string texto;
    while (texto.size() < 100000)
        texto += "abcde dcba xyz\n";
    std::map<std::int32_t, std::int32_t> esperado;
    const auto codigos = LeerEntradaFiglet(texto, control);
    ASSERT_EQ(codigos.size(), texto.size());
    for (std::size_t i = 0; i < codigos.size(); ++i) {
        const auto c = static_cast<std::int32_t>(static_cast<unsigned char>(texto[i]));
        if (!esperado.contains(c))
            esperado[c] = control.TraducirEtapaAEtapa(c);
        ASSERT_EQ(codigos[i], esperado[c]) << i;
    }
}

} // namespace zentipo
