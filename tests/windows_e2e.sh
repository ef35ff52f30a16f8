#!/usr/bin/env bash
# The Windows game as a player meets it, under Wine on a virtual display with the screenshots
# and measures of real_window.sh: unpacked from its zip into a folder whose name has a space
# and a letter beyond ASCII, and started from another folder. --version prints the version;
# the window, titled "Gutterbite", shows the splash, then the title menu; Return starts a run
# and Escape leaves it, which the records under the Wine prefix's AppData\Roaming\Gutterbite
# then hold; Escape on the menu quits with exit code 0. --help names the Windows places and
# leaves messages.txt as it was, and sources.txt gives each library's version and address.
# While the run ends, hold_file holds the records open, sharing them with no one: the run
# waits, and once the file is free it is saved beside the file's own run, nothing set aside.
# Usage: windows_e2e.sh ZIP VERSION HOLD_FILE_EXE   (needs wine, Xvfb, xdotool, ImageMagick
# and unzip; WINEPREFIX, when set, names a Wine prefix made for it)
set -uo pipefail
zip=$(realpath "$1")
version=$2
hold_file=$(realpath "$3")
source "$(dirname "$0")/real_window.sh"
export WINEPREFIX=${WINEPREFIX:-$shots/wine} WINEDEBUG=-all ALSOFT_DRIVERS=null WINEDLLOVERRIDES="mscoree,mshtml="
wineboot --init >/dev/null 2>&1
appdata=$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
records=$(winepath -u "$appdata" 2>/dev/null)/Gutterbite/records

folder="$shots/Gutter bite Zoë"
mkdir -p "$folder" "$shots/elsewhere"
unzip -q "$zip" -d "$folder"
exe=$(find "$folder" -name gutterbite.exe | head -n 1)
cd "$shots/elsewhere"

printed=$(wine "$exe" --version 2>/dev/null | tr -d '\r')
[ "$printed" = "gutterbite $version" ] || fail "--version printed \"$printed\""

mkdir -p "$(dirname "$records")"
earlier="level 3 eaten 27 on 2026-12-01 20:15:00 by 0badc0de"
printf 'gutterbite records 2\n%s\n' "$earlier" >"$records"

start_game wine "$exe"
wait_for splash 30 presented || fail "no picture in the window"
wait_for splash-risen 10 risen || fail "the splash did not rise"
key Return
wait_for menu 30 menu_at_rest || fail "the menu did not come to rest"
value=$(differing splash-risen menu $picture); above "$value" 10000 || fail "the menu looks like the splash ($value)"
key Return          # "Start"
wait_for game 20 in_play || fail "no play after Start"
wine "$hold_file" "$(winepath -w "$records" 2>/dev/null)" none 3 &
holder=$!
for _ in $(seq 100); do [ -e "$records.held" ] && break; sleep 0.1; done
[ -e "$records.held" ] || fail "hold_file did not hold the records"
key Escape
wait_for menu-again 30 menu_at_rest || fail "no menu at rest after Escape"
wait "$holder"
rm -f "$records.held"
for _ in $(seq 50); do grep -qE "^level 1 eaten 0 on " "$records" 2>/dev/null && break; sleep 0.1; done
[ "$(head -n 1 "$records" 2>/dev/null | tr -d '\r')" = "gutterbite records 2" ] ||
  fail "no records file in $records after Escape"
grep -qE "^level 1 eaten 0 on " "$records" 2>/dev/null || fail "the run left with Escape is not recorded"
grep -qxF "$earlier" "$records" || fail "the file's own run is gone"
[ -z "$(find "$(dirname "$records")" -name 'records.bad-*')" ] || fail "the held records were set aside"
key Escape
ended "Escape on the menu"

# --help and --version only print: the last start's messages stay in messages.txt.
messages=$(dirname "$records")/messages.txt
printf 'gutterbite: the last start\r\n' >"$messages"
help=$(wine "$exe" --help 2>/dev/null | tr -d '\r')
wine "$exe" --version >/dev/null 2>&1
[ "$(cat "$messages")" = $'gutterbite: the last start\r' ] || fail "--help or --version rewrote messages.txt"
grep -qF '%APPDATA%\Gutterbite\settings' <<<"$help" && grep -qF README.txt <<<"$help" ||
  fail "--help names no Windows places: $help"
! grep -qE 'XDG|~/|gutterbite\(6\)' <<<"$help" || fail "--help names Linux places: $help"
# Each library's source: its upstream version and its own project's address.
sources=$(unzip -p "$zip" '*/licences/sources.txt' | tr -d '\r')
[ "$(grep -cE '^[a-z]+: [A-Za-z ]+ [0-9][0-9.]*, from https://' <<<"$sources")" -eq 6 ] ||
  fail "sources.txt lacks a version or an address: $sources"

echo "the Windows game under Wine: $failures failures"
[ "$failures" -eq 0 ]
