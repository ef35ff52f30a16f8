#!/usr/bin/env bash
# On an X server that resets itself whenever its last client leaves (a bare session started
# for the game alone, or Xvfb without -noreset), the game starts every time: the connection
# of its check that a window can open stays open while the window library opens its own.
# Usage: resetting_display.sh GAME CLOSE_WINDOW   (needs Xvfb and xdotool)
set -uo pipefail
game=$(realpath "$1")
close_window=$(realpath "$2")
# Each start had one chance in three to sixteen, by the load, to abort when the check closed
# its connection.
starts=16
scratch=$(mktemp -d)
# No -noreset here, unlike every other run of the tests.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 & xvfb=$!
pid=""
trap 'kill $pid $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 1 100); do
  grep -q '^[0-9][0-9]*$' "$scratch/display" 2>/dev/null && break
  sleep 0.1
done
grep -q '^[0-9][0-9]*$' "$scratch/display" || { echo "FAILED: no X display of our own came up"; exit 1; }
export DISPLAY=":$(cat "$scratch/display")" ALSOFT_DRIVERS=null
export HOME=$scratch/home XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
# After each game the server resets, and until it is done a new client finds nobody there:
# the game then says so and exits 1, which is right. That start is tried again a little later.
# Nothing else may ask the server meanwhile, or it would reset again when that client leaves.
not_answering() { [ "$1" -eq 1 ] && grep -q "and it does not answer" "$scratch/game.log"; }
tries_left=50

start=1
while [ "$start" -le "$starts" ]; do
  "$game" >"$scratch/game.log" 2>&1 & pid=$!
  wid=""
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    wid=$(xdotool search --name '^Gutterbite$' 2>/dev/null | head -n 1)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  if [ -z "$wid" ]; then
    wait "$pid"; code=$?
    if not_answering "$code" && [ "$tries_left" -gt 0 ]; then
      tries_left=$((tries_left - 1))
      sleep 0.2
      continue
    fi
    fail "start $start: no window (exit code $code): $(cat "$scratch/game.log")"
  else
    "$close_window" "$wid"
    wait "$pid"; code=$?
    [ "$code" -eq 0 ] || fail "start $start: exit code $code: $(cat "$scratch/game.log")"
  fi
  start=$((start + 1))
  sleep 0.2
done

echo "resetting display: $failures failures in $starts starts ($((50 - tries_left)) starts tried again while the server reset)"
[ "$failures" -eq 0 ]
