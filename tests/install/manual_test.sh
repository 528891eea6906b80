#!/usr/bin/env bash
# The manual pages dux.6 and duxtool.1 as built: man formats them without a warning, and they
# describe every option of the programs' help and every duxtool command with its options.
# Exits 77 (skipped) where man is missing.
set -euo pipefail
build="$(realpath "$1")"
here="$(dirname "$0")"
source "$here/cli_help.sh"
fail() { echo "FAILED: $*"; exit 1; }
command -v man >/dev/null || { echo "SKIPPED: man is missing (man-db)"; exit 77; }

dux="$build/src/app/dux"
duxtool="$build/tools/duxtool/duxtool"
dux_page="$build/packaging/dux.6.gz"
duxtool_page="$build/packaging/duxtool.1.gz"

for page in "$dux_page" "$duxtool_page"; do
  [ -s "$page" ] || fail "$page was not built"
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || fail "man warns about $(basename "$page"): $warnings"
done

# A page's text with roff's "\-" as "-", and whether it names an option as a whole word.
text() { zcat "$1" | sed 's/\\-/-/g'; }
names() { grep -Eq -- "(^|[^a-z-])$2([^a-z-]|\$)" <<<"$1"; }

dux_text="$(text "$dux_page")"
for option in $(help_options "$dux"); do
  names "$dux_text" "$option" || fail "dux.6 does not describe dux $option"
done

# duxtool.1 has a subsection for each command (".SS \"archive list ...\""), which describes the
# command's options.
duxtool_text="$(text "$duxtool_page")"
for option in $(help_options "$duxtool"); do
  names "$duxtool_text" "$option" || fail "duxtool.1 does not describe duxtool $option"
done
section() {
  awk -v c="$1" '/^\.S[SH] / { t = $0; sub(/^\.S[SH] "?/, "", t); inside = index(t, c " ") == 1 || t == c "\"" || t == c }
                 inside' <<<"$duxtool_text"
}
# Every command to its last word: "clubs", "archive list", "text encode" ...
command_lines() {
  local command sub subcommands
  for command in $(help_subcommands "$duxtool"); do
    subcommands="$(help_subcommands "$duxtool" "$command")"
    if [ -z "$subcommands" ]; then
      echo "$command"
    else
      for sub in $subcommands; do echo "$command $sub"; done
    fi
  done
}
commands=0
while read -r -a words; do
  described="$(section "${words[*]}")"
  [ -n "$described" ] || fail "duxtool.1 has no section for duxtool ${words[*]}"
  for option in $(help_options "$duxtool" "${words[@]}"); do
    [ "$option" = --help ] && continue
    names "$described" "$option" || fail "duxtool.1 does not describe duxtool ${words[*]} $option"
  done
  commands=$((commands + 1))
done < <(command_lines)
[ "$commands" -gt 0 ] || fail "no duxtool commands found in its help"
echo "dux.6 and duxtool.1: no warnings, every option of dux and of $commands duxtool commands described"
