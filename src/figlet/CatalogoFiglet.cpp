/*
 * Turns the text of the category file into a flat list of nodes linked by string keys.
 * CargarCategorias goes through the lines once with two pieces of state: the keys declared so far
 * and the subcategory that receives the font lines. A parent must therefore come before its
 * children. EsNodoFuente relies on the separators that this pass puts into the keys.
 */
#include "figlet/CatalogoFiglet.hpp"

#include "core/Lineas.hpp"

#include <optional>
#include <set>

namespace zentipo {

bool EsNodoFuente(std::string_view clave)
{
    // "A;B" gives false and "A;B;c.flf" true; further separators, as in a font name holding ";",
    // change nothing.
    const auto primero = clave.find(';');
    return primero != std::string_view::npos && clave.find(';', primero + 1) != std::string_view::npos;
}

std::vector<NodoCategoria> CargarCategorias(std::string_view contenido)
{
    std::vector<NodoCategoria> nodos;
    std::set<std::string, std::less<>> claves;
    auto anadir = [&](NodoCategoria n) {
        // This check goes before the insert: an orphan's key left in claves would let its own
        // children in.
        if (!n.Padre.empty() && !claves.count(n.Padre))
            return false; // padre sin declarar
        if (!claves.insert(n.Clave).second)
            return false; // clave repetida
        nodos.push_back(std::move(n));
        return true;
    };
    // Subcategoría en curso: (padre, hijo).
    std::optional<std::pair<std::string, std::string>> actual;

    // Las líneas acaban en CR, CR LF o LF: el archivo puede venir de
    // cualquier sistema.
    LectorLineas lector(contenido, FinDeLinea::Cualquiera);
    for (std::string_view linea; lector.Siguiente(linea);) {

        if (linea.empty() || linea[0] == '#')
            continue;
        if (linea[0] == '[') {
            const auto barra = linea.find('|');
            if (barra == std::string_view::npos) {
                const auto cierre = linea.find(']');
                if (cierre == std::string_view::npos)
                    continue;
                const std::string nombre(linea.substr(1, cierre - 1));
                anadir({NodoCategoria::Nivel::Categoria, nombre, nombre, {}});
            } else {
                // For "[Script|Small]" barra is 7 and cierre 13, so padre is "Script", hijo
                // "Small" and the key "Script;Small".
                const auto cierre = linea.find(']', barra);
                if (cierre == std::string_view::npos)
                    continue;
                const std::string padre(linea.substr(1, barra - 1));
                const std::string hijo(linea.substr(barra + 1, cierre - barra - 1));
                const std::string clave = padre + ";" + hijo;
                // A repeated subcategory adds no node, but its key is known, so it becomes current
                // again and later fonts join the first one.
                anadir({NodoCategoria::Nivel::Subcategoria, clave, hijo, padre});
                // Sin nodo (padre sin declarar) las fuentes siguientes no tienen sitio.
                if (claves.count(clave))
                    actual = std::pair{padre, hijo};
                else
                    actual.reset();
            }
            continue;
        }
        if (!actual)
            continue; // una fuente antes de cualquier subcategoría
        const std::string padre = actual->first + ";" + actual->second;
        const std::string fuente(linea);
        // The parent is known to exist here, so only a repeat within the same subcategory is
        // dropped; another subcategory may list the same font.
        anadir({NodoCategoria::Nivel::Fuente, padre + ";" + fuente, fuente, padre});
    }
    return nodos;
}

} // namespace zentipo
