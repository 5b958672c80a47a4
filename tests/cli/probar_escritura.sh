#!/usr/bin/env bash
# Cómo se sustituye un archivo que ya existe: sus datos nuevos llegan al disco
# antes de que tomen su nombre (si no, un corte de luz podía dejar el nombre
# en un archivo vacío con el viejo ya borrado); uno nuevo no espera; un lote
# espera una vez, al final; y lo nuevo tiene los permisos del viejo antes de
# su primer byte. En la carpeta de un lote, un enlace simbólico se sustituye,
# nunca se sigue: nada se escribe fuera de ella.
. "$(dirname "$0")/comun.sh"
limitar_memoria

zentipo=$(realpath "$zentipo")
datos=$(realpath "$datos")
cd "$tmp" || exit 1
cp "$datos/mosaico_7x5.bmp" a.bmp
cp "$datos/muestra.jpg" a.jpg

# --- El orden y los permisos, vistos con strace ------------------------------

# Las llamadas que sincronizan y las que dan nombre (o las de LLAMADAS), en
# orden, sin el número de proceso. strace puede faltar, o no poder seguir
# procesos.
traza() {
    strace -f -qq -o "$tmp/traza.txt" -e trace="${LLAMADAS:-fsync,fdatasync,syncfs,rename,renameat,renameat2,linkat}" \
        "$zentipo" "$@" \
        >/dev/null 2>"$tmp/traza.err" || falla "$*: código $? ($(head -c 300 "$tmp/traza.err"))"
    sed -E 's/^[0-9]+ +//' "$tmp/traza.txt" | grep -v -e '^<\.\.\.' -e '^+++' -e '^---'
}
# La primera línea que casa con la expresión, o 0.
linea() { grep -n -E -m1 "$1" | cut -d: -f1 | grep . || echo 0; }

if ! command -v strace >/dev/null || ! strace -f -qq -o /dev/null true 2>/dev/null; then
    echo "(sin strace que funcione: se salta el orden de la sustitución)"
else
    sincroniza='^(fsync|fdatasync)\('
    # Cada orden sustituye a DESTINO, que ya existe: una sincronización del
    # archivo antes de la primera llamada que nombra a DESTINO.
    while IFS='|' read -r destino args; do
        cp a.bmp "$destino"
        # shellcheck disable=SC2086 # los argumentos de la tabla van partidos
        t=$(traza $args)
        s=$(linea "$sincroniza" <<<"$t")
        r=$(linea "^(rename|renameat|renameat2|linkat)\(.*\"$destino\"" <<<"$t")
        [ "$r" != 0 ] || falla "$args: no se ve cómo toma su nombre: $t"
        [ "$s" != 0 ] && [ "$s" -lt "$r" ] || falla "$args: sustituye a $destino sin esperar al disco: $t"
    done <<'FIN'
b.bmp|filtro negativo a.bmp b.bmp
c.bmp|filtro VoltearHorizontal a.bmp c.bmp
d.png|filtro negativo a.bmp d.png
e.txt|ascii a.jpg -o e.txt --ancho 20
f.html|web a.jpg -o f.html
FIN

    # Un nombre nuevo no espera al disco: no hay nada que perder.
    t=$(traza filtro negativo a.bmp nueva.bmp)
    [ "$(linea "$sincroniza" <<<"$t")" = 0 ] || falla "un BMP nuevo espera al disco: $t"
    [ -s nueva.bmp ] || falla "no se ha escrito nueva.bmp"

    # Un lote que sustituye: ninguna espera por archivo, y una del sistema de
    # archivos entero después de dar nombre al último.
    mkdir lote
    cp a.bmp lote/a.bmp
    cp a.bmp b.bmp
    t=$(traza filtro negativo a.bmp b.bmp lote/ --hilos 2)
    [ "$(linea "$sincroniza" <<<"$t")" = 0 ] || falla "el lote espera archivo a archivo: $t"
    s=$(grep -n -E '^syncfs\(' <<<"$t" | tail -1 | cut -d: -f1)
    r=$(grep -n -E '^(rename|renameat|renameat2|linkat)\(' <<<"$t" | tail -1 | cut -d: -f1)
    [ -n "$s" ] && [ -n "$r" ] && [ "$s" -gt "$r" ] || falla "el lote no espera al disco al final: $t"

    # El que sustituye a uno de 0640 nace solo para su dueño (0600, sin nombre
    # o con uno nuevo) y toma los 0640 antes de recibir ningún byte.
    while IFS='|' read -r destino args; do
        cp a.bmp "$destino"
        chmod 640 "$destino"
        # shellcheck disable=SC2086 # los argumentos de la tabla van partidos
        t=$(LLAMADAS=openat,fchmod,write traza $args)
        apertura=$(grep -E '^openat\(.*(O_TMPFILE|O_EXCL).*\) = [0-9]+$' <<<"$t" | head -1)
        fd=${apertura##*= }
        [[ $apertura == *", 0600) = "* ]] || falla "$args: el temporal no nace con 0600: ${apertura:-ninguno}"
        c=$(linea "^fchmod\($fd, 0640\)" <<<"$t")
        w=$(linea "^write\($fd," <<<"$t")
        [ "$c" != 0 ] && [ "$w" != 0 ] && [ "$c" -lt "$w" ] ||
            falla "$args: no toma los 0640 antes del primer byte: $(grep -E "^[a-z]+\\($fd," <<<"$t" | head -3 | cut -c1-80)"
    done <<'FIN'
p.bmp|filtro negativo a.bmp p.bmp
q.txt|ascii a.jpg -o q.txt --ancho 20
FIN

    # Un segundo corte en la misma carpeta sustituye los fotogramas del primero.
    "$zentipo" dividir "$datos/dos_fotogramas.gif" cortes >/dev/null || falla "dividir"
    t=$(traza dividir "$datos/dos_fotogramas.gif" cortes)
    s=$(linea '^(fsync|fdatasync|syncfs)\(' <<<"$t")
    r=$(linea '^(rename|renameat|renameat2)\(.*Fotograma' <<<"$t")
    [ "$r" != 0 ] && [ "$s" != 0 ] && [ "$s" -lt "$r" ] || falla "dividir sustituye fotogramas sin esperar al disco: $t"
fi

# --- Los enlaces de la carpeta de un lote -------------------------------------

# Alguien deja en la carpeta de salida enlaces con los nombres que el lote va a
# escribir: a un archivo suyo, a uno que no existe, a una carpeta. El lote
# escribe sus archivos en la carpeta en lugar de los enlaces; fuera, nada
# cambia.
mkdir enlaces
cd enlaces || exit 1
cp ../a.bmp ../a.jpg .
echo suyo >victima
cp victima ../victima.antes
mkdir carpeta
mkdir m
cp "$datos/muestra.png" m/b.png
while IFS='|' read -r nombre apunta args; do
    rm -rf out
    mkdir out
    ln -s "$apunta" "out/$nombre"
    antes=$(ls -A | LC_ALL=C sort)
    # shellcheck disable=SC2086 # los argumentos de la tabla van partidos
    "$zentipo" $args 2>"$tmp/enlace.err" || falla "$args: código $? ($(cat "$tmp/enlace.err"))"
    [ -f "out/$nombre" ] && [ ! -L "out/$nombre" ] || falla "$args: out/$nombre no es el archivo del lote"
    cmp -s victima ../victima.antes || falla "$args: ha escrito en la víctima a través de out/$nombre"
    [ -z "$(ls -A carpeta)" ] || falla "$args: ha escrito en la carpeta de fuera: $(ls -A carpeta)"
    [ "$(ls -A | LC_ALL=C sort)" = "$antes" ] || falla "$args: ha creado algo fuera de out/: $(ls -A)"
done <<'FIN'
a.txt|../victima|ascii a.jpg -o out/ --ancho 10
a.txt|../nada.txt|ascii a.jpg -o out/ --ancho 10
a.txt|../carpeta|ascii a.jpg -o out/ --ancho 10
a.html|../victima|web a.jpg -o out/
a.bmp|../victima|filtro negativo a.bmp m/b.png out/
b.png|../victima|filtro negativo a.bmp m/b.png out/
a.bmp|../nada.bmp|filtro negativo a.bmp m/b.png out/
FIN

# Una salida nombrada sola sigue su enlace, como siempre.
ln -s victima enlace.txt
"$zentipo" ascii a.jpg -o enlace.txt --ancho 10 || falla "ascii a un enlace"
[ -L enlace.txt ] && [ "$(wc -l <victima)" -gt 1 ] || falla "una salida sola no sigue su enlace"

terminar escritura
