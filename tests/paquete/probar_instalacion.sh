#!/usr/bin/env bash
# La instalación: «cmake --install» de la construcción en una carpeta aparte
# pone cada cosa en su sitio, la entrada del menú y la ficha AppStream son
# válidas y concuerdan con el programa, y el programa instalado encuentra sus
# datos junto a él (../share/zentipo), no en el árbol de construcción. Y el
# paso que cambia las fuentes instaladas por enlaces a las del sistema solo
# enlaza las que son idénticas.
#   probar_instalacion.sh CONSTRUCCION FUENTES_DEL_ARBOL DATOS_DE_PRUEBA
set -uo pipefail
build=$(realpath "$1")
arbol=$(realpath "$2")
datos=$(realpath "$3")
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR=$tmp/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

if ! DESTDIR=$tmp/raiz cmake --install "$build" --prefix /usr >"$tmp/instalar" 2>&1; then
    cat "$tmp/instalar"
    falla "cmake --install falla"
fi
usr=$tmp/raiz/usr
id=$(sed -n -E 's/^ZENTIPO_ID:STRING=(.*)/\1/p' "$build/CMakeCache.txt")
version=$("$build/zentipo" --version | sed 's/^zentipo //')

for f in bin/zentipo "share/zentipo/Paleta 3x2.txt" share/zentipo/Fonts/categoriestree.txt \
    share/zentipo/Fonts/standard.flf share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/bash-completion/completions/zentipo \
    share/doc/zentipo/copyright share/doc/zentipo/changelog.gz; do
    [ -f "$usr/$f" ] || falla "no se instala /usr/$f"
done
ls "$usr"/share/zsh/*/_zentipo >/dev/null 2>&1 || falla "no se instala el completado de zsh"
for t in 16 32 48 256; do
    [ -f "$usr/share/icons/hicolor/${t}x$t/apps/$id.png" ] ||
        falla "no se instala el icono de ${t}x$t (¿falta rsvg-convert? scripts/preparar.sh lo instala)"
done
for pagina in man1 en/man1; do
    [ -f "$usr/share/man/$pagina/zentipo.1.gz" ] ||
        falla "no se instala /usr/share/man/$pagina/zentipo.1.gz (¿falta scdoc? scripts/preparar.sh lo instala)"
done

# Escritorio: válido y de acuerdo consigo mismo y con el programa.
escritorio=$usr/share/applications/$id.desktop
ficha=$usr/share/metainfo/$id.metainfo.xml
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$escritorio" || falla "desktop-file-validate no acepta $id.desktop"
else
    echo "nota: sin desktop-file-validate (desktop-file-utils), no se valida $id.desktop"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$ficha" >"$tmp/ficha" 2>&1 || { cat "$tmp/ficha"; falla "appstreamcli no acepta la ficha"; }
else
    echo "nota: sin appstreamcli (appstream), no se valida la ficha"
fi
grep -qx "Icon=$id" "$escritorio" || falla "el .desktop no usa el icono instalado $id"
grep -qx 'Exec=zentipo %f' "$escritorio" || falla "el .desktop no abre con «zentipo %f»"
grep -qx 'Categories=Graphics;2DGraphics;' "$escritorio" || falla "el .desktop no está en Graphics;2DGraphics;"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$ficha" || falla "la ficha no lanza $id.desktop"
grep -q "<release version=\"$version\"" "$ficha" || falla "la ficha no tiene la versión $version entre sus versiones"
zcat "$usr/share/doc/zentipo/changelog.gz" | head -n 1 | grep -q "^zentipo ($version)" ||
    falla "empaquetado/changelog no empieza por la versión $version del programa"
# Cada tipo de la entrada del menú, también en la ficha.
for tipo in $(sed -n 's/^MimeType=//p' "$escritorio" | tr ';' ' '); do
    grep -q "<mediatype>$tipo</mediatype>" "$ficha" || falla "la ficha no dice que abre $tipo"
done

# El programa instalado, con sus datos instalados.
zentipo=$usr/bin/zentipo
[ "$("$zentipo" --version)" = "zentipo $version" ] || falla "el instalado no dice «zentipo $version»"
casos=(
    "figlet --fuente standard Hola"
    "ascii $datos/muestra.png --modo antialias --ancho 20"
)
for c in "${casos[@]}"; do
    read -r -a args <<<"$c"
    "$zentipo" "${args[@]}" >"$tmp/instalado" 2>&1 || falla "el instalado falla en «zentipo $c»: $(cat "$tmp/instalado")"
    "$build/zentipo" "${args[@]}" | cmp -s - "$tmp/instalado" || falla "«zentipo $c» instalado no da lo del construido"
done
mv "$usr/share/zentipo" "$usr/share/zentipo.fuera"
"$zentipo" figlet --fuente standard Hola >/dev/null 2>&1 &&
    falla "sin /usr/share/zentipo, el instalado sigue encontrando la fuente: no la busca junto a él"
mv "$usr/share/zentipo.fuera" "$usr/share/zentipo"

# Los enlaces a las fuentes del sistema: solo las idénticas.
e=$tmp/enlaces
mkdir -p "$e/sistema" "$e/construccion" "$e/usr/share/zentipo/Fonts"
printf 'flf2a igual\n' >"$e/sistema/igual.flf"
printf 'flf2a del sistema\n' >"$e/sistema/cambiada.flf"
cp "$e/sistema/igual.flf" "$e/construccion/"
printf 'flf2a propia\n' >"$e/construccion/cambiada.flf"
printf 'flf2a solo nuestra\n' >"$e/construccion/nuestra.flf"
printf '[Todas]\nigual\n' >"$e/construccion/categoriestree.txt"
cp "$e"/construccion/* "$e/usr/share/zentipo/Fonts/"
cmake -DORIGEN_SISTEMA="$e/sistema" -DFONTS_CONSTRUCCION="$e/construccion" \
    -DFONTS_INSTALADAS="$e/usr/share/zentipo/Fonts" -DENLACE_RELATIVO=../../../../sistema \
    -P "$arbol/empaquetado/EnlazarFuentes.cmake" >/dev/null || falla "EnlazarFuentes.cmake falla"
fonts=$e/usr/share/zentipo/Fonts
[ "$(readlink "$fonts/igual.flf")" = ../../../../sistema/igual.flf ] ||
    falla "una fuente idéntica a la del sistema no se cambia por un enlace relativo"
cmp -s "$fonts/igual.flf" "$e/sistema/igual.flf" || falla "el enlace no lleva a la fuente del sistema"
for f in cambiada.flf nuestra.flf categoriestree.txt; do
    if [ -L "$fonts/$f" ] || ! cmp -s "$fonts/$f" "$e/construccion/$f"; then
        falla "$f, que no es la del sistema, no queda como la copia instalada"
    fi
done

[ $fallos = 0 ] && echo "instalación: todo bien"
exit $((fallos > 0))
