// The two heaviest drawings of the program, each as the whole command on the real canvas up to
// the finished image, beside a bare QPainter drawing the very same pieces in the same run: the
// five-point curve through 197 points (196 000 pieces) and the Bezier chain through 134 points
// (66 000 pieces).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "canvas/CanvasMapping.h"
#include "canvas/RasterCanvas.h"
#include "curves/BezierCurve.h"
#include "curves/FivePointCurve.h"

namespace {

using moyan::CanvasMapping;
using moyan::CommandContext;

// With control points in place neither command asks anything; a box would spoil the timing.
class NoDialogs : public moyan::Dialogs {
  public:
    moyan::MessageAnswer messageBox(std::string_view, moyan::MessageButtons,
                                    std::string_view) override {
        std::abort();
    }
    std::optional<std::string> inputBox(std::string_view) override { std::abort(); }
    std::optional<std::string> openFileName(std::string_view, std::string_view) override {
        std::abort();
    }
    std::optional<std::string> saveFileName(std::string_view, std::string_view) override {
        std::abort();
    }
    moyan::Color chooseColor(moyan::Color) override { std::abort(); }
    void showTextDialog() override { std::abort(); }
};

// Control points spread across the canvas, X increasing, on a wave.
moyan::DrawingState controlPoints(int n) {
    moyan::DrawingState s;
    for (int i = 1; i <= n; ++i) {
        const float x = -120.0f + 240.0f * static_cast<float>(i - 1) / static_cast<float>(n - 1);
        if (!s.addControlPoint(x, 60.0f * std::sin(0.35f * static_cast<float>(i)))) std::abort();
    }
    return s;
}

// Keeps what a command draws, in millimetres, for the baseline to draw again.
class DrawingRecorder : public moyan::Canvas {
  public:
    std::vector<QPointF> points;
    std::vector<QLineF> lines;

  protected:
    void doPlotPoint(float x, float y, moyan::Color) override { points.emplace_back(x, y); }
    void doDrawLine(float x1, float y1, float x2, float y2, moyan::Color) override {
        lines.emplace_back(x1, y1, x2, y2);
    }
    void doDrawCircle(float, float, float, moyan::Color) override {}
    void doPrintText(float, float, std::string_view) override {}
    void doClear(moyan::Color) override {}
    std::shared_ptr<const moyan::SurfaceSnapshot> doSnapshot() const override {
        return std::make_shared<moyan::SurfaceSnapshot>();
    }
    void doRestore(const moyan::SurfaceSnapshot&) override {}
};

using Command = void (*)(CommandContext&);

void fivePointCurve(CommandContext& ctx) { moyan::drawFivePointCurve(ctx); }
void bezierCurve(CommandContext& ctx) { moyan::drawBezierCurveAndFinish(ctx); }

void BM_CurveCommand(benchmark::State& st, Command command, int n) {
    moyan::DrawingState state = controlPoints(n);
    moyan::RasterCanvas canvas;
    NoDialogs dialogs;
    moyan::ProgramSettings settings;
    CommandContext ctx{state, canvas, dialogs, settings};
    for (auto _ : st) {
        command(ctx);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}

QPointF toPixel(const QPointF& mm) {
    return {CanvasMapping::toPixelX(mm.x()), CanvasMapping::toPixelY(mm.y())};
}

void BM_CurveBaseline(benchmark::State& st, Command command, int n) {
    moyan::DrawingState state = controlPoints(n);
    DrawingRecorder recorder;
    NoDialogs dialogs;
    moyan::ProgramSettings settings;
    CommandContext ctx{state, recorder, dialogs, settings};
    command(ctx);
    st.counters["pieces"] = static_cast<double>(recorder.lines.size());

    QImage image(CanvasMapping::kWidthPx, CanvasMapping::kHeightPx, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (auto _ : st) {
        QPainter p(&image);
        p.setPen(QPen(Qt::black, 1));
        for (const QPointF& pt : recorder.points) p.drawPoint(toPixel(pt));
        p.setPen(QPen(Qt::white, 1));
        for (const QLineF& l : recorder.lines) p.drawLine(toPixel(l.p1()), toPixel(l.p2()));
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

constexpr int kFivePointMax = 197;
constexpr int kBezierMax = 134;

BENCHMARK_CAPTURE(BM_CurveCommand, FivePointCurve197, fivePointCurve, kFivePointMax)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CurveBaseline, FivePointCurve197, fivePointCurve, kFivePointMax)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CurveCommand, BezierChain134, bezierCurve, kBezierMax)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CurveBaseline, BezierChain134, bezierCurve, kBezierMax)
    ->Unit(benchmark::kMillisecond);

}  // namespace
