# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts after they set `program`, `work` and `here` (and, for a
# run in another language, `lang` to its --lang value): starts a
# virtual X display and the real program on it, goes through the start window and splash to the
# main window, and finds the drawing area. Leaves `main` (the main window), `app` (the program's
# process), `cx cy` (the drawing area's top-left corner on the screen) and `ox oy` (the client
# area's top-left corner), and the helpers shot, click_at, find_window and dialog.
for tool in Xvfb xdotool import convert python3; do
    command -v "$tool" >/dev/null || { echo "e2e needs $tool"; exit 1; }
done

. "$here/xvfb.sh"
xvfb=""
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    stop_xvfb
}
trap cleanup EXIT
start_xvfb || { echo "no virtual display could be started"; exit 1; }

# What the program keeps between runs (autosaves, recent drawings) stays in this run's folder:
# another test's killed program must not leave a recovery question here.
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
rm -rf "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
# The Chinese interface the checks read, whatever the machine's locale.
export LC_ALL=C.UTF-8
unset LANGUAGE LANG
# On this virtual display whatever platform the surrounding run chose (a CI run often sets
# QT_QPA_PLATFORM=offscreen, and the program would then draw nowhere).
lang=${lang:-}
if [ "$lang" = en ]; then
    splash_title="Drawing Lessons" main_title="Moyan Drawing Board"
else
    splash_title="绘卷功课" main_title="墨砚画板"
fi
# A program that finds no server behind a display that just took a client is started again on
# a new display, once or twice, saying so: what is tested here is the program, not Xvfb.
for attempt in 1 2 3; do
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" ${lang:+--lang "$lang"} \
        >"$work/program.log" 2>&1 &
    app=$!
    sleep 1
    kill -0 "$app" 2>/dev/null || ! grep -q "DISPLAY=" "$work/program.log" || [ $attempt = 3 ] &&
        break
    echo "the program could not reach $DISPLAY ($(cat "$work/program.log")); a client now" \
        "$(xdotool getdisplaygeometry >/dev/null 2>&1 && echo can || echo cannot)" >&2
    stop_xvfb
    start_xvfb || { echo "no virtual display could be started"; exit 1; }
done

# The visible window whose name matches $1, waited for up to ${2:-20} s; says why when there is
# none: the program ended, or it is running but showed no such window.
find_window() {
    local w deadline=$((SECONDS + ${2:-20}))
    while :; do
        w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
        [ -n "$w" ] && { echo "$w"; return 0; }
        if [ -n "$app" ] && ! kill -0 "$app" 2>/dev/null; then
            echo "the program ended before a window named '$1' showed;" \
                "its output: $(cat "$work/program.log")" >&2
            return 1
        fi
        if [ $SECONDS -ge $deadline ]; then
            echo "no window named '$1' after ${2:-20} s; the program is running;" \
                "its output: $(cat "$work/program.log")" >&2
            return 1
        fi
        sleep 0.1
    done
}

# The one window besides the main window (a box or dialog the last command opened).
dialog() {
    local w
    for _ in $(seq 50); do
        w=$(xdotool search --onlyvisible --name "." 2>/dev/null | grep -vx "$main" | head -1) || true
        [ -n "$w" ] && { echo "$w"; return; }
        sleep 0.1
    done
    echo "no dialog opened" >&2
    return 1
}

# The start window gives way to the splash after two seconds; a click on the splash window
# opens the main window. Clicks are repeated until it shows, so a slow machine cannot lose one.
splash=$(find_window "^$splash_title$" 15) || exit 1
main=""
for _ in $(seq 20); do
    sleep 0.5
    xdotool mousemove --window "$splash" 4 4 click 1 2>/dev/null || true
    main=$(xdotool search --onlyvisible --name "^$main_title$" 2>/dev/null | head -1) &&
        [ -n "$main" ] && break
done
[ -n "$main" ] || { echo "the main window did not open after 10 s of clicks on the splash"; exit 1; }
sleep 1

shot() { import -window root "$work/$1.png" && convert "$work/$1.png" "$work/$1.ppm"; }
shot start
read -r cx cy <<<"$(python3 "$here/screen.py" find-canvas "$work/start.ppm")"
echo "drawing area at $cx,$cy"
# The drawing area starts at (42, 50) px of the client area.
ox=$((cx - 42))
oy=$((cy - 50))

# A click lets the program answer before the next event; a loaded machine wants longer.
click_at() { xdotool mousemove "$1" "$2" click 1; sleep "${click_pause:-0.2}"; }
