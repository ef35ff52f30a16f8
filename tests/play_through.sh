#!/usr/bin/env bash
# Plays the built game in a real window, as a player would: key presses only, screenshots
# read back and checked. Runs on an X display of its own so nothing else covers the window.
# Usage: play_through.sh GAME CLOSE_WINDOW_TOOL   (needs Xvfb, xdotool and ImageMagick)
set -uo pipefail
game=$(realpath "$1")
close_window=$(realpath "$2")
source "$(dirname "$0")/real_window.sh"

start_game
wait_for splash-start 10 presented || fail "no picture in the window"
value=$(mean splash-start $left_margin); above "$value" 0.005 || fail "no stripes in the margin ($value)"
value=$(mean splash-start $picture); [ "$value" = 0 ] || fail "the splash should start on plain black ($value)"
wait_for splash-risen 15 risen || fail "the splash picture has not risen"

key Return
wait_for menu 15 menu_at_rest || fail "the menu did not come to rest"
value=$(mean menu $picture); above "$value" 0.05 || fail "no menu background ($value)"
value=$(white_pixels menu 840 112 55 14); [ "$value" -gt 50 ] || fail "no white title at the top of the menu ($value)"

key Return          # "Start"
wait_for game 10 in_play || fail "no play with its objective after Start"
value=$(white_pixels game 700 240 55 14); [ "$value" -gt 50 ] || fail "no objective text in the game's top left ($value)"
value=$(differing menu game 140 480 650 270); [ "$value" -gt 100 ] || fail "the game looks like the menu ($value)"

key Escape
wait_for menu-again 15 menu_at_rest || fail "no menu at rest after Escape"
value=$(differing menu menu-again 140 480 650 270); [ "$value" -eq 0 ] || fail "Escape did not lead back to the menu ($value)"

key Down; key Return   # "Credit"
# A fade's last step is black too, but only for a step: the splash rising after the black
# tells them apart, and a shot every second or so under load still sees it rise.
wait_for credit 5 plain_black || fail "Credit should replay the splash from plain black"
wait_for credit-rising 10 rising_from_below || fail "Credit should replay the splash, rising from below"

key Return          # skip the splash again
wait_for menu-third 15 menu_at_rest || fail "no menu at rest after the splash"
key Down; key Down; key Return   # "Exit"
ended "Exit"

start_game
wait_for closing 10 presented || fail "no picture in the window"
"$close_window" "$wid"
ended "closing the window"

# Without its res/ folder the game ends start-up with exit code 1 and opens no window.
mkdir "$shots/alone"
cp "$game" "$shots/alone/gutterbite"
"$shots/alone/gutterbite" >"$shots/alone.log" 2>&1
code=$?
[ "$code" -eq 1 ] || fail "a game without its res/ should end with exit code 1, not $code"
grep -q 'res/' "$shots/alone.log" || fail "the library's message should name the missing file"

echo "play-through: $failures failures"
[ "$failures" -eq 0 ]
