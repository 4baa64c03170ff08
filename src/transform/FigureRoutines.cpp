#include "transform/FigureRoutines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "model/Numbers.h"

namespace moyan {

namespace {

// The rotation angle is converted with this value of pi, not the exact one, so a full turn of
// 360 degrees falls about 5.3e-6 radians short.
constexpr double kPi = 3.14159;

// Every new vertex is computed and checked before the first one is stored, so a transformation
// that would overflow leaves the figure untouched. `newVertex(i, x, y)` fills in vertex i's new
// coordinates from the stored ones.
template <class NewVertex>
bool rewriteFigure(DrawingState& s, NewVertex newVertex) {
    const int n = s.figureCount;
    std::vector<float> newX(n + 1);
    std::vector<float> newY(n + 1);
    for (int i = 1; i <= n; ++i) {
        double x = 0.0;
        double y = 0.0;
        newVertex(i, x, y);
        if (!fitsFloat(x) || !fitsFloat(y)) return false;
        newX[i] = static_cast<float>(x);
        newY[i] = static_cast<float>(y);
    }
    std::copy(newX.begin() + 1, newX.end(), s.figureX.begin() + 1);
    std::copy(newY.begin() + 1, newY.end(), s.figureY.begin() + 1);
    return true;
}

// The rotation keeps each vertex's previous X rounded to seven significant digits, and the new
// Y is computed from that kept value rather than from the exact single-precision X.
double keptSevenDigits(float x) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, static_cast<double>(x),
                                       std::chars_format::scientific, 6);
    double kept = 0.0;
    std::from_chars(text, written.ptr, kept);
    return kept;
}

}  // namespace

void drawFigureOutline(CommandContext& ctx, Color color) {
    const DrawingState& s = ctx.state;
    const int n = s.figureCount;
    if (n < 1) return;
    ctx.canvas.drawLine(s.figureX[n], s.figureY[n], s.figureX[1], s.figureY[1], color);
    for (int i = 2; i <= n; ++i) ctx.canvas.drawLineTo(s.figureX[i], s.figureY[i], color);
}

bool scaleFigure(DrawingState& s, float kx, float ky) {
    const VertexMean mean = figureVertexMean(s);
    // Scaled first, then shifted back by (1 - k) times the mean, each step rounded to single.
    const float shiftX = (1.0f - kx) * mean.x;
    const float shiftY = (1.0f - ky) * mean.y;
    return rewriteFigure(s, [&](int i, double& x, double& y) {
        const float scaledX = kx * s.figureX[i];
        const float scaledY = ky * s.figureY[i];
        x = scaledX + shiftX;
        y = scaledY + shiftY;
    });
}

bool rotateFigure(DrawingState& s, double degrees, float cx, float cy) {
    const double t = degrees * kPi / 180.0;
    const double c = std::cos(t);
    const double sn = std::sin(t);
    return rewriteFigure(s, [&](int i, double& x, double& y) {
        const double oldX = s.figureX[i];
        const double oldY = s.figureY[i];
        x = oldX * c - oldY * sn + (1.0 - c) * cx + cy * sn;
        y = keptSevenDigits(s.figureX[i]) * sn + oldY * c + (1.0 - c) * cy - cx * sn;
    });
}

}  // namespace moyan
