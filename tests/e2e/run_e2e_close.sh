#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a virtual X display and drives it with real X input events:
# (a) with the text tool, a typed point opens the text dialog and the next key still goes to Text5;
# (b) a close request from the window system, as the frame's close box sends it, asks whether to
#     save: 取消 keeps the program running, 不保存 ends it.
set -euo pipefail
program=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work"
rm -f "$work"/*.png "$work"/*.ppm

click_pause=0.3
. "$here/start.sh"
focused_name() { xdotool getwindowfocus getwindowname 2>/dev/null || true; }

# Counts the dark (text) pixels in a rectangle of the screen, taking the least of six shots less
# than half a blink apart over more than a whole blink, so the blinking caret never counts.
ink() {
    local least=""
    for i in 1 2 3 4 5 6; do
        import -window root -crop "$3x$4+$1+$2" +repage "$work/crop$i.ppm"
        n=$(python3 - "$work/crop$i.ppm" <<'EOF'
import sys
data = open(sys.argv[1], "rb").read()
fields, pos = [], 0
while len(fields) < 4:
    while data[pos:pos + 1].isspace():
        pos += 1
    end = pos
    while not data[end:end + 1].isspace():
        end += 1
    fields.append(data[pos:end])
    pos = end
px = data[pos + 1:]
print(sum(1 for i in range(0, len(px), 3) if px[i] + px[i + 1] + px[i + 2] < 300))
EOF
)
        if [ -z "$least" ] || [ "$n" -lt "$least" ]; then least=$n; fi
        sleep 0.2
    done
    echo "$least"
}

# --- (a) A typed point with the text tool, then a digit --------------------------------------
# "单行文字" sits at (0, 632) px of the client area, 41 x 33; Text5 at (0, 16), 89 x 25.
click_at $((ox + 20)) $((oy + 648))
[ "$(focused_name)" = "墨砚画板" ] || { echo "the main window does not have the focus"; exit 1; }
text5=($((ox + 3)) $((oy + 19)) 83 19)
before=$(ink "${text5[@]}")
xdotool type --delay 50 "10"
xdotool key Return
xdotool type --delay 50 "20"
xdotool key Return
dialog=$(find_window "^文字$") || exit 1
sleep 1
xdotool type --delay 50 "8"
sleep 0.5
after=$(ink "${text5[@]}")
eval "$(xdotool getwindowgeometry --shell "$dialog")"
# The dialog's Text1 sits at (15, 15), 270 x 28, of the dialog.
in_dialog=$(ink $((X + 18)) $((Y + 18)) 264 22)
echo "Text5: $before dark pixels before the digit, $after after; the dialog's text box: $in_dialog"
focus=$(focused_name)
[ "$focus" = "墨砚画板" ] || { echo "the keyboard focus went to \"$focus\" after the typed point"; exit 1; }
[ "$before" -eq 0 ] || { echo "Text5 was not empty after the tool was chosen"; exit 1; }
[ "$after" -ge 12 ] || { echo "the digit did not appear in Text5"; exit 1; }
[ "$in_dialog" -eq 0 ] || { echo "the digit went into the text dialog"; exit 1; }

# Clicking into the dialog gives it the keyboard, to type the text; Escape then closes it, so it
# covers nothing of the drawing below.
click_at $((X + 150)) $((Y + 29))
xdotool type --delay 50 "w"
sleep 0.5
focus=$(focused_name)
[ "$focus" = "文字" ] || { echo "a click into the text dialog left the focus in \"$focus\""; exit 1; }
[ "$(ink $((X + 18)) $((Y + 18)) 264 22)" -ge 8 ] || { echo "the text dialog did not take the typing"; exit 1; }
xdotool key Escape
sleep 0.5
if xdotool search --onlyvisible --name "^文字$" | grep -q .; then echo "the text dialog did not close"; exit 1; fi

# --- (b) The close box -----------------------------------------------------------------------
# Draw something with the line tool ("直线 " at (0, 104) px, 41 x 41), so the picture is unsaved.
click_at $((ox + 20)) $((oy + 124))
mm() { python3 "$here/screen.py" mm-to-screen "$cx" "$cy" "$1" "$2"; }
for p in "0 0" "20 0" "20 20"; do
    # shellcheck disable=SC2086
    click_at $(mm $p)
done

# What a window manager sends when the frame's close box is pressed: a WM_DELETE_WINDOW client
# message. Xvfb has no window manager, so it is sent here straight to the main window.
close_request() {
    python3 - "$main" <<'EOF'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]

class Event(ctypes.Union):
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]

d = x.XOpenDisplay(None)
if not d:
    sys.exit("cannot open the display")
window = int(sys.argv[1])
e = Event()
e.client.type = 33  # ClientMessage
e.client.window = window
e.client.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
e.client.format = 32
e.client.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
e.client.data[1] = 0  # CurrentTime
if not x.XSendEvent(d, window, 0, 0, ctypes.byref(e)):
    sys.exit("the close request was not sent")
x.XFlush(d)
x.XCloseDisplay(d)
EOF
}

# Answers the save question with the button `$1` (0 保存, 1 不保存, 2 取消), by the keyboard: the
# focus starts on the default button 保存 and Tab moves it along the row.
answer_question() {
    local box
    box=$(find_window "^文件保存$") || exit 1
    sleep 0.5
    [ "$(focused_name)" = "文件保存" ] || { echo "the save question does not have the focus"; exit 1; }
    for _ in $(seq "$1"); do xdotool key Tab; sleep 0.1; done
    xdotool key space
}

close_request
answer_question 2
sleep 1.5
kill -0 "$app" 2>/dev/null || { echo "取消 ended the program"; exit 1; }
xdotool search --onlyvisible --name "^墨砚画板$" >/dev/null || { echo "the main window went away after 取消"; exit 1; }
others=$(xdotool search --onlyvisible --name "." 2>/dev/null | grep -vx "$main" || true)
[ -z "$others" ] || { echo "a window besides the main window is open after 取消:"; for w in $others; do xdotool getwindowname "$w"; done; exit 1; }
shot after_cancel
python3 "$here/screen.py" check-polyline "$work/after_cancel.ppm" "$cx" "$cy" 0 0 20 0 20 20

close_request
answer_question 1
for _ in $(seq 40); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.25
done
if kill -0 "$app" 2>/dev/null; then echo "不保存 did not end the program"; exit 1; fi
wait "$app" || { echo "the program did not end cleanly"; exit 1; }
app=""
echo "e2e close passed"
