#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Kills a scripted drawing session with SIGKILL at random moments, again and again, and checks
# that every kill leaves an autosave that opens and holds every command written before it.
set -uo pipefail
program=$1
work=$2
runs=${3:-50}
rm -rf "$work" && mkdir -p "$work"
failures=0
saved=0
for run in $(seq "$runs"); do
    dir=$work/$run
    mkdir -p "$dir"
    "$program" session "$dir" >"$dir/out" 2>&1 &
    pid=$!
    # Once the first autosave is written (however slow the build), then at a random moment
    # within two seconds: before, during and after autosaves of every size.
    for _ in $(seq 400); do [ -s "$dir/log" ] && break; sleep 0.05; done
    sleep "$(awk -v s="$RANDOM" 'BEGIN { srand(s); printf "%.3f", 2 * rand() }')"
    if ! kill -KILL "$pid" 2>/dev/null; then
        echo "run $run: the session ended before it was killed: $(tail -n 3 "$dir/out")"
        failures=$((failures + 1))
        continue
    fi
    wait "$pid" 2>/dev/null
    if ! result=$("$program" check "$dir"); then
        echo "run $run: $result"
        failures=$((failures + 1))
    elif [ "$result" != "no autosave yet" ]; then
        saved=$((saved + 1))
    fi
done
echo "$runs kills, $saved left an autosave, $failures faulty"
# A session that never got to its first autosave proves nothing: every kill must come later.
[ "$failures" -eq 0 ] && [ "$saved" -eq "$runs" ]
