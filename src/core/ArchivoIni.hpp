#pragma once
// El archivo de ajustes al modo de los perfiles de Windows: secciones entre
// corchetes y una línea clave=valor por clave. Se trabaja sobre los bytes tal
// como están en el disco, así que lo que no se toca (comentarios, líneas
// raras, otros finales de línea, bytes que no son texto) queda igual.

#include <string>
#include <string_view>

namespace zentipo {

// Cómo están escritos los nombres, para reconocer las mayúsculas fuera del
// ASCII: la página de Windows o UTF-8 (lo que usa Linux).
enum class CodificacionIni { Win1252, Utf8 };

// Los bytes del archivo tras poner clave=valor en la sección, como lo hace
// WritePrivateProfileString: los nombres se comparan sin distinguir
// mayúsculas; una clave que ya está se reescribe en su misma línea; una nueva
// va tras la última línea con algo de su sección; una sección que falta se
// añade al final. Las líneas nuevas acaban en CR LF.
std::string EscribirClaveIni(std::string_view archivo, std::string_view seccion, std::string_view clave,
                             std::string_view valor, CodificacionIni codificacion);

// nombre dentro de la carpeta, sin doblar el separador cuando la carpeta ya
// acaba en uno (la raíz "/" o "C:\").
std::string RutaEnCarpeta(std::string_view carpeta, std::string_view nombre);

} // namespace zentipo
