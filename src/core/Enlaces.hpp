#pragma once
// Los tres destinos de la ayuda: el correo del autor, la web y el foro.

namespace zentipo {

inline constexpr auto EnlaceCorreo = "mailto:autor@zentipo.example.org";
inline constexpr auto EnlaceWeb = "https://zentipo.example.org/";
inline constexpr auto EnlaceForo = "https://zentipo.example.org/foro/";

} // namespace zentipo
