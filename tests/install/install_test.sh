#!/usr/bin/env bash
# An installed copy: `cmake --install` into a temporary prefix, without root; the installed game
# then finds its data beside itself (not the build tree's) and walks every window.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
prefix="$(realpath "$prefix")"

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/dux bin/duxtool share/applications/dux.desktop share/icons/hicolor/scalable/apps/dux.svg \
         share/dux/gamedata/ligy share/dux/gamedata/data share/metainfo/cz.dux.dux.metainfo.xml \
         share/man/man6/dux.6.gz share/man/man1/duxtool.1.gz share/bash-completion/completions/duxtool; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/dux.desktop"
fi

"$prefix/bin/dux" --version | grep -q '^dux [0-9]' || { echo "no version"; exit 1; }
found="$(env -u DUX_DATA "$prefix/bin/dux" --show-data)"
[ "$found" = "$prefix/share/dux/gamedata" ] || { echo "the installed game uses $found"; exit 1; }
(cd "$prefix" && "$prefix/bin/duxtool" world >"$prefix/world.txt") && grep -q CZE1 "$prefix/world.txt" ||
  { echo "the installed duxtool does not find the installed data"; exit 1; }
env -u DUX_DATA QT_QPA_PLATFORM=offscreen "$prefix/bin/dux" --tour "$prefix/tour" >/dev/null
[ -n "$(ls "$prefix/tour")" ] || { echo "the installed game wrote no pictures"; exit 1; }
echo "installed into $prefix: data found, tour walked"
