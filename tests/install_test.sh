#!/usr/bin/env bash
# Installs the built game into a temporary prefix and starts it from another folder, through
# PATH and by the command's full path: it must find its res/ and open its window.
# Usage: install_test.sh BUILD_DIR   (needs an X display and xdotool)
set -euo pipefail
build=$1
work=$(mktemp -d)
game=""
# The game is usually gone by now: a kill that finds nothing must not fail the test (set -e).
trap '[ -z "$game" ] || kill "$game" 2>/dev/null || true; rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
for file in bin/gutterbite lib/gutterbite/gutterbite lib/gutterbite/res/font.png share/man/man6/gutterbite.6 \
            share/applications/org.gutterbite.gutterbite.desktop share/metainfo/org.gutterbite.gutterbite.metainfo.xml \
            share/icons/hicolor/64x64/apps/org.gutterbite.gutterbite.png; do
  [ -e "$work/prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
mkdir "$work/elsewhere"
# The game's records and settings go to scratch folders, never to a real home.
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
cd "$work/elsewhere"

# Starts the installed game one way; a game that cannot find its res/ ends at once with exit
# code 1, one that did opens its window.
# The window is searched for once a round and the first sighting counts: a search can fail
# now and then while other tests' windows come and go on the same display.
starts() {
  "$@" >"$work/game.log" 2>&1 & game=$!
  local seen=""
  for _ in $(seq 1 200); do
    kill -0 "$game" 2>/dev/null || { echo "the game ended early ($*):"; cat "$work/game.log"; exit 1; }
    xdotool search --pid "$game" --name '^Gutterbite$' >/dev/null 2>&1 && { seen=yes; break; }
    sleep 0.05
  done
  [ -n "$seen" ] || { echo "no window ($*)"; exit 1; }
  kill "$game"; wait "$game" 2>/dev/null || true
  echo "installed game started from $PWD: $*"
}
# By name through PATH, and by the full path of the command, a symbolic link.
starts env PATH="$work/prefix/bin:$PATH" gutterbite
starts "$work/prefix/bin/gutterbite"
