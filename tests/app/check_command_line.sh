#!/usr/bin/env bash
# Runs the real program with command-line options: --help, --version and a wrong option with no
# display at all (they must answer without opening a window), then --no-intro on a virtual X
# display, where the main window must come up with no start window or splash before it.
set -uo pipefail
program=$1
work=$2
mkdir -p "$work"
# What the program keeps between runs (autosaves, recent drawings) stays in this run's folder.
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
rm -rf "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Without DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM a window would abort the program.
nodisplay() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" \
    >"$work/out" 2>"$work/err"; }

nodisplay --help; rc=$?
[ $rc -eq 0 ] || fail "--help exited with $rc: $(cat "$work/err")"
grep -q "^用法：moyan \[选项\]" "$work/out" || fail "--help printed no usage"
grep -q -- "--no-intro .*直接打开主窗口" "$work/out" || fail "--help does not describe --no-intro"
[ ! -s "$work/err" ] || fail "--help wrote to standard error: $(cat "$work/err")"

for option in --version -v; do
    nodisplay "$option"; rc=$?
    [ $rc -eq 0 ] || fail "$option exited with $rc: $(cat "$work/err")"
    [ "$(cat "$work/out")" = "墨砚画板 版本 $3" ] || fail "$option printed '$(cat "$work/out")'"
done

for wrong in --bogus -x "--no-intro=yes"; do
    nodisplay "$wrong"; rc=$?
    [ $rc -ne 0 ] || fail "$wrong exited with 0"
    [ $rc -lt 128 ] || fail "$wrong crashed (status $rc)"
    grep -q "^用法：moyan \[选项\]" "$work/err" || fail "$wrong printed no usage: $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "$wrong wrote to standard output"
done
nodisplay --bogus
grep -q "未知的选项：--bogus" "$work/err" || fail "the unknown option is not named"
nodisplay one.moyan two.moyan; rc=$?
[ $rc -ne 0 ] && [ $rc -lt 128 ] || fail "two drawing files exited with $rc"
grep -q "多余的参数：two.moyan" "$work/err" || fail "the second drawing file is not named"

if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    app=""
    trap '[ -n "$app" ] && kill "$app" 2>/dev/null; kill "$xvfb" 2>/dev/null' EXIT
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$work/display")"
    # On the virtual display, whatever platform the surrounding test run chose.
    env -u QT_QPA_PLATFORM "$program" --no-intro >"$work/no-intro.log" 2>&1 &
    app=$!
    main=$(timeout 20 xdotool search --sync --onlyvisible --name "^墨砚画板$" | head -1)
    [ -n "$main" ] || fail "--no-intro opened no main window"
    # The start window (DEREZ) and the splash (绘卷功课) must not show beside it.
    others=$(xdotool search --onlyvisible --name "." 2>/dev/null | grep -vx "$main" || true)
    for w in $others; do
        fail "--no-intro also showed '$(xdotool getwindowname "$w")' ($(xdotool getwindowgeometry "$w" | tr '\n' ' '))"
    done
    kill "$app"
    app=""

    # A drawing file on the command line opens in the main window, its name in the title.
    drawing=$(dirname "$0")/../fuzz/corpus/DrawingFileFuzz/sample
    cp "$drawing" "$work/命令行.moyan"
    env -u QT_QPA_PLATFORM "$program" --no-intro "$work/命令行.moyan" >"$work/file.log" 2>&1 &
    app=$!
    titled=$(timeout 20 xdotool search --sync --onlyvisible --name "^命令行.moyan - 墨砚画板$" | head -1)
    [ -n "$titled" ] || fail "the drawing on the command line was not opened: $(cat "$work/file.log")"
    kill "$app"
    app=""
else
    fail "Xvfb and xdotool are needed for the --no-intro check"
fi

[ $failures -eq 0 ] && echo "command line checks passed"
exit $((failures > 0))
