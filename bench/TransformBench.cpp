// The circular and scale arrays as whole commands on the real canvas, beside a batched
// QPainter::drawLines of the very same pixel-snapped segments into the same image format, and
// the geometry alone on a canvas that paints nothing. Series at 100 / 1,000 / 10,000 vertices,
// 360 copies each; the main workloads also run right after a canvas fill, because Qt's AVX2
// fill leaves the upper vector state dirty and slows the code that follows.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QVector>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "canvas/CanvasMapping.h"
#include "canvas/RasterCanvas.h"
#include "transform/Arrays.h"
#include "transform/SevenDigits.h"

namespace {

using namespace moyan;

// Answers the command's boxes from a list; everything else as a silent user would.
class AnsweringDialogs : public Dialogs {
  public:
    explicit AnsweringDialogs(std::vector<std::string> answers)
        : answers_(answers.begin(), answers.end()) {}
    MessageAnswer messageBox(std::string_view, MessageButtons buttons, std::string_view) override {
        return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
    std::optional<std::string> inputBox(std::string_view) override {
        if (answers_.empty()) return std::nullopt;
        std::string a = answers_.front();
        answers_.pop_front();
        return a;
    }
    std::optional<std::string> openFileName(std::string_view, std::string_view) override {
        return std::nullopt;
    }
    std::optional<std::string> saveFileName(std::string_view, std::string_view) override {
        return std::nullopt;
    }
    Color chooseColor(Color current) override { return current; }
    void showTextDialog() override {}

  private:
    std::deque<std::string> answers_;
};

// Paints nothing; keeps the pixel-snapped segments a raster canvas would hand to Qt.
class SegmentCanvas : public Canvas {
  public:
    QVector<QLineF> lines;
    bool keep = true;

  protected:
    static double snap(double v) {
        return static_cast<double>(v >= 0.0 ? static_cast<int>(v + 0.5)
                                            : -static_cast<int>(0.5 - v));
    }
    void doPlotPoint(float, float, Color) override {}
    void doDrawLine(float x1, float y1, float x2, float y2, Color) override {
        if (keep)
            lines.append(
                QLineF(snap(CanvasMapping::toPixelX(x1)), snap(CanvasMapping::toPixelY(y1)),
                       snap(CanvasMapping::toPixelX(x2)), snap(CanvasMapping::toPixelY(y2))));
    }
    void doDrawCircle(float, float, float, Color) override {}
    void doPrintText(float, float, std::string_view) override {}
    void doClear(Color) override {}
    std::shared_ptr<const SurfaceSnapshot> doSnapshot() const override {
        return std::make_shared<SurfaceSnapshot>();
    }
    void doRestore(const SurfaceSnapshot&) override {}
};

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

const DrawingState& figureOf(int n) {
    static std::map<int, DrawingState> figures;
    auto it = figures.find(n);
    if (it == figures.end()) it = figures.emplace(n, flower(n)).first;
    return it->second;
}

enum class Array { Circular, Scale };

// One whole command: the boxes answered, 360 copies. Circular: 1 degree about (-5, 3) once
// round the full circle. Scale: factor 0.99 about the vertex mean.
void runArray(Array which, int vertices, Canvas& canvas) {
    DrawingState s = figureOf(vertices);
    AnsweringDialogs dialogs(which == Array::Circular ? std::vector<std::string>{"1", "-5", "3"}
                                                      : std::vector<std::string>{"0.99", "360"});
    ProgramSettings settings;
    CommandContext ctx{s, canvas, dialogs, settings};
    if (which == Array::Circular)
        circularArray(ctx);
    else
        scaleArray(ctx);
}

void onRasterCanvas(benchmark::State& st, Array which, bool afterFill) {
    const int vertices = static_cast<int>(st.range(0));
    RasterCanvas canvas;
    for (auto _ : st) {
        if (afterFill) {
            st.PauseTiming();
            canvas.clearCanvas();
            benchmark::DoNotOptimize(canvas.image().constBits());
            st.ResumeTiming();
        }
        runArray(which, vertices, canvas);
        benchmark::DoNotOptimize(canvas.image().constBits());  // paints what is pending
    }
}

void geometryOnly(benchmark::State& st, Array which, bool afterFill = false) {
    const int vertices = static_cast<int>(st.range(0));
    SegmentCanvas canvas;
    canvas.keep = false;
    RasterCanvas filled;
    for (auto _ : st) {
        if (afterFill) {
            st.PauseTiming();
            filled.clearCanvas();
            benchmark::DoNotOptimize(filled.image().constBits());
            st.ResumeTiming();
        }
        runArray(which, vertices, canvas);
    }
}

void batchedDrawLinesBaseline(benchmark::State& st, Array which) {
    SegmentCanvas segments;
    runArray(which, static_cast<int>(st.range(0)), segments);
    QImage image(CanvasMapping::kWidthPx, CanvasMapping::kHeightPx, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (auto _ : st) {
        QPainter p(&image);
        p.setPen(QPen(Qt::white, 1));
        p.drawLines(segments.lines);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    st.counters["segments"] = static_cast<double>(segments.lines.size());
}

void BM_CircularArray360(benchmark::State& st) { onRasterCanvas(st, Array::Circular, false); }
void BM_CircularArray360AfterFill(benchmark::State& st) {
    onRasterCanvas(st, Array::Circular, true);
}
void BM_CircularArray360GeometryOnly(benchmark::State& st) { geometryOnly(st, Array::Circular); }
void BM_CircularArray360GeometryAfterFill(benchmark::State& st) {
    geometryOnly(st, Array::Circular, true);
}
void BM_ScaleArray360GeometryAfterFill(benchmark::State& st) {
    geometryOnly(st, Array::Scale, true);
}
void BM_CircularArray360BatchedDrawLines(benchmark::State& st) {
    batchedDrawLinesBaseline(st, Array::Circular);
}
void BM_ScaleArray360(benchmark::State& st) { onRasterCanvas(st, Array::Scale, false); }
void BM_ScaleArray360AfterFill(benchmark::State& st) { onRasterCanvas(st, Array::Scale, true); }
void BM_ScaleArray360GeometryOnly(benchmark::State& st) { geometryOnly(st, Array::Scale); }
void BM_ScaleArray360BatchedDrawLines(benchmark::State& st) {
    batchedDrawLinesBaseline(st, Array::Scale);
}

BENCHMARK(BM_CircularArray360)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CircularArray360AfterFill)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CircularArray360GeometryOnly)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CircularArray360GeometryAfterFill)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaleArray360GeometryAfterFill)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CircularArray360BatchedDrawLines)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaleArray360)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaleArray360AfterFill)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaleArray360GeometryOnly)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaleArray360BatchedDrawLines)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

// The rotation's seven-digit X, by arithmetic and through the text it stands for, over a
// spread of magnitudes.
double keptSevenDigitsByText(float x) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, static_cast<double>(x),
                                       std::chars_format::scientific, 6);
    double kept = 0.0;
    std::from_chars(text, written.ptr, kept);
    return kept;
}

const std::vector<float>& sevenDigitInputs() {
    static const std::vector<float> values = [] {
        std::vector<float> v;
        for (int i = 0; i < 4096; ++i)
            v.push_back(static_cast<float>((i - 2048) * 0.0371 * (1 + i % 7)));
        return v;
    }();
    return values;
}

void BM_KeptSevenDigits(benchmark::State& st) {
    for (auto _ : st)
        for (const float x : sevenDigitInputs()) benchmark::DoNotOptimize(keptSevenDigits(x));
    st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(sevenDigitInputs().size()));
}
BENCHMARK(BM_KeptSevenDigits);

void BM_KeptSevenDigitsByText(benchmark::State& st) {
    for (auto _ : st)
        for (const float x : sevenDigitInputs()) benchmark::DoNotOptimize(keptSevenDigitsByText(x));
    st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(sevenDigitInputs().size()));
}
BENCHMARK(BM_KeptSevenDigitsByText);

}  // namespace
