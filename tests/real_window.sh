# Shared by the end-to-end scripts: an X display of their own, the game in a real window,
# screenshots of it and measures of them. Sourced; the script sets $game first.
shots=$(mktemp -d)
failures=0

# The server picks a free display number itself and writes it once it is ready to take
# clients: scripts running side by side never share a display.
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$shots/display" >/dev/null 2>&1 & xvfb=$!
pid=""
# A failed run shows what the game said, which is all that is left of it once the shots go.
trap '[ "$failures" -gt 0 ] && [ -s "$shots/game.log" ] && { echo "the game said:"; cat "$shots/game.log"; }
  kill $pid $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$shots"' EXIT
for _ in $(seq 1 100); do
  grep -q '^[0-9][0-9]*$' "$shots/display" 2>/dev/null && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
grep -q '^[0-9][0-9]*$' "$shots/display" 2>/dev/null || { echo "FAILED: no X display of our own came up (Xvfb -displayfd)"; exit 1; }
export DISPLAY=":$(cat "$shots/display")" ALSOFT_DRIVERS=null
# The game's records and settings go to scratch folders, never to a real home.
export HOME=$shots/home XDG_DATA_HOME=$shots/data XDG_CONFIG_HOME=$shots/config
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "FAILED: the X display $DISPLAY does not answer"; exit 1; }

fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# Starts the game (or the path given, with the arguments given) and waits for its window,
# which takes the focus.
start_game() {
  "${1:-$game}" "${@:2}" >"$shots/game.log" 2>&1 & pid=$!
  wid=""
  for _ in $(seq 1 100); do
    wid=$(xdotool search --name '^Gutterbite$' 2>/dev/null | head -n 1)
    [ -n "$wid" ] && break
    sleep 0.05
  done
  [ -n "$wid" ] || { echo "no window appeared:"; cat "$shots/game.log"; exit 1; }
  xdotool windowfocus --sync "$wid" >/dev/null 2>&1
}

# Waits for the game to end; checks its exit code.
ended() {
  for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then fail "$1: the game is still running"; kill "$pid"; return; fi
  wait "$pid"; local code=$?
  [ "$code" -eq 0 ] || fail "$1: exit code $code"
}

# A game that has ended has no window to take: the shot fails rather than wait for one.
shot() { kill -0 "$pid" 2>/dev/null && import -window "$wid" "$shots/$1.png"; }
key() { xdotool key "$1"; }

# Mean brightness (0 to 1) of a rectangle of a screenshot: W H X Y in window pixels.
mean() { convert "$shots/$1.png" -crop "$2x$3+$4+$5" +repage -colorspace gray -format '%[fx:mean]' info:; }
# How many pure white pixels the rectangle holds.
white_pixels() { convert "$shots/$1.png" -crop "$2x$3+$4+$5" +repage -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:; }
# How many pure black pixels the rectangle holds.
black_pixels() { convert "$shots/$1.png" -crop "$2x$3+$4+$5" +repage -fill white +opaque black -negate -format '%[fx:round(mean*w*h)]' info:; }
# How many pixels differ between the same rectangle of two screenshots.
differing() {
  convert "$shots/$1.png" -crop "$3x$4+$5+$6" +repage "$shots/a.png"
  convert "$shots/$2.png" -crop "$3x$4+$5+$6" +repage "$shots/b.png"
  compare -metric AE "$shots/a.png" "$shots/b.png" null: 2>&1
}
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# Takes screenshot NAME again and again until CONDITION NAME holds, for at most SECONDS;
# fails if it never does. Waits for what the game shows rather than for a time.
wait_for() { # NAME SECONDS CONDITION
  local name=$1 seconds=$2 condition=$3
  local deadline=$((SECONDS + seconds))
  until shot "$name"; "$condition" "$name"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# The canvas covers x 55..1223 and y 14..749 of the window; the rest is the striped margin.
picture="1169 736 55 14"
left_margin="55 768 0 0"
# Conditions on screenshot $1, for wait_for.
# The first picture is up: the margin shows its stripes.
presented() { above "$(mean "$1" $left_margin)" 0.005; }
# The splash picture has risen into view.
risen() { above "$(mean "$1" $picture)" 0.02; }
# The canvas is black all over.
plain_black() { [ "$(mean "$1" $picture)" = 0 ]; }
# The splash picture is rising into view: the canvas is lit at the bottom and still black in
# its top quarter (canvas rows 0 to 22), as neither the menu nor the game ever is.
rising_from_below() { [ "$(mean "$1" 1169 184 55 14)" = 0 ] && above "$(mean "$1" $picture)" 0.002; }
# The menu at rest: its background and white title are up, "Exit" too (the last item to
# appear, a step before the menu takes its keys; the tests never leave it selected, for a
# selected item flickers), and the title at the top and the monster at the bottom right hold
# still for half a second.
menu_at_rest() {
  above "$(mean "$1" $picture)" 0.05 && [ "$(white_pixels "$1" 840 112 55 14)" -gt 50 ] || return 1
  [ "$(white_pixels "$1" 400 130 150 615)" -gt 2000 ] || return 1
  sleep 0.5
  shot "$1-again"
  [ "$(differing "$1" "$1-again" 1169 356 55 14)" -eq 0 ] && [ "$(differing "$1" "$1-again" 320 350 903 400)" -eq 0 ]
}
# Hearts in the health bar (canvas 5..37, 5..13), a colour only play shows.
full_health() {
  [ "$(convert "$shots/$1.png" -crop 224x64+90+54 +repage -fill black +opaque 'rgb(182,31,33)' -fill white \
       -opaque 'rgb(182,31,33)' -format '%[fx:round(mean*w*h)]' info:)" -gt 100 ]
}
# In play with the objective posted: the health bar, and white text over it.
in_play() { full_health "$1" && [ "$(white_pixels "$1" 700 240 55 14)" -gt 50 ]; }

settings=$XDG_CONFIG_HOME/gutterbite/settings
# Waits up to five seconds for the settings file to hold the line.
saved() {
  for _ in $(seq 1 50); do grep -qx "$1" "$settings" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}
keys() { for k in "$@"; do xdotool key "$k"; sleep 0.05; done; }
# The menu builds up for a few seconds before its items answer: the pause key is pressed until
# the options are open, which Left on their first line, the music, shows in the file.
open_options() {
  for _ in $(seq 1 30); do
    keys "$1" Left
    saved "music = 90" && { keys Right; saved "music = 100"; return; }
  done
  return 1
}
