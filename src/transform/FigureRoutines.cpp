// SPDX-License-Identifier: GPL-3.0-or-later
#include "transform/FigureRoutines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "model/Numbers.h"
#include "transform/SevenDigits.h"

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

// The largest magnitude of any coordinate, or infinity when one is not finite.
double largestCoordinate(const DrawingState& s) {
    float largest = 0.0f;
    for (int i = 1; i <= s.figureCount; ++i) {
        largest = std::max(largest, std::fabs(s.figureX[i]));
        largest = std::max(largest, std::fabs(s.figureY[i]));
    }
    for (int i = 1; i <= s.figureCount; ++i)
        if (!std::isfinite(s.figureX[i]) || !std::isfinite(s.figureY[i]))
            return std::numeric_limits<double>::infinity();
    return largest;
}

// Far below the single limit of about 3.4E+38, so the generous error terms below stay safe.
constexpr double kSafeMagnitude = 1e37;

}  // namespace

bool rotationsStayInRange(const DrawingState& s, double degrees, float cx, float cy, int count) {
    if (count <= 0) return true;
    const double t = degrees * kPi / 180.0;
    if (!std::isfinite(std::cos(t)) || !std::isfinite(std::sin(t))) return false;
    const double centre = std::max(std::fabs(cx), std::fabs(cy));
    const double radius = std::sqrt(2.0) * (largestCoordinate(s) + centre);
    // A turn keeps each vertex's distance from the centre, up to the seven-digit X (5E-7 of the
    // coordinate) and rounding to single (6E-8): the distance grows by less than 1E-6 of
    // (distance + centre) per turn. 1E-5 leaves a wide margin.
    constexpr double kGrowthPerTurn = 1e-5;
    const double growth = std::exp(kGrowthPerTurn * count);
    const double farthest = centre + growth * (radius + 2.0 * centre);
    return farthest <= kSafeMagnitude;  // false for a non-finite figure too
}

bool scalingsStayInRange(const DrawingState& s, float kx, float ky, int count) {
    if (count <= 0) return true;
    const double largest = largestCoordinate(s);
    if (!(largest <= kSafeMagnitude)) return false;
    if (largest == 0.0) return std::isfinite(kx) && std::isfinite(ky);
    // A copy's coordinates are k x + (1 - k) mean, so they grow at most by |k| + |1 - k| times
    // the largest one. The mean, summed in single precision, may exceed the largest coordinate
    // by (1 + e)^(n + 1) (e = 2^-24, the rounding of single precision); each copy rounds three
    // more times.
    constexpr double e = 6e-8;
    const double meanExcess = 1.0 + 1.01 * (s.figureCount + 1) * e;
    auto factor = [&](double k) {
        return (std::fabs(k) + std::fabs(1.0 - k) * meanExcess) * (1.0 + 4.0 * e);
    };
    const double perStep = std::max(factor(kx), factor(ky));
    if (!std::isfinite(perStep)) return false;
    return std::log(largest) + count * std::log(perStep) <= std::log(kSafeMagnitude);
}

void drawFigureOutline(CommandContext& ctx, Color color) {
    const DrawingState& s = ctx.state;
    const int n = s.figureCount;
    if (n < 1) return;
    ctx.canvas.drawLine(s.figureX[n], s.figureY[n], s.figureX[1], s.figureY[1], color);
    ctx.canvas.drawPolyline(&s.figureX[1], &s.figureY[1], static_cast<std::size_t>(n), color);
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
        // The new Y is computed from the old X kept to seven significant digits, not from the
        // exact single-precision X.
        y = keptSevenDigits(s.figureX[i]) * sn + oldY * c + (1.0 - c) * cy - cx * sn;
    });
}

}  // namespace moyan
