#!/usr/bin/env bash
# Installs what packages.txt lists and this machine lacks. Outside Debian and its kin it only names the packages.
set -euo pipefail
mapfile -t wanted < <(grep -vE '^(#|$)' "$(dirname "$0")/../packages.txt")

if ! command -v apt-get >/dev/null; then
    echo "Kibo needs your system's equivalents of these Debian packages: ${wanted[*]}" >&2
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
