#!/usr/bin/env bash
# Builds Kibo and starts it. Arguments go to the app.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/cmake/install-packages.sh"
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release)
exec "$root/build/release/bin/kibo" "$@"
