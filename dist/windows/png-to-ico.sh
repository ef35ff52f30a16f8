#!/usr/bin/env bash
# Wraps a square PNG of at most 256 pixels in a Windows icon file (.ico), which holds PNG data
# as it is: a six-byte header, one sixteen-byte entry, then the PNG.
# Usage: png-to-ico.sh ICON.png OUT.ico
set -euo pipefail
png=$1
out=$2
# The PNG's width is the big-endian number at bytes 16 to 19; an icon entry says 0 for 256.
width=$(od -An -tu1 -j16 -N4 "$png" | awk '{print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4}')
size=$(stat -c %s "$png")
byte() { printf "\\x$(printf %02x "$1")"; }
le16() { byte $(($1 & 255)); byte $(($1 >> 8 & 255)); }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16)); }
{
  le16 0; le16 1; le16 1
  byte $((width % 256)); byte $((width % 256)); byte 0; byte 0
  le16 1; le16 32; le32 "$size"; le32 22
  cat "$png"
} >"$out"
