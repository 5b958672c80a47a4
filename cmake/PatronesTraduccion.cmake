# Escribe en SALIDA la lista de los textos de ENTRADA (un .ts) que llevan
# marcas %1…%9: los patrones con que se traducen los textos hechos con
# argumentos. El .qm no deja recorrer sus textos, así que la lista va en el
# programa.
file(READ "${ENTRADA}" ts)
# Un «;» partiría la lista de CMake: se aparta mientras tanto.
string(REPLACE ";" "@PYC@" ts "${ts}")
string(REGEX MATCHALL "<source>[^<]*</source>" fuentes "${ts}")
set(cuerpo "")
foreach(f IN LISTS fuentes)
  string(REGEX REPLACE "^<source>(.*)</source>$" "\\1" t "${f}")
  if(NOT t MATCHES "%[1-9]")
    continue()
  endif()
  # El «;» vuelve antes de deshacer las entidades, que acaban en él.
  string(REPLACE "@PYC@" ";" t "${t}")
  string(REPLACE "&lt;" "<" t "${t}")
  string(REPLACE "&gt;" ">" t "${t}")
  string(REPLACE "&quot;" "\"" t "${t}")
  string(REPLACE "&apos;" "'" t "${t}")
  string(REPLACE "&amp;" "&" t "${t}")
  string(APPEND cuerpo "    R\"zt(${t})zt\",\n")
endforeach()
set(texto "// Generado desde ${ENTRADA}: no se edita a mano.\nconst char* const PatronesTraduccion[] = {\n${cuerpo}    nullptr,\n};\n")
if(EXISTS "${SALIDA}")
  file(READ "${SALIDA}" antes)
  if(antes STREQUAL texto)
    return()
  endif()
endif()
file(WRITE "${SALIDA}" "${texto}")
