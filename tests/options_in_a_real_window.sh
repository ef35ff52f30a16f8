#!/usr/bin/env bash
# The options as a player meets them, in a real window, with the scratch folders of
# real_window.sh: opened with the pause key on the title menu, a slower speed and a new pause
# key are saved the moment they are chosen, and the restarted game plays with both.
# Usage: options_in_a_real_window.sh GAME CLOSE_WINDOW   (needs Xvfb and xdotool)
set -uo pipefail
game=$(realpath "$1")
close_window=$(realpath "$2")
source "$(dirname "$0")/real_window.sh"
start_game
wait_for first 10 presented || fail "no picture in the window"
keys Return
open_options p || fail "P did not open the options on the title menu: $(cat "$settings" 2>&1)"
keys Down Down Down Left
saved "speed = 90" || fail "the speed is not saved: $(cat "$settings")"
# Down to the controls, down to pause, Return, and Q for its key.
keys Down Down Down Down Down Return Down Down Down Down Down Down Return q
saved "key.pause = Q" || fail "the new pause key is not saved: $(cat "$settings")"
keys Escape Escape
"$close_window" "$wid"
ended "closing the window"

# Started again, Q opens the options, and the speed stands at 90: Left makes it 80.
start_game
wait_for second 10 presented || fail "no picture in the window after the restart"
keys Return
open_options q || fail "Q did not open the options after the restart: $(cat "$settings")"
keys Down Down Down Left
saved "speed = 80" || fail "the speed was not 90 after the restart: $(cat "$settings")"
"$close_window" "$wid"
ended "closing the window after the restart"
grep -q "gutterbite:" "$shots/game.log" && fail "the game complained: $(cat "$shots/game.log")"

echo "options in a real window: $failures failures"
[ "$failures" -eq 0 ]
