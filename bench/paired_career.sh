#!/usr/bin/env bash
# Times a sixteen-season career of `duxtool simulate` against any other command, in pairs run one
# right after the other (so both see the same load of the machine), and prints each run's wall
# time, CPU time and peak memory and the medians of both.
#
# usage: bench/paired_career.sh [options] [-- OTHER COMMAND AND ITS ARGUMENTS]
#   -n ROUNDS     pairs to run (default 3)
#   -d DUXTOOL    the duxtool binary (default build/tools/duxtool/duxtool)
#   -w WORLD      the generated world (default build/gamedata)
#   -l LEAGUE     the career's league (default CZE1)
#   -c CLUB       the career's club (default CZEHVEZD)
#   -s SEED       the first seed; each round takes the next (default 1)
#   -a            the automatic mode (--auto: the user's league rounds only)
# Without another command only the career is timed. Example, against an earlier build:
#   bench/paired_career.sh -n 5 -- /tmp/old/duxtool simulate --world build/gamedata \
#       --league CZE1 --club CZEHVEZD --seasons 16 --seed 1 --json
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds=3
duxtool="$root/build/tools/duxtool/duxtool"
world="$root/build/gamedata"
league=CZE1
club=CZEHVEZD
seed=1
auto=()
while getopts "n:d:w:l:c:s:ah" opt; do
  case "$opt" in
    n) rounds="$OPTARG" ;;
    d) duxtool="$OPTARG" ;;
    w) world="$OPTARG" ;;
    l) league="$OPTARG" ;;
    c) club="$OPTARG" ;;
    s) seed="$OPTARG" ;;
    a) auto=(--auto) ;;
    h) sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ "${1:-}" = "--" ] && shift
other=("$@")

[ -x "$duxtool" ] || { echo "error: no duxtool at $duxtool (build it, or name it with -d)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "error: /usr/bin/time is missing (apt-get install time)" >&2; exit 2; }
[[ "$rounds" =~ ^[1-9][0-9]*$ ]] || { echo "error: -n wants a positive number" >&2; exit 2; }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# One timed run: prints "wall cpu max_mb"; the command's own output goes to files.
timed() {
  local out="$1"
  shift
  if ! /usr/bin/time -o "$scratch/time" -f "%e %U %S %M" "$@" >"$out.stdout" 2>"$out.stderr"; then
    echo "error: failed: $*" >&2
    tail -5 "$out.stderr" >&2
    exit 1
  fi
  awk '{ printf "%.2f %.2f %.1f\n", $1, $2 + $3, $4 / 1024 }' "$scratch/time"
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

printf "%-6s %-8s %8s %8s %10s\n" round command "wall s" "cpu s" "max MB"
: >"$scratch/dux" >"$scratch/other"
for ((r = 0; r < rounds; ++r)); do
  s=$((seed + r))
  read -r wall cpu mb < <(timed "$scratch/dux-run" "$duxtool" simulate --world "$world" \
    --league "$league" --club "$club" --seasons 16 --seed "$s" --json "${auto[@]}")
  echo "$wall $cpu $mb" >>"$scratch/dux"
  printf "%-6s %-8s %8s %8s %10s\n" "$((r + 1))" dux "$wall" "$cpu" "$mb"
  if [ ${#other[@]} -gt 0 ]; then
    read -r wall cpu mb < <(timed "$scratch/other-run" "${other[@]}")
    echo "$wall $cpu $mb" >>"$scratch/other"
    printf "%-6s %-8s %8s %8s %10s\n" "$((r + 1))" other "$wall" "$cpu" "$mb"
  fi
done

summary() {
  local name="$1" file="$2"
  [ -s "$file" ] || return 0
  printf "%-15s %8s %8s %10s\n" "median $name" "$(cut -d' ' -f1 "$file" | median)" \
    "$(cut -d' ' -f2 "$file" | median)" "$(cut -d' ' -f3 "$file" | median)"
}
summary dux "$scratch/dux"
summary other "$scratch/other"
