# Completado de bash para zentipo: las órdenes, sus opciones, los valores de
# las opciones que tienen valores fijos, los nombres de los filtros y los de
# las fuentes FIGlet.
#
# Las órdenes y las opciones se leen de la ayuda del propio programa
# («zentipo --help», «zentipo ORDEN --help»), de modo que una opción nueva se
# completa sin tocar este archivo; con sus nombres españoles y los ingleses,
# que salen de la misma ayuda en inglés, fila por fila; los filtros, de «zentipo filtro --listar»;
# las fuentes, de «zentipo figlet --listar». Lo leído se guarda mientras dure
# la sesión del intérprete.
# shellcheck shell=bash

# _zentipo_espanol: el nombre español de cada nombre inglés, el de una orden
# por sí solo y el de una opción detrás de su orden («_ --language»,
# «ascii --width»).
declare -gA _zentipo_opciones=() _zentipo_con_valor=() _zentipo_espanol=()
declare -g _zentipo_ordenes=

# La ayuda siempre en la lengua de origen, la que se sabe leer aquí; la
# inglesa, para los nombres ingleses.
_zentipo_ayuda() {
    LC_ALL=C.UTF-8 LANGUAGE= "$@" --help 2>/dev/null
}
_zentipo_ayuda_en() {
    LC_ALL=C.UTF-8 LANGUAGE= "$1" --idioma en "${@:2}" --help 2>/dev/null
}

_zentipo_leer_ordenes() {
    [[ -n $_zentipo_ordenes ]] && return
    local -a es en
    local i
    mapfile -t es < <(_zentipo_ayuda "$1" | sed -n -E 's/^  ([a-z][a-z0-9-]*)  +[^ -].*/\1/p')
    mapfile -t en < <(_zentipo_ayuda_en "$1" | sed -n -E 's/^  ([a-z][a-z0-9-]*)  +[^ -].*/\1/p')
    for i in "${!en[@]}"; do
        [[ ${en[i]} != "${es[i]}" ]] && _zentipo_espanol[${en[i]}]=${es[i]}
    done
    _zentipo_ordenes="${es[*]} ${en[*]}"
}

# Las opciones de una orden y cuáles llevan valor: en la ayuda, las que
# tienen un nombre de valor justo detrás («--modo MODO»), no dos espacios y la
# explicación. Las del programa sin orden se guardan con la clave «_» (una
# tabla de bash no admite la clave vacía).
_zentipo_leer_opciones() {
    local prog=$1 orden=$2 linea nombres valor clave=${2:-_} ayuda fila
    [[ -n ${_zentipo_opciones[$clave]+x} ]] && return
    local -a opciones=() con_valor=() largas_es=()
    for ayuda in _zentipo_ayuda _zentipo_ayuda_en; do
        fila=0
        while IFS= read -r linea; do
            [[ $linea =~ ^\ {2,6}((-[A-Za-z]),\ )?(--[a-z0-9-]+)(\ [^ ]+)? ]] || continue
            nombres=("${BASH_REMATCH[2]}" "${BASH_REMATCH[3]}")
            valor=${BASH_REMATCH[4]}
            if [[ $ayuda == _zentipo_ayuda ]]; then
                largas_es+=("${BASH_REMATCH[3]}")
            else
                [[ ${largas_es[fila]} != "${BASH_REMATCH[3]}" ]] &&
                    _zentipo_espanol[$clave ${BASH_REMATCH[3]}]=${largas_es[fila]}
            fi
            ((fila++))
            for n in "${nombres[@]}"; do
                [[ -z $n || " ${opciones[*]} " == *" $n "* ]] && continue
                opciones+=("$n")
                [[ -n $valor ]] && con_valor+=("$n=${valor# }")
            done
        done < <($ayuda "$prog" ${orden:+"$orden"})
    done
    _zentipo_opciones[$clave]="${opciones[*]}"
    _zentipo_con_valor[$clave]=" ${con_valor[*]} "
}

# El nombre de valor de una opción que lo lleva («MODO», «png|bmp»); nada si
# es un interruptor.
_zentipo_valor_de() {
    local clave=${1:-_}
    local resto=${_zentipo_con_valor[$clave]#* "$2"=}
    [[ $resto == "${_zentipo_con_valor[$clave]}" ]] && return 1
    printf '%s\n' "${resto%% *}"
}

# Ofrece las palabras que empiezan por lo escrito, sin mirar mayúsculas (los
# filtros se aceptan así).
_zentipo_ofrecer_sin_mayusculas() {
    local cur=${1,,} w
    shift
    for w in "$@"; do
        [[ ${w,,} == "$cur"* ]] && COMPREPLY+=("$w")
    done
}

_zentipo_filtros() {
    local prog=$1 cur=$2 linea numero nombre
    local -a nombres=()
    # Los volteos y espejos no tienen número: la línea empieza por un
    # tabulador, que read se comería.
    while IFS= read -r linea; do
        numero=${linea%%$'\t'*}
        nombre=${linea#*$'\t'}
        nombre=${nombre%%$'\t'*}
        [[ -z $nombre ]] && continue
        if [[ ${cur,,} == filtro* || ${nombre} != Filtro* ]]; then
            nombres+=("$nombre")
        else
            nombres+=("${nombre#Filtro}")
        fi
        [[ -n $numero && -n $cur && $cur == [0-9]* ]] && nombres+=("$numero")
    done < <("$prog" filtro --listar 2>/dev/null)
    _zentipo_ofrecer_sin_mayusculas "$cur" "${nombres[@]}"
}

# Las fuentes de la carpeta que diga --carpeta-fuentes en la línea, o de la
# del programa; y, si lo escrito parece una ruta, los archivos.
_zentipo_fuentes_figlet() {
    local prog=$1 cur=$2 i carpeta=()
    for ((i = 2; i < cword - 1; i++)); do
        [[ ${_zentipo_espanol[figlet ${words[i]}]:-${words[i]}} == --carpeta-fuentes ]] &&
            carpeta=(--carpeta-fuentes "${words[i + 1]}")
    done
    if [[ $cur == */* || $cur == .* || $cur == "~"* ]]; then
        _filedir '@(flf|tlf)'
        return
    fi
    local -a fuentes=()
    mapfile -t fuentes < <("$prog" figlet "${carpeta[@]}" --listar 2>/dev/null)
    # Las .flf se nombran sin su final, como se escriben.
    COMPREPLY=($(compgen -W "${fuentes[*]%.flf}" -- "$cur"))
}

# Las familias de ancho fijo del sistema, para las fuentes ASCII.
_zentipo_fuentes_ascii() {
    local cur=$1 f
    command -v fc-list >/dev/null || return
    while IFS= read -r f; do
        f=${f%%,*}
        [[ $f == "$cur"* ]] && COMPREPLY+=("$(printf '%q' "$f")")
    done < <(fc-list :spacing=mono family 2>/dev/null | sort -u)
}

_zentipo_imagenes() { _filedir '@(bmp|gif|jpg|jpeg|png|ico|wmf|BMP|GIF|JPG|JPEG|PNG|ICO|WMF)'; }

# Los valores de una opción: los fijos de la línea de órdenes, los que la
# ayuda separa con «|», o archivos y carpetas.
_zentipo_valores() {
    local prog=$1 orden=$2 opcion=$3 cur=$4 nombre_valor=$5
    case $opcion in
    --modo) COMPREPLY=($(compgen -W 'grises bordes antialias' -- "$cur")) ;;
    --paleta) COMPREPLY=($(compgen -W '0 1 2 3' -- "$cur")) ;;
    --tamano) COMPREPLY=($(compgen -W '1 2 3 4 5' -- "$cur")) ;;
    --color) COMPREPLY=($(compgen -W 'no 16 256 24bits auto' -- "$cur")) ;;
    --disposicion) COMPREPLY=($(compgen -W 'completa ajustada fusionada forzada solapada' -- "$cur")) ;;
    --alinear) COMPREPLY=($(compgen -W 'izquierda centro derecha' -- "$cur")) ;;
    --direccion) COMPREPLY=($(compgen -W 'izquierda derecha' -- "$cur")) ;;
    --bordes)
        # Una lista con comas: se completa la última pieza.
        local hecho=${cur%"${cur##*,}"} b
        for b in arriba abajo derecha izquierda; do
            [[ ,$hecho == *,$b,* ]] && continue
            [[ $b == "${cur##*,}"* ]] && COMPREPLY+=("$hecho$b")
        done
        compopt -o nospace 2>/dev/null
        ;;
    --formato)
        if [[ $nombre_valor == *"|"* ]]; then
            COMPREPLY=($(compgen -W "${nombre_valor//|/ }" -- "$cur"))
        elif [[ $orden == ascii ]]; then
            COMPREPLY=($(compgen -W 'txt ans html svg png' -- "$cur"))
        fi
        ;;
    --fuente)
        if [[ $orden == figlet ]]; then
            _zentipo_fuentes_figlet "$prog" "$cur"
        else
            _zentipo_fuentes_ascii "$cur"
        fi
        ;;
    --carpeta-fuentes) _filedir -d ;;
    --control) _filedir flc ;;
    -o | --salida) _filedir ;;
    *)
        if [[ $nombre_valor == *"|"* ]]; then
            COMPREPLY=($(compgen -W "${nombre_valor//|/ }" -- "$cur"))
        fi
        ;;
    esac
}

_zentipo() {
    local cur prev words cword split
    _init_completion -s || return

    local prog=${words[0]}
    [[ $prog == "~"* ]] && prog=$HOME${prog#\~}
    command -v "$prog" >/dev/null || prog=zentipo

    _zentipo_leer_ordenes "$prog"
    # La orden, por su nombre español, se escriba como se escriba.
    local orden=
    if ((cword > 1)) && [[ " $_zentipo_ordenes " == *" ${words[1]} "* ]]; then
        orden=${_zentipo_espanol[${words[1]}]:-${words[1]}}
    fi
    _zentipo_leer_opciones "$prog" "$orden"

    # ¿Es lo que se escribe el valor de la opción anterior?
    local opcion= nombre_valor
    if [[ $split == true ]]; then
        opcion=$prev
    elif ((cword > 1)) && [[ $prev == -* ]] && _zentipo_valor_de "$orden" "$prev" >/dev/null; then
        opcion=$prev
    fi
    if [[ -n $opcion ]]; then
        nombre_valor=$(_zentipo_valor_de "$orden" "$opcion")
        opcion=${_zentipo_espanol[${orden:-_} $opcion]:-$opcion}
        _zentipo_valores "$prog" "$orden" "$opcion" "$cur" "$nombre_valor"
        return
    fi

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "${_zentipo_opciones[${orden:-_}]}" -- "$cur"))
        return
    fi

    if [[ -z $orden ]]; then
        if ((cword == 1)); then
            COMPREPLY=($(compgen -W "$_zentipo_ordenes" -- "$cur"))
            _zentipo_imagenes
        fi
        return
    fi

    # El lugar de lo que se escribe entre los argumentos de la orden, sin
    # contar las opciones ni sus valores.
    local i posicion=0
    for ((i = 2; i < cword; i++)); do
        if [[ ${words[i]} == -?* ]]; then
            [[ ${words[i]} != *=* ]] && _zentipo_valor_de "$orden" "${words[i]}" >/dev/null && ((i++))
            continue
        fi
        ((posicion++))
    done

    case $orden:$posicion in
    ascii:0 | web:0 | ver:0) _zentipo_imagenes ;;
    anim:0) _filedir '@(gif|GIF)' ;; # con las carpetas, que también valen
    dividir:0) _filedir '@(gif|GIF)' ;;
    dividir:1) _filedir -d ;;
    filtro:0) _zentipo_filtros "$prog" "$cur" ;;
    filtro:1) _zentipo_imagenes ;;
    filtro:2) _filedir '@(png|bmp|PNG|BMP)' ;;
    estadisticas:0 | editor:0) _filedir ;;
    esac
}
complete -F _zentipo zentipo
