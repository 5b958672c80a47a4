#pragma once
// El árbol de categorías de las fuentes FIGlet, leído del archivo
// "categoriestree.txt". Una línea por regla, según su primer carácter:
//   "#..."            comentario
//   "[Nombre]"        categoría (no cambia la subcategoría en curso)
//   "[Padre|Hijo]"    subcategoría bajo la categoría Padre; pasa a ser la actual
//   otra no vacía     fuente (la línea entera, sin recortar) de la subcategoría actual
// Lo que sigue al "]" de una línea con corchetes no cuenta. Un archivo mal
// hecho nunca impide arrancar: la línea que no encaja se salta.

#include <string>
#include <string_view>
#include <vector>

namespace zentipo {

struct NodoCategoria {
    enum class Nivel { Categoria = 3, Subcategoria = 2, Fuente = 1 }; // el número es el de su icono
    Nivel Tipo;
    std::string Clave;  // "Nombre", "Padre;Hijo" o "Padre;Hijo;Fuente"
    std::string Texto;  // lo que se ve: Nombre, Hijo o Fuente
    std::string Padre;  // clave del nodo padre; vacía en las categorías
};

// Los nodos en el orden en que se añaden (un padre siempre antes que sus hijos).
std::vector<NodoCategoria> CargarCategorias(std::string_view contenido);

// Un nodo es una fuente cuando su clave lleva dos ";".
bool EsNodoFuente(std::string_view clave);

} // namespace zentipo
