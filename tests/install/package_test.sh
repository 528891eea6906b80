#!/usr/bin/env bash
# The Debian package: made by cpack from the built tree into a temporary folder, checked by
# lintian, unpacked with dpkg-deb -x (never installed on the machine); the unpacked game
# (/usr/games/dux) and duxtool find their own data, the game walks every window, and every place
# that states the version states the same.
# Exits 77 (skipped) where a tool it needs is missing.
set -euo pipefail
build="$(realpath "$1")"

for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is missing (dpkg-dev, cmake)"; exit 77; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
work="$(realpath "$work")"
fail() { echo "FAILED: $*"; exit 1; }

# gzip instead of the package's xz: the same files, packed in a third of the time.
cpack --config "$build/CPackConfig.cmake" -B "$work/out" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip \
  >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/out/dux_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single dux_*.deb: ${debs[*]}"
deb="${debs[0]}"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

# The control fields: a game, its libraries' packages found by dpkg-shlibdeps, and the Qt
# platform plugins that no program links.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = dux ] || fail "Package: $(field Package)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
depends="$(field Depends)"
depended="$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')"
for dep in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 libqt6charts6 libjpeg62-turbo \
           libgif7 qt6-qpa-plugins; do
  grep -qxF "$dep" <<<"$depended" || fail "Depends lacks $dep: $depends"
done

# The files: everything under /usr, owned by root, and each part of an installed copy there.
dpkg-deb -c "$deb" >"$work/contents"
awk '$2 != "root/root" { print; bad = 1 } END { exit bad }' "$work/contents" ||
  fail "files not owned by root"
awk '{ print $6 }' "$work/contents" | grep -v '^\./$' | grep -v '^\./usr/' && fail "files outside /usr"
metainfo=usr/share/metainfo/cz.dux.dux.metainfo.xml
for f in usr/games/dux usr/bin/duxtool usr/share/applications/dux.desktop \
         usr/share/icons/hicolor/scalable/apps/dux.svg "$metainfo" \
         usr/share/man/man6/dux.6.gz usr/share/man/man1/duxtool.1.gz \
         usr/share/bash-completion/completions/duxtool \
         usr/share/doc/dux/copyright usr/share/doc/dux/changelog.gz \
         usr/share/dux/gamedata/ligy/ usr/share/dux/gamedata/data/; do
  grep -q " \./$f\$" "$work/contents" || fail "the package lacks /$f"
done
grep -E '\.stamp$|worldgen\.files$' "$work/contents" && fail "build bookkeeping in the package"

if command -v lintian >/dev/null; then
  # Errors fail the test; warnings and the rest are shown.
  lintian --allow-root --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
  echo "lintian:"
  sed 's/^/  /' "$work/lintian.log"
  grep -q '^E: ' "$work/lintian.log" && fail "lintian reports errors"
else
  echo "lintian is missing: the package is not checked by it"
fi

root="$work/root"
dpkg-deb -x "$deb" "$root"
for program in usr/games/dux usr/bin/duxtool; do
  file "$root/$program" | grep -q 'not stripped' && fail "the packaged /$program is not stripped"
done

# The version: the project's, as the programs, the package, the metadata, the manual pages and
# the changelog state it.
version="$(field Version)"
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "package version $version"
stated=(
  "dux --version|$("$root/usr/games/dux" --version)|dux $version"
  "duxtool --version|$("$root/usr/bin/duxtool" --version)|duxtool $version"
  "metadata release|$(grep -o '<release version="[^"]*"' "$root/$metainfo" | head -1)|<release version=\"$version\""
  "dux.6|$(zcat "$root/usr/share/man/man6/dux.6.gz" | grep '^\.TH' | cut -d'"' -f4)|dux $version"
  "duxtool.1|$(zcat "$root/usr/share/man/man1/duxtool.1.gz" | grep '^\.TH' | cut -d'"' -f4)|duxtool $version"
  "changelog|$(zcat "$root/usr/share/doc/dux/changelog.gz" | head -1 | cut -d' ' -f1,2)|dux ($version)"
)
for s in "${stated[@]}"; do
  IFS='|' read -r where got want <<<"$s"
  [ "$got" = "$want" ] || fail "$where states \"$got\", the package \"$want\""
done

# The unpacked programs find the data beside them, not the build tree's.
data="$(env -u DUX_DATA "$root/usr/games/dux" --show-data)"
[ "$data" = "$root/usr/share/dux/gamedata" ] || fail "the unpacked game uses $data"
(cd "$work" && "$root/usr/bin/duxtool" world >"$work/world.txt") || fail "the unpacked duxtool finds no world"
grep -q CZE1 "$work/world.txt" || fail "the unpacked duxtool's world has no CZE1"

# The tour, and the screenshots the metadata names are among its pictures.
mkdir -m 700 "$work/runtime"
env -u DUX_DATA HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/home/data" \
  XDG_CONFIG_HOME="$work/home/config" QT_QPA_PLATFORM=offscreen "$root/usr/games/dux" --tour "$work/tour" >/dev/null || fail "the tour"
echo "tour: $(ls "$work/tour" | wc -l) pictures"
shots="$(sed -n 's|.*<image[^>]*>[^<]*/\([^/<]*\)</image>.*|\1|p' "$root/$metainfo")"
[ -n "$shots" ] || fail "the metadata names no screenshots"
# A screenshot is the tour's first picture of its name; the tour's numbers move as windows are
# added, so the metadata names the pictures without them.
for shot in $shots; do
  picture="$(ls "$work/tour" | grep -E "^[0-9]+_${shot}\$" | sort -n | head -1)"
  [ -n "$picture" ] && [ -s "$work/tour/$picture" ] || fail "the metadata's screenshot $shot is not a picture of the tour"
  file "$work/tour/$picture" | grep -q ' 800 x 600,' || fail "the screenshot $shot ($picture) is not 800×600"
done
echo "unpacked: the files, the versions, the data, the tour and the screenshots checked"
