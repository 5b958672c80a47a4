# Copia data/ del código fuente junto al ejecutable (si existe) y, en
# data/Fonts, las fuentes FIGlet del sistema (las .flf y los archivos de
# control .flc del paquete figlet, y las .tlf de toilet-fonts, que la
# disposición estándar también lee).
file(MAKE_DIRECTORY "${DESTINO}")
if(EXISTS "${ORIGEN}")
  file(COPY "${ORIGEN}/" DESTINATION "${DESTINO}")
endif()
if(FIGLET AND IS_DIRECTORY "${FIGLET}")
  file(GLOB fuentes "${FIGLET}/*.flf" "${FIGLET}/*.tlf" "${FIGLET}/*.flc")
  file(MAKE_DIRECTORY "${DESTINO}/Fonts")
  file(COPY ${fuentes} DESTINATION "${DESTINO}/Fonts")
endif()
