#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, then configures and builds.
# Sourced by run.sh and test.sh so both set the machine up the same way.
set -euo pipefail

DUX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
DUX_BUILD="${DUX_BUILD:-$DUX_ROOT/build}"

DUX_PACKAGES=(
  cmake ninja-build ccache g++ pkg-config
  qt6-base-dev libjpeg-dev libgif-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcli11-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core xvfb xauth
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

dux_build() {
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  if [ ! -f "$DUX_BUILD/build.ninja" ]; then
    cmake -S "$DUX_ROOT" -B "$DUX_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@"
  fi
  cmake --build "$DUX_BUILD" -j "$(nproc)"
}
