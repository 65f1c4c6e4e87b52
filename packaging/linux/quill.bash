# bash completion for quill, the command-line tool of Quillandrix.
# The commands and their options are read from `quill --help`, so they are
# always those of the installed program.

_quill_usage_lines() {
    "$1" --help 2>/dev/null | sed -n 's/^  quill //p'
}

_quill() {
    local cur prev words cword
    _init_completion || return

    local program=${words[0]}
    if [[ $cword -eq 1 ]]; then
        local commands
        commands=$(_quill_usage_lines "$program" | awk '{print $1}')
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi

    local command=${words[1]} usage
    usage=$(_quill_usage_lines "$program" | awk -v c="$command" '$1 == c')
    [[ -n $usage ]] || return

    case $prev in
        --gp3)
            _filedir -d
            return
            ;;
        --palette)
            COMPREPLY=($(compgen -W "0 1 2 3" -- "$cur"))
            return
            ;;
        --background-fit)
            COMPREPLY=($(compgen -W "centre stretch" -- "$cur"))
            return
            ;;
        --layers)
            # A comma-separated list: complete the word after the last comma.
            local layers done=""
            layers=$(sed -n 's/.*--layers \([a-z,]*\).*/\1/p' <<<"$usage" | tr ',' ' ')
            [[ $cur == *,* ]] && done=${cur%,*},
            COMPREPLY=($(compgen -P "$done" -W "$layers" -- "${cur##*,}"))
            compopt -o nospace
            return
            ;;
        --select)
            local done=""
            [[ $cur == *,* ]] && done=${cur%,*},
            COMPREPLY=($(compgen -P "$done" -W "track: pit: cc: camera: scenery: bump:" -- "${cur##*,}"))
            compopt -o nospace
            return
            ;;
        --size | --codes | --background-place)
            return
            ;;
    esac

    if [[ $cur == -* ]]; then
        local options
        options=$(tr ' []()|' '\n' <<<"$usage" | grep -xE -- '--?[a-z][-a-z0-9]*' | sort -u)
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi
    _filedir
}
complete -F _quill quill
