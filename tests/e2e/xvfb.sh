# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: start_xvfb starts a private Xvfb, exports DISPLAY and leaves its process in `xvfb`.
# Other test runs on the machine start X servers too: Xvfb's own search for a free number
# (-displayfd alone) walks the same low numbers as theirs, and servers started together there
# have handed back no number or one that no client could reach. So each run takes a number at
# random from a wide range, and a server counts only once a client gets through; one that does
# not is replaced, up to five times.
start_xvfb() {
    local attempt number
    for attempt in 1 2 3 4 5; do
        number=$((200 + RANDOM % 30000))
        : >"$work/display"
        Xvfb ":$number" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
            2>"$work/xvfb.log" &
        xvfb=$!
        for _ in $(seq 50); do
            [ -s "$work/display" ] && break
            kill -0 "$xvfb" 2>/dev/null || break
            sleep 0.1
        done
        if [ "$(tr -dc 0-9 <"$work/display")" = "$number" ]; then
            export DISPLAY=":$number"
            for _ in $(seq 50); do
                xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
                kill -0 "$xvfb" 2>/dev/null || break
                sleep 0.1
            done
        fi
        stop_xvfb
        echo "Xvfb attempt $attempt on :$number gave no display that answers:" \
            "$(tail -2 "$work/xvfb.log")" >&2
    done
    return 1
}

stop_xvfb() {
    [ -n "${xvfb:-}" ] || return 0
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=""
}
