#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a virtual X display through its start window and splash, then
# with real X input events follows the README's first drawing step by step (a polygon by typed
# points, closed, hatched, arrayed, saved) and checks the saved bitmap. It goes on to draw a
# five-point curve and a Bezier chain in two more colours, writes the README's screenshot of the
# main window (screenshot.png in the work folder), saves once more and exits. With a third
# argument, "en", the same first drawing and screenshot (screenshot-en.png) in English, then the
# exit.
set -euo pipefail
program=$1
work=$2
lang=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
layout="$here/../../src/ui/mainwindow/Form1Layout.h"
mkdir -p "$work"
rm -f "$work"/*.png "$work"/*.ppm "$work"/*.bmp

. "$here/start.sh"

press() {
    local x y
    read -r x y <<<"$(python3 "$here/screen.py" control "$layout" "$1")"
    click_at $((ox + x)) $((oy + y))
}
mm() { python3 "$here/screen.py" mm-to-screen "$cx" "$cy" "$1" "$2"; }
# shellcheck disable=SC2046
click_mm() { click_at $(mm "$1" "$2"); }
# X into the X box, Enter, Y into the Y box, Enter: the caret is in the X box after each.
type_point() {
    xdotool type --delay 20 -- "$1"
    xdotool key Return
    xdotool type --delay 20 -- "$2"
    xdotool key Return
    sleep 0.1
}
closed() {
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "." 2>/dev/null | grep -qx "$1" || return 0
        sleep 0.1
    done
    echo "the dialog $1 did not close" >&2
    return 1
}
# Answers an input box: types the text and presses Enter.
answer() {
    local d
    d=$(dialog)
    xdotool type --delay 20 -- "$1"
    xdotool key Return
    closed "$d"
}
yes() {
    local d
    d=$(dialog)
    xdotool key Return
    closed "$d"
}
save_as() {
    local d
    rm -f "$1"
    press save
    d=$(dialog)
    sleep 0.5
    xdotool type --delay 20 "$1"
    xdotool key Return
    closed "$d"
    for _ in $(seq 50); do [ -s "$1" ] && break; sleep 0.1; done
    identify "$1" | grep -q "BMP3* 973x629" || { echo "no 973 x 629 bitmap saved"; exit 1; }
}
# The colour dialog's HTML box (Alt+H) takes the colour; Enter accepts it.
colour() {
    local d
    press plc
    d=$(dialog)
    sleep 0.3
    xdotool key alt+h ctrl+a
    xdotool type --delay 20 "$1"
    xdotool key Return
    closed "$d"
}

# --- The README's first drawing, step by step.
press cut                      # 1. 直线
type_point -80 5               # 2. the five vertices
type_point -60 5
type_point -60 25
type_point -70 35
type_point -80 25
press close                    # 3. 图形闭合
press fillin                   # 4. 填充: increment 3, angle 45
answer 3
answer 45
press Command1                 # 5. 环型阵列: every 45 degrees about (-70, -5), a full circle
answer 45
answer -70
answer -5
yes
save_as "$work/first drawing.bmp"   # 6. 保存图形
convert "$work/first drawing.bmp" "$work/first.ppm"
python3 "$here/screen.py" check-first-drawing "$work/first.ppm" 0 0

# --- More for the screenshot: a five-point curve through points clicked with the mouse, and a
# Bezier chain, each in a colour of its own.
colour "#ffcc00"
press pointinput
for p in "-10 -55" "15 -25" "40 -50" "65 -20" "90 -45"; do
    # shellcheck disable=SC2086
    click_mm $p
done
press ph
colour "#ff55ff"
press pointinput
for p in "0 15" "15 65" "40 5" "65 70" "90 10" "105 60" "120 30"; do
    # shellcheck disable=SC2086
    click_mm $p
done
press curve
sleep 0.5

shot after
python3 "$here/screen.py" check-first-drawing "$work/after.ppm" "$cx" "$cy"
python3 "$here/screen.py" check-colours "$work/after.ppm" "$cx" "$cy" "#ffcc00" "#ff55ff"

# The README's screenshot: the main window alone (there is no window manager, so no frame).
screenshot="$work/screenshot${lang:+-$lang}.png"
import -window "$main" "$screenshot"
read -r ww wh < <(identify -format "%w %h\n" "$screenshot")
[ "$ww" -eq 1016 ] && [ "$wh" -gt 692 ] || { echo "the screenshot is ${ww}x${wh}, not the window"; exit 1; }
if command -v optipng >/dev/null; then optipng -quiet -o2 "$screenshot"; fi
size=$(stat -c %s "$screenshot")
echo "screenshot: ${ww}x${wh}, $size bytes"
[ "$size" -lt 153600 ] || { echo "the screenshot is larger than 150 KB"; exit 1; }

# "退出": the picture was saved, so only the farewell box, then the end.
leave() {
    press exit
    for _ in $(seq 20); do
        sleep 0.5
        kill -0 "$app" 2>/dev/null || break
        xdotool key Return
    done
    if kill -0 "$app" 2>/dev/null; then echo "the program did not end"; exit 1; fi
    app=""
}
# In another language the first drawing and its picture are the run.
if [ -n "$lang" ]; then
    save_as "$work/first drawing.bmp"
    leave
    echo "e2e in $lang passed"
    exit 0
fi

save_as "$work/with curves.bmp"
convert "$work/with curves.bmp" "$work/saved.ppm"
python3 "$here/screen.py" check-colours "$work/saved.ppm" 0 0 "#ffcc00" "#ff55ff"

# 保存绘图 (Ctrl+S) in the real file dialog, under a name without an extension.
drawing="$work/e2e drawing"
rm -f "$drawing.moyan"
xdotool windowfocus --sync "$main"
xdotool key ctrl+s
d=$(dialog)
sleep 0.5
xdotool type --delay 20 "$drawing"
xdotool key Return
closed "$d"
for _ in $(seq 50); do [ -s "$drawing.moyan" ] && break; sleep 0.1; done
[ -s "$drawing.moyan" ] || { echo "保存绘图 wrote no $drawing.moyan"; exit 1; }
leave

# The program again, with the drawing on its command line: the same picture, and drawing goes on.
"$program" --no-intro "$drawing.moyan" >"$work/program-again.log" 2>&1 &
app=$!
main=$(timeout 30 xdotool search --sync --onlyvisible --name "^e2e drawing.moyan - 墨砚画板$" | head -1)
[ -n "$main" ] || { echo "the drawing on the command line did not open"; exit 1; }
sleep 1
colour "#ffffff"
press cut
type_point 100 -70
type_point 120 -50
sleep 0.5
save_as "$work/continued.bmp"
convert "$work/continued.bmp" "$work/continued.ppm"
python3 "$here/screen.py" check-first-drawing "$work/continued.ppm" 0 0
python3 "$here/screen.py" check-colours "$work/continued.ppm" 0 0 "#ffcc00" "#ff55ff"
python3 "$here/screen.py" check-polyline "$work/continued.ppm" 0 0 100 -70 120 -50
leave
echo "e2e passed"
