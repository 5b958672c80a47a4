#!/usr/bin/env bash
# El completado de zsh de zentipo, con el programa construido: un zsh
# interactivo en una pseudoterminal (zpty) completa líneas a medio escribir y
# cuenta lo que se le ofrece.
#   probar_completado_zsh.sh ZENTIPO CARPETA_DE_COMPLETADO DATOS_DE_PRUEBA
set -uo pipefail
if ! command -v zsh >/dev/null; then
    echo "sin zsh: no se prueba"
    exit 77
fi
zentipo=$(realpath "$1")
completado=$(realpath "$2")
datos=$(realpath "$3")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/bin" "$tmp/trabajo" "$tmp/trabajo/carpeta"
ln -s "$zentipo" "$tmp/bin/zentipo"
touch "$tmp/trabajo/"{foto.png,gato.gif,FOTO.BMP,notas.txt,otra.jpg}
cd "$tmp/trabajo" || exit 1

# Con los nombres españoles y los ingleses.
opciones_de() {
    { LC_ALL=C.UTF-8 "$zentipo" "$@" --help; LC_ALL=C.UTF-8 "$zentipo" --idioma en "$@" --help; } |
        sed -n -E 's/^ {2,6}(-[A-Za-z], )?(--[a-z0-9-]+).*/\1\2/p' |
        tr -d ' ' | tr ',' '\n' | sort -u | tr '\n' ' ' | sed 's/ $//'
}
ordenes=$({ LC_ALL=C.UTF-8 "$zentipo" --help; LC_ALL=C.UTF-8 "$zentipo" --idioma en --help; } |
    sed -n -E 's/^  ([a-z][a-z0-9-]*)  +[^ -].*/\1/p' | sort -u)

# línea|lo que se espera, en orden y separado por espacios
casos=(
    "zentipo asc|ascii"
    "zentipo ascii --mo|--mode --modo"
    "zentipo spl|split"
    "zentipo ascii --wi|--width"
    "zentipo anim gato.gif --mode |antialias bordes grises"
    "zentipo split gato.gif |carpeta"
    "zentipo filter nega|Negativo"
    "zentipo figlet --font-dir $datos/figlet --font |dos tres"
    "zentipo ascii --modo |antialias bordes grises"
    "zentipo anim g.gif --paleta |0 1 2 3"
    "zentipo filtro volt|VoltearHorizontal VoltearVertical"
    "zentipo filtro nega|Negativo"
    "zentipo filtro --formato |bmp png"
    "zentipo figlet --fuente sl|slant"
    "zentipo figlet --carpeta-fuentes $datos/figlet --fuente |dos tres"
    "zentipo web foto.png --bordes arriba,|abajo derecha izquierda"
    "zentipo ascii |FOTO.BMP carpeta foto.png gato.gif otra.jpg"
    "zentipo ascii --ancho 40 |FOTO.BMP carpeta foto.png gato.gif otra.jpg"
    "zentipo dividir gato.gif |carpeta"
    "zentipo filtro negativo foto.png |FOTO.BMP carpeta foto.png"
    "zentipo |$(printf '%s\n' $ordenes FOTO.BMP carpeta foto.png gato.gif otra.jpg | sort | tr '\n' ' ' | sed 's/ $//')"
)
for o in $ordenes; do
    casos+=("zentipo $o -|$(opciones_de "$o")")
done
printf '%s\n' "${casos[@]}" >"$tmp/casos"

cat >"$tmp/probar.zsh" <<'ZSH'
zmodload zsh/zpty
bin=$1 fpath_completado=$2 casos=$3 volcado=$4
zpty -b z zsh -f -i
zpty -w z "PS1='' PROMPT='' RPROMPT=''; PATH=$bin:\$PATH; fpath=($fpath_completado \$fpath)"
# El volcado de compinit en la carpeta de la prueba: con /dev/null, zsh lo
# sustituye por un archivo normal al escribirlo (y como root rompe el sistema).
zpty -w z "autoload -Uz compinit; compinit -u -D -d $volcado"
# Sin listas en pantalla: una lista larga preguntaría «do you wish to see all…»
# y se comería la tecla siguiente.
zpty -w z "unsetopt auto_list list_beep beep"
# Cada coincidencia que compadd acepta se escribe entre marcas. Las llamadas
# que solo piden coincidencias (-O, -A, -D) son internas y pasan tal cual.
zpty -w z 'compadd() { if (( ${@[(I)-[OAD]*]} )); then builtin compadd "$@"; return; fi; local -a __m; builtin compadd -O __m "$@"; for m in $__m; print -r -- "<<$m>>"; builtin compadd "$@"; }'
zpty -w z "echo LIS''TO"
zpty -r z _ '*LISTO*'
fallos=0
while IFS='|' read -r linea esperado; do
  zpty -n -w z "$linea"$'\t'
  zpty -n -w z $'\C-u'"echo FI''N"$'\n'
  zpty -r z salida '*FIN*'
  local -a m
  m=(${(M)${(s:<<:)${salida//$'\r'/}}:#*>>*})
  m=(${(ou)m%%>>*})
  if [[ "${m[*]}" != "$esperado" ]]; then
    print -r -- "FALLO: «$linea»: se esperaba [$esperado] y sale [${m[*]}]"
    (( fallos++ ))
  fi
done < $casos
zpty -d z
(( fallos == 0 )) && print "completado de zsh: todo bien"
exit $(( fallos > 0 ))
ZSH
timeout 120 zsh -f "$tmp/probar.zsh" "$tmp/bin" "$completado" "$tmp/casos" "$tmp/zcompdump"
