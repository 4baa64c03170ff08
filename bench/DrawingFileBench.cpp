// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing files: saving and opening the largest drawing (a 10 000-vertex figure turned into 360
// copies by the circular array, 3.6 million lines) and a small one (the README's triangle with
// its hatch), the file's size beside the record's in memory, and what an autosave costs the
// window's thread: the snapshot, and the copy the record takes of its storage when it next
// draws.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchSupport.h"
#include "document/Document.h"
#include "fillwindow/HatchFill.h"
#include "render/RasterCanvas.h"
#include "transform/Arrays.h"

namespace {

using namespace moyan;
namespace fs = std::filesystem;

std::string scratch(const char* name) {
    return (fs::temp_directory_path() / ("moyan-bench-" + std::to_string(::getpid()) + name))
        .string();
}

struct Drawing {
    Document doc{std::make_unique<RasterCanvas>()};
    std::string file;

    explicit Drawing(bool large) : file(scratch(large ? "-large.moyan" : "-small.moyan")) {
        DrawingState& s = doc.state();
        if (large) {
            for (int i = 0; i < kListCapacity; ++i) {
                const double a = 2 * M_PI * i / kListCapacity;
                const float r = 20.0f + 5.0f * static_cast<float>(std::sin(a * 7));
                if (!s.addFigureVertex(30.0f + r * static_cast<float>(std::cos(a)),
                                       r * static_cast<float>(std::sin(a))))
                    std::abort();
            }
            bench::ScriptedDialogs answers({"1", "0", "0"}, {MessageAnswer::Yes});
            auto ctx = doc.context(answers);
            doc.runCommand([&] { circularArray(ctx); });
        } else {
            for (auto [x, y] : {std::pair{-40.0f, -20.0f}, {40.0f, -20.0f}, {0.0f, 30.0f}}) {
                if (!s.addFigureVertex(x, y)) std::abort();
            }
            s.figureClosed = true;
            bench::ScriptedDialogs answers({"3", "30"});
            auto ctx = doc.context(answers);
            doc.runCommand([&] {
                doc.canvas().drawLine(-40, -20, 40, -20);
                doc.canvas().drawLine(40, -20, 0, 30);
                doc.canvas().drawLine(0, 30, -40, -20);
                hatchFillCommand(ctx);
            });
        }
        if (doc.saveAs(file)) std::abort();
    }
    ~Drawing() { fs::remove(file); }
};

Drawing& drawing(bool large) {
    static Drawing small(false), big(true);
    return large ? big : small;
}

void BM_SaveDrawing(benchmark::State& st) {
    bench::startClean();
    Drawing& d = drawing(st.range(0) != 0);
    const std::string to = d.file + ".again";
    for (auto _ : st)
        if (d.doc.saveAs(to)) std::abort();
    st.counters["file_bytes"] = static_cast<double>(fs::file_size(to));
    st.counters["record_bytes"] = static_cast<double>(d.doc.canvas().record().bytes());
    st.counters["operations"] = static_cast<double>(d.doc.canvas().record().operationCount());
    fs::remove(to);
}
BENCHMARK(BM_SaveDrawing)->ArgName("large")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_OpenDrawing(benchmark::State& st) {
    bench::startClean();
    Drawing& d = drawing(st.range(0) != 0);
    Document into(std::make_unique<RasterCanvas>());
    for (auto _ : st) {
        if (into.open(d.file)) std::abort();
        benchmark::DoNotOptimize(static_cast<RasterCanvas&>(into.canvas()).image().constBits());
    }
}
BENCHMARK(BM_OpenDrawing)->ArgName("large")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What the window's thread spends on one autosave: the snapshot, and the next line drawn, which
// first copies the record's storage the autosave writer now reads.
void BM_AutosaveWindowThread(benchmark::State& st) {
    bench::startClean();
    Drawing& d = drawing(st.range(0) != 0);
    auto& canvas = static_cast<RasterCanvas&>(d.doc.canvas());
    for (auto _ : st) {
        Document::Snapshot s = d.doc.snapshotForWriting();
        canvas.drawLine(0, 0, 1, 1);
        canvas.image();
        st.PauseTiming();
        s = Document::Snapshot{};  // the writer lets go of it on its own thread
        st.ResumeTiming();
    }
}
BENCHMARK(BM_AutosaveWindowThread)->ArgName("large")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
