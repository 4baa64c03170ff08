#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the test that writes one file with every writer under strace and checks, from the system
# calls themselves, that each file reached the disk before its rename and its folder after it:
# without the second sync, a rename can be lost when the power goes, old file and all.
# Exit 77 (skipped) where strace cannot trace.
set -u
ui=$1
command -v strace >/dev/null || { echo "no strace"; exit 77; }
trace=$(mktemp)
trap 'rm -f "$trace"' EXIT
strace -f -y -qq -e trace=fsync,fdatasync,rename,renameat,renameat2 -o "$trace" true 2>/dev/null ||
    { echo "strace cannot trace here"; exit 77; }
# LeakSanitizer cannot run under a tracer; in a sanitized build the leak check is the other tests'.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" QT_QPA_PLATFORM=offscreen \
    strace -f -y -qq -e trace=fsync,fdatasync,rename,renameat,renameat2 \
    -o "$trace" "$ui" --gtest_filter='PictureWritersTest.EveryWriterWritesItsFile' >/dev/null ||
    { echo "the writing test failed"; exit 1; }
awk '
/moyan-writers-/ && /rename/ && / = 0$/ {
    n = split($0, q, "\"")
    from = q[2]; to = q[4]
    if (!(from in synced)) { print "not synced before its rename: " from; bad = 1 }
    if (waiting != "") { print "folder not synced after the rename to " waiting; bad = 1 }
    waiting = to
    folder = to; sub(/\/[^\/]*$/, "", folder)
    renames++
    next
}
/moyan-writers-/ && /sync\(/ && / = 0$/ {
    match($0, /<[^>]*>/)
    path = substr($0, RSTART + 1, RLENGTH - 2)
    if (waiting != "" && path == folder) { waiting = ""; folders++ } else synced[path] = 1
}
END {
    if (waiting != "") { print "folder not synced after the rename to " waiting; bad = 1 }
    # Seven picture writers (BMP, SVG, PDF, PNG at three scales, DXF), the drawing file and the
    # node file.
    if (renames != 9) { print "expected 9 files renamed into place, saw " renames; bad = 1 }
    if (!bad) print renames " files: each synced, renamed, and its folder synced"
    exit bad
}' "$trace"
