# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: start_xvfb starts a private Xvfb, exports DISPLAY and leaves its process in `xvfb`.
# Several Xvfb started at once with -displayfd (other test runs on the machine) sometimes settle
# on a number another server holds, or hand back no number at all; so the display must take a
# client before it counts, and a server that does not is replaced, up to three times.
start_xvfb() {
    local attempt number
    for attempt in 1 2 3; do
        : >"$work/display"
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
            2>"$work/xvfb.log" &
        xvfb=$!
        for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
        number=$(tr -dc 0-9 <"$work/display")
        if [ -n "$number" ]; then
            export DISPLAY=":$number"
            for _ in $(seq 50); do
                xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
                kill -0 "$xvfb" 2>/dev/null || break
                sleep 0.1
            done
        fi
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
        echo "Xvfb attempt $attempt gave no display that answers (\"$(cat "$work/display")\"):" \
            "$(tail -3 "$work/xvfb.log")" >&2
    done
    return 1
}
