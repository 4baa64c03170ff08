// SPDX-License-Identifier: GPL-3.0-or-later
// The view over the real renderer, on the 10 000-vertex figure turned into 360 copies by the
// circular array (3.6 million segments):
// - a frame drawn afresh at a new zoom (the wheel), at several zooms and pans, at device pixel
//   ratios 1 and 2;
// - a frame after a pan of a few pixels (the image moves, the uncovered strips are drawn);
// - a frame while the preview follows the pointer (the kept image and the overlay);
// - the first frame after the command that adds the 3.6 million segments, and of it the index
//   grown by them;
// - a command at 1:1 with the overlay off, run through the window and through the document alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "BenchSupport.h"
#include "document/Document.h"
#include "render/RasterCanvas.h"
#include "render/ViewImage.h"
#include "transform/Arrays.h"
#include "ui/mainwindow/Form1.h"
#include "view/RecordIndex.h"
#include "view/ViewTransform.h"

namespace {

using namespace moyan;

// The figure, and the answers that turn it into 360 copies about the origin.
void addFigure(DrawingState& s) {
    for (int i = 0; i < kListCapacity; ++i) {
        const double a = 2 * M_PI * i / kListCapacity;
        const float r = 20.0f + 5.0f * static_cast<float>(std::sin(a * 7));
        if (!s.addFigureVertex(30.0f + r * static_cast<float>(std::cos(a)),
                               r * static_cast<float>(std::sin(a))))
            std::abort();
    }
}

void runArray(Document& doc) {
    bench::ScriptedDialogs answers({"1", "0", "0"}, {MessageAnswer::Yes});
    doc.runCommand([&] {
        auto ctx = doc.context(answers);
        circularArray(ctx);
    });
}

struct Array {
    Document doc{std::make_unique<RasterCanvas>()};
    PictureRecord before;
    Array() {
        addFigure(doc.state());
        before = doc.canvas().record();
        runArray(doc);
    }
    const PictureRecord& record() const { return doc.canvas().record(); }
};

const Array& theArray() {
    static const Array a;
    return a;
}

const QSize kViewSize(973, 629);

// zoom in 1/16ths, pan in view pixels, device pixel ratio, and whether the view reads the record
// through its index (1, the program's path) or segment by segment (0, as before the index).
ViewTransform viewOf(benchmark::State& st) {
    ViewTransform v;
    v.zoomAbout(486, 314, st.range(0) / 16.0);
    v.panBy(static_cast<double>(st.range(1)), 0);
    return v;
}

void BM_ViewFrameAfresh(benchmark::State& st) {
    bench::startClean();
    const Array& a = theArray();
    const ViewTransform v = viewOf(st);
    const double dpr = static_cast<double>(st.range(2));
    // The index is kept with the view from frame to frame: built once, here.
    ViewImage image;
    image.setIndexed(st.range(3) != 0);
    image.update(a.record(), v, kViewSize, dpr);
    for (auto _ : st) {
        image.clear();
        benchmark::DoNotOptimize(image.update(a.record(), v, kViewSize, dpr).constBits());
    }
}
BENCHMARK(BM_ViewFrameAfresh)
    ->ArgNames({"zoom16ths", "pan", "dpr", "indexed"})
    ->ArgsProduct({{1, 4, 16, 64, 1024}, {0}, {1, 2}, {0, 1}})
    ->ArgsProduct({{16}, {300}, {1, 2}, {0, 1}})
    ->Apply([](auto* b) { bench::timed(b); });

// Panning by 8 view pixels a frame, as a drag does.
void BM_ViewFramePanning(benchmark::State& st) {
    bench::startClean();
    const Array& a = theArray();
    ViewTransform v = viewOf(st);
    const double dpr = static_cast<double>(st.range(2));
    ViewImage image;
    image.setIndexed(st.range(3) != 0);
    image.update(a.record(), v, kViewSize, dpr);
    int step = 0;
    for (auto _ : st) {
        v.panBy((step++ % 64) < 32 ? 8 : -8, 0);
        benchmark::DoNotOptimize(image.update(a.record(), v, kViewSize, dpr).constBits());
    }
    if (image.last() != ViewImage::Last::Panned) st.SkipWithError("the frame was drawn afresh");
}
BENCHMARK(BM_ViewFramePanning)
    ->ArgNames({"zoom16ths", "pan", "dpr", "indexed"})
    ->ArgsProduct({{4, 16, 64, 1024}, {0}, {1, 2}, {0, 1}})
    ->Apply([](auto* b) { bench::timed(b); });

// The preview following the pointer: the kept view image copied to the window and a line over it.
void BM_ViewFramePreview(benchmark::State& st) {
    bench::startClean();
    const Array& a = theArray();
    const ViewTransform v = viewOf(st);
    const double dpr = static_cast<double>(st.range(2));
    ViewImage image;
    image.update(a.record(), v, kViewSize, dpr);
    QImage window(kViewSize * dpr, QImage::Format_RGB32);
    window.setDevicePixelRatio(dpr);
    int step = 0;
    for (auto _ : st) {
        QPainter p(&window);
        p.drawImage(QPoint(0, 0), image.update(a.record(), v, kViewSize, dpr));
        p.setPen(QPen(Qt::cyan, 0, Qt::DashLine));
        p.drawLine(QPointF(100, 100), QPointF(200 + step++ % 300, 400));
        p.end();
        benchmark::DoNotOptimize(window.constBits());
    }
}
BENCHMARK(BM_ViewFramePreview)
    ->ArgNames({"zoom16ths", "pan", "dpr"})
    ->ArgsProduct({{16, 64}, {0}, {1, 2}})
    ->Apply([](auto* b) { bench::timed(b); });

// The first frame after the array's command: the view had the figure alone and draws only what
// the command added.
void BM_ViewFirstFrameAfterArray(benchmark::State& st) {
    bench::startClean();
    const Array& a = theArray();
    const ViewTransform v = viewOf(st);
    const double dpr = static_cast<double>(st.range(2));
    for (auto _ : st) {
        st.PauseTiming();
        ViewImage image;
        image.setIndexed(st.range(3) != 0);
        image.update(a.before, v, kViewSize, dpr);
        st.ResumeTiming();
        benchmark::DoNotOptimize(image.update(a.record(), v, kViewSize, dpr).constBits());
        if (image.last() != ViewImage::Last::Added) st.SkipWithError("drawn afresh");
    }
}
BENCHMARK(BM_ViewFirstFrameAfterArray)
    ->ArgNames({"zoom16ths", "pan", "dpr", "indexed"})
    ->ArgsProduct({{16}, {0}, {2}, {0, 1}})
    ->ArgsProduct({{16}, {300}, {1}, {0, 1}})
    ->ArgsProduct({{64}, {0}, {1}, {0, 1}})
    ->Apply([](auto* b) { bench::timed(b); });

// Of that first frame, growing the index by the command's 3.6 million segments alone.
void BM_ViewIndexGrowth(benchmark::State& st) {
    bench::startClean();
    const Array& a = theArray();
    for (auto _ : st) {
        st.PauseTiming();
        RecordIndex index;
        index.update(a.before);
        st.ResumeTiming();
        index.update(a.record());
        benchmark::DoNotOptimize(index.chunks().data());
        st.PauseTiming();
        index = RecordIndex();  // its memory is given back untimed
        st.ResumeTiming();
    }
}
BENCHMARK(BM_ViewIndexGrowth)->Apply([](auto* b) { bench::timed(b); });

// A command at 1:1 with the overlay off: the sine chain drawn as the document's step, through
// the window (its view, overlay and every commandRan follower) and through the document alone.
void BM_CommandAtOneToOne(benchmark::State& st) {
    bench::startClean();
    static Form1* form = [] {
        // The window needs an application; the benchmark program has none of its own.
        if (!QApplication::instance()) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            static int argc = 1;
            static char name[] = "moyan_bench";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);
        }
        auto* f = new Form1(std::make_unique<bench::ScriptedDialogs>());
        f->show();
        QApplication::processEvents();
        return f;
    }();
    Document doc(std::make_unique<RasterCanvas>());
    const bool window = st.range(0) != 0;
    for (auto _ : st) {
        if (window) {
            form->runCommand([] {});  // the window's part, after
            form->runCommand([] { bench::drawSineChain(form->canvas()); });
            benchmark::DoNotOptimize(form->canvas().image().constBits());
            st.PauseTiming();
            form->canvas().clearCanvas();
            QApplication::processEvents();
            st.ResumeTiming();
        } else {
            doc.runCommand([] {});
            doc.runCommand([&] { bench::drawSineChain(doc.canvas()); });
            benchmark::DoNotOptimize(static_cast<RasterCanvas&>(doc.canvas()).image().constBits());
            st.PauseTiming();
            doc.canvas().clearCanvas();
            st.ResumeTiming();
        }
    }
}
BENCHMARK(BM_CommandAtOneToOne)->ArgName("window")->Arg(0)->Arg(1)->Apply([](auto* b) {
    bench::timed(b);
});

}  // namespace
