#!/usr/bin/env bash
# Starts the real program on a virtual X display, chooses the line tool and draws on the canvas
# with real X input events, then checks the lines on a screenshot of the screen.
set -euo pipefail
program=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work"
rm -f "$work"/*.png "$work"/*.ppm

for tool in Xvfb xdotool import convert python3; do
    command -v "$tool" >/dev/null || { echo "e2e needs $tool"; exit 1; }
done

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

"$program" >"$work/program.log" 2>&1 &
app=$!
# The start window gives way to the splash after two seconds; a click on the splash window
# opens the main window. Clicks are repeated until it shows, so a slow machine cannot lose one.
splash=$(xdotool search --sync --onlyvisible --name "^绘卷功课$" | head -1)
main=""
for _ in $(seq 20); do
    sleep 0.5
    xdotool mousemove --window "$splash" 4 4 click 1 2>/dev/null || true
    main=$(xdotool search --onlyvisible --name "^墨砚画板$" 2>/dev/null | head -1) && [ -n "$main" ] && break
done
[ -n "$main" ] || { echo "the main window did not open"; exit 1; }
sleep 1

shot() { import -window root "$work/$1.png" && convert "$work/$1.png" "$work/$1.ppm"; }
shot before
read -r cx cy <<<"$(python3 "$here/screen.py" find-canvas "$work/before.ppm")"
echo "drawing area at $cx,$cy"

click_at() { xdotool mousemove "$1" "$2" click 1; sleep 0.2; }
# The line tool button "直线 " sits at (0, 104) px of the client area, 41 x 41; the drawing area
# starts at (42, 50) px.
click_at $((cx - 42 + 20)) $((cy - 50 + 124))
# (0, 0), (20, 0) and (20, 20) mm
mm() { python3 "$here/screen.py" mm-to-screen "$cx" "$cy" "$1" "$2"; }
for p in "0 0" "20 0" "20 20"; do
    # shellcheck disable=SC2086
    click_at $(mm $p)
done
sleep 0.5
shot after
python3 "$here/screen.py" check-lines "$work/after.ppm" "$cx" "$cy"
cp "$work/after.png" "$work/screenshot.png"

# "保存图形" sits at (768, 16) px of the client area, 57 x 33: save under a name without an
# extension, then read the bitmap back with ImageMagick and look for the same lines in it.
rm -f "$work/saved picture"
click_at $((cx - 42 + 796)) $((cy - 50 + 32))
sleep 1.5
xdotool type --delay 20 "$work/saved picture"
xdotool key Return
for _ in $(seq 50); do [ -s "$work/saved picture" ] && break; sleep 0.1; done
identify "$work/saved picture" | grep -q "BMP3* 973x629" || { echo "no 973 x 629 bitmap saved"; exit 1; }
convert "$work/saved picture" "$work/saved.ppm"
python3 "$here/screen.py" check-lines "$work/saved.ppm" 0 0

# "退出" at (936, 16) px, 57 x 33: the picture was saved, so only the farewell box, then the end.
click_at $((cx - 42 + 964)) $((cy - 50 + 32))
for _ in $(seq 20); do
    sleep 0.5
    kill -0 "$app" 2>/dev/null || break
    xdotool key Return
done
if kill -0 "$app" 2>/dev/null; then echo "the program did not end"; exit 1; fi
app=""
echo "e2e passed"
