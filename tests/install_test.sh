#!/usr/bin/env bash
# Installs the built game into a temporary prefix and starts it through PATH from another
# folder: it must find its res/ and keep running.
# Usage: install_test.sh BUILD_DIR   (needs an X display)
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
for file in bin/gutterbite lib/gutterbite/gutterbite lib/gutterbite/res/font.png share/man/man6/gutterbite.6 \
            share/applications/org.gutterbite.gutterbite.desktop share/metainfo/org.gutterbite.gutterbite.metainfo.xml \
            share/icons/hicolor/64x64/apps/org.gutterbite.gutterbite.png; do
  [ -e "$work/prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
mkdir "$work/elsewhere"
cd "$work/elsewhere"
PATH="$work/prefix/bin:$PATH" gutterbite >"$work/game.log" 2>&1 & game=$!
# A game that cannot find its res/ ends at once with exit code 1; one that did keeps running.
sleep 3
kill -0 "$game" 2>/dev/null || { echo "the game ended early:"; cat "$work/game.log"; exit 1; }
echo "installed game started from $PWD"
