#!/usr/bin/env bash
# El paquete de Debian, como lo recibe quien lo instala: lintian sin errores,
# las dependencias, lo que trae, la entrada del menú y la ficha AppStream
# válidas, el manual en los dos idiomas y, desempaquetado con dpkg -x en una
# raíz limpia, el programa de esa raíz funcionando con los datos de esa raíz.
#   probar_deb.sh PAQUETE.deb ZENTIPO_CONSTRUIDO DATOS_DE_PRUEBA
set -uo pipefail
deb=$(realpath "$1")
referencia=$(realpath "$2")
datos=$(realpath "$3")
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR=$tmp/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

echo "== lintian"
lintian --fail-on error --pedantic --display-info "$deb" >"$tmp/lintian" 2>&1
estado=$?
grep -v '^running with root' "$tmp/lintian" || echo "lintian: nada que decir"
[ $estado = 0 ] || falla "lintian ve errores en $(basename "$deb")"

echo "== dependencias"
depende=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depende"
for d in libqt6core6 libqt6gui6 libqt6widgets6 'libwmf-0\.2-7' libwmflite figlet toilet-fonts 'libc6 '; do
    grep -qE "(^|, )$d" <<<"$depende" || falla "Depends no dice ${d//\\/}"
done
version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "zentipo_${version}_$(dpkg-deb -f "$deb" Architecture).deb" ] ||
    falla "el nombre $(basename "$deb") no es zentipo_<versión>_<arquitectura>.deb"

echo "== contenido"
raiz=$tmp/raiz
dpkg -x "$deb" "$raiz"
id=$(basename "$(ls "$raiz"/usr/share/applications/*.desktop)" .desktop)
for f in usr/bin/zentipo "usr/share/zentipo/Paleta 3x2.txt" usr/share/zentipo/Fonts/categoriestree.txt \
    usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/man/man1/zentipo.1.gz \
    usr/share/man/en/man1/zentipo.1.gz usr/share/bash-completion/completions/zentipo \
    usr/share/zsh/vendor-completions/_zentipo usr/share/doc/zentipo/copyright usr/share/doc/zentipo/changelog.gz; do
    [ -e "$raiz/$f" ] || falla "el paquete no trae /$f"
done
for t in 16 22 24 32 48 64 128 256 512; do
    png=$raiz/usr/share/icons/hicolor/${t}x$t/apps/$id.png
    [ "$(identify -format '%wx%h' "$png" 2>/dev/null)" = "${t}x$t" ] || falla "falta el icono de ${t}x$t o no mide eso"
done

echo "== escritorio"
desktop-file-validate "$raiz/usr/share/applications/$id.desktop" || falla "desktop-file-validate no acepta $id.desktop"
appstreamcli validate --no-net "$raiz/usr/share/metainfo/$id.metainfo.xml" || falla "appstreamcli no acepta la ficha"
grep -qx "Icon=$id" "$raiz/usr/share/applications/$id.desktop" || falla "el .desktop no usa el icono $id"

echo "== manual"
for pagina in usr/share/man/man1/zentipo.1.gz usr/share/man/en/man1/zentipo.1.gz; do
    avisos=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$raiz/$pagina" 2>&1 >/dev/null)
    [ -z "$avisos" ] || falla "man avisa en /$pagina: $avisos"
done
# man zentipo en español; man -L en zentipo, en inglés.
# (Con MANPATH y no con --manpath: man solo mira las carpetas de cada idioma
# en las rutas de MANPATH.)
MANPATH=$raiz/usr/share/man LC_ALL=C.UTF-8 man zentipo 2>/dev/null | grep -q '^NOMBRE' ||
    falla "man zentipo no da la página en español"
MANPATH=$raiz/usr/share/man LC_ALL=C.UTF-8 man -L en zentipo 2>/dev/null | grep -q '^NAME' ||
    falla "man -L en zentipo no da la página en inglés"

echo "== fuentes"
# Las fuentes son enlaces a las de figlet y toilet-fonts: cada uno apunta a un
# archivo de uno de esos dos paquetes.
while IFS= read -r enlace; do
    destino=$(realpath -m "$(dirname "/${enlace#"$raiz"/}")/$(readlink "$enlace")")
    paquete=$(dpkg -S "$destino" 2>/dev/null | cut -d: -f1)
    case $paquete in
    figlet | toilet-fonts) ;;
    *) falla "${enlace#"$raiz"} apunta a $destino, que no es de figlet ni de toilet-fonts" ;;
    esac
done < <(find "$raiz/usr/share/zentipo" -type l)
# En la raíz, como si estuvieran instaladas esas dependencias.
mkdir -p "$raiz/usr/share"
cp -a /usr/share/figlet "$raiz/usr/share/"

echo "== el programa de la raíz"
zentipo=$raiz/usr/bin/zentipo
[ "$("$zentipo" --version)" = "zentipo $version" ] || falla "zentipo --version no dice «zentipo $version»"
# El mismo arte que el programa construido: la fuente FIGlet y los patrones
# del anti-aliasing salen de /usr/share/zentipo de la raíz.
casos=(
    "figlet --fuente slant Zentipo"
    "ascii $datos/muestra.png --modo antialias --ancho 40"
    "ascii $datos/muestra.png --modo grises --ancho 30"
)
for c in "${casos[@]}"; do
    read -r -a args <<<"$c"
    if ! "$zentipo" "${args[@]}" >"$tmp/salida" 2>"$tmp/error"; then
        falla "zentipo $c: $(cat "$tmp/error")"
    elif ! "$referencia" "${args[@]}" | cmp -s - "$tmp/salida"; then
        falla "zentipo $c no da lo mismo que $referencia"
    fi
done
"$zentipo" figlet --fuente slant Zentipo
# Sin /usr/share/zentipo en la raíz, ni la fuente ni la paleta: prueba de que
# las buscaba allí y no en otro sitio.
mv "$raiz/usr/share/zentipo" "$raiz/usr/share/zentipo.fuera"
"$zentipo" figlet --fuente slant Zentipo >/dev/null 2>&1 && falla "sin sus datos, zentipo figlet sigue encontrando la fuente"
mv "$raiz/usr/share/zentipo.fuera" "$raiz/usr/share/zentipo"

if [ $fallos = 0 ]; then
    echo "paquete $(basename "$deb"): todo bien"
fi
exit $((fallos > 0))
