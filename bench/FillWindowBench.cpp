// Hatching a 1 000-vertex star with 1 000 lines and clipping a 10 000-vertex outline, on the real
// canvas, each beside a bare QPainter drawing the same segments in the same run, and the
// geometry alone on a canvas that paints nothing.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "canvas/CanvasMapping.h"
#include "canvas/RasterCanvas.h"
#include "fillwindow/HatchFill.h"
#include "fillwindow/WindowClip.h"

namespace {

using namespace moyan;

constexpr float kHatchAngle = 30;

struct Segment {
    float x1, y1, x2, y2;
};

// Paints nothing; keeps the segments so the baseline can draw the very same ones.
class SegmentCanvas : public Canvas {
  public:
    std::vector<Segment> segments;

  protected:
    void doPlotPoint(float, float, Color) override {}
    void doDrawLine(float x1, float y1, float x2, float y2, Color) override {
        segments.push_back({x1, y1, x2, y2});
    }
    void doDrawCircle(float, float, float, Color) override {}
    void doPrintText(float, float, std::string_view) override {}
    void doClear(Color) override {}
    std::shared_ptr<const SurfaceSnapshot> doSnapshot() const override {
        return std::make_shared<SurfaceSnapshot>();
    }
    void doRestore(const SurfaceSnapshot&) override {}
};

// The benchmarked commands ask nothing: the figures do not start at X = 0.
class NoDialogs : public Dialogs {
  public:
    MessageAnswer messageBox(std::string_view, MessageButtons, std::string_view) override {
        return MessageAnswer::Ok;
    }
    std::optional<std::string> inputBox(std::string_view) override { return std::nullopt; }
    std::optional<std::string> openFileName(std::string_view, std::string_view) override {
        return std::nullopt;
    }
    std::optional<std::string> saveFileName(std::string_view, std::string_view) override {
        return std::nullopt;
    }
    Color chooseColor(Color current) override { return current; }
    void showTextDialog() override {}
};

// A star of `points` vertices alternating between the outer and the inner radius.
DrawingState star(int points, float outer, float inner) {
    DrawingState s;
    for (int i = 0; i < points; ++i) {
        const double a = 2 * 3.14159265358979 * i / points;
        const double r = i % 2 == 0 ? outer : inner;
        (void)s.addFigureVertex(static_cast<float>(r * std::cos(a)),
                                static_cast<float>(r * std::sin(a)));
    }
    return s;
}

const DrawingState& hatchStar() {
    static const DrawingState s = star(1000, 80, 40);
    return s;
}

// The increment that gives exactly 1 000 hatch lines across the star.
float hatchIncrement() {
    const DrawingState& s = hatchStar();
    const std::vector<float> b = vertexIntercepts(s, hatchSlope(kHatchAngle));
    const auto [lo, hi] = std::minmax_element(b.begin() + 1, b.end());
    return (*hi - *lo) / 1000.5f;
}

// A finely drawn flower, r = 70 + 20 sin(25 a) mm, that leaves and re-enters the window 25
// times across each of its sides.
const DrawingState& clipFlower() {
    static const DrawingState s = [] {
        DrawingState st;
        for (int i = 0; i < 10000; ++i) {
            const double a = 2 * 3.14159265358979 * i / 10000;
            const double r = 70 + 20 * std::sin(25 * a);
            (void)st.addFigureVertex(static_cast<float>(r * std::cos(a)),
                                     static_cast<float>(r * std::sin(a)));
        }
        st.windowLeft = -60;
        st.windowTop = 40;
        st.windowRight = 60;
        st.windowBottom = -40;
        st.windowCornerX = {0, -60, 60};
        st.windowCornerY = {0, 40, -40};
        return st;
    }();
    return s;
}

void hatchOnce(Canvas& canvas) {
    static const float d = hatchIncrement();
    DrawingState s = hatchStar();
    NoDialogs dialogs;
    ProgramSettings settings;
    CommandContext ctx{s, canvas, dialogs, settings};
    hatchFigure(ctx, d, kHatchAngle);
}

void clipOnce(Canvas& canvas) {
    DrawingState s = clipFlower();
    bench::ScriptedDialogs dialogs;
    ProgramSettings settings;
    CommandContext ctx{s, canvas, dialogs, settings};
    clipFigureToWindow(ctx);
}

std::vector<Segment> segmentsOf(void (*command)(Canvas&)) {
    SegmentCanvas c;
    command(c);
    return c.segments;
}

void drawOnBareQPainter(benchmark::State& st, const std::vector<Segment>& segments) {
    QImage image(CanvasMapping::kWidthPx, CanvasMapping::kHeightPx, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (auto _ : st) {
        QPainter p(&image);
        p.setPen(QPen(Qt::white, 1));
        for (const auto& s : segments)
            p.drawLine(QPointF(CanvasMapping::toPixelX(s.x1), CanvasMapping::toPixelY(s.y1)),
                       QPointF(CanvasMapping::toPixelX(s.x2), CanvasMapping::toPixelY(s.y2)));
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    st.counters["segments"] = static_cast<double>(segments.size());
}

void BM_HatchStar1000Vertices1000Lines(benchmark::State& st) {
    RasterCanvas canvas;
    for (auto _ : st) {
        hatchOnce(canvas);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(BM_HatchStar1000Vertices1000Lines)->Unit(benchmark::kMillisecond);

void BM_HatchStarGeometryOnly(benchmark::State& st) {
    for (auto _ : st) {
        SegmentCanvas canvas;
        hatchOnce(canvas);
        benchmark::DoNotOptimize(canvas.segments.data());
    }
}
BENCHMARK(BM_HatchStarGeometryOnly)->Unit(benchmark::kMillisecond);

void BM_HatchStarBareQPainterBaseline(benchmark::State& st) {
    drawOnBareQPainter(st, segmentsOf(hatchOnce));
}
BENCHMARK(BM_HatchStarBareQPainterBaseline)->Unit(benchmark::kMillisecond);

// Clipping: the program, the two baselines and the geometry alone, under one workload name.
const int clipRegistered = [] {
    bench::registerDrawing("ClipFlower10000Vertices", clipOnce);
    bench::timed(benchmark::RegisterBenchmark(
        "ClipFlower10000Vertices/geometry_only", [](benchmark::State& st) {
            for (auto _ : st) {
                SegmentCanvas canvas;
                clipOnce(canvas);
                benchmark::DoNotOptimize(canvas.segments.data());
            }
        }));
    return 0;
}();

}  // namespace
