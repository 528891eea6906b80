#!/usr/bin/env bash
# Sets the machine up, builds the game and its data, and starts it.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
dux_install_packages
dux_build >&2
exec "$DUX_BUILD/src/app/dux" "$@"
