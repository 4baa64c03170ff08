#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# As root every file is writable, so the write-protection tests skip themselves. Run them again
# as an unprivileged user, where the machine allows it; exit 77 (skipped) where it does not.
set -u
core=$1
ui=$2
[ "$(id -u)" -eq 0 ] || { echo "not root: the write-protection tests already ran"; exit 77; }
command -v setpriv >/dev/null || { echo "no setpriv"; exit 77; }
as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
"${as_nobody[@]}" test -x "$core" -a -x "$ui" || { echo "the test programs are not reachable unprivileged"; exit 77; }
export HOME=/tmp XDG_RUNTIME_DIR=/tmp QT_QPA_PLATFORM=offscreen
cd /tmp || exit 1
status=0
run() {
    local out
    out=$("${as_nobody[@]}" "$1" --gtest_filter="$2" 2>&1) || status=1
    printf '%s\n' "$out" | grep -E '^\[  (PASSED|FAILED|SKIPPED) ' || { printf '%s\n' "$out"; status=1; }
    if printf '%s\n' "$out" | grep -q 'SKIPPED'; then status=1; fi  # unprivileged, nothing may skip
}
run "$core" 'DataFilesTest.*:FileWritingTest.*'
run "$ui" 'WriteBitmapTest.*'
exit $status
