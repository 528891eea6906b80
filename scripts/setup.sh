#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, then configures and builds.
# Sourced by run.sh and test.sh so both set the machine up the same way.
set -euo pipefail

DUX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
DUX_BUILD="${DUX_BUILD:-$DUX_ROOT/build}"
# The sanitizer tree (clang, AddressSanitizer, UndefinedBehaviorSanitizer, libFuzzer) lives
# inside the main one so that one folder holds every build.
DUX_SANITIZE_BUILD="$DUX_BUILD/sanitize"

# Paths relative to the clone, and no working directory in the hash of objects with debug
# information: a fresh clone anywhere on the machine then reuses the objects another clone built.
export CCACHE_BASEDIR="$DUX_ROOT"
export CCACHE_NOHASHDIR=1

DUX_PACKAGES=(
  cmake ninja-build ccache g++ pkg-config python3
  qt6-base-dev qt6-charts-dev qt6-translations-l10n libjpeg-dev libgif-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcli11-dev zlib1g-dev
  clang libclang-rt-14-dev clang-format
  fonts-dejavu-core xvfb xauth
  desktop-file-utils
  hunspell hunspell-cs
  dpkg-dev lintian appstream man-db bash-completion file
)

dux_install_packages() {
  local missing=()
  for p in "${DUX_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

dux_launcher() {
  command -v ccache >/dev/null && echo "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"
  return 0
}

# Configures the main tree once, then builds the targets named (every target when none is).
dux_build() {
  local launcher
  read -r -a launcher <<< "$(dux_launcher)"
  if [ ! -f "$DUX_BUILD/build.ninja" ]; then
    cmake -S "$DUX_ROOT" -B "$DUX_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
  fi
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build "$DUX_BUILD" -j "$(nproc)" "${targets[@]}"
}

# The core, the tools, their tests and the fuzzers, built with clang and the sanitizers (the Qt
# windows stay out). DUX_FUZZ_SECONDS (default 20) sets how long each fuzzer runs as a test.
dux_build_sanitize() {
  local launcher
  read -r -a launcher <<< "$(dux_launcher)"
  if [ ! -f "$DUX_SANITIZE_BUILD/build.ninja" ] || [ -n "${DUX_FUZZ_SECONDS:-}" ]; then
    cmake -S "$DUX_ROOT" -B "$DUX_SANITIZE_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDUX_SANITIZE=ON \
      -DCMAKE_CXX_COMPILER=clang++ -DDUX_FUZZ_SECONDS="${DUX_FUZZ_SECONDS:-20}" "${launcher[@]}"
  fi
  cmake --build "$DUX_SANITIZE_BUILD" -j "$(nproc)"
}
