#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keeps the hardening mended: runs every fuzz target for a short fixed time, then the core and
# widget tests once more built with AddressSanitizer and UndefinedBehaviorSanitizer. Installs
# clang-14 and its libFuzzer runtime where they are missing (Debian/Ubuntu). Any finding fails
# the script. FUZZ_SECONDS sets the time per fuzz target (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
fuzz_seconds=${FUZZ_SECONDS:-20}
jobs=$(nproc)

./scripts/need-packages.sh clang-14 libclang-rt-14-dev

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

echo "== fuzz targets (clang-14, ${fuzz_seconds} s each)"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
      "${launcher[@]}" -DMOYAN_BUILD_FUZZERS=ON -DMOYAN_BUILD_TESTS=OFF \
      -DMOYAN_BUILD_BENCHMARKS=OFF >/dev/null
targets=(NumbersFuzz DataFilesFuzz CommandsFuzz DxfReaderFuzz DrawingFileFuzz)
cmake --build build-fuzz -j"$jobs" --target "${targets[@]}"
for t in "${targets[@]}"; do
    # New inputs go to a scratch corpus; the seeds in the repository are only read.
    work=build-fuzz/run/$t
    rm -rf "$work" && mkdir -p "$work/corpus" "$work/crashes"
    echo "-- $t"
    # DXF files and drawing files are long (whole drawings of a few kilobytes, a database of
    # a few pages); the other inputs are short texts.
    max_len=1024
    [ "$t" = DxfReaderFuzz ] && max_len=32768
    [ "$t" = DrawingFileFuzz ] && max_len=65536
    if ! (cd "$work" && "$root/build-fuzz/tests/fuzz/$t" -max_total_time="$fuzz_seconds" \
            -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" -print_final_stats=1 \
            -artifact_prefix="$root/$work/crashes/" corpus "$root/tests/fuzz/corpus/$t" \
            >"$root/$work/log" 2>&1); then
        tail -n 60 "$work/log"
        echo "FAILED: $t found a fault; the input is in $work/crashes/" >&2
        exit 1
    fi
    grep -E '^stat::number_of_executed_units|^Done' "$work/log" || true
done

echo "== core, widget and command-line tests with AddressSanitizer and UndefinedBehaviorSanitizer"
# Set before the build too: listing the tests at build time runs the sanitized programs.
# No strict_string_checks: with it, libxkbcommon's strndup of a counted, unterminated X reply
# reads as an overflow when the program starts on an X display.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan-qt.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 "${launcher[@]}" \
      -DMOYAN_SANITIZE=address,undefined -DMOYAN_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j"$jobs" --target moyan moyan_core_tests moyan_ui_tests \
    write_dxf_samples dump_dxf
# The end-to-end tests (the real program under Xvfb) and the autosave test's killed sessions are
# covered by the normal run.
(cd build-asan && ctest --output-on-failure -j"$jobs" -E '^e2e_|^autosave_survives_sigkill$')
echo "== hardening passed"
