// SPDX-License-Identifier: GPL-3.0-or-later
// What keeping the record costs and what undo takes.
//
// Recording: the canvas's 196 000-segment drawing (as in the canvas benchmark) with the record
// kept and without, each iteration from a cleared canvas so the record does not grow past one
// drawing. Run interleaved with repetitions and compare the medians.
//
// Undo: a 10 000-vertex figure turned into 360 copies by the circular array (3.6 million
// lines), then the window's undo: the state, the settings and the canvas put back from the step.
// Beside it, drawing records again at twice the resolution, as a high-density screen does after
// an undo.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "document/Document.h"
#include "render/RasterCanvas.h"
#include "render/RecordPainter.h"
#include "transform/Arrays.h"

namespace {

using namespace moyan;

template <void (*Draw)(Canvas&)>
void drawChainRecordingOrNot(benchmark::State& st) {
    RasterCanvas canvas;
    canvas.setRecording(st.range(0) != 0);
    for (auto _ : st) {
        canvas.clearCanvas();
        Draw(canvas);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
    st.counters["record_bytes"] = static_cast<double>(canvas.record().bytes());
}

// One drawLine a segment, as mouse input and hatching draw.
void BM_DrawLine196k(benchmark::State& st) { drawChainRecordingOrNot<bench::drawSineChain>(st); }
BENCHMARK(BM_DrawLine196k)
    ->ArgName("recording")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", bench::fastestOf);

// The chain as one polyline, as curves and figure outlines are drawn.
void BM_DrawPolyline196k(benchmark::State& st) {
    drawChainRecordingOrNot<bench::drawSineChainAsPolyline>(st);
}
BENCHMARK(BM_DrawPolyline196k)
    ->ArgName("recording")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", bench::fastestOf);

// The array's answers: one degree a step, about the origin, the full circle; run as the
// document's step, as the window runs it.
struct ArrayStep {
    Document doc{std::make_unique<RasterCanvas>()};
    RasterCanvas& canvas = static_cast<RasterCanvas&>(doc.canvas());

    ArrayStep() {
        for (int i = 0; i < kListCapacity; ++i) {
            const double a = 2 * M_PI * i / kListCapacity;
            const float r = 20.0f + 5.0f * static_cast<float>(std::sin(a * 7));
            if (!doc.state().addFigureVertex(30.0f + r * static_cast<float>(std::cos(a)),
                                             r * static_cast<float>(std::sin(a))))
                std::abort();
        }
        // A 1-degree step about the origin, all the way round.
        bench::ScriptedDialogs answers({"1", "0", "0"}, {MessageAnswer::Yes});
        doc.runCommand([&] {
            auto ctx = doc.context(answers);
            circularArray(ctx);
        });
        canvas.image();
    }
};

ArrayStep& arrayStep() {
    static ArrayStep step;
    return step;
}

void BM_UndoArray360x10000(benchmark::State& st) {
    ArrayStep& a = arrayStep();
    for (auto _ : st) {
        a.doc.undo();
        benchmark::DoNotOptimize(a.canvas.image().constBits());
        st.PauseTiming();
        a.doc.redo();
        a.canvas.image();
        st.ResumeTiming();
    }
    st.counters["operations"] = static_cast<double>(a.canvas.record().operationCount());
    st.counters["record_bytes"] = static_cast<double>(a.canvas.record().bytes());
}
BENCHMARK(BM_UndoArray360x10000)->Unit(benchmark::kMillisecond);

void BM_RenderArrayRecordAt2x(benchmark::State& st) {
    ArrayStep& a = arrayStep();
    for (auto _ : st) {
        QImage image = renderRecord(a.canvas.record(), 2.0);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RenderArrayRecordAt2x)->Unit(benchmark::kMillisecond)->Iterations(2);

// The largest picture the high-density view draws again in full: a million short lines.
void BM_RenderMillionLinesAt2x(benchmark::State& st) {
    static const PictureRecord record = [] {
        PictureRecord r;
        const auto& segs = bench::sineChainSegments();
        for (int i = 0; i < 1'000'000; ++i) {
            const bench::ChainSegment& s = segs[static_cast<std::size_t>(i) % segs.size()];
            r.addLine(s.x1, s.y1 + 0.01f * static_cast<float>(i / bench::kSineChainSegments), s.x2,
                      s.y2 + 0.01f * static_cast<float>(i / bench::kSineChainSegments),
                      {kWhite, 1, kSolid, 0});
        }
        return r;
    }();
    for (auto _ : st) {
        QImage image = renderRecord(record, 2.0);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RenderMillionLinesAt2x)->Unit(benchmark::kMillisecond);

}  // namespace
