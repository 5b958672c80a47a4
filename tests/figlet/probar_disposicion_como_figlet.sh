#!/usr/bin/env bash
# zentipo figlet --disposicion frente al figlet instalado, byte a byte: todas
# las fuentes de la carpeta (las de figlet y las de toilet-fonts), los cinco
# modos y los anchos 17, 40, 80 y sin límite (100000), con las tres
# alineaciones, las dos direcciones y el modo párrafo repartidos entre los
# casos, y cada archivo de control que viene con figlet.
#
#   probar_disposicion_como_figlet.sh ZENTIPO CARPETA_DE_FUENTES
#
# El texto de zentipo se lee como UTF-8: es figlet con «-C utf8» delante.
# De derecha a izquierda figlet lee memoria sin iniciar (al principio de la
# primera línea) o escribe fuera de sus filas con las fuentes cuyas letras
# acaban en una columna en blanco: esos casos se reconocen porque su salida
# cambia con MALLOC_PERTURB_ o porque figlet se estropea, y no cuentan. bubble y digital tienen filas que
# no son UTF-8 en sus letras de Latin-1 y figlet lee fuera de ellas: con
# esas dos solo se prueba ASCII. Y de derecha a izquierda el de Debian mete
# una letra en la línea más de lo que esta mide y lee tras el final de sus
# filas: en la primera línea, memoria sin iniciar (lo de arriba); en las
# demás, lo que dejó la anterior, que repite. Esos casos se reconocen porque
# el primer bloque de filas sale igual y lo distinto viene después; lo que
# se espera ahí, el figlet de su autor, lo comprueba probar_derecha_a_izquierda.sh.
set -u
zentipo=$1
carpeta=$2
if ! command -v figlet >/dev/null || [ ! -f "$carpeta/standard.flf" ] || [ ! -f "$carpeta/utf8.flc" ]; then
    echo "sin figlet o sin sus fuentes en $carpeta: nada que comparar"
    exit 77
fi
temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT

printf '%s\n' 'Hello, World! The quick brown fox' '  jumps over   the lazy dog.' \
    'Supercalifragilisticexpialidocious_word' '' '	tab {x}[y](z) <a> /b\ |c| _d_ $5 @#%&*' \
    'ends with spaces   ' 'a' >"$temporal/ascii.txt"
cat "$temporal/ascii.txt" >"$temporal/utf8.txt"
printf '%s\n' 'Ñandú, Ärger über Öl: ¿qué tal? €' >>"$temporal/utf8.txt"

modos=(completa:-W ajustada:-k fusionada:-s forzada:-S solapada:-o)
anchos=(17 40 80 100000)
alineaciones=(":" izquierda:-l centro:-c derecha:-r)
direcciones=(":" ":" izquierda:-L derecha:-R)

# Un caso por línea: fuente, modo, ancho, alineación, dirección, párrafo,
# texto y archivo de control ("-" si no hay).
i=0
for ruta in "$carpeta"/*.flf "$carpeta"/*.tlf; do
    fuente=$(basename "$ruta")
    texto=utf8
    case $fuente in bubble.flf | digital.flf) texto=ascii ;; esac
    for m in "${modos[@]}"; do
        for w in "${anchos[@]}"; do
            a=${alineaciones[$((i % 4))]}
            d=${direcciones[$((i / 4 % 4))]}
            p=$((i / 16 % 2))
            echo "$fuente $m $w $a $d $p $texto -"
            i=$((i + 1))
        done
    done
done >"$temporal/casos"
for ruta in "$carpeta"/*.flc; do
    control=$(basename "$ruta")
    for fuente in standard.flf mono12.tlf; do
        echo "$fuente fusionada:-s 80 : : 0 ascii $control"
        echo "$fuente ajustada:-k 40 : derecha:-R 1 utf8 $control"
    done
done >>"$temporal/casos"

probar() {
    local fuente=$1 m=$2 w=$3 a=$4 d=$5 p=$6 texto=$7 control=$8
    local z=(--carpeta-fuentes "$CARPETA" --fuente "$fuente" --disposicion "${m%%:*}" --ancho-linea "$w")
    local f=(-d "$CARPETA" -f "${fuente%.*}" "${m##*:}" -w "$w" -C utf8)
    [ "${a%%:*}" ] && z+=(--alinear "${a%%:*}") && f+=("${a##*:}")
    [ "${d%%:*}" ] && z+=(--direccion "${d%%:*}") && f+=("${d##*:}")
    [ "$p" = 1 ] && z+=(--parrafo) && f+=(-p)
    [ "$control" != - ] && z+=(--control "$control") && f+=(-C "$control")
    local entrada=$TEMPORAL/$texto.txt
    local esperado obtenido otro
    # figlet se estropea él solo en algún caso de derecha a izquierda.
    if ! esperado=$(figlet "${f[@]}" <"$entrada" 2>/dev/null | md5sum; exit "${PIPESTATUS[0]}"); then
        echo "FIGLET_FALLA"
        return
    fi
    obtenido=$("$ZENTIPO" figlet "${z[@]}" <"$entrada" 2>&1 | md5sum)
    if [ "$obtenido" != "$esperado" ]; then
        otro=$(MALLOC_PERTURB_=85 figlet "${f[@]}" <"$entrada" 2>/dev/null | md5sum)
        if [ "$otro" != "$esperado" ]; then
            echo "SIN_INICIAR"
        elif LineaAnterior "$fuente" "$d"; then
            echo "LINEA_ANTERIOR"
        else
            echo "FALLO: zentipo figlet ${z[*]}  (figlet ${f[*]})"
        fi
    fi
}
# Si el caso va de derecha a izquierda (pedido o por la cabecera de la
# fuente) y las dos salidas solo difieren tras su primer bloque de filas.
LineaAnterior() {
    local cabecera alto direccion
    # La cabecera: firma, alto, línea base, ancho, disposición, comentarios, dirección…
    cabecera=$(python3 -c '
import sys, zipfile
ruta = sys.argv[1]
if zipfile.is_zipfile(ruta):
    with zipfile.ZipFile(ruta) as z:
        datos = z.read(z.namelist()[0])
else:
    datos = open(ruta, "rb").read()
campos = datos.split(b"\n", 1)[0].split()
print(int(campos[1]), int(campos[6]) if len(campos) > 6 else 0)' "$CARPETA/$1" 2>/dev/null) || return 1
    read -r alto direccion <<<"$cabecera"
    [ "${2%%:*}" = derecha ] || { [ "${2%%:*}" = "" ] && [ "$direccion" != 0 ]; } || return 1
    cmp -s <(figlet "${f[@]}" <"$entrada" 2>/dev/null | head -n "$alto") <("$ZENTIPO" figlet "${z[@]}" <"$entrada" 2>/dev/null | head -n "$alto")
}
export -f probar LineaAnterior
export TEMPORAL=$temporal ZENTIPO=$zentipo CARPETA=$carpeta
xargs -P "$(nproc)" -L 1 bash -c 'probar "$@"' _ <"$temporal/casos" >"$temporal/resultado"

total=$(wc -l <"$temporal/casos")
sin_iniciar=$(grep -c '^SIN_INICIAR' "$temporal/resultado")
falla=$(grep -c '^FIGLET_FALLA' "$temporal/resultado")
anterior=$(grep -c '^LINEA_ANTERIOR' "$temporal/resultado")
fallos=$(grep -c '^FALLO' "$temporal/resultado")
grep '^FALLO' "$temporal/resultado" | head -20
echo "como figlet: $((total - sin_iniciar - falla - anterior - fallos)) de $total casos iguales byte a byte;" \
    "figlet lee memoria sin iniciar en $sin_iniciar, lo que dejó la línea anterior en $anterior y se estropea" \
    "en $falla; $fallos distintos"
[ "$fallos" = 0 ]
