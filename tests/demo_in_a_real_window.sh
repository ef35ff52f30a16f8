#!/usr/bin/env bash
# The demo in a real window, as someone walking up to the game meets it: the menu left alone
# until the game plays itself, its sign, the monster walking, a key held down that ends the
# demo and does nothing on the menu; and the processor share of the demo next to that of play.
# Usage: demo_in_a_real_window.sh GAME   (needs Xvfb, xdotool and ImageMagick)
set -uo pipefail
game=$(realpath "$1")
source "$(dirname "$0")/real_window.sh"
# The game keeps the player's files in these; a test never touches a real home.
export XDG_DATA_HOME="$shots/data" XDG_CONFIG_HOME="$shots/config"

# Processor time the game has used so far, in clock ticks (user plus system).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
# The game's share of one core over the given seconds, in per cent.
cpu_share() {
  local before after
  before=$(cpu_ticks); sleep "$1"; after=$(cpu_ticks)
  awk -v used=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$1" 'BEGIN { printf "%.1f", 100 * used / hz / s }'
}

# The start of the demo's sign, "Demo", in white letters edged in black in the top right
# corner of the canvas (canvas x 75 to 90, rows 3 to 9), over a game in play. Play shows its
# progress in that corner too, but on the first level it starts right of x 90.
sign_start="112 56 580 38"
demo_sign() { in_play "$1" && [ "$(white_pixels "$1" $sign_start)" -gt 1500 ]; }
# The road (canvas rows 48 to 80) with only the monster's body colour kept, white on black.
monster_on_road() {
  convert "$shots/$1.png" -crop 1169x264+55+398 +repage -fill black +opaque 'rgb(180,63,255)' \
    -fill white -opaque 'rgb(180,63,255)' "$shots/$1-monster.png"
}
# The monster is out of its hole, walking on the road.
walking() { monster_on_road "$1" && [ "$(convert "$shots/$1-monster.png" -format '%[fx:round(mean*w*h)]' info:)" -gt 100 ]; }
# The monster is somewhere else on the road than in the first picture of it walking.
moved_on() {
  monster_on_road "$1" &&
    [ "$(compare -metric AE "$shots/walking-monster.png" "$shots/$1-monster.png" null: 2>&1)" -gt 0 ]
}
# The menu's items Credit and Exit (canvas x 0 to 118, rows 60 to 91), neither selected.
lower_items="826 256 55 494"

start_game
key Return          # skip the splash
wait_for menu 15 menu_at_rest || fail "the menu did not come to rest"

# Twenty seconds without a key: the game shows itself.
wait_for demo 40 demo_sign || fail "no demo sign after the menu was left alone"
wait_for walking 20 walking || fail "the monster never left its hole"
# The monster walks on. The street scrolls to follow it, so its picture on the road can stay
# the same for a while (between two frames of its walk, or standing at a hole): it need only
# change at some moment within a few seconds.
wait_for walking-later 8 moved_on || fail "the monster stands still in the demo"
# The sleep inside is the measurement: the processor used over five seconds of the demo.
demo=$(cpu_share 5)

# Down held for a while: it ends the demo, and its repeats and its release move nothing on the
# menu that comes back.
xdotool keydown Down
sleep 4
xdotool keyup Down
wait_for menu-after 15 menu_at_rest || fail "the demo did not end on the menu"
kill -0 "$pid" 2>/dev/null || fail "the game ended"
value=$(differing menu menu-after $lower_items)
[ "$value" -eq 0 ] || fail "the menu changed: Credit or Exit look different ($value pixels)"
value=$(differing menu menu-after 1169 356 55 14)
[ "$value" -eq 0 ] || fail "the menu changed: the title looks different ($value pixels)"

# Start plays the player's own game, without the sign.
key Return
wait_for game 10 in_play || fail "no play after Start"
[ "$(white_pixels game $sign_start)" -lt 300 ] || fail "the demo sign shows in play"
# The sleep inside is the measurement: the processor used over five seconds of play.
playing=$(cpu_share 5)
echo "processor share: $demo % of a core in the demo, $playing % in play"

echo "demo in a real window: $failures failures"
[ "$failures" -eq 0 ]
