// The canvas's drawLine against a bare QPainter drawing the same short segments in the same
// run, so the result reads as a ratio. 196 000 segments is the largest curve the program draws.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <vector>

#include "canvas/CanvasMapping.h"
#include "canvas/RasterCanvas.h"

namespace {

using moyan::CanvasMapping;

constexpr int kSegments = 196000;

struct Segment {
    float x1, y1, x2, y2;
};

const std::vector<Segment>& segments() {
    static const std::vector<Segment> segs = [] {
        std::vector<Segment> s;
        s.reserve(kSegments);
        float px = -120, py = 0;
        for (int i = 1; i <= kSegments; ++i) {
            const float t = static_cast<float>(i) / kSegments;
            const float x = -120 + 240 * t;
            const float y = 60 * std::sin(t * 40);
            s.push_back({px, py, x, y});
            px = x;
            py = y;
        }
        return s;
    }();
    return segs;
}

void BM_RasterCanvasDrawLine(benchmark::State& st) {
    moyan::RasterCanvas canvas;
    for (auto _ : st) {
        for (const auto& s : segments()) canvas.drawLine(s.x1, s.y1, s.x2, s.y2, moyan::kWhite);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(BM_RasterCanvasDrawLine)->Unit(benchmark::kMillisecond);

void BM_BareQPainterBaseline(benchmark::State& st) {
    QImage image(CanvasMapping::kWidthPx, CanvasMapping::kHeightPx, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (auto _ : st) {
        QPainter p(&image);
        p.setPen(QPen(Qt::white, 1));
        for (const auto& s : segments())
            p.drawLine(QPointF(CanvasMapping::toPixelX(s.x1), CanvasMapping::toPixelY(s.y1)),
                       QPointF(CanvasMapping::toPixelX(s.x2), CanvasMapping::toPixelY(s.y2)));
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_BareQPainterBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
