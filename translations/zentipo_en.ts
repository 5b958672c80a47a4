<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>Zentipo</name>
    <message>
        <source>Cargar nueva imagen</source>
        <translation>Load new image</translation>
    </message>
    <message>
        <source>Fuente: %1</source>
        <translation>Font: %1</translation>
    </message>
</context>
</TS>
