#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators (appstream,
# desktop-file-utils); the metadata's id is the installed file's name and its launchable is the
# desktop entry. Exits 77 (skipped) where a validator is missing.
set -euo pipefail
build="$(realpath "$1")"
source_dir="$(realpath "$2")"
fail() { echo "FAILED: $*"; exit 1; }

for tool in appstreamcli desktop-file-validate; do
  command -v "$tool" >/dev/null ||
    { echo "SKIPPED: $tool is missing (appstream, desktop-file-utils)"; exit 77; }
done

metainfo=("$build"/packaging/*.metainfo.xml)
[ ${#metainfo[@]} -eq 1 ] && [ -f "${metainfo[0]}" ] || fail "no single metadata file: ${metainfo[*]}"
metainfo="${metainfo[0]}"

desktop-file-validate "$source_dir/assets/desktop/dux.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli validate"

id="$(grep -o '<id>[^<]*</id>' "$metainfo" | sed 's/<[^>]*>//g')"
[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "the file $(basename "$metainfo") holds $id"
grep -q '<launchable type="desktop-id">dux.desktop</launchable>' "$metainfo" ||
  fail "the metadata does not launch dux.desktop"
echo "valid: $(basename "$metainfo"), dux.desktop"
