#pragma once
// El texto que llega de fuera (el nombre de un archivo, el de una fuente, lo
// que el usuario escribe) no puede llegar tal cual a una terminal ni a un
// XML: un ESC o un BEL en un nombre cambia el título o los colores de la
// terminal donde se lee el mensaje, y un control C0 deja mal formado un SVG.

#include <string>
#include <string_view>

namespace zentipo {

// El texto UTF-8 con sus caracteres de control escritos a la vista, para la
// salida de errores:
//   ESC                       \e
//   TAB, LF, CR               \t, \n, \r
//   los demás C0 y DEL        \xNN (\x00, \x07, \x7f)
//   C1 (U+0080 a U+009F)      \u{NN} (\u{9b})
//   un byte que no es UTF-8   \xNN (\xe9), byte a byte
// Lo demás queda igual, también la barra inversa: el nombre está para
// leerlo, no para copiarlo de vuelta.
std::string EscaparControles(std::string_view utf8);
// Lo mismo salvo el salto de línea, que se queda: el último filtro de un
// mensaje que ya es de varias líneas.
std::string EscaparControlesSalvoSaltos(std::string_view utf8);

// El arte que va a una terminal con cada control a la vista como lo ponen
// los escritores de la rejilla (CaracterVisible: C0 y DEL con su símbolo,
// C1 y lo que no es UTF-8 con U+FFFD), salvo el salto de línea: una fuente
// FIGlet puede traer un ESC en sus glifos, y el arte no es un mensaje, así
// que cada carácter sigue ocupando una columna. Sin nada que cambiar, el
// mismo texto.
std::string ArteVisibleEnTerminal(std::string_view utf8);

// Si XML 1.0 deja escribir el carácter: no los C0 salvo TAB, LF y CR, ni
// U+FFFE y U+FFFF, ni los sustitutos sueltos, ni lo que pasa de U+10FFFF.
bool ValeEnXml(char32_t c);
// El texto UTF-8 sin los caracteres que XML no deja escribir; los bytes que
// no son UTF-8 también se quitan.
std::string QuitarNoValidoEnXml(std::string_view utf8);
// Un texto en códigos Windows-1252 sin los C0 que XML no deja escribir (los
// demás códigos son caracteres que valen).
std::string QuitarNoValidoEnXmlWin1252(std::string_view win1252);

} // namespace zentipo
