<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>Zentipo</name>
    <message>
        <source>con varias entradas la salida es una carpeta, no «-»</source>
        <translation>with several inputs the output is a folder, not "-"</translation>
    </message>
    <message>
        <source>%1 de %2 hechas</source>
        <translation>%1 of %2 done</translation>
    </message>
    <message>
        <source>%1 de %2 hechas · %3 por segundo · quedan %4</source>
        <translation>%1 of %2 done · %3 per second · %4 left</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Cargar nueva imagen</source>
        <translation>Load new image</translation>
    </message>
    <message>
        <source>Pegar imagen del portapapeles</source>
        <translation>Paste image from the clipboard</translation>
    </message>
    <message>
        <source>Recientes</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>Copiar AsciiArt al portapapeles</source>
        <translation>Copy ASCII art to the clipboard</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Imagen</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <source>Girar</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>Horizontalmente</source>
        <translation>Horizontally</translation>
    </message>
    <message>
        <source>Verticalmente</source>
        <translation>Vertically</translation>
    </message>
    <message>
        <source>Colores</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Escala de grises</source>
        <translation>Grayscale</translation>
    </message>
    <message>
        <source>Negativo</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>Blanco y negro</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>Método %1</source>
        <translation>Method %1</translation>
    </message>
    <message>
        <source>Intercambiar RGB</source>
        <translation>Swap RGB</translation>
    </message>
    <message>
        <source>RGB -&gt; BRG</source>
        <translation>RGB -&gt; BRG</translation>
    </message>
    <message>
        <source>RGB -&gt; GBR</source>
        <translation>RGB -&gt; GBR</translation>
    </message>
    <message>
        <source>RGB -&gt; RBG</source>
        <translation>RGB -&gt; RBG</translation>
    </message>
    <message>
        <source>RGB -&gt; BGR</source>
        <translation>RGB -&gt; BGR</translation>
    </message>
    <message>
        <source>RGB -&gt; GRB</source>
        <translation>RGB -&gt; GRB</translation>
    </message>
    <message>
        <source>Corrección gamma</source>
        <translation>Gamma correction</translation>
    </message>
    <message>
        <source>Intensidad</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Brillo</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Contraste</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Saturacion</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Bordes</source>
        <translation>Edges</translation>
    </message>
    <message>
        <source>Realzar</source>
        <translation>Enhance</translation>
    </message>
    <message>
        <source>Realzar más</source>
        <translation>Enhance more</translation>
    </message>
    <message>
        <source>Grabado</source>
        <translation>Engrave</translation>
    </message>
    <message>
        <source>Más grabado</source>
        <translation>Engrave more</translation>
    </message>
    <message>
        <source>Relieve</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Realce solo del borde</source>
        <translation>Enhance edges only</translation>
    </message>
    <message>
        <source>Marcar contornos</source>
        <translation>Mark contours</translation>
    </message>
    <message>
        <source>Marcar contornos unidos</source>
        <translation>Mark joined contours</translation>
    </message>
    <message>
        <source>Efectos</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Acuarela</source>
        <translation>Watercolor</translation>
    </message>
    <message>
        <source>Añadir ruido</source>
        <translation>Add noise</translation>
    </message>
    <message>
        <source>Humo</source>
        <translation>Smoke</translation>
    </message>
    <message>
        <source>Desenfocar</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Erosión</source>
        <translation>Erode</translation>
    </message>
    <message>
        <source>Foto antigua</source>
        <translation>Old photo</translation>
    </message>
    <message>
        <source>Nitidez</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>Difuminar</source>
        <translation>Diffuse</translation>
    </message>
    <message>
        <source>Aumentar exposición</source>
        <translation>Increase exposure</translation>
    </message>
    <message>
        <source>Pixelizar</source>
        <translation>Pixelate</translation>
    </message>
    <message>
        <source>Espejos</source>
        <translation>Mirrors</translation>
    </message>
    <message>
        <source>Reflejar parte derecha en la izquierda</source>
        <translation>Mirror the right half onto the left</translation>
    </message>
    <message>
        <source>Reflejar parte izquierda en la derecha</source>
        <translation>Mirror the left half onto the right</translation>
    </message>
    <message>
        <source>Reflejar parte inferior en la superior</source>
        <translation>Mirror the bottom half onto the top</translation>
    </message>
    <message>
        <source>Reflejar parte superior en la inferior</source>
        <translation>Mirror the top half onto the bottom</translation>
    </message>
    <message>
        <source>Deshacer cambios</source>
        <translation>Undo changes</translation>
    </message>
    <message>
        <source>Volver a la imagen original</source>
        <translation>Revert to the original image</translation>
    </message>
    <message>
        <source>&amp;Herramientas</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Grabar INI</source>
        <translation>Save INI</translation>
    </message>
    <message>
        <source>Fuentes</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>Cambiar la fuente</source>
        <translation>Change the font</translation>
    </message>
    <message>
        <source>Fuentes Fixed instaladas</source>
        <translation>Installed fixed-width fonts</translation>
    </message>
    <message>
        <source>Crear AnimArt de un directorio</source>
        <translation>Create AnimArt from a folder</translation>
    </message>
    <message>
        <source>Abrir el AsciiArt en un editor</source>
        <translation>Open the ASCII art in an editor</translation>
    </message>
    <message>
        <source>Estadísticas del Ascii Art</source>
        <translation>ASCII art statistics</translation>
    </message>
    <message>
        <source>Previsualizar el AsciiArt a pantalla completa</source>
        <translation>Preview the ASCII art full screen</translation>
    </message>
    <message>
        <source>Previsualizar la imagen a tratar en pantalla completa</source>
        <translation>Preview the image to process full screen</translation>
    </message>
    <message>
        <source>Configuracion de IE y Notepad</source>
        <translation>IE and Notepad settings</translation>
    </message>
    <message>
        <source>Mapa de caracteres</source>
        <translation>Character map</translation>
    </message>
    <message>
        <source>Ay&amp;uda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Acerca de...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Contactar con el autor</source>
        <translation>Contact the author</translation>
    </message>
    <message>
        <source>Visitar la web del programa</source>
        <translation>Visit the program's website</translation>
    </message>
    <message>
        <source>Visita el foro</source>
        <translation>Visit the forum</translation>
    </message>
    <message>
        <source>Herramientas</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Cargar imagen</source>
        <translation>Load image</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Guardar AsciiArt</source>
        <translation>Save ASCII art</translation>
    </message>
    <message>
        <source>Vista previa del AsciiArt</source>
        <translation>ASCII art preview</translation>
    </message>
    <message>
        <source>Modo</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Modo de trabajo</source>
        <translation>Working mode</translation>
    </message>
    <message>
        <source>AsciiArt -&gt; Escala de grises</source>
        <translation>AsciiArt -&gt; Grayscale</translation>
    </message>
    <message>
        <source>AsciiArt -&gt; Detección de bordes</source>
        <translation>AsciiArt -&gt; Edge detection</translation>
    </message>
    <message>
        <source>AsciiArt -&gt; Anti-aliasing</source>
        <translation>AsciiArt -&gt; Anti-aliasing</translation>
    </message>
    <message>
        <source>AsciiArt por formas</source>
        <translation>AsciiArt by shape</translation>
    </message>
    <message>
        <source>AsciiArt -&gt; Texto</source>
        <translation>AsciiArt -&gt; Text</translation>
    </message>
    <message>
        <source>WebArt -&gt; Mosaico</source>
        <translation>WebArt -&gt; Mosaic</translation>
    </message>
    <message>
        <source>WebArt -&gt; Copia exacta</source>
        <translation>WebArt -&gt; Exact copy</translation>
    </message>
    <message>
        <source>Zentipo</source>
        <translation>Zentipo</translation>
    </message>
    <message>
        <source>Previsualizar el AsciiArt tras generarlo</source>
        <translation>Preview the ASCII art after making it</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Parar el trabajo en curso y dejarlo todo como estaba</source>
        <translation>Stop the running job and leave everything as it was</translation>
    </message>
    <message>
        <source>Fuente: %1</source>
        <translation>Font: %1</translation>
    </message>
    <message>
        <source>Tamaño: %1</source>
        <translation>Size: %1</translation>
    </message>
    <message>
        <source>MODO ASCIIART</source>
        <translation>ASCIIART MODE</translation>
    </message>
    <message>
        <source>Opciones del algoritmo</source>
        <translation>Algorithm options</translation>
    </message>
    <message>
        <source>Opciones del AsciiArt</source>
        <translation>ASCII art options</translation>
    </message>
    <message>
        <source>Opciones del WebArt</source>
        <translation>WebArt options</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Tamaño medio</source>
        <translation>Medium size</translation>
    </message>
    <message>
        <source>Color del texto</source>
        <translation>Text color</translation>
    </message>
    <message>
        <source>Color del fondo</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>Pulse para elegir el color</source>
        <translation>Click to choose the color</translation>
    </message>
    <message>
        <source>Paleta</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>AsciiArt Extendido (32-255)</source>
        <translation>Extended ASCII art (32-255)</translation>
    </message>
    <message>
        <source>AsciiArt clasico (32-127)</source>
        <translation>Classic ASCII art (32-127)</translation>
    </message>
    <message>
        <source>Caracteres (a-Z)</source>
        <translation>Letters (a-Z)</translation>
    </message>
    <message>
        <source>Números (0-9)</source>
        <translation>Digits (0-9)</translation>
    </message>
    <message>
        <source>AsciiArt Negativado</source>
        <translation>Negative ASCII art</translation>
    </message>
    <message>
        <source>Luminosidad</source>
        <translation>Luminosity</translation>
    </message>
    <message>
        <source>Luminosidad normal</source>
        <translation>Normal luminosity</translation>
    </message>
    <message>
        <source> AnimArt </source>
        <translation> AnimArt </translation>
    </message>
    <message>
        <source>Generar AnimArt del GIF</source>
        <translation>Make AnimArt from the GIF</translation>
    </message>
    <message>
        <source>Avanzado &gt;&gt;</source>
        <translation>Advanced &gt;&gt;</translation>
    </message>
    <message>
        <source>La imagen debe estar en blanco y negro para poder obtener buenos resultados. Puedes convertirla a B/N desde "Imagen" -&gt; "Colores" -&gt; "Blanco y negro" y seleccionar un método de conversión, o directamente desde aquí</source>
        <translation>The image must be black and white to get good results. You can convert it to B/W from "Image" -&gt; "Colors" -&gt; "Black and white" and choose a conversion method, or right here</translation>
    </message>
    <message>
        <source>Pasar a blanco y negro</source>
        <translation>Convert to black and white</translation>
    </message>
    <message>
        <source>Relleno</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Paleta de texto</source>
        <translation>Text palette</translation>
    </message>
    <message>
        <source>Binaria (0-1)</source>
        <translation>Binary (0-1)</translation>
    </message>
    <message>
        <source>Texto del usuario</source>
        <translation>User's text</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Añadir Bordes</source>
        <translation>Add borders</translation>
    </message>
    <message>
        <source>Borde superior</source>
        <translation>Top border</translation>
    </message>
    <message>
        <source>Borde inferior</source>
        <translation>Bottom border</translation>
    </message>
    <message>
        <source>Borde derecho</source>
        <translation>Right border</translation>
    </message>
    <message>
        <source>Borde izquierdo</source>
        <translation>Left border</translation>
    </message>
    <message>
        <source>Texto a transformar</source>
        <translation>Text to transform</translation>
    </message>
    <message>
        <source>Izquierda</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Centrado</source>
        <translation>Centered</translation>
    </message>
    <message>
        <source>Derecha</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Información sobre la fuente seleccionada</source>
        <translation>Information about the selected font</translation>
    </message>
    <message>
        <source>Lista simple</source>
        <translation>Simple list</translation>
    </message>
    <message>
        <source>Lista agrupada por categorías</source>
        <translation>List grouped by category</translation>
    </message>
    <message>
        <source>Fuentes FigLet encontradas</source>
        <translation>FIGlet fonts found</translation>
    </message>
    <message>
        <source>Fuentes FigLet encontradas (%1)</source>
        <translation>FIGlet fonts found (%1)</translation>
    </message>
    <message>
        <source>Información sobre la fuente</source>
        <translation>Font information</translation>
    </message>
    <message>
        <source>Parámetros del filtro</source>
        <translation>Filter parameters</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Intensidad:</source>
        <translation>Intensity:</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Rango del filtro: %1 , %2</source>
        <translation>Filter range: %1 , %2</translation>
    </message>
    <message>
        <source>Fuentes de tamaño fijo</source>
        <translation>Fixed-width fonts</translation>
    </message>
    <message>
        <source>Fuentes Fixed</source>
        <translation>Fixed-width fonts</translation>
    </message>
    <message>
        <source>Fuentes encontradas: %1</source>
        <translation>Fonts found: %1</translation>
    </message>
    <message>
        <source>En el listado de la izquierda se muestran las fuentes "Fixed" instaladas en este PC. Haga doble clic sobre una de ellas para seleccionarla</source>
        <translation>The list on the left shows the "Fixed" fonts installed on this PC. Double-click one of them to select it</translation>
    </message>
    <message>
        <source>Para la correcta visualización de los "ASCII Art" se debe utilizar una fuente de ancho fijo (Fixed), es decir, que independientemente del caracter usado, este va a tener la misma anchura que el resto.</source>
        <translation>To see "ASCII Art" properly you need a fixed-width (Fixed) font, that is, one in which every character, whichever it is, is as wide as the rest.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Previsualización del AsciiArt</source>
        <translation>ASCII art preview</translation>
    </message>
    <message>
        <source>Cerrar (Esc)</source>
        <translation>Close (Esc)</translation>
    </message>
    <message>
        <source>Imagen a tratar</source>
        <translation>Image to process</translation>
    </message>
    <message>
        <source>Propiedades avanzadas del AnimArt</source>
        <translation>Advanced AnimArt properties</translation>
    </message>
    <message>
        <source>Listado de Fotogramas</source>
        <translation>Frame list</translation>
    </message>
    <message>
        <source>&amp;Todos</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>&amp;Ninguno</source>
        <translation>&amp;None</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Configuración de aplicaciones del sistema</source>
        <translation>System application settings</translation>
    </message>
    <message>
        <source>En este panel se muestra la configuración actual del bloc de notas y de Internet Explorer.
Generalmente en IE se obtienen mejores resultados con los tamaños de fuente más pequeños.
La configuración de ambos programas la puede cambiar directamente desde aquí.</source>
        <translation>This panel shows the current settings of Notepad and Internet Explorer.
IE usually gives better results with the smallest font sizes.
You can change the settings of both programs right here.</translation>
    </message>
    <message>
        <source>NotePad</source>
        <translation>NotePad</translation>
    </message>
    <message>
        <source>IExplorer</source>
        <translation>IExplorer</translation>
    </message>
    <message>
        <source>Fuente:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Ajuste de linea:</source>
        <translation>Word wrap:</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Smallest</translation>
    </message>
    <message>
        <source>Pequeña</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>Mediana</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Mayor</source>
        <translation>Largest</translation>
    </message>
    <message>
        <source>Acerca de Zentipo %1</source>
        <translation>About Zentipo %1</translation>
    </message>
    <message>
        <source>Arte en texto: ASCII, FIGlet, WebArt y AnimArt</source>
        <translation>Text art: ASCII, FIGlet, WebArt and AnimArt</translation>
    </message>
    <message>
        <source>Versión %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
    <message>
        <source>diciembre de 2026</source>
        <translation>December 2026</translation>
    </message>
    <message>
        <source>Editor Ascii</source>
        <translation>ASCII editor</translation>
    </message>
    <message>
        <source>Elegir carácter</source>
        <translation>Choose character</translation>
    </message>
    <message>
        <source>Carácter: ninguno</source>
        <translation>Character: none</translation>
    </message>
    <message>
        <source>Carácter: espacio</source>
        <translation>Character: space</translation>
    </message>
    <message>
        <source>Carácter: %1</source>
        <translation>Character: %1</translation>
    </message>
    <message>
        <source>Elija primero un carácter en la lista para dibujar con esta herramienta.</source>
        <translation>Choose a character from the list first to draw with this tool.</translation>
    </message>
    <message>
        <source>«%1» no está en la página de códigos del arte (Windows-1252): no se escribe.</source>
        <translation>"%1" is not in the code page of the art (Windows-1252): not written.</translation>
    </message>
    <message>
        <source>«%1» no está en la página de códigos del arte ANSI (437): no se escribe.</source>
        <translation>"%1" is not in the code page of the ANSI art (437): not written.</translation>
    </message>
    <message>
        <source>Espacio (32)</source>
        <translation>Space (32)</translation>
    </message>
    <message>
        <source>Código %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>Libre</source>
        <translation>Freehand</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Caja</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Caja rellena</source>
        <translation>Filled box</translation>
    </message>
    <message>
        <source>Rellenar</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>&amp;Borrar pantalla</source>
        <translation>&amp;Clear screen</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Reemplazar caracteres</source>
        <translation>Replace characters</translation>
    </message>
    <message>
        <source>Mayúsculas a minúsculas</source>
        <translation>Uppercase to lowercase</translation>
    </message>
    <message>
        <source>Minúsculas a mayúsculas</source>
        <translation>Lowercase to uppercase</translation>
    </message>
    <message>
        <source>Invertir AsciiArt</source>
        <translation>Flip ASCII art</translation>
    </message>
    <message>
        <source>Verticalmente (simple)</source>
        <translation>Vertically (simple)</translation>
    </message>
    <message>
        <source>Horizontalmente (simple)</source>
        <translation>Horizontally (simple)</translation>
    </message>
    <message>
        <source>Horizontalmente (con caracteres)</source>
        <translation>Horizontally (with characters)</translation>
    </message>
    <message>
        <source>Verticalmente (con caracteres)</source>
        <translation>Vertically (with characters)</translation>
    </message>
    <message>
        <source>La imagen %1.</source>
        <translation>The image %1.</translation>
    </message>
    <message>
        <source>Guardar el AsciiArt...</source>
        <translation>Save the ASCII art...</translation>
    </message>
    <message>
        <source>No se ha podido guardar el AsciiArt en %1:
%2</source>
        <translation>Could not save the ASCII art to %1:
%2</translation>
    </message>
    <message>
        <source>No se ha podido guardar el WebArt en %1:
%2</source>
        <translation>Could not save the WebArt to %1:
%2</translation>
    </message>
    <message>
        <source>No se ha podido guardar el AnimArt en %1:
%2</source>
        <translation>Could not save the AnimArt to %1:
%2</translation>
    </message>
    <message>
        <source>Error al guardar</source>
        <translation>Save error</translation>
    </message>
    <message>
        <source>Se ha cambiado la fuente. Para un resultado óptimo es conveniente crear de nuevo el AsciiArt
¿Desea generarlo ahora?</source>
        <translation>The font has changed. For the best result you should make the ASCII art again
Do you want to make it now?</translation>
    </message>
    <message>
        <source>Antes debe cargar una imagen
¿Desea cargarla ahora?</source>
        <translation>You must load an image first
Do you want to load it now?</translation>
    </message>
    <message>
        <source>Dibujo copiado en el portapapeles.
Usar fuente: %1. Tamaño: %2</source>
        <translation>Drawing copied to the clipboard.
Use font: %1. Size: %2</translation>
    </message>
    <message>
        <source>No se ha podido cargar la imagen</source>
        <translation>Could not load the image</translation>
    </message>
    <message>
        <source>No se ha podido cargar la imagen:
%1</source>
        <translation>Could not load the image:
%1</translation>
    </message>
    <message>
        <source>Error en la carga</source>
        <translation>Load error</translation>
    </message>
    <message>
        <source>Seleccione una imagen...</source>
        <translation>Select an image...</translation>
    </message>
    <message>
        <source>Imagenes (*.bmp;*.gif;*.jpg;*.ico;*.wmf)|*.bmp;*.gif;*.jpg;*.ico;*.wmf</source>
        <translation>Images (*.bmp;*.gif;*.jpg;*.ico;*.wmf)</translation>
    </message>
    <message>
        <source>Archivo HTML</source>
        <translation>HTML file</translation>
    </message>
    <message>
        <source>Guardar el WebArt</source>
        <translation>Save the WebArt</translation>
    </message>
    <message>
        <source>Guardar el AnimArt</source>
        <translation>Save the AnimArt</translation>
    </message>
    <message>
        <source>La página WebArt ocupará unos %1 MB.
¿Desea generarla?</source>
        <translation>The WebArt page will take about %1 MB.
Do you want to make it?</translation>
    </message>
    <message>
        <source>Mediante esta opcion generará un archivo HTML con la animación de los bmp´s que se encuentren en el directorio seleccionado.
Se seguirá un orden alfabético de los archivos para la generación de la animación. Si el directorio contiene muchos archivos,este proceso puede llevar bastante tiempo.
 ¿Desea continuar?</source>
        <translation>This option makes an HTML file with the animation of the bmp files in the selected folder.
The files are taken in alphabetical order to build the animation. If the folder holds many files, this may take quite a while.
 Do you want to continue?</translation>
    </message>
    <message>
        <source>Seleccione la carpeta donde están los bmp</source>
        <translation>Select the folder that holds the bmp files</translation>
    </message>
    <message>
        <source>No se ha encontrado el archivo con la paleta 3x2. Restaurelo, o instale nuevamente la aplicación</source>
        <translation>The file with the 3x2 palette was not found. Restore it, or install the application again</translation>
    </message>
    <message>
        <source>Error abriendo la fuente.</source>
        <translation>Error opening the font.</translation>
    </message>
    <message>
        <source>Error: Problemas abriendo la fuente %1</source>
        <translation>Error: problems opening the font %1</translation>
    </message>
    <message>
        <source>Error: la fuente %1 es demasiado grande (más de %2 MB).</source>
        <translation>Error: the font %1 is too large (over %2 MB).</translation>
    </message>
    <message>
        <source>%1 no existe.
¿Desea crearlo?</source>
        <translation>%1 does not exist.
Do you want to create it?</translation>
    </message>
    <message>
        <source>El tamaño debe estar entre %1 y %2 puntos.</source>
        <translation>The size must be between %1 and %2 points.</translation>
    </message>
    <message>
        <source>%1 no es de ancho fijo: el AsciiArt no saldría alineado.</source>
        <translation>%1 is not fixed-width: the ASCII art would not line up.</translation>
    </message>
    <message>
        <source>No se ha podido terminar la operación: %1.
La ventana sigue como estaba.</source>
        <translation>The operation could not be finished: %1.
The window is as it was.</translation>
    </message>
    <message>
        <source>no hay memoria suficiente</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>error interno</source>
        <translation>internal error</translation>
    </message>
    <message>
        <source>es demasiado alta (%1 × %2 píxeles) para convertirla a %3 columnas: saldrían %4 filas</source>
        <translation>is too tall (%1 × %2 pixels) to convert to %3 columns: it would give %4 rows</translation>
    </message>
    <message>
        <source>es demasiado grande (%1 × %2 píxeles) para convertirla a %3 × %4 caracteres</source>
        <translation>is too large (%1 × %2 pixels) to convert to %3 × %4 characters</translation>
    </message>
    <message>
        <source>la imagen %1 %2</source>
        <translation>the image %1 %2</translation>
    </message>
    <message>
        <source>el AnimArt pide decodificar %1 millones de píxeles en %2 imágenes; el tope es %3 millones</source>
        <translation>the AnimArt would decode %1 million pixels in %2 images; the limit is %3 million</translation>
    </message>
    <message>
        <source>el GIF pide escribir %1 MB en %2 fotogramas; el tope es %3 MB</source>
        <translation>the GIF would write %1 MB in %2 frames; the limit is %3 MB</translation>
    </message>
    <message>
        <source>no se puede escribir %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta %1</source>
        <translation>cannot create the folder %1</translation>
    </message>
    <message>
        <source>no se puede crear una carpeta de paso junto a %1: %2</source>
        <translation>cannot create a temporary folder beside %1: %2</translation>
    </message>
    <message>
        <source>no se puede mover %1 a %2: %3</source>
        <translation>cannot move %1 to %2: %3</translation>
    </message>
    <message>
        <source>la imagen es demasiado grande (%1 × %2 píxeles)</source>
        <translation>the image is too large (%1 × %2 pixels)</translation>
    </message>
    <message>
        <source>imagen %1 dañada o incompleta</source>
        <translation>damaged or incomplete %1 image</translation>
    </message>
    <message>
        <source>la imagen es demasiado grande</source>
        <translation>the image is too large</translation>
    </message>
    <message>
        <source>el archivo está vacío</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>no es una imagen de un formato conocido</source>
        <translation>it is not an image in a known format</translation>
    </message>
    <message>
        <source>imagen JPEG incompleta</source>
        <translation>incomplete JPEG image</translation>
    </message>
    <message>
        <source>imagen GIF incompleta</source>
        <translation>incomplete GIF image</translation>
    </message>
    <message>
        <source>imagen BMP incompleta</source>
        <translation>incomplete BMP image</translation>
    </message>
    <message>
        <source>imagen BMP de OS/2 con una compresión que no se lee</source>
        <translation>OS/2 BMP image with a compression that cannot be read</translation>
    </message>
    <message>
        <source>imagen BMP con una JPEG o una PNG dentro, que no se lee</source>
        <translation>BMP image with an embedded JPEG or PNG, which cannot be read</translation>
    </message>
    <message>
        <source>imagen PNG incompleta o dañada</source>
        <translation>incomplete or damaged PNG image</translation>
    </message>
    <message>
        <source>no se puede abrir: %1</source>
        <translation>cannot open: %1</translation>
    </message>
    <message>
        <source>no se puede leer: %1</source>
        <translation>cannot read: %1</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>no es un archivo normal</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>aviso: %1</source>
        <translation>warning: %1</translation>
    </message>
    <message>
        <source>se salta «%1»: %2</source>
        <translation>skipping "%1": %2</translation>
    </message>
    <message>
        <source>no se puede cargar la imagen «%1» (%2): su fotograma repite el anterior</source>
        <translation>cannot load the image "%1" (%2): its frame repeats the previous one</translation>
    </message>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>el archivo es demasiado grande (más de %1 MB)</source>
        <translation>the file is too large (over %1 MB)</translation>
    </message>
    <message>
        <source>no se puede leer</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>imagen demasiado grande</source>
        <translation>image too large</translation>
    </message>
    <message>
        <source>una imagen vacía o demasiado grande no se escribe</source>
        <translation>an empty or too large image is not written</translation>
    </message>
    <message>
        <source>la imagen no cabe en un BMP</source>
        <translation>the image does not fit in a BMP</translation>
    </message>
    <message>
        <source>registro incompleto al final del archivo</source>
        <translation>incomplete record at the end of the file</translation>
    </message>
    <message>
        <source>dibujo repetido: %1</source>
        <translation>repeated drawing: %1</translation>
    </message>
    <message>
        <source>no se ha podido iniciar el lector de WMF</source>
        <translation>could not start the WMF reader</translation>
    </message>
    <message>
        <source>metarchivo ilegible</source>
        <translation>unreadable metafile</translation>
    </message>
    <message>
        <source>metarchivo dañado</source>
        <translation>damaged metafile</translation>
    </message>
    <message>
        <source>metarchivo sin tamaño</source>
        <translation>metafile without a size</translation>
    </message>
    <message>
        <source>el metarchivo es demasiado grande</source>
        <translation>the metafile is too large</translation>
    </message>
    <message>
        <source>no se ha podido dibujar el metarchivo</source>
        <translation>could not draw the metafile</translation>
    </message>
    <message>
        <source>no se ha podido abrir el lector de metarchivos</source>
        <translation>could not open the metafile reader</translation>
    </message>
    <message>
        <source>el metarchivo no se acaba de dibujar nunca</source>
        <translation>the metafile never finishes drawing</translation>
    </message>
    <message>
        <source>el lector de metarchivos no ha podido con este archivo</source>
        <translation>the metafile reader could not cope with this file</translation>
    </message>
    <message>
        <source>el lector de metarchivos no ha devuelto una imagen</source>
        <translation>the metafile reader returned no image</translation>
    </message>
    <message>
        <source>dividiría entre cero</source>
        <translation>would divide by zero</translation>
    </message>
    <message>
        <source>su cuenta no cabe en 32 bits</source>
        <translation>its arithmetic does not fit in 32 bits</translation>
    </message>
    <message>
        <source>no es un intercambio de 1 a 5</source>
        <translation>is not a swap from 1 to 5</translation>
    </message>
    <message>
        <source>los píxeles no miden ancho × alto × 4 bytes</source>
        <translation>the pixels do not measure width × height × 4 bytes</translation>
    </message>
    <message>
        <source>Uso: zentipo [IMAGEN]
     zentipo ORDEN [opciones]

Zentipo convierte imágenes y textos en arte de caracteres: AsciiArt,
letras FIGlet, páginas WebArt y AnimArt.

Sin ORDEN abre la ventana principal; con IMAGEN la carga como
"Cargar nueva imagen", sin pasar por el diálogo.

Opciones:
  -h, --help     muestra esta ayuda y termina
  -v, --version  muestra la versión y termina
  --idioma es|en la lengua de la interfaz y de los mensajes, delante de
                 ORDEN o detrás (sin ella, la del sistema)
</source>
        <translation>Usage: zentipo [IMAGE]
       zentipo COMMAND [options]

Zentipo turns images and texts into character art: ASCII art,
FIGlet lettering, WebArt and AnimArt pages.

Without COMMAND it opens the main window; with IMAGE it loads it as
"Load new image" does, without the file dialog.

Options:
  -h, --help        shows this help and exits
  -v, --version     shows the version and exits
  --language es|en  the language of the interface and of the messages,
                    before COMMAND or after it (without it, the system's)
</translation>
    </message>
    <message>
        <source>
Órdenes (zentipo ORDEN --help para más detalle):
</source>
        <translation>
Commands (zentipo COMMAND --help for details):
</translation>
    </message>
    <message>
        <source>convierte una imagen en AsciiArt</source>
        <translation>converts an image into ASCII art</translation>
    </message>
    <message>
        <source>escribe la tabla de densidades de la fuente ASCII</source>
        <translation>writes the density table of the ASCII font</translation>
    </message>
    <message>
        <source>escribe las estadísticas del texto de un archivo</source>
        <translation>writes the statistics of the text of a file</translation>
    </message>
    <message>
        <source>escribe un texto en letras grandes con una fuente FIGlet</source>
        <translation>writes a text in big letters with a FIGlet font</translation>
    </message>
    <message>
        <source>escribe la página WebArt de una imagen</source>
        <translation>writes the WebArt page of an image</translation>
    </message>
    <message>
        <source>corta un GIF animado en archivos de fotograma</source>
        <translation>cuts an animated GIF into frame files</translation>
    </message>
    <message>
        <source>escribe la página AnimArt de un GIF o de una carpeta</source>
        <translation>writes the AnimArt page of a GIF or of a folder</translation>
    </message>
    <message>
        <source>aplica un filtro, volteo o espejo a un archivo de imagen</source>
        <translation>applies a filter, flip or mirror to an image file</translation>
    </message>
    <message>
        <source>enseña una imagen o una animación en la terminal</source>
        <translation>shows an image or an animation in the terminal</translation>
    </message>
    <message>
        <source>IMAGEN|ANIMACION [opciones]</source>
        <translation>IMAGE|ANIMATION [options]</translation>
    </message>
    <message>
        <source>Enseña IMAGEN en la terminal en AsciiArt por formas, al tamaño de la
terminal y con sus colores (--color auto si no se dice). Un GIF animado se
reproduce con sus retardos y sus vueltas hasta que acaba o se pulsa q o
Ctrl+C. Si la salida no es una terminal, escribe el primer fotograma una vez,
como ascii --modo formas. Con IMAGEN «-», la imagen llega por la entrada
estándar.</source>
        <translation>Shows IMAGE in the terminal as ASCII art by shape, at the terminal's size and
in its colours (--color auto when not given). An animated GIF plays with its
delays and its loop count until it ends or q or Ctrl+C is pressed. When the
output is not a terminal, writes the first frame once, as ascii --mode formas
does. With IMAGE "-", the image comes from standard input.</translation>
    </message>
    <message>
        <source>ancho en caracteres, 1 a 4000 (si no, el de la terminal)</source>
        <translation>width in characters, 1 to 4000 (otherwise, the terminal's)</translation>
    </message>
    <message>
        <source>alto en filas, 1 a 4000 (si no, el de la terminal); con --ancho, la imagen se estira</source>
        <translation>height in rows, 1 to 4000 (otherwise, the terminal's); with --width, the image is stretched</translation>
    </message>
    <message>
        <source>ascii, latin, bloques, sextantes, braille o todos (sextantes si la terminal escribe UTF-8; si no, ascii)</source>
        <translation>ascii, latin, bloques, sextantes, braille or todos (sextantes when the terminal writes UTF-8; otherwise, ascii)</translation>
    </message>
    <message>
        <source>no, 16, 256, 24bits o auto (auto si no se dice: el que la terminal dice aceptar)</source>
        <translation>no, 16, 256, 24bits or auto (auto when not given: what the terminal says it accepts)</translation>
    </message>
    <message>
        <source>no se puede cargar %1: el GIF no tiene ningún fotograma que se pueda componer</source>
        <translation>cannot load %1: the GIF has no frame that can be composed</translation>
    </message>
    <message>
        <source>abre el editor de AsciiArt, con el texto de un archivo</source>
        <translation>opens the ASCII art editor, with the text of a file</translation>
    </message>
    <message>
        <source>zentipo: no hay ninguna pantalla (DISPLAY no está definida); para abrir la ventana sin pantalla, ejecute «xvfb-run -a zentipo».</source>
        <translation>zentipo: there is no display (DISPLAY is not set); to open the window without a display, run "xvfb-run -a zentipo".</translation>
    </message>
    <message>
        <source>zentipo: opción desconocida: %1
Pruebe «zentipo --help».
</source>
        <translation>zentipo: unknown option: %1
Try "zentipo --help".
</translation>
    </message>
    <message>
        <source>zentipo: sobra el argumento «%1»: solo se abre una imagen.
Pruebe «zentipo --help».
</source>
        <translation>zentipo: extra argument "%1": only one image is opened.
Try "zentipo --help".
</translation>
    </message>
    <message>
        <source>zentipo: «%1» no es ninguna orden ni un archivo
Órdenes: %2
Pruebe «zentipo --help».
</source>
        <translation>zentipo: "%1" is neither a command nor a file
Commands: %2
Try "zentipo --help".
</translation>
    </message>
    <message>
        <source>zentipo: falta el valor de %1
Pruebe «zentipo --help».
</source>
        <translation>zentipo: missing value for %1
Try "zentipo --help".
</translation>
    </message>
    <message>
        <source>zentipo: %1: «%2» no es ninguno de estos: es, en
Pruebe «zentipo --help».
</source>
        <translation>zentipo: %1: "%2" is none of these: es, en
Try "zentipo --help".
</translation>
    </message>
    <message>
        <source>no se ha podido terminar: %1</source>
        <translation>could not finish: %1</translation>
    </message>
    <message>
        <source>Uso: zentipo %1 %2

%3

Opciones:
</source>
        <translation>Usage: zentipo %1 %2

%3

Options:
</translation>
    </message>
    <message>
        <source>muestra esta ayuda y termina</source>
        <translation>shows this help and exits</translation>
    </message>
    <message>
        <source>Pruebe «zentipo %1 --help».</source>
        <translation>Try "zentipo %1 --help".</translation>
    </message>
    <message>
        <source>opción desconocida: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>la opción %1 no lleva valor</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>falta el valor de %1</source>
        <translation>missing value for %1</translation>
    </message>
    <message>
        <source>sobra el argumento «%1»</source>
        <translation>extra argument "%1"</translation>
    </message>
    <message>
        <source>falta el argumento %1</source>
        <translation>missing argument %1</translation>
    </message>
    <message>
        <source>--%1: «%2» no es un número entero de %3 a %4</source>
        <translation>--%1: "%2" is not a whole number from %3 to %4</translation>
    </message>
    <message>
        <source>--%1: «%2» no es ninguno de estos: %3</source>
        <translation>--%1: "%2" is none of these: %3</translation>
    </message>
    <message>
        <source>no se puede escribir en la salida estándar</source>
        <translation>cannot write to standard output</translation>
    </message>
    <message>
        <source>no se puede leer «%1»: %2</source>
        <translation>cannot read "%1": %2</translation>
    </message>
    <message>
        <source>la entrada estándar</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>en la salida estándar</source>
        <translation>to standard output</translation>
    </message>
    <message>
        <source>la imagen de la entrada estándar</source>
        <translation>the image from standard input</translation>
    </message>
    <message>
        <source>la imagen «%1»</source>
        <translation>the image "%1"</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>"%1"</translation>
    </message>
    <message>
        <source>no hay memoria para %1 bytes</source>
        <translation>not enough memory for %1 bytes</translation>
    </message>
    <message>
        <source>pasa del límite de %1</source>
        <translation>goes over the limit of %1</translation>
    </message>
    <message>
        <source>no se puede crear un archivo temporal: %1</source>
        <translation>cannot create a temporary file: %1</translation>
    </message>
    <message>
        <source>IMAGEN</source>
        <translation>IMAGE</translation>
    </message>
    <message>
        <source>ARCHIVO</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>ORIGEN</source>
        <translation>SOURCE</translation>
    </message>
    <message>
        <source>PAGINA</source>
        <translation>PAGE</translation>
    </message>
    <message>
        <source>CARPETA</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>TEXTO</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>FILTRO</source>
        <translation>FILTER</translation>
    </message>
    <message>
        <source>ENTRADA</source>
        <translation>INPUT</translation>
    </message>
    <message>
        <source>SALIDA</source>
        <translation>OUTPUT</translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>PUNTOS</source>
        <translation>POINTS</translation>
    </message>
    <message>
        <source>LISTA</source>
        <translation>LIST</translation>
    </message>
    <message>
        <source>MODO</source>
        <translation>MODE</translation>
    </message>
    <message>
        <source>NOMBRE|RUTA</source>
        <translation>NAME|PATH</translation>
    </message>
    <message>
        <source>[ARCHIVO]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>IMAGEN [opciones] [-o ARCHIVO]</source>
        <translation>IMAGE [options] [-o FILE]</translation>
    </message>
    <message>
        <source>IMAGEN -o PAGINA [opciones]</source>
        <translation>IMAGE -o PAGE [options]</translation>
    </message>
    <message>
        <source>ORIGEN -o PAGINA [opciones]</source>
        <translation>SOURCE -o PAGE [options]</translation>
    </message>
    <message>
        <source>GIF CARPETA</source>
        <translation>GIF FOLDER</translation>
    </message>
    <message>
        <source>[TEXTO] [opciones]</source>
        <translation>[TEXT] [options]</translation>
    </message>
    <message>
        <source>FILTRO ENTRADA SALIDA [opciones] | --listar</source>
        <translation>FILTER INPUT OUTPUT [options] | --list</translation>
    </message>
    <message>
        <source>Abre el editor de AsciiArt; con ARCHIVO, lo abre como hace Abrir: el
lienzo toma el tamaño del texto y Guardar escribe en el archivo.
Necesita pantalla.</source>
        <translation>Opens the ASCII art editor; with FILE, opens it as Open does: the
canvas takes the size of the text and Save writes to the file.
Needs a display.</translation>
    </message>
    <message>
        <source>grises, bordes, antialias o formas (grises si no se dice)</source>
        <translation>grises, bordes, antialias or formas (grises if not given)</translation>
    </message>
    <message>
        <source>ascii, latin, bloques, sextantes, braille o todos (ascii si no se dice); solo en formas</source>
        <translation>ascii, latin, bloques, sextantes, braille or todos (ascii if not given); only with formas</translation>
    </message>
    <message>
        <source>no, difusion u ordenado: el tramado entre celdas (difusion a 16 y 256 colores, no si no se dice); solo en formas</source>
        <translation>no, difusion or ordenado: dithering between cells (difusion at 16 and 256 colours, no if not given); only with formas</translation>
    </message>
    <message>
        <source>el fondo queda el de las opciones y solo los glifos toman color; solo en formas</source>
        <translation>the ground stays the options' background and only the glyphs take colour; only with formas</translation>
    </message>
    <message>
        <source>--%1 solo vale con --modo formas</source>
        <translation>--%1 is only valid with --mode formas</translation>
    </message>
    <message>
        <source>--modo formas no vale en anim: use grises, bordes o antialias</source>
        <translation>--mode formas is not valid in anim: use grises, bordes or antialias</translation>
    </message>
    <message>
        <source>%1 es demasiado alta (%2 × %3 píxeles) para convertirla a %4 columnas: saldrían %5 filas</source>
        <translation>%1 is too tall (%2 × %3 pixels) to convert to %4 columns: it would give %5 rows</translation>
    </message>
    <message>
        <source>ancho en caracteres, 1 a 4000 (si no, según la pantalla)</source>
        <translation>width in characters, 1 to 4000 (otherwise, from the screen)</translation>
    </message>
    <message>
        <source>alto en filas, 1 a 4000; con --ancho, la imagen se estira a esa rejilla</source>
        <translation>height in rows, 1 to 4000; with --width, the picture is stretched to that grid</translation>
    </message>
    <message>
        <source>de -100 a 100 (0 si no se dice); solo en grises</source>
        <translation>from -100 to 100 (0 if not given); grises only</translation>
    </message>
    <message>
        <source>dos puntos dentro de las formas; solo en bordes</source>
        <translation>colons inside the shapes; bordes only</translation>
    </message>
    <message>
        <source>la imagen ya está reducida: un píxel por celda</source>
        <translation>the image is already scaled: one pixel per cell</translation>
    </message>
    <message>
        <source>la fuente «%1» de %2 puntos no da ninguna celda que medir</source>
        <translation>the font "%1" at %2 points gives no cell to measure</translation>
    </message>
    <message>
        <source>0 extendida, 1 clásica, 2 letras, 3 cifras (0 si no)</source>
        <translation>0 extended, 1 classic, 2 letters, 3 digits (0 if not given)</translation>
    </message>
    <message>
        <source>AsciiArt Negativado: mide la tinta, no el fondo</source>
        <translation>negative ASCII art: measures the ink, not the background</translation>
    </message>
    <message>
        <source>fuente ASCII (Lucida Console si no se dice)</source>
        <translation>ASCII font (Lucida Console if not given)</translation>
    </message>
    <message>
        <source>su tamaño, de 4 a 36 (6 si no se dice)</source>
        <translation>its size, from 4 to 36 (6 if not given)</translation>
    </message>
    <message>
        <source>Escribe una página AnimArt: el AsciiArt de cada fotograma de ORIGEN, un GIF
animado o una carpeta de imágenes (*.bmp, *.gif, *.jpg, *.jpeg, en orden
alfabético), con las opciones de ascii (en escala de grises si no se dice,
como en la ventana).</source>
        <translation>Writes an AnimArt page: the ASCII art of each frame of SOURCE, an animated
GIF or a folder of images (*.bmp, *.gif, *.jpg, *.jpeg, in alphabetical
order), with the options of ascii (in grayscale if not given, as in the
window).</translation>
    </message>
    <message>
        <source>la página que se escribe (hace falta; «-», la salida estándar)</source>
        <translation>the page to write (required; "-", standard output)</translation>
    </message>
    <message>
        <source>con un GIF, los fotogramas que entran: 1,3,5 (todos si no se dice)</source>
        <translation>with a GIF, the frames that go in: 1,3,5 (all if not given)</translation>
    </message>
    <message>
        <source>falta -o PAGINA</source>
        <translation>missing -o PAGE</translation>
    </message>
    <message>
        <source>--fotogramas solo vale con un GIF</source>
        <translation>--frames only works with a GIF</translation>
    </message>
    <message>
        <source>la carpeta «%1» no tiene imágenes (*.bmp, *.gif, *.jpg, *.jpeg)</source>
        <translation>the folder "%1" has no images (*.bmp, *.gif, *.jpg, *.jpeg)</translation>
    </message>
    <message>
        <source>%1 no es un GIF ni una carpeta</source>
        <translation>%1 is neither a GIF nor a folder</translation>
    </message>
    <message>
        <source>no se puede cortar %1: %2</source>
        <translation>cannot cut %1: %2</translation>
    </message>
    <message>
        <source>%1 no tiene ningún fotograma</source>
        <translation>%1 has no frames</translation>
    </message>
    <message>
        <source>--fotogramas: «%1» no es un fotograma de 1 a %2</source>
        <translation>--frames: "%1" is not a frame from 1 to %2</translation>
    </message>
    <message>
        <source>--fotogramas no nombra ningún fotograma</source>
        <translation>--frames names no frame</translation>
    </message>
    <message>
        <source>Convierte IMAGEN (BMP, GIF, JPEG, PNG, ICO o WMF) en AsciiArt. Sin -o el
arte sale por la salida estándar en UTF-8. Con IMAGEN «-», la imagen llega
por la entrada estándar.</source>
        <translation>Converts IMAGE (BMP, GIF, JPEG, PNG, ICO or WMF) into ASCII art. Without -o
the art goes to standard output in UTF-8. With IMAGE "-", the image comes
from standard input.</translation>
    </message>
    <message>
        <source>escribe el arte como lo guarda la ventana (con «-», ese archivo por la salida estándar)</source>
        <translation>writes the art as the window saves it (with "-", that file to standard output)</translation>
    </message>
    <message>
        <source>no se puede cargar %1: %2</source>
        <translation>cannot load %1: %2</translation>
    </message>
    <message>
        <source>Escribe la tabla de densidades de la fuente ASCII con la paleta elegida: la
línea «celda ANCHOxALTO», las 256 líneas «código&lt;TAB&gt;densidad» y las 256
líneas «nivel&lt;TAB&gt;código» del carácter que toca a cada nivel de gris.</source>
        <translation>Writes the density table of the ASCII font with the chosen palette: the
line "celda WIDTHxHEIGHT", the 256 lines "code&lt;TAB&gt;density" and the 256
lines "level&lt;TAB&gt;code" of the character that each gray level gets.</translation>
    </message>
    <message>
        <source>Corta GIF en archivos «Fotograma NN.bmp» (datos GIF) dentro de CARPETA, que
se crea si falta, y escribe cuántos fotogramas hay. De CARPETA solo se borran
antes los fotogramas de un corte anterior. Un archivo que no es un GIF es un
fallo y no toca CARPETA.</source>
        <translation>Cuts GIF into "Fotograma NN.bmp" files (GIF data) inside FOLDER, which is
created if missing, and writes how many frames there are. Only the frames of
an earlier cut are removed from FOLDER first. A file that is not a GIF is a
failure and leaves FOLDER alone.</translation>
    </message>
    <message>
        <source>%1 no es un GIF</source>
        <translation>%1 is not a GIF</translation>
    </message>
    <message>
        <source>Escribe las estadísticas del texto de ARCHIVO como las lista la ventana de
estadísticas: una fila por línea, «elemento&lt;TAB&gt;número». Los caracteres de
control se escriben como en la ventana, para que cada fila quede en su línea.
Con ARCHIVO «-», el texto llega por la entrada estándar.</source>
        <translation>Writes the statistics of the text of FILE as the statistics window lists
them: one row a line, "item&lt;TAB&gt;number". Control characters are written as
in the window, so that each row stays on its line.
With FILE "-", the text comes from standard input.</translation>
    </message>
    <message>
        <source>no se puede leer %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>Escribe TEXTO (o, sin él o con «-», lo que llegue por la entrada estándar)
en letras grandes con una fuente FIGlet, como el modo «AsciiArt -&gt; Texto».</source>
        <translation>Writes TEXT (or, without it or with "-", what comes from standard input)
in big letters with a FIGlet font, as the "AsciiArt -&gt; Text" mode does.</translation>
    </message>
    <message>
        <source>un archivo de la carpeta de fuentes, con o sin «.flf», o la ruta de una fuente; por omisión, la primera de la lista</source>
        <translation>a file of the fonts folder, with or without ".flf", or the path of a font; by default, the first one of the list</translation>
    </message>
    <message>
        <source>la carpeta de las fuentes (por omisión, la del programa)</source>
        <translation>the fonts folder (by default, the program's)</translation>
    </message>
    <message>
        <source>escribe la lista de fuentes, una por línea, en su orden</source>
        <translation>writes the list of fonts, one a line, in its order</translation>
    </message>
    <message>
        <source>escribe el árbol de categorías, dos espacios de sangría por nivel</source>
        <translation>writes the category tree, indented by two spaces a level</translation>
    </message>
    <message>
        <source>escribe el comentario de la fuente elegida</source>
        <translation>writes the comment of the chosen font</translation>
    </message>
    <message>
        <source>no hay fuentes FIGlet en «%1»</source>
        <translation>there are no FIGlet fonts in "%1"</translation>
    </message>
    <message>
        <source>«%1» no es una fuente FIGlet: está vacía</source>
        <translation>"%1" is not a FIGlet font: it is empty</translation>
    </message>
    <message>
        <source>«%1» no es una fuente FIGlet: su cabecera no vale</source>
        <translation>"%1" is not a FIGlet font: its header is not valid</translation>
    </message>
    <message>
        <source>no se puede leer la fuente «%1»</source>
        <translation>cannot read the font "%1"</translation>
    </message>
    <message>
        <source>no se puede leer la fuente «%1»: %2</source>
        <translation>cannot read the font "%1": %2</translation>
    </message>
    <message>
        <source>la fuente «%1» es demasiado grande (más de %2 MB)</source>
        <translation>the font "%1" is too large (over %2 MB)</translation>
    </message>
    <message>
        <source>no se puede leer la entrada estándar: %1</source>
        <translation>cannot read standard input: %1</translation>
    </message>
    <message>
        <source>Aplica a la imagen ENTRADA un filtro, volteo o espejo y escribe el resultado
en SALIDA, un .png o un .bmp según su final, en RGB de 24 bits. Con «-»,
ENTRADA es la entrada estándar y SALIDA la salida estándar (en BMP, si
--formato no dice otra cosa). FILTRO es un número del 1 al 32 (el 28 no es
ninguno), el nombre de su procedimiento con o sin «Filtro» y sin mirar
mayúsculas (2, negativo, FiltroNegativo), o uno de VoltearHorizontal,
VoltearVertical, EspejoDenI, EspejoIenD, EspejoBenA y EspejoAenB.

--listar los escribe todos, uno por línea, con los campos separados por
tabuladores: número, nombre, título, rango del diálogo y valor del menú. Si
ese valor se sale del rango, un sexto campo dice el que se usa sin
--parametro (el inicial del deslizador); sin sexto campo, es el del menú.</source>
        <translation>Applies a filter, flip or mirror to the image INPUT and writes the result to
OUTPUT, a .png or a .bmp by its ending, in 24-bit RGB. With "-", INPUT is
standard input and OUTPUT standard output (in BMP, unless --format says
otherwise). FILTER is a number from 1 to 32 (28 is none), the name of its
procedure with or without "Filtro" and regardless of case (2, negativo,
FiltroNegativo), or one of VoltearHorizontal, VoltearVertical, EspejoDenI,
EspejoIenD, EspejoBenA and EspejoAenB.

--list writes them all, one a line, with the fields separated by tabs:
number, name, title, range of the dialog and value of the menu. If that
value lies outside the range, a sixth field says the one used without
--parameter (the slider's start value); without a sixth field, it is the
menu's.</translation>
    </message>
    <message>
        <source>el valor que recibe el filtro, cualquier entero; por omisión el del menú, o el inicial del deslizador si aquel se sale del rango (véase --listar). El 16 lo necesita (1 a 5); los volteos y espejos no lo admiten</source>
        <translation>the value the filter gets, any whole number; by default the menu's, or the slider's start value if that one lies outside the range (see --list). Filter 16 needs it (1 to 5); flips and mirrors do not take it</translation>
    </message>
    <message>
        <source>escribe la lista de filtros, volteos y espejos</source>
        <translation>writes the list of filters, flips and mirrors</translation>
    </message>
    <message>
        <source>siembra el azar de «Difuminar» y «Añadir ruido» (0 a 4294967295) para repetirlos</source>
        <translation>seeds the randomness of "Difuminar" (Diffuse) and "Añadir ruido" (Add noise), 0 to 4294967295, to repeat them</translation>
    </message>
    <message>
        <source>el formato de SALIDA, diga lo que diga su final</source>
        <translation>the format of OUTPUT, whatever its ending says</translation>
    </message>
    <message>
        <source>una imagen de %1 × %2 píxeles no cabe en un PNG (%3 como mucho de lado); use .bmp</source>
        <translation>an image of %1 × %2 pixels does not fit in a PNG (%3 per side at most); use .bmp</translation>
    </message>
    <message>
        <source>el codificador PNG la rechaza</source>
        <translation>the PNG encoder rejects it</translation>
    </message>
    <message>
        <source>--listar no lleva argumentos</source>
        <translation>--list takes no arguments</translation>
    </message>
    <message>
        <source>el número %1 no es ningún filtro</source>
        <translation>number %1 is no filter</translation>
    </message>
    <message>
        <source>no hay filtro %1: van del 1 al %2</source>
        <translation>there is no filter %1: they go from 1 to %2</translation>
    </message>
    <message>
        <source>«%1» no es ningún filtro, volteo ni espejo (véase --listar)</source>
        <translation>"%1" is no filter, flip or mirror (see --list)</translation>
    </message>
    <message>
        <source>%1 no lleva --parametro</source>
        <translation>%1 takes no --parameter</translation>
    </message>
    <message>
        <source>con --parametro %1, «%2» %3</source>
        <translation>with --parameter %1, "%2" %3</translation>
    </message>
    <message>
        <source>el filtro %1 (%2) necesita --parametro, de 1 a 5</source>
        <translation>filter %1 (%2) needs --parameter, from 1 to 5</translation>
    </message>
    <message>
        <source>«%1» no acaba en .png ni en .bmp (o use --formato)</source>
        <translation>"%1" does not end in .png or .bmp (or use --format)</translation>
    </message>
    <message>
        <source>Escribe la página WebArt de IMAGEN: caracteres con el color de sus píxeles.
Con IMAGEN «-», la imagen llega por la entrada estándar.</source>
        <translation>Writes the WebArt page of IMAGE: characters in the color of its pixels.
With IMAGE "-", the image comes from standard input.</translation>
    </message>
    <message>
        <source>copia exacta en vez de mosaico</source>
        <translation>exact copy instead of mosaic</translation>
    </message>
    <message>
        <source>de 1 a 5 (5 si no se dice): el paso es 6 - T píxeles</source>
        <translation>from 1 to 5 (5 if not given): the step is 6 - T pixels</translation>
    </message>
    <message>
        <source>el texto del mosaico (si no, ceros y unos al azar)</source>
        <translation>the text of the mosaic (otherwise, random zeros and ones)</translation>
    </message>
    <message>
        <source>color de fondo de la página (#000000 si no)</source>
        <translation>background color of the page (#000000 if not given)</translation>
    </message>
    <message>
        <source>bordes de la copia exacta: arriba,abajo,derecha,izquierda</source>
        <translation>borders of the exact copy: arriba,abajo,derecha,izquierda</translation>
    </message>
    <message>
        <source>--fondo: «%1» no es un color #RRGGBB</source>
        <translation>--background: "%1" is not a #RRGGBB color</translation>
    </message>
    <message>
        <source>--bordes: «%1» no es arriba, abajo, derecha ni izquierda</source>
        <translation>--borders: "%1" is none of arriba, abajo, derecha, izquierda</translation>
    </message>
    <message>
        <source>%1 fotogramas — %2</source>
        <translation>%1 frames — %2</translation>
    </message>
    <message>
        <source>%1 fotogramas</source>
        <translation>%1 frames</translation>
    </message>
    <message>
        <source>se ve una vez</source>
        <translation>plays once</translation>
    </message>
    <message>
        <source>se repite sin fin</source>
        <translation>loops forever</translation>
    </message>
    <message>
        <source>se ve %1 veces</source>
        <translation>plays %1 times</translation>
    </message>
    <message>
        <source>Usar los tiempos del GIF</source>
        <translation>Use the GIF's timing</translation>
    </message>
    <message>
        <source>La página espera en cada fotograma su retardo y se repite como el GIF</source>
        <translation>The page waits each frame's own delay and loops as the GIF does</translation>
    </message>
    <message>
        <source>AsciiArt en color</source>
        <translation>Colour ASCII art</translation>
    </message>
    <message>
        <source>Exportar el AsciiArt…</source>
        <translation>Export the ASCII art…</translation>
    </message>
    <message>
        <source>Exportar el AsciiArt...</source>
        <translation>Export the ASCII art...</translation>
    </message>
    <message>
        <source>Se exporta en color, como se ve en el área de texto.</source>
        <translation>It is exported in colour, as the text area shows it.</translation>
    </message>
    <message>
        <source>Se exporta sin color, como se ve en el área de texto.</source>
        <translation>It is exported without colour, as the text area shows it.</translation>
    </message>
    <message>
        <source>Se exporta sin color, como se ve: la casilla «AsciiArt en color» está desmarcada.</source>
        <translation>It is exported without colour, as shown: the "Colour ASCII art" box is unchecked.</translation>
    </message>
    <message>
        <source>Error al exportar</source>
        <translation>Export error</translation>
    </message>
    <message>
        <source>No se conoce el formato de %1: use .png, .svg, .html, .ans o .txt.</source>
        <translation>The format of %1 is unknown: use .png, .svg, .html, .ans or .txt.</translation>
    </message>
    <message>
        <source>No se ha podido exportar el AsciiArt en %1:
%2</source>
        <translation>The ASCII art could not be exported to %1:
%2</translation>
    </message>
    <message>
        <source>No se ha podido exportar el AsciiArt: %1.</source>
        <translation>The ASCII art could not be exported: %1.</translation>
    </message>
    <message>
        <source>&amp;Nuevo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Abrir…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Guardar &amp;como…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>&amp;Exportar…</source>
        <translation>&amp;Export…</translation>
    </message>
    <message>
        <source>Ce&amp;rrar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Deshacer %1</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>&amp;Rehacer %1</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <source>Cor&amp;tar</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Pegar</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Eliminar la selección</source>
        <translation>&amp;Delete the selection</translation>
    </message>
    <message>
        <source>Seleccionar &amp;todo</source>
        <translation>Select &amp;all</translation>
    </message>
    <message>
        <source>&amp;Quitar la selección</source>
        <translation>Clear the &amp;selection</translation>
    </message>
    <message>
        <source>&amp;Buscar un carácter</source>
        <translation>&amp;Find a character</translation>
    </message>
    <message>
        <source>Reflejar con caracteres</source>
        <translation>Mirror with characters</translation>
    </message>
    <message>
        <source>&amp;Horizontalmente</source>
        <translation>&amp;Horizontally</translation>
    </message>
    <message>
        <source>&amp;Verticalmente</source>
        <translation>&amp;Vertically</translation>
    </message>
    <message>
        <source>La selección (o todo) de izquierda a derecha, con / y \, ( y )… cambiados</source>
        <translation>The selection (or everything) left to right, swapping / and \, ( and )…</translation>
    </message>
    <message>
        <source>La selección (o todo) de arriba abajo, con / y \, ^ y v… cambiados</source>
        <translation>The selection (or everything) top to bottom, swapping / and \, ^ and v…</translation>
    </message>
    <message>
        <source>Tamaño del &amp;lienzo…</source>
        <translation>Canvas &amp;size…</translation>
    </message>
    <message>
        <source>&amp;Capas</source>
        <translation>&amp;Layers</translation>
    </message>
    <message>
        <source>Capa &amp;nueva</source>
        <translation>&amp;New layer</translation>
    </message>
    <message>
        <source>&amp;Fusionar con la de debajo</source>
        <translation>&amp;Merge down</translation>
    </message>
    <message>
        <source>Fusionar</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>&amp;Quitar la capa</source>
        <translation>&amp;Remove the layer</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Acercar</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>A&amp;lejar</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>&amp;Tamaño real</source>
        <translation>&amp;Actual size</translation>
    </message>
    <message>
        <source>Buscar (letra o código)</source>
        <translation>Search (letter or code)</translation>
    </message>
    <message>
        <source>(ninguno todavía)</source>
        <translation>(none yet)</translation>
    </message>
    <message>
        <source>El color de los caracteres: elegir otro</source>
        <translation>The colour of the characters: choose another</translation>
    </message>
    <message>
        <source>Tinta…</source>
        <translation>Ink…</translation>
    </message>
    <message>
        <source>El color de fondo de las celdas: elegir otro</source>
        <translation>The background colour of the cells: choose another</translation>
    </message>
    <message>
        <source>Fondo…</source>
        <translation>Background…</translation>
    </message>
    <message>
        <source>Pintar sin color propio: negro sobre blanco</source>
        <translation>Paint without a colour of its own: black on white</translation>
    </message>
    <message>
        <source>Sin color</source>
        <translation>No colour</translation>
    </message>
    <message>
        <source>Clic: tinta · clic derecho: fondo</source>
        <translation>Click: ink · right click: background</translation>
    </message>
    <message>
        <source>Capas</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>La de arriba tapa a las de debajo; la casilla la enseña o la esconde</source>
        <translation>The top one covers the ones below; the box shows or hides it</translation>
    </message>
    <message>
        <source>%1 (Ctrl+%2)</source>
        <translation>%1 (Ctrl+%2)</translation>
    </message>
    <message>
        <source>Libre (Ctrl+1)</source>
        <translation>Freehand (Ctrl+1)</translation>
    </message>
    <message>
        <source>Borrar (Ctrl+2)</source>
        <translation>Erase (Ctrl+2)</translation>
    </message>
    <message>
        <source>Caja (Ctrl+3)</source>
        <translation>Box (Ctrl+3)</translation>
    </message>
    <message>
        <source>Caja rellena (Ctrl+4)</source>
        <translation>Filled box (Ctrl+4)</translation>
    </message>
    <message>
        <source>Rellenar (Ctrl+5)</source>
        <translation>Fill (Ctrl+5)</translation>
    </message>
    <message>
        <source>Texto (Ctrl+6)</source>
        <translation>Text (Ctrl+6)</translation>
    </message>
    <message>
        <source>Seleccionar</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Seleccionar (Ctrl+7)</source>
        <translation>Select (Ctrl+7)</translation>
    </message>
    <message>
        <source>Sin título</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>*%1 - Editor Ascii</source>
        <translation>*%1 - ASCII Editor</translation>
    </message>
    <message>
        <source>%1 - Editor Ascii</source>
        <translation>%1 - ASCII Editor</translation>
    </message>
    <message>
        <source>trazo</source>
        <translation>stroke</translation>
    </message>
    <message>
        <source>borrado</source>
        <translation>erasing</translation>
    </message>
    <message>
        <source>caja</source>
        <translation>box</translation>
    </message>
    <message>
        <source>relleno</source>
        <translation>fill</translation>
    </message>
    <message>
        <source>texto</source>
        <translation>text</translation>
    </message>
    <message>
        <source>mover</source>
        <translation>move</translation>
    </message>
    <message>
        <source>pegar</source>
        <translation>paste</translation>
    </message>
    <message>
        <source>cortar</source>
        <translation>cut</translation>
    </message>
    <message>
        <source>eliminar</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>borrar pantalla</source>
        <translation>clear screen</translation>
    </message>
    <message>
        <source>invertir</source>
        <translation>flip</translation>
    </message>
    <message>
        <source>reflejo</source>
        <translation>mirror</translation>
    </message>
    <message>
        <source>mayúsculas</source>
        <translation>uppercase</translation>
    </message>
    <message>
        <source>minúsculas</source>
        <translation>lowercase</translation>
    </message>
    <message>
        <source>cambiar el tamaño</source>
        <translation>resize</translation>
    </message>
    <message>
        <source>tamaño del lienzo</source>
        <translation>canvas size</translation>
    </message>
    <message>
        <source>cargar texto</source>
        <translation>load text</translation>
    </message>
    <message>
        <source>capa nueva</source>
        <translation>new layer</translation>
    </message>
    <message>
        <source>fusionar capas</source>
        <translation>merge layers</translation>
    </message>
    <message>
        <source>quitar capa</source>
        <translation>remove layer</translation>
    </message>
    <message>
        <source>Abrir un AsciiArt</source>
        <translation>Open an ASCII art</translation>
    </message>
    <message>
        <source>Guardar el AsciiArt</source>
        <translation>Save the ASCII art</translation>
    </message>
    <message>
        <source>Exportar el AsciiArt</source>
        <translation>Export the ASCII art</translation>
    </message>
    <message>
        <source>AsciiArt (*.txt, *.ans, *.asc)</source>
        <translation>ASCII art (*.txt, *.ans, *.asc)</translation>
    </message>
    <message>
        <source>Texto (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>Arte ANSI (*.ans)</source>
        <translation>ANSI art (*.ans)</translation>
    </message>
    <message>
        <source>Arte ANSI con colores (*.ans)</source>
        <translation>ANSI art with colours (*.ans)</translation>
    </message>
    <message>
        <source>Todos los archivos (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>Imagen PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Imagen PNG</source>
        <translation>PNG image</translation>
    </message>
    <message>
        <source>Dibujo SVG</source>
        <translation>SVG drawing</translation>
    </message>
    <message>
        <source>Página HTML</source>
        <translation>HTML page</translation>
    </message>
    <message>
        <source>Texto ANSI en color</source>
        <translation>Coloured ANSI text</translation>
    </message>
    <message>
        <source>Hay cambios sin guardar en %1.
¿Desea guardarlos?</source>
        <translation>There are unsaved changes in %1.
Do you want to save them?</translation>
    </message>
    <message>
        <source>el dibujo sin título</source>
        <translation>the untitled drawing</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>El dibujo tiene colores y un archivo de texto no los guarda: en «%1» solo quedarán los caracteres. Para conservarlos, guárdelo como arte ANSI (.ans) o expórtelo como imagen.
¿Guardar solo el texto?</source>
        <translation>The drawing has colours and a text file does not keep them: "%1" will only hold the characters. To keep them, save it as ANSI art (.ans) or export it as an image.
Save only the text?</translation>
    </message>
    <message>
        <source>No se puede abrir «%1»: %2</source>
        <translation>"%1" cannot be opened: %2</translation>
    </message>
    <message>
        <source>No se puede guardar «%1»: %2</source>
        <translation>"%1" cannot be saved: %2</translation>
    </message>
    <message>
        <source>No se puede exportar «%1»: %2</source>
        <translation>"%1" cannot be exported: %2</translation>
    </message>
    <message>
        <source>«%1» pasa de %2 columnas o de %2 filas: lo que sobra se ha quedado fuera.</source>
        <translation>"%1" has more than %2 columns or %2 rows: what does not fit has been left out.</translation>
    </message>
    <message>
        <source>Tamaño del lienzo</source>
        <translation>Canvas size</translation>
    </message>
    <message>
        <source>Columnas:</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>Filas:</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>Lo dibujado se queda arriba a la izquierda.</source>
        <translation>The drawing stays at the top left.</translation>
    </message>
    <message>
        <source>Fondo</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Capa %1</source>
        <translation>Layer %1</translation>
    </message>
    <message>
        <source>No se conoce el formato de %1: use .png, .svg, .html o .ans.</source>
        <translation>The format of %1 is unknown: use .png, .svg, .html or .ans.</translation>
    </message>
    <message>
        <source>&amp;Disposición</source>
        <translation>&amp;Layout</translation>
    </message>
    <message>
        <source>&amp;Filtrar por nombre</source>
        <translation>&amp;Filter by name</translation>
    </message>
    <message>
        <source>&amp;Galería de fuentes…</source>
        <translation>Font &amp;gallery…</translation>
    </message>
    <message>
        <source>Ajustada</source>
        <translation>Kerning</translation>
    </message>
    <message>
        <source>Ali&amp;near el arte</source>
        <translation>Ali&amp;gn the art</translation>
    </message>
    <message>
        <source>Alinear el texto escrito</source>
        <translation>Align the typed text</translation>
    </message>
    <message>
        <source>Alinea el texto escrito en el cuadro; con la disposición clásica, también el arte del área de texto</source>
        <translation>Aligns the text typed in the box; with the classic layout, also the art in the text area</translation>
    </message>
    <message>
        <source>Dónde va el arte de las disposiciones de figlet dentro del ancho de línea; el texto escrito se alinea con los botones de arriba</source>
        <translation>Where the art of the figlet layouts goes within the line width; the typed text is aligned with the buttons above</translation>
    </message>
    <message>
        <source>Ancho completo</source>
        <translation>Full width</translation>
    </message>
    <message>
        <source>Ancho de &amp;línea</source>
        <translation>&amp;Line width</translation>
    </message>
    <message>
        <source>Centro</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Clásica (ancho completo)</source>
        <translation>Classic (full width)</translation>
    </message>
    <message>
        <source>Columnas de cada línea; el texto se corta por palabras</source>
        <translation>Columns per line; the text wraps at words</translation>
    </message>
    <message>
        <source>Cómo se juntan las letras: la clásica las pone a su ancho completo; las demás, como el programa figlet, también cortan las líneas</source>
        <translation>How the letters are joined: the classic layout puts them at full width; the others, like the figlet program, also wrap the lines</translation>
    </message>
    <message>
        <source>Dibujando…</source>
        <translation>Drawing…</translation>
    </message>
    <message>
        <source>El texto en todas las fuentes, para elegir una por cómo se ve</source>
        <translation>The text in every font, to choose one by its look</translation>
    </message>
    <message>
        <source>Fuentes FIGlet</source>
        <translation>FIGlet fonts</translation>
    </message>
    <message>
        <source>Fusionada</source>
        <translation>Smushed</translation>
    </message>
    <message>
        <source>Fusión forzada</source>
        <translation>Forced smushing</translation>
    </message>
    <message>
        <source>Según la dirección</source>
        <translation>By the direction</translation>
    </message>
    <message>
        <source>Sin límite</source>
        <translation>No limit</translation>
    </message>
    <message>
        <source>Solapada</source>
        <translation>Overlapped</translation>
    </message>
    <message>
        <source>parte del nombre</source>
        <translation>part of the name</translation>
    </message>
    <message>
        <source>Elegir %1 en el panel</source>
        <translation>Choose %1 in the panel</translation>
    </message>
    <message>
        <source>el arte de todas las imágenes pasa de %1 MB</source>
        <translation>the art of all the images goes over %1 MB</translation>
    </message>
    <message>
        <source>el arte dibujado mediría %1 × %2 píxeles: no cabe en un GIF</source>
        <translation>the drawn art would measure %1 × %2 pixels: it does not fit in a GIF</translation>
    </message>
    <message>
        <source>con la disposición estándar de FIGlet: completa, ajustada, fusionada (las reglas de la fuente), forzada o solapada (las -W, -k, -s, -S y -o de figlet); también lee las fuentes .tlf y las de dentro de un zip</source>
        <translation>with the standard FIGlet layout: completa, ajustada, fusionada (the font's rules), forzada or solapada (figlet's -W, -k, -s, -S and -o); also reads .tlf fonts and fonts inside a zip</translation>
    </message>
    <message>
        <source>con --disposicion, desde dónde se escribe: izquierda (de izquierda a derecha) o derecha (de derecha a izquierda); por omisión, la de la fuente</source>
        <translation>with --layout, where the writing starts: izquierda (left to right) or derecha (right to left); by default, the font's</translation>
    </message>
    <message>
        <source>con --disposicion, un archivo de control que traduce los caracteres; se puede repetir y se aplican en orden, tras leer el texto como UTF-8</source>
        <translation>with --layout, a control file that maps the characters; it can be repeated, and the files apply in order, after the text is read as UTF-8</translation>
    </message>
    <message>
        <source>con --disposicion, el ancho de la salida (80 por omisión; 0, sin límite): el texto se corta por palabras</source>
        <translation>with --layout, the width of the output (80 by default; 0, no limit): the text is broken between words</translation>
    </message>
    <message>
        <source>con --disposicion: izquierda, centro o derecha (por omisión, según la dirección)</source>
        <translation>with --layout: izquierda, centro or derecha (by default, following the direction)</translation>
    </message>
    <message>
        <source>con --disposicion, un salto de línea dentro de un párrafo es un espacio (figlet -p)</source>
        <translation>with --layout, a line break inside a paragraph is a space (figlet -p)</translation>
    </message>
    <message>
        <source>--%1 solo vale con --disposicion</source>
        <translation>--%1 only works with --layout</translation>
    </message>
    <message>
        <source>no se encuentra la fuente «%1»</source>
        <translation>cannot find the font "%1"</translation>
    </message>
    <message>
        <source>la fuente «%1» no vale: %2</source>
        <translation>the font "%1" is not valid: %2</translation>
    </message>
    <message>
        <source>no se encuentra el archivo de control «%1»</source>
        <translation>cannot find the control file "%1"</translation>
    </message>
    <message>
        <source>el archivo de control «%1» no vale: %2</source>
        <translation>the control file "%1" is not valid: %2</translation>
    </message>
    <message>
        <source>-o: no se conoce el formato de «%1»: use .txt, .ans, .html, .svg o .png, o diga --formato</source>
        <translation>-o: the format of "%1" is unknown: use .txt, .ans, .html, .svg or .png, or give --format</translation>
    </message>
    <message>
        <source>--%1: «%2» no es un color #RRGGBB</source>
        <translation>--%1: "%2" is not a #RRGGBB color</translation>
    </message>
    <message>
        <source>no, 16, 256, 24bits o auto: el arte con el color de la imagen, en secuencias ANSI (no si no se dice)</source>
        <translation>no, 16, 256, 24bits or auto: the art in the colors of the image, as ANSI sequences (no if not given)</translation>
    </message>
    <message>
        <source>escribe el arte en ARCHIVO con el formato de su terminación: .txt como lo guarda la ventana, .ans, .html, .svg o .png (con «-», por la salida estándar)</source>
        <translation>writes the art to FILE in the format of its ending: .txt as the window saves it, .ans, .html, .svg or .png (with "-", to standard output)</translation>
    </message>
    <message>
        <source>txt, ans, html, svg o png, sea cual sea la terminación</source>
        <translation>txt, ans, html, svg or png, whatever the ending</translation>
    </message>
    <message>
        <source>color del texto en html, svg y png sin color (#000000 si no)</source>
        <translation>text color in html, svg and png without --color (#000000 if not given)</translation>
    </message>
    <message>
        <source>color del fondo en html, svg y png (#FFFFFF si no)</source>
        <translation>background color in html, svg and png (#FFFFFF if not given)</translation>
    </message>
    <message>
        <source>%1 por segundo</source>
        <translation>%1 per second</translation>
    </message>
    <message>
        <source>quedan %1</source>
        <translation>%1 left</translation>
    </message>
    <message>
        <source>«-» no vale con varias entradas ni con una carpeta de salida</source>
        <translation>"-" does not work with several inputs or with an output folder</translation>
    </message>
    <message>
        <source>no se escribe «%1» de «%2»: ya lo escribe «%3»</source>
        <translation>not writing "%1" from "%2": "%3" already writes it</translation>
    </message>
    <message>
        <source>no se ha podido terminar «%1»: no hay memoria suficiente</source>
        <translation>could not finish "%1": not enough memory</translation>
    </message>
    <message>
        <source>no se ha podido terminar «%1»: %2</source>
        <translation>could not finish "%1": %2</translation>
    </message>
    <message>
        <source>interrumpido: %1 de %2 entradas sin hacer</source>
        <translation>interrupted: %1 of %2 inputs left undone</translation>
    </message>
    <message>
        <source>con varias entradas, cuántas se hacen a la vez (tantas como núcleos si no se dice)</source>
        <translation>with several inputs, how many are done at once (as many as cores if not given)</translation>
    </message>
    <message>
        <source>html (la página), gif (GIF animado del arte) o cast (grabación de terminal); si no se dice, por el final de -o</source>
        <translation>html (the page), gif (animated GIF of the art) or cast (terminal recording); if not given, from the ending of -o</translation>
    </message>
    <message>
        <source>Escribe una página AnimArt: el AsciiArt de cada fotograma de ORIGEN, un GIF
animado o una carpeta de imágenes (*.bmp, *.gif, *.jpg, *.jpeg, en orden
alfabético), con las opciones de ascii (en escala de grises si no se dice,
como en la ventana). Cada fotograma de un GIF es el que se ve, compuesto
sobre los anteriores. Con -o ARTE.gif, el arte de cada fotograma dibujado en
la fuente ASCII en un GIF animado con los retardos del GIF; con -o ARTE.cast,
una grabación de terminal (asciicast v2). Con varios orígenes, o con -o una
carpeta acabada en /, cada uno va a CARPETA/NOMBRE.html (o con la terminación
de --formato), varios a la vez. Con ORIGEN «-», el GIF llega por la entrada
estándar.</source>
        <translation>Writes an AnimArt page: the ASCII art of each frame of SOURCE, an animated
GIF or a folder of images (*.bmp, *.gif, *.jpg, *.jpeg, in alphabetical
order), with the options of ascii (in grayscale if not given, as in the
window). Each frame of a GIF is taken as it is shown, composited over the
earlier ones. With -o ART.gif, the art of each frame drawn in the ASCII font
into an animated GIF with the delays of the GIF; with -o ART.cast, a terminal
recording (asciicast v2). With several sources, or with -o a folder ending
in /, each one goes to FOLDER/NAME.html (or with the ending of --format),
several at a time. With SOURCE "-", the GIF comes from standard input.</translation>
    </message>
    <message>
        <source>la página que se escribe (hace falta; «-», la salida estándar; con varios orígenes, la carpeta)</source>
        <translation>the page to write (required; "-", standard output; with several sources, the folder)</translation>
    </message>
    <message>
        <source>con un GIF, la página espera en cada fotograma su retardo y da sus vueltas</source>
        <translation>with a GIF, the page keeps each frame's own delay and the GIF's loop count</translation>
    </message>
    <message>
        <source>ORIGEN -o PAGINA [opciones] | ORIGEN... -o CARPETA/</source>
        <translation>SOURCE -o PAGE [options] | SOURCE... -o FOLDER/</translation>
    </message>
    <message>
        <source>--retardos-del-gif solo vale con un GIF</source>
        <translation>--gif-delays only works with a GIF</translation>
    </message>
    <message>
        <source>Convierte IMAGEN (BMP, GIF, JPEG, PNG, ICO o WMF) en AsciiArt. Sin -o el
arte sale por la salida estándar en UTF-8; con --color, en color. Con IMAGEN
«-», la imagen llega por la entrada estándar. Con varias imágenes, o con -o
una carpeta acabada en /, cada una va a CARPETA/NOMBRE.txt (o con la
terminación de --formato), varias a la vez.</source>
        <translation>Converts IMAGE (BMP, GIF, JPEG, PNG, ICO or WMF) into ASCII art. Without -o
the art goes to standard output in UTF-8; with --color, in color. With IMAGE
"-", the image comes from standard input. With several images, or with -o a
folder ending in /, each one goes to FOLDER/NAME.txt (or with the ending of
--format), several at a time.</translation>
    </message>
    <message>
        <source>el arte de %1 es demasiado grande para escribirlo en color o en dibujo (más de %2 celdas)</source>
        <translation>the art of %1 is too large to write in color or as a picture (more than %2 cells)</translation>
    </message>
    <message>
        <source>IMAGEN [opciones] [-o ARCHIVO] | IMAGEN... -o CARPETA/</source>
        <translation>IMAGE [options] [-o FILE] | IMAGE... -o FOLDER/</translation>
    </message>
    <message>
        <source>sobra el argumento «%1» (con varias imágenes hace falta -o CARPETA/)</source>
        <translation>extra argument "%1" (several images need -o FOLDER/)</translation>
    </message>
    <message>
        <source>Corta GIF en archivos «Fotograma NN.bmp» (datos GIF) dentro de CARPETA, que
se crea si falta, y escribe cuántos fotogramas hay. De CARPETA solo se borran
antes los fotogramas de un corte anterior. Un archivo que no es un GIF es un
fallo y no toca CARPETA. Con --componer, los mismos archivos llevan cada
fotograma como lo enseña un navegador. Con GIF «-», el GIF llega por la
entrada estándar.</source>
        <translation>Cuts GIF into "Fotograma NN.bmp" files (GIF data) inside FOLDER, which is
created if missing, and writes how many frames there are. Only the frames of
an earlier cut are removed from FOLDER first. A file that is not a GIF is a
failure and leaves FOLDER alone. With --compose, the same files hold each
frame as a web browser shows it. With GIF "-", the GIF comes from standard
input.</translation>
    </message>
    <message>
        <source>cada fotograma como se ve, compuesto sobre los anteriores, en un BMP de 24 bits</source>
        <translation>each frame as it is shown, composited over the earlier ones, in a 24-bit BMP</translation>
    </message>
    <message>
        <source>GIF CARPETA [--componer]</source>
        <translation>GIF FOLDER [--compose]</translation>
    </message>
    <message>
        <source>no se pueden componer los fotogramas de %1: %2</source>
        <translation>cannot composite the frames of %1: %2</translation>
    </message>
    <message>
        <source>Escribe TEXTO (o, sin él o con «-», lo que llegue por la entrada estándar)
en letras grandes con una fuente FIGlet, como el modo «AsciiArt -&gt; Texto».
Con --disposicion, como figlet: letras juntas y líneas cortadas a un ancho.</source>
        <translation>Writes TEXT (or, without it or with "-", what comes from standard input)
in big letters with a FIGlet font, as the "AsciiArt -&gt; Text" mode does.
With --layout, like figlet: letters pushed together, lines cut to a width.</translation>
    </message>
    <message>
        <source>Aplica a la imagen ENTRADA un filtro, volteo o espejo y escribe el resultado
en SALIDA, un .png o un .bmp según su final, en RGB de 24 bits. Con «-»,
ENTRADA es la entrada estándar y SALIDA la salida estándar (en BMP, si
--formato no dice otra cosa). FILTRO es un número del 1 al 32 (el 28 no es
ninguno), el nombre de su procedimiento con o sin «Filtro» y sin mirar
mayúsculas (2, negativo, FiltroNegativo), o uno de VoltearHorizontal,
VoltearVertical, EspejoDenI, EspejoIenD, EspejoBenA y EspejoAenB.

Con varias entradas, o con SALIDA una carpeta acabada en /, cada una va a
CARPETA/NOMBRE.png o .bmp (la terminación de la entrada si es una de esas,
.png si no, o la de --formato), varias a la vez.

--listar los escribe todos, uno por línea, con los campos separados por
tabuladores: número, nombre, título, rango del diálogo y valor del menú. Si
ese valor se sale del rango, un sexto campo dice el que se usa sin
--parametro (el inicial del deslizador); sin sexto campo, es el del menú.</source>
        <translation>Applies a filter, flip or mirror to the image INPUT and writes the result to
OUTPUT, a .png or a .bmp by its ending, in 24-bit RGB. With "-", INPUT is
standard input and OUTPUT standard output (in BMP, unless --format says
otherwise). FILTER is a number from 1 to 32 (28 is none), the name of its
procedure with or without "Filtro" and regardless of case (2, negativo,
FiltroNegativo), or one of VoltearHorizontal, VoltearVertical, EspejoDenI,
EspejoIenD, EspejoBenA and EspejoAenB.

With several inputs, or with OUTPUT a folder ending in /, each one goes to
FOLDER/NAME.png or .bmp (the ending of the input if it is one of those, .png
otherwise, or that of --format), several at a time.

--list writes them all, one a line, with the fields separated by tabs:
number, name, title, range of the dialog and value of the menu. If that
value lies outside the range, a sixth field says the one used without
--parameter (the slider's start value); without a sixth field, it is the
menu's.</translation>
    </message>
    <message>
        <source>FILTRO ENTRADA... SALIDA|CARPETA/ [opciones] | --listar</source>
        <translation>FILTER INPUT... OUTPUT|FOLDER/ [options] | --list</translation>
    </message>
    <message>
        <source>no se ha leído entera</source>
        <translation>it was not read in full</translation>
    </message>
    <message>
        <source>Escribe la página WebArt de IMAGEN: caracteres con el color de sus píxeles.
Con IMAGEN «-», la imagen llega por la entrada estándar. Con varias imágenes,
o con -o una carpeta acabada en /, cada una va a CARPETA/NOMBRE.html, varias
a la vez.</source>
        <translation>Writes the WebArt page of IMAGE: characters in the color of its pixels.
With IMAGE "-", the image comes from standard input. With several images,
or with -o a folder ending in /, each one goes to FOLDER/NAME.html, several
at a time.</translation>
    </message>
    <message>
        <source>la página que se escribe (hace falta; «-», la salida estándar; con varias imágenes, la carpeta)</source>
        <translation>the page to write (required; "-", standard output; with several images, the folder)</translation>
    </message>
    <message>
        <source>IMAGEN -o PAGINA [opciones] | IMAGEN... -o CARPETA/</source>
        <translation>IMAGE -o PAGE [options] | IMAGE... -o FOLDER/</translation>
    </message>
    <message>
        <source>el archivo ya no se escribe</source>
        <translation>the file is no longer being written</translation>
    </message>
    <message>
        <source>el texto se guarda con su cabecera</source>
        <translation>the text is saved with its header</translation>
    </message>
    <message>
        <source>el arte está vacío</source>
        <translation>the art is empty</translation>
    </message>
    <message>
        <source>el archivo de control es demasiado grande</source>
        <translation>the control file is too large</translation>
    </message>
    <message>
        <source>la fuente es demasiado grande</source>
        <translation>the font is too large</translation>
    </message>
    <message>
        <source>no es una fuente FIGlet: no empieza por flf2a ni por tlf2a</source>
        <translation>it is not a FIGlet font: it starts with neither flf2a nor tlf2a</translation>
    </message>
    <message>
        <source>no es una fuente FIGlet: a su cabecera le faltan campos</source>
        <translation>it is not a FIGlet font: its header lacks fields</translation>
    </message>
    <message>
        <source>el zip está cortado</source>
        <translation>the zip is truncated</translation>
    </message>
    <message>
        <source>el zip está cifrado</source>
        <translation>the zip is encrypted</translation>
    </message>
    <message>
        <source>el zip no dice el tamaño de su archivo</source>
        <translation>the zip does not give the size of its file</translation>
    </message>
    <message>
        <source>el archivo del zip es demasiado grande</source>
        <translation>the file in the zip is too large</translation>
    </message>
    <message>
        <source>el zip usa un método de compresión que no se conoce</source>
        <translation>the zip uses an unknown compression method</translation>
    </message>
    <message>
        <source>no se puede descomprimir el zip</source>
        <translation>cannot decompress the zip</translation>
    </message>
    <message>
        <source>el zip está dañado o cortado</source>
        <translation>the zip is damaged or truncated</translation>
    </message>
    <message>
        <source>La fuente %1 no vale: %2.</source>
        <translation>The font %1 is not valid: %2.</translation>
    </message>
    <message>
        <source>(no se puede usar: %1)</source>
        <translation>(cannot be used: %1)</translation>
    </message>
    <message>
        <source>%1 de %2 fuentes</source>
        <translation>%1 of %2 fonts</translation>
    </message>
    <message>
        <source>el filtro necesita la imagen entera</source>
        <translation>the filter needs the whole image</translation>
    </message>
    <message>
        <source>una imagen de tamaño negativo</source>
        <translation>an image of negative size</translation>
    </message>
    <message>
        <source>el GIF pide decodificar %1 millones de píxeles en %2 fotogramas; el tope es %3 millones</source>
        <translation>the GIF would decode %1 million pixels in %2 frames; the limit is %3 million</translation>
    </message>
    <message>
        <source>el fotograma %1 no se puede leer</source>
        <translation>frame %1 cannot be read</translation>
    </message>
    <message>
        <source>el GIF no tiene ninguna imagen</source>
        <translation>the GIF has no images</translation>
    </message>
    <message>
        <source>el GIF pide escribir más de %1 MB; el tope es %2 MB</source>
        <translation>the GIF would write more than %1 MB; the limit is %2 MB</translation>
    </message>
    <message>
        <source>el arte es demasiado grande para una imagen (%1 × %2 píxeles)</source>
        <translation>the art is too large for an image (%1 × %2 pixels)</translation>
    </message>
    <message>
        <source>es demasiado grande (más de %1 MB)</source>
        <translation>it is too large (over %1 MB)</translation>
    </message>
    <message>
        <source>la altura de la cabecera (%1) no vale: ha de ser de 1 a %2</source>
        <translation>the header height (%1) is not valid: it must be from 1 to %2</translation>
    </message>
    <message>
        <source>PROFUNDIDAD</source>
        <translation>DEPTH</translation>
    </message>
    <message>
        <source>FORMATO</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>LADO</source>
        <translation>SIDE</translation>
    </message>
    <message>
        <source>ARCHIVO.flc</source>
        <translation>FILE.flc</translation>
    </message>
    <message>
        <source>no hay memoria suficiente para decodificar la imagen (%1 × %2 píxeles)</source>
        <translation>not enough memory to decode the image (%1 × %2 pixels)</translation>
    </message>
    <message>
        <source>no hay memoria suficiente para decodificar la imagen</source>
        <translation>not enough memory to decode the image</translation>
    </message>
    <message>
        <source>no hay memoria suficiente para convertir %1</source>
        <translation>not enough memory to convert %1</translation>
    </message>
    <message>
        <source>no hay memoria suficiente para filtrar %1</source>
        <translation>not enough memory to filter %1</translation>
    </message>
    <message>
        <source>no hay memoria suficiente para hacer la página WebArt de %1</source>
        <translation>not enough memory to make the WebArt page of %1</translation>
    </message>
    <message>
        <source>la imagen está vacía</source>
        <translation>the image is empty</translation>
    </message>
    <message>
        <source>la página %1 ocuparía unos %2 MB; el tope es %3 MB</source>
        <translation>the %1 page would take about %2 MB; the limit is %3 MB</translation>
    </message>
    <message>
        <source>la página %1 pasa del tope de %2 MB</source>
        <translation>the %1 page goes over the limit of %2 MB</translation>
    </message>
    <message>
        <source>no se puede copiar el fotograma anterior</source>
        <translation>cannot copy the previous frame</translation>
    </message>
    <message>
        <source>no hay memoria suficiente para hacer el AnimArt de «%1»</source>
        <translation>not enough memory to make the AnimArt of "%1"</translation>
    </message>
    <message>
        <source>no hay memoria suficiente para cortar %1</source>
        <translation>not enough memory to cut %1</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Letras latinas</source>
        <translation>Latin letters</translation>
    </message>
    <message>
        <source>Bloques</source>
        <translation>Blocks</translation>
    </message>
    <message>
        <source>Sextantes</source>
        <translation>Sextants</translation>
    </message>
    <message>
        <source>Braille</source>
        <translation>Braille</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Símbolos</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <source>24 bits</source>
        <translation>24 bits</translation>
    </message>
    <message>
        <source>256 colores</source>
        <translation>256 colors</translation>
    </message>
    <message>
        <source>16 colores</source>
        <translation>16 colors</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Difusión</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>Ordenado</source>
        <translation>Ordered</translation>
    </message>
    <message>
        <source>Tramado</source>
        <translation>Dithering</translation>
    </message>
    <message>
        <source>Solo los caracteres toman color, sobre el fondo de las opciones</source>
        <translation>Only the characters take color, on the background of the options</translation>
    </message>
    <message>
        <source>Solo tinta</source>
        <translation>Ink only</translation>
    </message>
</context>
</TS>
