# Convierte el manual escrito en scdoc en una página de man(7), con la versión
# del programa puesta, y la comprime como la quiere Debian (gzip -9, sin
# nombre ni fecha dentro, para que dos construcciones den los mismos bytes).
#   cmake -DORIGEN=... -DDESTINO=....1.gz -DVERSION=... -DEPOCA=... -DSCDOC=... -P GenerarManual.cmake
# EPOCA (segundos desde 1970) es la fecha del pie de la página: la de la
# versión, no la de la construcción.
cmake_minimum_required(VERSION 3.25)
file(READ "${ORIGEN}" texto)
string(REPLACE "@VERSION@" "${VERSION}" texto "${texto}")
get_filename_component(carpeta "${DESTINO}" DIRECTORY)
string(REGEX REPLACE "\\.gz$" "" pagina "${DESTINO}")
file(MAKE_DIRECTORY "${carpeta}")
file(WRITE "${pagina}.scd" "${texto}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "SOURCE_DATE_EPOCH=${EPOCA}" "${SCDOC}" INPUT_FILE "${pagina}.scd" OUTPUT_FILE "${pagina}"
                RESULT_VARIABLE r ERROR_VARIABLE error)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "scdoc no ha podido convertir ${ORIGEN}:\n${error}")
endif()
execute_process(COMMAND gzip -9 -n -c "${pagina}" OUTPUT_FILE "${DESTINO}" RESULT_VARIABLE r)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "gzip no ha podido comprimir ${pagina}")
endif()
