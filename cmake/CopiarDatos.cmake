# Copia data/ del código fuente junto al ejecutable (si existe).
file(MAKE_DIRECTORY "${DESTINO}")
if(EXISTS "${ORIGEN}")
  file(COPY "${ORIGEN}/" DESTINATION "${DESTINO}")
endif()
