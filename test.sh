#!/usr/bin/env bash
# Sets the machine up, builds everything and runs every test; non-zero on any failure.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
dux_install_packages
dux_build
cd "$DUX_BUILD"
ctest --output-on-failure -j "$(nproc)"
