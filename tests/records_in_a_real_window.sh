#!/usr/bin/env bash
# The records as a player meets them, in a real window, with the scratch folders of
# real_window.sh: a run left with Escape, one ended by closing the window and those ended by
# SIGINT (Ctrl+C in the terminal) and SIGTERM go into the records file; a game lost on purpose shows its result and "New best!" under the title, and
# the records file then holds it, first.
# Usage: records_in_a_real_window.sh GAME LOSE_A_GAME CLOSE_WINDOW   (needs Xvfb, xdotool and ImageMagick)
set -uo pipefail
game=$(realpath "$1")
lose_a_game=$(realpath "$2")
close_window=$(realpath "$3")
source "$(dirname "$0")/real_window.sh"
records=$XDG_DATA_HOME/gutterbite/records

# How many runs in the records file match the pattern (up to the date).
runs_like() { cat "$records" 2>/dev/null | grep -cE "^$1 on [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} by [0-9a-f]{8}\$"; }
# The game-over screen at rest: the canvas black but for white lines of text, the title's
# row and the result's row under it (canvas rows 42 and 56), the result still half a second
# later. A level's fade to black with its edged "Congratulation!" can look the same for a moment.
game_over() {
  [ "$(mean "$1" $picture)" != 0 ] && ! above "$(mean "$1" $picture)" 0.05 &&
    [ "$(white_pixels "$1" 1169 56 55 350)" -gt 200 ] && [ "$(white_pixels "$1" 1169 56 55 462)" -gt 200 ] ||
    return 1
  sleep 0.5
  shot "$1-again"
  [ "$(differing "$1" "$1-again" 1169 56 55 462)" -eq 0 ]
}

# The game itself: Escape, then a closed window, end a run each; both are recorded.
start_game
wait_for splash 10 presented || fail "no picture in the window"
key Return
wait_for menu 15 menu_at_rest || fail "the menu did not come to rest"
key Return          # "Start"
wait_for game 10 in_play || fail "no play after Start"
key Escape
wait_for menu-again 15 menu_at_rest || fail "no menu at rest after Escape"
[ "$(head -n 1 "$records" 2>/dev/null)" = "gutterbite records 2" ] || fail "no records file with its first line after Escape"
[ "$(runs_like 'level 1 eaten 0')" = 1 ] || fail "the run left with Escape is not recorded: $(cat "$records" 2>&1)"
key Return          # "Start" again
wait_for game-again 10 in_play || fail "no play after the second Start"
"$close_window" "$wid"
ended "closing the window during a run"
[ "$(runs_like 'level 1 eaten 0')" = 2 ] || fail "the run ended by closing the window is not recorded: $(cat "$records")"

# Ctrl+C in the terminal and SIGTERM end a run as closing the window does. A script starts
# its background jobs with Ctrl+C ignored: env gives the game the signal's usual action back.
runs=2
for signal in INT TERM; do
  start_game env --default-signal=INT "$game"
  wait_for "splash-$signal" 10 presented || fail "no picture in the window"
  key Return
  wait_for "menu-$signal" 15 menu_at_rest || fail "the menu did not come to rest"
  key Return        # "Start"
  wait_for "game-$signal" 10 in_play || fail "no play after Start"
  kill -"$signal" "$pid"
  ended "SIG$signal during a run"
  runs=$((runs + 1))
  [ "$(runs_like 'level 1 eaten 0')" = "$runs" ] || fail "the run ended by SIG$signal is not recorded: $(cat "$records")"
done

# A game lost on purpose, from the folder that holds res/.
cd "$(dirname "$game")"
start_game "$lose_a_game"
wait_for lose-splash 10 presented || fail "no picture in the window"
key Return
wait_for lose-menu 15 menu_at_rest || fail "the menu did not come to rest"
key Return          # "Start"
wait_for over 120 game_over || fail "no game-over screen with a result line"
# "New best!" is short: the best line's row has white in the middle and none at the left.
value=$(white_pixels over 420 56 430 542); [ "$value" -gt 100 ] || fail "no best line ($value)"
value=$(white_pixels over 370 56 55 542); [ "$value" -eq 0 ] || fail "the best line is not \"New best!\" ($value)"
[ "$(runs_like 'level 2 eaten [0-9]+')" = 1 ] || fail "the lost game is not recorded: $(cat "$records")"
sed -n 2p "$records" | grep -q '^level 2 ' || fail "the lost game is not the best run: $(cat "$records")"
wait_for after-over 20 menu_at_rest || fail "no menu after the game-over screen"
"$close_window" "$wid"
ended "closing the window on the menu"
[ "$(grep -c . "$records")" = 6 ] || fail "the records file should hold its first line and five runs: $(cat "$records")"

echo "records in a real window: $failures failures"
[ "$failures" -eq 0 ]
