#!/usr/bin/env bash
# Sets the machine up, builds the game and its data, and starts it.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
dux_install_packages
# Only what the game needs: the game itself, its data and its pictures.
dux_build dux gamedata dux_pictures >&2
exec "$DUX_BUILD/src/app/dux" "$@"
