# Shared by the end-to-end scripts: an X display of their own, the game in a real window,
# screenshots of it and measures of them. Sourced; the script sets $game first.
shots=$(mktemp -d)
failures=0

display=":$((500 + RANDOM % 400))"
Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp -noreset >/dev/null 2>&1 & xvfb=$!
export DISPLAY=$display ALSOFT_DRIVERS=null
pid=""
trap 'kill $pid $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$shots"' EXIT
for _ in $(seq 1 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# Starts the game (or the path given) and waits for its window, which takes the focus.
start_game() {
  "${1:-$game}" >"$shots/game.log" 2>&1 & pid=$!
  wid=""
  for _ in $(seq 1 100); do
    wid=$(xdotool search --name '^Gutterbite$' 2>/dev/null | head -n 1)
    [ -n "$wid" ] && break
    sleep 0.05
  done
  [ -n "$wid" ] || { echo "no window appeared:"; cat "$shots/game.log"; exit 1; }
  xdotool windowfocus --sync "$wid" >/dev/null 2>&1
}

shot() { import -window "$wid" "$shots/$1.png"; }
key() { xdotool key "$1"; }

# Mean brightness (0 to 1) of a rectangle of a screenshot: W H X Y in window pixels.
mean() { convert "$shots/$1.png" -crop "$2x$3+$4+$5" +repage -colorspace gray -format '%[fx:mean]' info:; }
# How many pure white pixels the rectangle holds.
white_pixels() { convert "$shots/$1.png" -crop "$2x$3+$4+$5" +repage -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:; }
# How many pixels differ between the same rectangle of two screenshots.
differing() {
  convert "$shots/$1.png" -crop "$3x$4+$5+$6" +repage "$shots/a.png"
  convert "$shots/$2.png" -crop "$3x$4+$5+$6" +repage "$shots/b.png"
  compare -metric AE "$shots/a.png" "$shots/b.png" null: 2>&1
}
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# The canvas covers x 55..1223 and y 14..749 of the window; the rest is the striped margin.
picture="1169 736 55 14"
left_margin="55 768 0 0"
