#pragma once
// Los caracteres del arte son códigos Windows-1252 (0-255), un byte cada uno.
// Estas funciones los llevan a Unicode y de vuelta.

#include <string>
#include <string_view>

namespace zentipo {

// Carácter Unicode del código. Los cinco códigos sin asignar (81, 8D, 8F, 90,
// 9D) van al control C1 del mismo valor, como hace Windows.
char32_t CaracterWin1252(unsigned char codigo);
// Código del carácter, o -1 si Windows-1252 no lo tiene.
int CodigoWin1252(char32_t c);

// El carácter UTF-8 que empieza en "i", que pasa detrás de él; NoEsUtf8 si
// la secuencia no vale (entonces "i" queda en algún punto de ella).
constexpr char32_t NoEsUtf8 = 0xFFFFFFFF;
char32_t LeerUtf8(std::string_view s, std::size_t& i);

std::string Win1252AUtf8(std::string_view bytes);
bool EsUtf8(std::string_view bytes);
// Lo que no tiene código (o no es UTF-8 válido) se escribe como "sustituto".
std::string Utf8AWin1252(std::string_view utf8, char sustituto = '?');

} // namespace zentipo
