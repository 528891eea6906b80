#!/usr/bin/env bash
# The layer check finds an upward include, a sideways one and a circle in the table, and passes
# a tree that points down.
set -euo pipefail
check="$(dirname "$0")/../../scripts/check_layers.py"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/src/low" "$tree/src/high" "$tree/src/side"
printf 'low:\nhigh: low\nside: low\n' > "$tree/scripts/layers.txt"
printf '#include "low/a.h"\n' > "$tree/src/high/b.cpp"
printf '#include <vector>\n' > "$tree/src/low/a.h"
python3 "$check" "$tree" || { echo "a tree that points down was refused"; exit 1; }

expect_refused() {
  if python3 "$check" "$tree" > "$tree/out"; then echo "not refused: $1"; exit 1; fi
  grep -q "$2" "$tree/out" || { echo "no mention of $2 for: $1"; cat "$tree/out"; exit 1; }
}
printf '#include "high/b.h"\n' > "$tree/src/low/a.cpp"
expect_refused "an include that points up" "src/low/a.cpp: includes high/b.h"
rm "$tree/src/low/a.cpp"
printf '#include "high/b.h"\n' > "$tree/src/side/c.cpp"
expect_refused "an include beside" "src/side/c.cpp: includes high/b.h"
rm "$tree/src/side/c.cpp"
printf 'low: high\nhigh: low\nside: low\n' > "$tree/scripts/layers.txt"
expect_refused "a circle" "circle"
echo "the layer check holds"
