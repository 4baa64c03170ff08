#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks (Release) and runs them interleaved at random with repetitions, then
# prints per workload the median and the fastest repetition of every column and its ratio to
# Qt's batched drawLines of the same pixel-snapped segments, CPU and wall clock, what keeping
# the record costs, and the load average before and after (the CPU time is the fairer measure
# on a shared machine).
#
# usage: scripts/bench.sh [repetitions] [Google Benchmark flags, e.g. --benchmark_filter=Curve]
set -euo pipefail
cd "$(dirname "$0")/.."

reps=10
if [[ ${1:-} =~ ^[0-9]+$ ]]; then
    reps=$1
    shift
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target moyan_bench -j"$(nproc)" >/dev/null

out=build/bench/results.json
echo "load before: $(cut -d" " -f1-3 /proc/loadavg)"
./build/bench/moyan_bench --benchmark_enable_random_interleaving=true \
    --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
    --benchmark_out="$out" --benchmark_out_format=json "$@"

python3 - "$out" <<'PY'
import json, sys
from collections import OrderedDict

data = json.load(open(sys.argv[1]))
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
work = OrderedDict()
for b in data["benchmarks"]:
    if b.get("run_type") != "aggregate" or b["aggregate_name"] not in ("median", "min"):
        continue
    workload, _, column = b["run_name"].partition("/")
    k = scale[b.get("time_unit", "ns")]
    cols = work.setdefault(workload, OrderedDict())
    cols.setdefault(column or "-", {})[b["aggregate_name"]] = (b["cpu_time"] * k, b["real_time"] * k)

reps = data["benchmarks"][0].get("repetitions", "?") if data["benchmarks"] else "?"
print(f"\nCPU time in ms, median and fastest of {reps} repetitions run interleaved at random;")
print("ratios to the batched drawLines column of the same workload\n")
print(f"{'workload / column':58} {'cpu med':>8} {'cpu min':>8} {'wall med':>9} {'wall min':>9} {'ratio med':>9} {'ratio min':>9}")
for workload, cols in work.items():
    ref = cols.get("batched_drawLines")
    order = ["program", "program_not_recording", "program_fresh_memory", "batched_drawLines", "per_segment_drawLine",
             "geometry_only", "program_after_fill", "geometry_after_fill"]
    for column in sorted(cols, key=lambda c: order.index(c) if c in order else len(order)):
        agg = cols[column]
        med, mn = agg.get("median", (float("nan"),) * 2), agg.get("min", (float("nan"),) * 2)
        r_med = f"{med[0] / ref['median'][0]:9.2f}" if ref and column != "batched_drawLines" else f"{'':9}"
        r_min = f"{mn[0] / ref['min'][0]:9.2f}" if ref and column != "batched_drawLines" else f"{'':9}"
        print(f"{workload + '/' + column:58} {med[0]:8.3f} {mn[0]:8.3f} {med[1]:9.3f} {mn[1]:9.3f} {r_med} {r_min}")
    rec, bare = cols.get("program"), cols.get("program_not_recording")
    if rec and bare:
        cost = lambda k: 100.0 * (rec[k][0] / bare[k][0] - 1.0)
        print(f"{'  recording costs (CPU, median / fastest)':58} {cost('median'):+7.1f}% {cost('min'):+7.1f}%")
PY
echo "load after: $(cut -d" " -f1-3 /proc/loadavg)"
