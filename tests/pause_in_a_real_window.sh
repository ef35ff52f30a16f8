#!/usr/bin/env bash
# Pause and focus in a real window, as a player meets them: the game started through a
# symbolic link, a key let go in another window, the picture and the processor while paused,
# and an Escape that went down in another window held on into the game, in play and on the
# title menu.
# Usage: pause_in_a_real_window.sh GAME   (needs Xvfb, xdotool and ImageMagick)
set -uo pipefail
game=$(realpath "$1")
source "$(dirname "$0")/real_window.sh"

# Processor time the game has used so far, in clock ticks (user plus system).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
# The game's share of one core over the given seconds, in per cent.
cpu_share() {
  local before after
  before=$(cpu_ticks); sleep "$1"; after=$(cpu_ticks)
  awk -v used=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$1" 'BEGIN { printf "%.1f", 100 * used / hz / s }'
}
# The pause sign stands in the middle of the canvas: white lines on the black of its box. White
# alone is not enough: a passer-by in white, walking there in play, shows as much.
pause_sign() { [ "$(white_pixels "$1" 300 60 490 300)" -gt 100 ] && [ "$(black_pixels "$1" 300 60 490 300)" -gt 9000 ]; }
# The picture is no longer the paused one.
resumed_from_paused() { [ "$(differing paused "$1" 1280 768 0 0)" -gt 0 ]; }
# In play again after the pause: the sign gone and the health bar still up.
playing_on() { ! pause_sign "$1" && full_health "$1"; }
# The root window takes the keyboard focus, as when the player clicks elsewhere. The pointer
# leaves the game's window first: with the focus on the root, the X server hands key events
# to the window under the pointer.
unfocus() {
  xdotool mousemove 0 0
  xdotool windowfocus --sync "$(xdotool search --maxdepth 0 --name '.*' | head -n 1)"
}

# Started through a symbolic link in another folder, the game still finds its res/.
mkdir "$shots/bin"
ln -s "$game" "$shots/bin/gutterbite"
# The first level's hints stand in the middle of the street, where the pause sign is looked for.
mkdir -p "$XDG_CONFIG_HOME/gutterbite"
echo "hints = off" >"$XDG_CONFIG_HOME/gutterbite/settings"
start_game "$shots/bin/gutterbite"

# Whole and in the middle of the screen, with no window manager to place it.
eval "$(xdotool getwindowgeometry --shell "$wid")"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ $((X + WIDTH)) -gt "$screen_width" ] || [ $((Y + HEIGHT)) -gt "$screen_height" ]; then
  fail "the window is not whole on the screen: ${WIDTH}x$HEIGHT at $X,$Y on ${screen_width}x$screen_height"
fi
[ "$X" -eq $(((screen_width - WIDTH) / 2)) ] && [ "$Y" -eq $(((screen_height - HEIGHT) / 2)) ] ||
  fail "the window is not centred: $X,$Y"

key Return          # skip the splash
wait_for menu 15 menu_at_rest || fail "the menu did not come to rest"
key Return          # "Start"
wait_for game 10 in_play || fail "no play after Start"
# The sleep inside is the measurement: the processor used over five seconds of play.
playing=$(cpu_share 5)

# Left goes down here and comes up in another window: the game pauses and hears the release.
# The X server hands the game its key press before the loss of focus, and the release goes to
# the other window, whatever the timing.
xdotool keydown Left
unfocus
xdotool keyup Left
xdotool windowfocus --sync "$wid"
wait_for paused 5 pause_sign || fail "no pause sign"
# The second's wait is the measurement: the picture holds still while paused.
sleep 1
shot still-paused
value=$(differing paused still-paused 1280 768 0 0)
[ "$value" -eq 0 ] || fail "the picture moves while paused ($value pixels)"
value=$(white_pixels paused 300 60 490 300); [ "$value" -gt 100 ] || fail "no pause sign ($value)"
paused=$(cpu_share 5)
echo "processor share: $playing % of a core in play, $paused % paused"
above 5 "$paused" || fail "paused, the game uses $paused % of a core"

# P again: play goes on, and the monster stands where the pause found it.
key p
wait_for resumed 5 resumed_from_paused || fail "P did not resume"
# The wait is the measurement: the monster stands still for a second and a half after P.
sleep 1.5
shot later
road="1169 120 55 380"
value=$(differing resumed later $road); [ "$value" -eq 0 ] || fail "the monster walks on after P ($value pixels)"
value=$(differing paused resumed 1280 768 0 0); [ "$value" -gt 0 ] || fail "P did not resume"

# Paused behind a dialog that the player closes with Escape: the key goes down in the other
# window and is held on into the game past the auto-repeat's delay, whose presses look new;
# the game must take neither them nor the release for its own Escape.
escape_held_into_the_game() {
  kill -0 "$pid" 2>/dev/null || return
  unfocus
  xdotool keydown Escape
  sleep 0.3
  xdotool windowfocus --sync "$wid"
  sleep 1.2
  xdotool keyup Escape
}
escape_held_into_the_game
wait_for escaped 5 pause_sign || fail "no pause sign after the focus came back"
# The second's wait is the measurement: an Escape taken for the game's would fade to the menu.
sleep 1
shot after-escape
pause_sign after-escape || fail "an Escape that went down in another window ended the run"
key p
wait_for playing-on 5 playing_on || fail "the game did not play on after an Escape from elsewhere"

# On the title menu the same Escape must not quit; a fresh one does.
key Escape
wait_for menu 10 menu_at_rest || fail "Escape did not leave the run"
escape_held_into_the_game
# The wait is the measurement: a quit would end the game within its fade-out.
sleep 1
kill -0 "$pid" 2>/dev/null || fail "an Escape held from another window quit the game from the menu"
key Escape
ended "a fresh Escape on the menu"

echo "pause in a real window: $failures failures"
[ "$failures" -eq 0 ]
