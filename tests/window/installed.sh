#!/usr/bin/env bash
# Installs the game into a fresh prefix and plays it there from another folder, as a user would after `cmake --install`.
set -euo pipefail
build=$1
bistro_dev=$2
here=$(cd "$(dirname "$0")" && pwd)

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/bistro share/bistro/content/GameConfig.json share/applications/bistro.desktop \
    share/icons/hicolor/scalable/apps/bistro.svg; do
    test -e "$prefix/$file" || { echo "The install lacks $file"; exit 1; }
done
cd "$prefix"
"$here/real-window.sh" "$prefix/bin/bistro" "$bistro_dev"
