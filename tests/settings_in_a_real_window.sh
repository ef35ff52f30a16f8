#!/usr/bin/env bash
# The settings as a player meets them, in a real window, with the scratch folders of
# real_window.sh: M and F11 are saved the moment they are pressed and survive a restart, and
# --fullscreen starts in fullscreen for one run without touching the saved setting.
# Usage: settings_in_a_real_window.sh GAME CLOSE_WINDOW   (needs Xvfb and xdotool)
set -uo pipefail
game=$(realpath "$1")
close_window=$(realpath "$2")
source "$(dirname "$0")/real_window.sh"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
fullscreen="${screen_width}x$screen_height"

window_size() {
  local WIDTH="" HEIGHT=""
  eval "$(xdotool getwindowgeometry --shell "$wid" 2>/dev/null)"
  echo "${WIDTH}x$HEIGHT"
}
# Waits up to five seconds for a game window of that size: F11 makes a new window.
sized() {
  for _ in $(seq 1 50); do
    for wid in $(xdotool search --name '^Gutterbite$' 2>/dev/null); do
      [ "$(window_size)" = "$1" ] && return 0
    done
    sleep 0.1
  done
  return 1
}

start_game
wait_for first 10 presented || fail "no picture in the window"
[ ! -e "$settings" ] || fail "a settings file was written at start-up: $(cat "$settings")"
key m
saved "sound = off" || fail "M is not saved: $(cat "$settings" 2>&1)"
key F11
sized "$fullscreen" || fail "F11 did not make the window fullscreen: $(window_size)"
saved "fullscreen = on" || fail "F11 is not saved: $(cat "$settings" 2>&1)"
"$close_window" "$wid"
ended "closing the fullscreen window"

# Started again, the game is fullscreen and muted: M now turns the sound on.
start_game
wait_for second 10 presented || fail "no picture in the window after the restart"
[ "$(window_size)" = "$fullscreen" ] || fail "fullscreen is not remembered: $(window_size)"
key m
saved "sound = on" || fail "the sound was not off after the restart: $(cat "$settings")"
key F11
sized 1280x768 || fail "F11 did not bring the window back: $(window_size)"
saved "fullscreen = off" || fail "F11 is not saved: $(cat "$settings")"
"$close_window" "$wid"
ended "closing the window"

# --fullscreen is for this run only.
before=$(cat "$settings")
start_game "$game" --fullscreen
wait_for third 10 presented || fail "no picture in the window with --fullscreen"
[ "$(window_size)" = "$fullscreen" ] || fail "--fullscreen did not start in fullscreen: $(window_size)"
"$close_window" "$wid"
ended "closing the window started with --fullscreen"
[ "$(cat "$settings")" = "$before" ] || fail "--fullscreen changed the settings: $(cat "$settings")"

echo "settings in a real window: $failures failures"
[ "$failures" -eq 0 ]
