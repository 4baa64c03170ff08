// SPDX-License-Identifier: GPL-3.0-or-later
// The circular and scale arrays as whole commands on the real canvas, beside Qt drawing the very
// same pixel-snapped segments, and the geometry alone on a canvas that paints nothing. Series at
// 100 / 1,000 / 10,000 vertices, 360 copies each; the target sizes also run right after a
// canvas fill, because Qt's AVX2 fill leaves the upper vector state dirty for the code after it.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "transform/Arrays.h"
#include "transform/SevenDigits.h"

namespace {

using namespace moyan;

// A flower of `n` vertices, r = 30 + 8 sin(7 a) mm, about (10, 5).
DrawingState flower(int n) {
    DrawingState s;
    s.drawColor = kWhite;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * 3.14159265358979 * i / n;
        const double r = 30 + 8 * std::sin(7 * a);
        (void)s.addFigureVertex(static_cast<float>(10 + r * std::cos(a)),
                                static_cast<float>(5 + r * std::sin(a)));
    }
    return s;
}

enum class Array { Circular, Scale };

// One whole command, 360 copies, on any canvas. Circular: 1 degree about (-5, 3), once round
// the full circle. Scale: factor 0.99 about the vertex mean.
auto arrayDrawing(Array which, int vertices) {
    return [which, initial = flower(vertices)](Canvas& canvas) {
        DrawingState s = initial;
        bench::ScriptedDialogs dialogs =
            which == Array::Circular
                ? bench::ScriptedDialogs({"1", "-5", "3"}, {MessageAnswer::Yes})
                : bench::ScriptedDialogs({"0.99", "360"});
        ProgramSettings settings;
        CommandContext ctx{s, canvas, dialogs, settings};
        if (which == Array::Circular)
            circularArray(ctx);
        else
            scaleArray(ctx);
    };
}

const int registered = [] {
    for (const int n : {100, 1000, 10000}) {
        // The targets: 10,000 vertices for the circular array, 1,000 for the scale one.
        bench::registerDrawing("CircularArray360x" + std::to_string(n) + "Vertices",
                               arrayDrawing(Array::Circular, n), {true, n == 10000});
        bench::registerDrawing("ScaleArray360x" + std::to_string(n) + "Vertices",
                               arrayDrawing(Array::Scale, n), {true, n == 1000});
    }
    return 0;
}();

const std::vector<float>& sevenDigitInputs() {
    static const std::vector<float> values = [] {
        std::vector<float> v;
        for (int i = 0; i < 4096; ++i)
            v.push_back(static_cast<float>((i - 2048) * 0.0371 * (1 + i % 7)));
        return v;
    }();
    return values;
}

void KeptSevenDigits(benchmark::State& st) {
    bench::startClean();
    for (auto _ : st)
        for (const float x : sevenDigitInputs()) benchmark::DoNotOptimize(keptSevenDigits(x));
    st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(sevenDigitInputs().size()));
}

void KeptSevenDigitsByText(benchmark::State& st) {
    bench::startClean();
    for (auto _ : st)
        for (const float x : sevenDigitInputs()) benchmark::DoNotOptimize(keptSevenDigitsByText(x));
    st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(sevenDigitInputs().size()));
}

const int sevenRegistered = [] {
    bench::timed(
        benchmark::RegisterBenchmark("KeptSevenDigits4096Values/arithmetic", KeptSevenDigits));
    bench::timed(benchmark::RegisterBenchmark("KeptSevenDigits4096Values/through_text",
                                              KeptSevenDigitsByText));
    return 0;
}();

}  // namespace
