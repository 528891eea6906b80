# bash completion for duxtool, the command line over the data files of DUX: its commands, the
# options of each and the files or folders an option names.

_duxtool() {
  local cur prev words cword
  _init_completion || return

  # The command, and the subcommand of those that have them, are the first words that are not
  # options; duxtool's own options take no values, so nothing else stands before the command.
  local command="" subcommand="" i
  for ((i = 1; i < cword; i++)); do
    [[ ${words[i]} == -* ]] && continue
    if [[ -z $command ]]; then
      command=${words[i]}
    elif [[ -z $subcommand && ($command == text || $command == archive) ]]; then
      subcommand=${words[i]}
    fi
  done

  # The value of an option: a folder, a file, a competition code, or anything (no completion).
  case $prev in
    --world | --game)
      _filedir -d
      return
      ;;
    --save | --load | --replay)
      _filedir
      return
      ;;
    --code)
      COMPREPLY=($(compgen -W 'l n c u s o p r m' -- "$cur"))
      return
      ;;
    --home-style)
      COMPREPLY=($(compgen -W 'n p l b' -- "$cur"))
      return
      ;;
    --autosave)
      COMPREPLY=($(compgen -W 'on off' -- "$cur"))
      return
      ;;
    --count | --league | --club | --seed | --home | --away | --round | --first-leg | --repeat | \
      --home-attack | \
      --seasons | --seeds | --save-at | --scenario | --runs | --index | --reseed)
      return
      ;;
  esac

  local options="" arguments=""
  case $command in
    "")
      if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--help --version' -- "$cur"))
      else
        COMPREPLY=($(compgen -W 'text clubs league new-game world archive match simulate stats
          odds outlook save-check replay-bug' -- "$cur"))
      fi
      return
      ;;
    text)
      case $subcommand in
        "") arguments="encode decode" ;;
        *) arguments=none ;;
      esac
      options="--help"
      ;;
    archive)
      case $subcommand in
        "") arguments="list extract add" ;;
        *) arguments=files ;;
      esac
      options="--help"
      ;;
    clubs)
      options="--help --count --repr --write"
      arguments=files
      ;;
    league | save-check)
      options="--help"
      arguments=files
      ;;
    replay-bug)
      options="--help --world"
      arguments=files
      ;;
    world)
      options="--help --world"
      ;;
    new-game)
      options="--help --league --club --seed --game --world"
      ;;
    match)
      options="--help --world --home --away --code --round --first-leg --watch --realistic --seed
        --repeat --home-style --home-attack --replay --index --list"
      ;;
    simulate)
      options="--help --league --club --seasons --seed --auto --realistic --living-world --json
        --world --game --save-at --save --load --reseed --scenario --own-tactics --autosave"
      ;;
    stats)
      options="--help --league --seasons --seeds --realistic --watched --auto --json --world
        --career --club --living-world"
      ;;
    odds)
      options="--help --world --home --away --realistic --runs --seed --json"
      ;;
    outlook)
      options="--help --world --load --runs --seed --json"
      ;;
    *)
      return
      ;;
  esac

  # A command's arguments are files, free text (none) or its subcommands; a command without
  # arguments offers its options at once.
  if [[ $cur == -* || -z $arguments ]]; then
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
  elif [[ $arguments == files ]]; then
    _filedir
  elif [[ $arguments != none ]]; then
    COMPREPLY=($(compgen -W "$arguments" -- "$cur"))
  fi
} &&
  complete -F _duxtool duxtool
