// The canvas's drawLine on 196 000 short segments of one chain, the largest curve the program
// draws, beside Qt drawing the same pixel-snapped segments.
#include <cmath>
#include <vector>

#include "BenchSupport.h"

namespace {

using namespace moyan;

constexpr int kSegments = 196000;

struct Segment {
    float x1, y1, x2, y2;
};

// Computed once, so the benchmark times the canvas and not the sine.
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

void sineChain(Canvas& canvas) {
    for (const Segment& s : segments()) canvas.drawLine(s.x1, s.y1, s.x2, s.y2, kWhite);
}

const int registered = [] {
    bench::registerDrawing("CanvasChain196000Segments", sineChain);
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
