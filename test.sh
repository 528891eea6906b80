#!/usr/bin/env bash
# Sets the machine up, builds everything and runs every test; non-zero on any failure.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
dux_install_packages
dux_build
ctest --test-dir "$DUX_BUILD" --output-on-failure -j "$(nproc)"

# Every test but the windows' again under AddressSanitizer and UndefinedBehaviorSanitizer with
# assertions on (so every Arr index is checked), and every fuzzer of fuzz/ for a bounded time.
# Any sanitizer report, leak, failed assertion or crash fails its test.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
dux_build_sanitize
ctest --test-dir "$DUX_SANITIZE_BUILD" --output-on-failure -j "$(nproc)"
