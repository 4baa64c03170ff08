#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a virtual X display and, with real X input events, zooms in with
# four notches of the mouse wheel over the drawing area, then draws a line with two real clicks.
# The line must lie under the clicks on the zoomed screen, and in the saved bitmap (at 96 dpi)
# a quarter as long from the point under the wheel. Four notches back out show it at 1:1 again.
set -euo pipefail
program=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
layout="$here/../../src/ui/mainwindow/Form1Layout.h"
mkdir -p "$work"
rm -f "$work"/*.png "$work"/*.ppm "$work"/*.bmp

click_pause=0.3
. "$here/start.sh"

press() {
    local x y
    read -r x y <<<"$(python3 "$here/screen.py" control "$layout" "$1")"
    click_at $((ox + x)) $((oy + y))
}
# Four wheel notches (X buttons 4 up, 5 down) with the pointer at a screen point.
wheel() {
    xdotool mousemove "$1" "$2"
    sleep 0.2
    for _ in 1 2 3 4; do xdotool click "$3"; sleep 0.15; done
    sleep 0.5
}
segment() { python3 "$here/screen.py" "$@"; }

# The point under the wheel, and the second click 160 x 80 screen pixels away: at 4x that is
# 40 x 20 pixels of the 96-dpi picture.
px=400 py=300
press cut
wheel $((cx + px)) $((cy + py)) 4
click_at $((cx + px)) $((cy + py))
click_at $((cx + px + 160)) $((cy + py + 80))
sleep 0.5
shot zoomed
segment check-segment "$work/zoomed.ppm" $((cx + px)) $((cy + py)) $((cx + px + 160)) $((cy + py + 80))

# The saved bitmap: the line from the point under the wheel, a quarter as long; nothing where
# the clicks' screen distance at 1:1 would have put it.
bmp="$work/zoomed line.bmp"
press save
d=$(dialog)
sleep 0.5
xdotool type --delay 20 "$bmp"
xdotool key Return
for _ in $(seq 50); do [ -s "$bmp" ] && break; sleep 0.1; done
identify "$bmp" | grep -q "BMP3* 973x629" || { echo "no 973 x 629 bitmap saved"; exit 1; }
for _ in $(seq 50); do
    xdotool search --onlyvisible --name "." 2>/dev/null | grep -qx "$d" || break
    sleep 0.1
done
convert "$bmp" "$work/saved.ppm"
segment check-segment "$work/saved.ppm" $px $py $((px + 40)) $((py + 20))
segment check-no-segment "$work/saved.ppm" $((px + 50)) $((py + 25)) $((px + 160)) $((py + 80))

# Four notches out about the same point: 1:1 again, the line as in the bitmap.
wheel $((cx + px)) $((cy + py)) 5
# The pointer leaves the drawing area, and the line tool's preview from the last vertex with it.
xdotool mousemove $((cx + 980)) $((cy + 300))
sleep 0.5
shot back
segment check-segment "$work/back.ppm" $((cx + px)) $((cy + py)) $((cx + px + 40)) $((cy + py + 20))
segment check-no-segment "$work/back.ppm" $((cx + px + 50)) $((cy + py + 25)) $((cx + px + 160)) $((cy + py + 80))
echo "e2e zoom passed"
