#!/usr/bin/env bash
# Runs every fuzzer of fuzz/ for SECONDS each (default 300), one after another, starting from
# the seeds kept in fuzz/corpus/<name>. New inputs go to the sanitizer build tree
# (build/sanitize/fuzz/<name>/corpus); with --keep, those that add coverage are merged into
# fuzz/corpus/<name> afterwards. Inputs that fail are kept in build/sanitize/fuzz/<name>/artifacts.
# Prints each fuzzer's executions and executions a second, and for a fault the command that
# replays the input that found it; non-zero when any fuzzer found a fault.
#
#   scripts/fuzz.sh [--keep] [SECONDS] [NAME...]
set -euo pipefail
source "$(dirname "$0")/setup.sh"

keep=0
if [ "${1:-}" = "--keep" ]; then
  keep=1
  shift
fi
seconds="${1:-300}"
shift || true
case "$seconds" in
  '' | *[!0-9]*) echo "usage: scripts/fuzz.sh [--keep] [SECONDS] [NAME...]" >&2 && exit 2 ;;
esac

dux_install_packages
dux_build_sanitize

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for dir in "$DUX_ROOT"/fuzz/corpus/*/; do names+=("$(basename "$dir")"); done
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
failed=()
for name in "${names[@]}"; do
  fuzzer="$DUX_SANITIZE_BUILD/fuzz/fuzz_$name"
  work="$DUX_SANITIZE_BUILD/fuzz/$name"
  seeds="$DUX_ROOT/fuzz/corpus/$name"
  log="$work/fuzz.log"
  if [ ! -x "$fuzzer" ]; then
    echo "$name: no fuzzer $fuzzer" >&2
    failed+=("$name")
    continue
  fi
  mkdir -p "$work/corpus" "$work/artifacts" "$seeds"
  started="$work/.started"
  touch "$started"
  if "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$work/artifacts/" "$work/corpus" "$seeds" >"$log" 2>&1; then
    result="ok"
  else
    result="FAILED (log: $log, input: $work/artifacts/)"
    failed+=("$name")
  fi
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  echo "$name: ${execs:-?} executions in ${seconds} s (${rate:-?} a second)," \
    "$(find "$work/corpus" -type f | wc -l) inputs found, $result"
  while IFS= read -r input; do
    echo "$name: replay with: $fuzzer $input"
  done < <(find "$work/artifacts" -type f -newer "$started")
  if [ "$keep" -eq 1 ] && [ "$result" = "ok" ]; then
    "$fuzzer" -merge=1 "$seeds" "$work/corpus" >>"$log" 2>&1
    echo "$name: fuzz/corpus/$name now holds $(find "$seeds" -type f | wc -l) inputs"
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "Faults found by: ${failed[*]}" >&2
  exit 1
fi
