// SPDX-License-Identifier: GPL-3.0-or-later
// Hatching a star and a flower with 1,000 lines (100 / 1,000 / 10,000 vertices) and clipping a
// 10,000-vertex outline, as whole commands on the real canvas, each beside Qt drawing the same
// pixel-snapped segments, and the geometry alone on a canvas that paints nothing.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "fillwindow/HatchFill.h"
#include "fillwindow/WindowClip.h"

namespace {

using namespace moyan;

constexpr float kHatchAngle = 30;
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

// A flower of `points` vertices, r = 60 + 15 sin(12 a) mm: the same outline however finely it
// is drawn, so a line meets a few dozen edges at any vertex count.
DrawingState flower(int points) {
    DrawingState s;
    for (int i = 0; i < points; ++i) {
        const double a = 2 * 3.14159265358979 * i / points;
        const double r = 60 + 15 * std::sin(12 * a);
        (void)s.addFigureVertex(static_cast<float>(r * std::cos(a)),
                                static_cast<float>(r * std::sin(a)));
    }
    return s;
}

// The increment that gives exactly 1,000 hatch lines across the figure.
float hatchIncrement(const DrawingState& s) {
    const std::vector<float> b = vertexIntercepts(s, hatchSlope(kHatchAngle));
    const auto [lo, hi] = std::minmax_element(b.begin() + 1, b.end());
    return (*hi - *lo) / 1000.5f;
}

// The hatch of `figure` with 1,000 lines at 30 degrees, on any canvas; it asks nothing.
auto hatchDrawing(DrawingState figure) {
    const float increment = hatchIncrement(figure);
    return [initial = std::move(figure), increment](Canvas& canvas) {
        DrawingState s = initial;
        bench::ScriptedDialogs dialogs;
        ProgramSettings settings;
        CommandContext ctx{s, canvas, dialogs, settings};
        hatchFigure(ctx, increment, kHatchAngle);
    };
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

void clipOnce(Canvas& canvas) {
    DrawingState s = clipFlower();
    bench::ScriptedDialogs dialogs;
    ProgramSettings settings;
    CommandContext ctx{s, canvas, dialogs, settings};
    clipFigureToWindow(ctx);
}

const int registered = [] {
    // A star (80/40 mm), whose spikes each line crosses, and a flower, which a line meets a few
    // dozen times at any vertex count. The targets: the 1,000-vertex star and the
    // 10,000-vertex flower, which also run right after a canvas fill.
    for (const int n : {100, 1000, 10000}) {
        const std::string lines = "Vertices1000Lines";
        bench::registerDrawing("HatchStar" + std::to_string(n) + lines,
                               hatchDrawing(star(n, 80, 40)), {true, n == 1000, n == 10000});
        bench::registerDrawing("HatchFlower" + std::to_string(n) + lines, hatchDrawing(flower(n)),
                               {true, n == 10000});
    }
    bench::registerDrawing("ClipFlower10000Vertices", clipOnce, {true, false});
    return 0;
}();

}  // namespace
