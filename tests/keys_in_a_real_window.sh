#!/usr/bin/env bash
# Keys in a real window, in the orders the X server really sends them: auto-repeats of a held
# key, a key let go a moment after the next went down, and another program's window (a dialog)
# taking the focus and giving it back. Each case runs a few times in a new game, and says how
# often the game did something it should not.
# Usage: keys_in_a_real_window.sh GAME CLOSE_WINDOW [TIMES]   (needs Xvfb, xdotool and xmessage)
set -uo pipefail
game=$(realpath "$1")
close_window=$(realpath "$2")
times=${3:-2}
source "$(dirname "$0")/real_window.sh"
# Long enough for the X server's auto-repeat (after 660 ms) to send a few presses.
hold=1.2

# The controls list's lines, and the options' line that opens it.
controls_line=8
bite_line=4
car_line=5
fullscreen_line=8
mute_line=9
reset_line=10

# Another program's window takes the focus; the pointer leaves the game's window as well.
open_dialog() {
  xmessage -name dialog "Another program" >/dev/null 2>&1 & dialog=$!
  dialog_wid=""
  for _ in $(seq 1 100); do
    dialog_wid=$(xdotool search --classname '^dialog$' 2>/dev/null | tail -n 1)
    [ -n "$dialog_wid" ] && break
    sleep 0.05
  done
  [ -n "$dialog_wid" ] || { fail "no dialog appeared"; return 1; }
  xdotool mousemove 0 0
  xdotool windowfocus --sync "$dialog_wid"
}
close_dialog() { kill "$dialog" 2>/dev/null; wait "$dialog" 2>/dev/null; }

# A new game on the settings given, at rest on the title menu, the splash skipped with car's key.
start_on() { # SETTINGS CAR_KEY
  mkdir -p "$XDG_CONFIG_HOME/gutterbite"
  printf '%s' "$1" >"$settings"
  start_game
  wait_for first 10 presented || { fail "no picture in the window"; return 1; }
  keys "$2"
  wait_for menu 15 menu_at_rest || { fail "the menu did not come to rest"; return 1; }
}
# From the title menu to the controls list, on the action's line, with car's key.
to_control() { # LINE CAR_KEY
  open_options p || { fail "P did not open the options"; return 1; }
  keys $(printf 'Down %.0s' $(seq 1 $controls_line)) "$2"
  [ "$1" -gt 0 ] && keys $(printf 'Down %.0s' $(seq 1 "$1"))
  return 0
}
hold_key() { xdotool keydown "$1"; sleep "$hold"; xdotool keyup "$1"; sleep 0.3; }
# The next case starts with no window of this one's left over; F11 may have made a new one.
finish() {
  kill -0 "$pid" 2>/dev/null && "$close_window" "$(xdotool search --name '^Gutterbite$' | head -n 1)"
  ended "closing the window"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

# Car's new key, held: its repeats choose nothing, and the Down pressed next moves the highlight.
held_answer_for_car() {
  to_control $car_line Return || return 1
  keys Return
  hold_key space
  keys Down
  sleep 0.5
  grep -qx "key.car = Space" "$settings" && ! grep -q "key.car = Down" "$settings"
}
# Fullscreen's new key, held: the window stays as it was.
held_answer_for_fullscreen() {
  to_control $fullscreen_line Return || return 1
  keys Return
  hold_key f
  saved "key.fullscreen = F" && ! grep -q "fullscreen = on" "$settings"
}
# Return asks while Down, which brought the highlight to bite, is still going up; Return held
# on is no answer, and the first K afterwards is.
a_key_going_up_as_the_wait_begins() {
  to_control $((bite_line - 1)) Return || return 1
  xdotool keydown Down
  xdotool keydown Return
  sleep 0.05
  xdotool keyup Down
  sleep "$hold"
  xdotool keyup Return
  sleep 0.3
  grep -q "key.bite = Return" "$settings" && return 1
  keys k
  saved "key.bite = K"
}
# Return asks and comes up in a dialog; back in the game, the first K is the answer.
a_wait_the_focus_comes_back_to() {
  to_control $bite_line Return || return 1
  xdotool keydown Return
  sleep 0.1
  open_dialog
  xdotool keyup Return
  close_dialog
  xdotool windowfocus --sync "$wid"
  sleep 0.2
  keys k
  saved "key.bite = K"
}
# "Reset controls" chosen with M, car's key, which then is mute's again: held, it mutes nothing.
held_through_a_reset() {
  to_control $reset_line m || return 1
  hold_key m
  sleep 0.3
  ! grep -q "sound = off" "$settings"
}
# "Reset controls" chosen with Space, car's key, which then is bite's again: back on the title
# menu, the first Return chooses "Start".
return_free_after_a_reset() {
  to_control $reset_line space || return 1
  keys space Escape Escape
  sleep 0.3
  keys Return
  wait_for game 10 in_play
}
# Up given to bite still moves the title menu's highlight: Down, Up and Return start a run.
menus_keep_up_given_to_bite() {
  to_control $bite_line Return || return 1
  keys Return Up
  saved "key.bite = Up" || return 1
  keys Escape Escape
  sleep 0.3
  keys Down Up Return
  wait_for game 10 in_play
}
# Escape goes down the moment a dialog gives the focus back: the title menu quits.
a_key_pressed_as_the_focus_comes_back() {
  open_dialog
  sleep 0.3
  xdotool windowfocus --sync "$wid" keydown Escape
  close_dialog
  sleep 0.1
  xdotool keyup Escape
  for _ in $(seq 1 30); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}

# CASE [SETTINGS [CAR_KEY]]: runs the case $times times, each in a new game on those settings.
run_case() {
  local case=$1 wrong=0
  for _ in $(seq 1 "$times"); do
    start_on "${2:-}" "${3:-Return}" || { wrong=$((wrong + 1)); finish; continue; }
    "$case" || wrong=$((wrong + 1))
    finish
  done
  echo "$case: wrong $wrong of $times"
  [ "$wrong" -eq 0 ] || fail "$case went wrong $wrong of $times times: $(cat "$settings")"
}

run_case held_answer_for_car
run_case held_answer_for_fullscreen
run_case a_key_going_up_as_the_wait_begins
run_case a_wait_the_focus_comes_back_to
run_case held_through_a_reset $'key.car = M\nkey.mute = Return\n' m
run_case return_free_after_a_reset $'key.car = Space\nkey.bite = Return\n' space
run_case menus_keep_up_given_to_bite
run_case a_key_pressed_as_the_focus_comes_back

echo "keys in a real window: $failures failures"
[ "$failures" -eq 0 ]
