#!/usr/bin/env bash
# Checks the formatting, builds under the sanitizers and runs every test. Arguments go to CTest (-R Name picks tests).
set -euo pipefail
cd "$(dirname "$0")"

cmake/install-packages.sh
find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$(nproc)" -n 50 clang-format-19 --dry-run --Werror
cmake --preset check >/dev/null
cmake --build --preset check
ctest --preset check -j "$(nproc)" "$@"
