#!/usr/bin/env bash
# Sets the machine up, builds everything and runs every test; non-zero on any failure.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
dux_install_packages
dux_build
ctest --test-dir "$DUX_BUILD" --output-on-failure -j "$(nproc)"

# The file readers again under AddressSanitizer and UndefinedBehaviorSanitizer, then the
# fuzzers of the value decoder and the club-file reader for a bounded time. Any sanitizer
# report, leak or crash fails its test.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
dux_build_sanitize
ctest --test-dir "$DUX_SANITIZE_BUILD" --output-on-failure -j "$(nproc)"
