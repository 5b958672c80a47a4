# Se ejecuta al instalar, después de copiar los datos: cada fuente de
# <datos>/Fonts que es idéntica a la del mismo nombre de la carpeta de fuentes
# del sistema se cambia por un enlace relativo a ella. Así el paquete no lleva
# otra copia de los archivos de figlet y toilet-fonts, que son sus
# dependencias, y sigue sus arreglos.
#   ORIGEN_SISTEMA: la carpeta de las fuentes del sistema (/usr/share/figlet)
#   FONTS_CONSTRUCCION: <construcción>/data/Fonts, lo que se ha instalado
#   FONTS_INSTALADAS: la carpeta Fonts instalada, sin DESTDIR
#   ENLACE_RELATIVO: el camino de FONTS_INSTALADAS a ORIGEN_SISTEMA
cmake_minimum_required(VERSION 3.25)
file(GLOB nombres RELATIVE "${FONTS_CONSTRUCCION}" "${FONTS_CONSTRUCCION}/*")
set(enlazadas 0)
foreach(nombre IN LISTS nombres)
  set(sistema "${ORIGEN_SISTEMA}/${nombre}")
  set(puesta "$ENV{DESTDIR}${FONTS_INSTALADAS}/${nombre}")
  if(IS_DIRECTORY "${sistema}" OR NOT EXISTS "${sistema}" OR IS_SYMLINK "${puesta}" OR NOT EXISTS "${puesta}")
    continue()
  endif()
  file(SHA256 "${sistema}" del_sistema)
  file(SHA256 "${puesta}" la_puesta)
  if(del_sistema STREQUAL la_puesta)
    file(REMOVE "${puesta}")
    file(CREATE_LINK "${ENLACE_RELATIVO}/${nombre}" "${puesta}" SYMBOLIC)
    math(EXPR enlazadas "${enlazadas} + 1")
  endif()
endforeach()
message(STATUS "Fuentes enlazadas a ${ORIGEN_SISTEMA}: ${enlazadas}")
