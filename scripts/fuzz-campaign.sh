#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A release's fuzz campaign: every fuzz target in turn for SECONDS each (default 3600), on every
# core, keeping what it learns in build-fuzz/campaign/<target>/ so a later campaign goes on from
# there. Findings are saved as build-fuzz/campaign/<target>/crash-… and listed at the end; the
# script then fails. Merge what a campaign learned into the seeds with the -merge=1 line the
# README gives.
#
# usage: scripts/fuzz-campaign.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-3600}
shift || true

./scripts/need-packages.sh clang-14 libclang-rt-14-dev
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
      -DMOYAN_BUILD_FUZZERS=ON -DMOYAN_BUILD_TESTS=OFF -DMOYAN_BUILD_BENCHMARKS=OFF >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for corpus in tests/fuzz/corpus/*/; do targets+=("$(basename "$corpus")"); done
fi
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}"

found=0
for t in "${targets[@]}"; do
    work=build-fuzz/campaign/$t
    mkdir -p "$work/corpus"
    echo "== $t for $seconds s"
    # -fork keeps going after a finding, so one campaign can turn up several.
    (cd "$work" && "$root/build-fuzz/tests/fuzz/$t" -fork="$(nproc)" -ignore_crashes=1 \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=1024 \
        -artifact_prefix="$root/$work/" corpus "$root/tests/fuzz/corpus/$t" >log 2>&1) || true
    grep -E '^#[0-9]+: cov:|^INFO: fuzzed for|^INFO: exiting' "$work/log" | tail -n 2 || true
    for crash in "$work"/crash-* "$work"/timeout-* "$work"/oom-*; do
        [ -e "$crash" ] || continue
        echo "FINDING: $crash"
        found=1
    done
done
[ "$found" -eq 0 ] && echo "== no findings"
exit "$found"
