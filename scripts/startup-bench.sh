#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up against a hello-world Qt Widgets window: each round starts the program, the hello
# world and the hello world at the main window's size with a Chinese caption ("sized"), in a random
# order, on a private Xvfb display and takes the time from the start to the first mapped
# top-level window and the resident memory after a second's idling (bench/startup/MapWatch.cpp);
# then prints the median and the fastest of each and their ratios.
#
# usage: scripts/startup-bench.sh [rounds]     (10 unless given)
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-10}
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target moyan startup_hello startup_mapwatch -j"$(nproc)" >/dev/null

home=$(mktemp -d)
# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$home/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$home"' EXIT
for _ in $(seq 100); do [[ -s $home/display ]] && break; sleep 0.1; done
mkdir -m 700 "$home/runtime"
export DISPLAY=:$(head -1 "$home/display") HOME=$home XDG_CONFIG_HOME=$home/.config \
    XDG_RUNTIME_DIR=$home/runtime

watch=build/bench/startup_mapwatch
results=$(mktemp)
echo "load before: $(cut -d" " -f1-3 /proc/loadavg)"
for _ in $(seq "$rounds"); do
    for which in $(printf 'hello\nsized\nmoyan\n' | shuf); do
        case $which in
            hello) line=$("$watch" 1000 build/bench/startup_hello) ;;
            sized) line=$("$watch" 1000 build/bench/startup_hello --like-moyan 1016 712) ;;
            moyan) line=$("$watch" 1000 build/moyan --no-intro) ;;
        esac
        echo "$which $line" >>"$results"
    done
done
echo "load after: $(cut -d" " -f1-3 /proc/loadavg)"

python3 - "$results" <<'PY'
import statistics, sys
runs = {}
for line in open(sys.argv[1]):
    which, ms, kib = line.split()
    runs.setdefault(which, []).append((float(ms), int(kib)))
print(f"{'program':8} {'runs':>4} {'map ms med':>10} {'map ms min':>10} {'RSS MiB med':>11} {'RSS MiB min':>11}")
stats = {}
for which in ("hello", "sized", "moyan"):
    ms = [r[0] for r in runs[which]]
    rss = [r[1] / 1024 for r in runs[which]]
    stats[which] = (statistics.median(ms), min(ms), statistics.median(rss), min(rss))
    print(f"{which:8} {len(ms):4} {stats[which][0]:10.1f} {stats[which][1]:10.1f} {stats[which][2]:11.1f} {stats[which][3]:11.1f}")
m = stats["moyan"]
for which in ("hello", "sized"):
    h = stats[which]
    print(f"ratio moyan / {which}: map time {m[0] / h[0]:.2f} (median), {m[1] / h[1]:.2f} "
          f"(fastest); RSS {m[2] / h[2]:.2f}")
PY
rm -f "$results"
