// SPDX-License-Identifier: GPL-3.0-or-later
// The two heaviest drawings of the program, each as the whole command on the real canvas up to
// the finished image, beside Qt drawing the same pixel-snapped pieces: the five-point curve
// through 197 points (196 000 pieces) and the Bezier chain through 134 points (66 000 pieces).
#include <cmath>
#include <cstdlib>

#include "BenchSupport.h"
#include "curves/BezierCurve.h"
#include "curves/FivePointCurve.h"

namespace {

using namespace moyan;

// Control points spread across the canvas, X increasing, on a wave.
DrawingState controlPoints(int n) {
    DrawingState s;
    for (int i = 1; i <= n; ++i) {
        const float x = -120.0f + 240.0f * static_cast<float>(i - 1) / static_cast<float>(n - 1);
        if (!s.addControlPoint(x, 60.0f * std::sin(0.35f * static_cast<float>(i)))) std::abort();
    }
    return s;
}

// The command with its control points in place, on any canvas; it asks nothing.
template <class Command>
auto curveDrawing(int points, Command command) {
    return [initial = controlPoints(points), command](Canvas& canvas) {
        DrawingState state = initial;
        bench::ScriptedDialogs dialogs;
        ProgramSettings settings;
        CommandContext ctx{state, canvas, dialogs, settings};
        command(ctx);
    };
}

const int registered = [] {
    bench::registerDrawing("FivePointCurve197Points",
                           curveDrawing(197, [](CommandContext& c) { drawFivePointCurve(c); }));
    bench::registerDrawing("BezierChain134Points", curveDrawing(134, [](CommandContext& c) {
                               drawBezierCurveAndFinish(c);
                           }));
    return 0;
}();

}  // namespace
