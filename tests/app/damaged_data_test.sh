#!/usr/bin/env bash
# The game's tour over game data with one file damaged at a time: garbage in its place, empty,
# cut in half, or a folder in its place. Each run must end by itself within the time bound, with
# status 0 or 1, never by a signal; a run that ends with 1 names the damaged file in its messages.
#
#   damaged_data_test.sh DUX GAMEDATA [PATTERN]
#
# PATTERN (an extended regular expression) picks the files by their path below GAMEDATA, e.g.
# 'data/grafika' or 'ligy/CZE2'; without it every file is damaged in turn, which takes hours
# (about a minute a tour). DUX_DAMAGES chooses the damages (default: garbage empty half folder);
# DUX_TOUR_SECONDS bounds each run (default 180).
set -uo pipefail

dux="$1"
world="$(cd "$2" && pwd)"
pattern="${3:-}"
damages="${DUX_DAMAGES:-garbage empty half folder}"
limit="${DUX_TOUR_SECONDS:-180}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# A data root that links everything to the world except the damaged file.
make_root() {
  local file="$1" damage="$2" root="$work/root"
  rm -rf "$root"
  mkdir -p "$root"
  local top="${file%%/*}" entry
  for entry in "$world"/*; do
    [ "$(basename "$entry")" = "$top" ] || ln -s "$entry" "$root/$(basename "$entry")"
  done
  mkdir -p "$root/$top"
  for entry in "$world/$top"/*; do
    [ "$top/$(basename "$entry")" = "$file" ] || ln -s "$entry" "$root/$top/$(basename "$entry")"
  done
  local target="$root/$file" size
  case "$damage" in
    garbage) head -c 4096 /dev/urandom >"$target" ;;
    empty) : >"$target" ;;
    half)
      size=$(stat -c %s "$world/$file")
      head -c $((size / 2)) "$world/$file" >"$target"
      ;;
    folder) mkdir -p "$target" ;;
  esac
}

failures=0
runs=0
while IFS= read -r file; do
  [ -n "$pattern" ] && ! [[ "$file" =~ $pattern ]] && continue
  for damage in $damages; do
    make_root "$file" "$damage"
    rm -rf "$work/pictures"
    timeout -s KILL "$limit" "$dux" --tour "$work/pictures" --data "$work/root" \
      >"$work/log" 2>&1
    status=$?
    runs=$((runs + 1))
    name="$(basename "$file")"
    verdict="ok"
    if [ "$status" -ne 0 ] && [ "$status" -ne 1 ]; then
      verdict="FAILED: status $status ($( [ "$status" -eq 137 ] && echo "no end within ${limit} s" || echo "signal or crash"))"
    elif [ "$status" -eq 1 ] && ! grep -qF "$name" "$work/log"; then
      verdict="FAILED: status 1 without naming $name"
    elif grep -q "AddressSanitizer\|runtime error\|terminate called" "$work/log"; then
      verdict="FAILED: a fault report"
    fi
    echo "$file $damage: status $status, $verdict"
    if [ "$verdict" != "ok" ]; then
      failures=$((failures + 1))
      sed 's/^/    /' "$work/log" | grep -v '\.png$' | tail -5
    fi
  done
done < <(cd "$world" && find . -type f ! -name '*.stamp' ! -name '*.files' | sed 's|^\./||' | sort)

echo "$runs runs, $failures failed"
[ "$runs" -gt 0 ] && [ "$failures" -eq 0 ]
