#!/usr/bin/env bash
# Fails when a C++ file of the repository is not laid out as the root .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
else
  find src tools tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run --Werror
fi
