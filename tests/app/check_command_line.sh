#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program with command-line options: --help, --version and a wrong option with no
# display at all (they must answer without opening a window), a start with no display or a
# silent one (one line of ours, status 1, never Qt's abort), then --no-intro on a virtual X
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
# The checks below expect the Chinese interface, which a C locale gets whatever the machine's.
export LC_ALL=C.UTF-8
unset LANGUAGE LANG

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
    [ "$(head -1 "$work/out")" = "墨砚画板 版本 $3" ] || fail "$option printed '$(cat "$work/out")'"
    grep -q "GPL-3.0-or-later" "$work/out" || fail "$option names no licence"
done

# Each wrong command line: status 2, our line naming the fault, the usage, and no word of Qt's
# own English messages.
while IFS='|' read -r fault args; do
    # shellcheck disable=SC2086
    nodisplay $args; rc=$?
    [ $rc -eq 2 ] || fail "'$args' exited with $rc, not 2: $(cat "$work/err")"
    [ "$(head -1 "$work/err")" = "$fault" ] || fail "'$args' said '$(head -1 "$work/err")', not '$fault'"
    grep -q "^用法：moyan \[选项\]" "$work/err" || fail "'$args' printed no usage: $(cat "$work/err")"
    grep -Eqi "unknown|missing|unexpected|value|option|qt" "$work/err" &&
        fail "'$args' answered in English: $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "'$args' wrote to standard output"
done <<'EOF'
未知的选项：--bogus|--bogus
未知的选项：-x|-x
这个选项不带值：--no-intro=x|--no-intro=x
这个选项不带值：--no-intro=yes|--no-intro=yes
这个选项缺少值：-platform|-platform
这个选项缺少值：--platform|--no-intro --platform
这个选项的值要用空格与它隔开：-platform=xcb|-platform=xcb
多余的参数：two.moyan|one.moyan two.moyan
EOF

# The language: --lang before the locale; an English locale gets the English answers.
nodisplay --lang en --help
head -1 "$work/out" | grep -qx "Usage: moyan \[options\] \[drawing file\]" ||
    fail "--lang en --help printed '$(head -1 "$work/out")'"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=en_US.UTF-8 "$program" --bogus \
    >"$work/out" 2>"$work/err"
[ "$(head -1 "$work/err")" = "Unknown option: --bogus" ] ||
    fail "an English locale was answered '$(head -1 "$work/err")'"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=en_US.UTF-8 "$program" --lang zh \
    --bogus >"$work/out" 2>"$work/err"
[ "$(head -1 "$work/err")" = "未知的选项：--bogus" ] ||
    fail "--lang zh in an English locale was answered '$(head -1 "$work/err")'"
nodisplay --lang fr; rc=$?
[ $rc -eq 2 ] && [ "$(head -1 "$work/err")" = "界面语言只能是 zh 或 en：fr" ] ||
    fail "--lang fr exited with $rc and said '$(head -1 "$work/err")'"

# A start without a display: one line of ours and status 1, not Qt's abort (status 134).
expect_start_failure() {
    local status=$1 line=$2
    shift 2
    timeout 20 "$@" >"$work/out" 2>"$work/err"; rc=$?
    [ $rc -eq "$status" ] || fail "'$*' exited with $rc, not $status: $(cat "$work/err")"
    [ "$(cat "$work/err")" = "$line" ] || fail "'$*' said '$(cat "$work/err")', not '$line'"
    [ ! -s "$work/out" ] || fail "'$*' wrote to standard output: $(cat "$work/out")"
}
expect_start_failure 1 "无法连接到图形显示（DISPLAY 未设置）" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program"
expect_start_failure 1 "无法连接到图形显示（DISPLAY 未设置）" \
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$program" -platform xcb
# A display number no X server listens on: the highest one X allows a socket for.
expect_start_failure 1 "无法连接到图形显示（DISPLAY=:65534）" \
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:65534 "$program" --no-intro
env -u DISPLAY QT_QPA_PLATFORM=bogus "$program" >"$work/out" 2>"$work/err"; rc=$?
[ $rc -eq 1 ] || fail "QT_QPA_PLATFORM=bogus exited with $rc, not 1: $(cat "$work/err")"
grep -qx "环境变量 QT_QPA_PLATFORM 指定的图形平台不存在：bogus（可用的有：.*）" "$work/err" ||
    fail "QT_QPA_PLATFORM=bogus said: $(cat "$work/err")"
nodisplay -platform bogus; rc=$?
[ $rc -eq 2 ] || fail "-platform bogus exited with $rc, not 2: $(cat "$work/err")"
grep -q "^没有这个图形平台：bogus（可用的有：.*xcb" "$work/err" ||
    fail "-platform bogus said: $(cat "$work/err")"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "-platform bogus said more than one line: $(cat "$work/err")"

if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
    . "$(dirname "$0")/../e2e/xvfb.sh"
    xvfb=""
    app=""
    trap '[ -n "$app" ] && kill "$app" 2>/dev/null; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null' EXIT
    start_xvfb || { echo "FAIL: no virtual display could be started"; exit 1; }
    # On the virtual display, whatever platform the surrounding test run chose.
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --no-intro >"$work/no-intro.log" 2>&1 &
    app=$!
    main=$(timeout 20 xdotool search --sync --onlyvisible --name "^墨砚画板$" | head -1)
    if [ -z "$main" ]; then
        kill -0 "$app" 2>/dev/null && state="is running" || state="ended"
        fail "--no-intro opened no main window in 20 s; the program $state; its output: $(cat "$work/no-intro.log")"
    fi
    # The start window (DEREZ) and the splash (绘卷功课) must not show beside it.
    others=$(xdotool search --onlyvisible --name "." 2>/dev/null | grep -vx "$main" || true)
    for w in $others; do
        fail "--no-intro also showed '$(xdotool getwindowname "$w")' ($(xdotool getwindowgeometry "$w" | tr '\n' ' '))"
    done
    kill "$app"
    wait "$app" 2>/dev/null
    app=""

    # A drawing file on the command line opens in the main window, its name in the title.
    drawing=$(dirname "$0")/../fuzz/corpus/DrawingFileFuzz/sample
    cp "$drawing" "$work/命令行.moyan"
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --no-intro "$work/命令行.moyan" \
        >"$work/file.log" 2>&1 &
    app=$!
    titled=$(timeout 20 xdotool search --sync --onlyvisible --name "^命令行.moyan - 墨砚画板$" | head -1)
    [ -n "$titled" ] || fail "the drawing on the command line was not opened: $(cat "$work/file.log")"
    kill "$app"
    wait "$app" 2>/dev/null
    app=""
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null
else
    fail "Xvfb and xdotool are needed for the --no-intro check"
fi

[ $failures -eq 0 ] && echo "command line checks passed"
exit $((failures > 0))
