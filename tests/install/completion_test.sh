#!/usr/bin/env bash
# duxtool's bash completion, run as bash runs it: it offers the commands and, for each command,
# exactly the options duxtool's own help lists, and the files, folders or codes an option names.
# Exits 77 (skipped) where bash-completion is missing.
set -euo pipefail
build="$(realpath "$1")"
script="$(realpath "$2")"
here="$(dirname "$0")"
source "$here/cli_help.sh"
fail() { echo "FAILED: $*"; exit 1; }
library=/usr/share/bash-completion/bash_completion
[ -f "$library" ] || { echo "SKIPPED: $library is missing (bash-completion)"; exit 77; }
duxtool="$build/tools/duxtool/duxtool"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/careers/one" && touch "$work/careers/game.sav"

# The words bash would offer at the end of LINE, sorted, one a line. Runs in a bash of its own
# with the completion library loaded, as an interactive shell has it.
offered() {
  (cd "$work" && bash -c '
    set +eu
    source "$1"; source "$2"
    COMP_LINE="$3"; COMP_POINT=${#COMP_LINE}
    read -r -a COMP_WORDS <<<"$COMP_LINE"
    [[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _duxtool duxtool "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}"' _ "$library" "$script" "$1") | sed '/^$/d' | sort -u
}
expect() {
  local line="$1" want="$2" got
  got="$(offered "$line" | tr '\n' ' ')"
  [ "$got" = "$want" ] || fail "after \"$line\" bash offers \"$got\", not \"$want\""
}

# The commands and the top-level options.
expect "duxtool " "$(help_subcommands "$duxtool" | tr '\n' ' ')"
expect "duxtool -" "$(help_options "$duxtool" | tr '\n' ' ')"
expect "duxtool sim" "simulate "

# Every command's options, and the subcommands of those that have them.
checked=0
for command in $(help_subcommands "$duxtool"); do
  subcommands="$(help_subcommands "$duxtool" "$command")"
  if [ -n "$subcommands" ]; then
    expect "duxtool $command " "$(tr '\n' ' ' <<<"$subcommands")"
    for sub in $subcommands; do
      expect "duxtool $command $sub -" "$(help_options "$duxtool" "$command" "$sub" | tr '\n' ' ')"
      checked=$((checked + 1))
    done
  else
    expect "duxtool $command -" "$(help_options "$duxtool" "$command" | tr '\n' ' ')"
    checked=$((checked + 1))
  fi
done
[ "$checked" -gt 0 ] || fail "no duxtool commands found in its help"

# The values: folders, files, competition codes; free values get nothing.
expect "duxtool simulate --world careers/" "careers/one "
expect "duxtool simulate --load careers/" "careers/game.sav careers/one "
expect "duxtool save-check careers/g" "careers/game.sav "
expect "duxtool match --code " "c l m n o p r s u "
expect "duxtool simulate --league " ""
expect "duxtool simulate --league CZE1 --c" "--club "
echo "the completion offers duxtool's commands and the options of its $checked commands"
