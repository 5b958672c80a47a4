#pragma once
// La página de códigos 437 del PC de IBM, la de los archivos de arte ANSI:
// cada byte es un glifo, también los de 0x00 a 0x1F (☺ ☻ ♥ …) y el 0x7F (⌂),
// que en estos archivos se dibujan en vez de ser controles.

namespace zentipo {

// El carácter Unicode del glifo. El 0x00 se ve en blanco, como un espacio.
char32_t CaracterCp437(unsigned char codigo);
// El código del carácter, o -1 si la página no lo tiene. El espacio es el
// 0x20, no el 0x00.
int CodigoCp437(char32_t c);

} // namespace zentipo
