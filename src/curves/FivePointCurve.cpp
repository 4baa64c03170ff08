// SPDX-License-Identifier: GPL-3.0-or-later
#include "curves/FivePointCurve.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "curves/CurveTexts.h"
#include "curves/PieceChain.h"
#include "model/Numbers.h"

namespace moyan {

namespace {

// The interval slope in single precision: infinite or NaN where the two points share an X or the
// interval is too steep for single precision.
float slopeBetween(float xa, float ya, float xb, float yb) {
    return toSingle((static_cast<double>(yb) - ya) / (static_cast<double>(xb) - xa));
}

// One interval's cubic in powers of u = x - xa.
struct IntervalCubic {
    double p0, p1, p2, p3;

    double at(double u) const { return p3 * u * u * u + (p2 * u * u + (p1 * u + p0)); }
    // Whether every value over an interval of width |h| fits single precision. Fails only for
    // points near the end of the float range, where a tangent or coefficient overflows.
    bool staysFinite(double h) const {
        const double w = std::fabs(h);
        return fitsFloat(std::fabs(p0) + std::fabs(p1) * w + std::fabs(p2) * w * w +
                         std::fabs(p3) * w * w * w);
    }
};

// The curve's chains, worked out whole before any is drawn, so that a curve with a point beyond
// single precision is refused before it draws anything.
class CurveChains {
  public:
    // The chain of kFivePointPieces pieces from (xa, ya); pointAt(j) gives the end of piece j
    // in double precision, and every end goes through the one checked conversion.
    template <class PointAt>
    void add(float xa, float ya, PointAt pointAt) {
        PieceChain chain(xa, ya, kFivePointPieces);
        for (int j = 1; j <= kFivePointPieces; ++j) {
            const auto [x, y] = pointAt(j);
            const auto sx = checkedSingle(x), sy = checkedSingle(y);
            if (!sx || !sy) {
                outOfRange_ = true;
                return;
            }
            chain.add(*sx, *sy);
        }
        chains_.push_back(std::move(chain));
    }
    bool outOfRange() const { return outOfRange_; }
    void draw(Canvas& canvas, Color color) const {
        for (const PieceChain& chain : chains_) chain.draw(canvas, color);
    }

  private:
    std::vector<PieceChain> chains_;
    bool outOfRange_ = false;
};

void addStraightInterval(CurveChains& chains, float xa, float ya, float xb, float yb) {
    const double dx = static_cast<double>(xb) - xa, dy = static_cast<double>(yb) - ya;
    chains.add(xa, ya, [&](int j) {
        const double f = static_cast<double>(j) / kFivePointPieces;
        return std::pair{xa + dx * f, ya + dy * f};
    });
}

// The Hermite cubic from (xa, ya) with slope ta to (xb, yb) with slope tb.
void addCubicInterval(CurveChains& chains, float xa, float ya, float xb, float yb, float ta,
                      float tb) {
    const double h = static_cast<double>(xb) - xa, d = static_cast<double>(yb) - ya;
    const IntervalCubic cubic{ya, ta, (3.0 * d / h - 2.0 * ta - tb) / h,
                              (ta + tb - 2.0 * d / h) / (h * h)};
    if (!cubic.staysFinite(h)) return addStraightInterval(chains, xa, ya, xb, yb);
    const double step = static_cast<float>(h / kFivePointPieces);
    chains.add(xa, ya, [&](int j) {
        // The abscissa in single precision, as the pieces have always been stepped; the last
        // one may overshoot the end point by a rounding step, which the check above allows for
        // only within the interval: the conversion of the height below catches the rest.
        const auto x = checkedSingle(j * step + xa);
        const double u = x ? static_cast<double>(*x) - xa : HUGE_VAL;
        return std::pair{x ? static_cast<double>(*x) : HUGE_VAL, cubic.at(u)};
    });
}

// Points first..last of the control list, all neighbours with a slope, as one curve.
void addRun(CurveChains& chains, const DrawingState& s, int first, int last) {
    const std::size_t count = last - first + 1;
    if (count < 2) return;
    const std::span<const float> x(&s.controlX[first], count), y(&s.controlY[first], count);
    const std::vector<float> t = fivePointTangents(x, y);
    for (std::size_t k = 0; k + 1 < count; ++k)
        addCubicInterval(chains, x[k], y[k], x[k + 1], y[k + 1], t[k], t[k + 1]);
}

}  // namespace

std::vector<float> fivePointTangents(std::span<const float> x, std::span<const float> y) {
    const int n = static_cast<int>(x.size());
    if (n < 1) return {};
    // m(k) is the slope of the interval from point k to point k + 1 (points counted from 1), for
    // k = -1..n+1, held at slopes[k + 2]. The four outside the points are extrapolated in this
    // order, each from the values held at that moment; one not yet computed counts as 0, which
    // gives two points the tangents 1.5 and 0.5 times their chord's slope.
    std::vector<float> slopes(n + 4, 0.0f);
    const auto m = [&slopes](int k) -> float& { return slopes[k + 2]; };
    for (int k = 1; k < n; ++k) m(k) = slopeBetween(x[k - 1], y[k - 1], x[k], y[k]);
    const auto extrapolate = [](float near, float far) { return toSingle(2.0 * near - far); };
    m(0) = extrapolate(m(1), m(2));
    m(-1) = extrapolate(m(0), m(1));
    m(n) = extrapolate(m(n - 1), m(n - 2));
    m(n + 1) = extrapolate(m(n), m(n - 1));

    std::vector<float> t(n);
    for (int k = 1; k <= n; ++k) {
        const double left = m(k - 1), right = m(k);
        const double a = std::fabs(static_cast<double>(m(k + 1)) - right);
        const double b = std::fabs(left - m(k - 2));
        // Slopes steady on both sides leave the weights undefined; the mean is the usual choice.
        t[k - 1] = toSingle(a + b == 0.0 ? (left + right) / 2.0 : (a * left + b * right) / (a + b));
    }
    return t;
}

void drawFivePointCurve(CommandContext& ctx) {
    const DrawingState& s = ctx.state;
    const int n = s.controlCount;
    if (n < 1) ctx.dialogs.messageBox(ctx.dialogs.text(texts::kEnterPointsFirst));
    // Two neighbours one above the other cannot both lie on a curve y = f(x): they are joined by
    // a straight line, and the points before and after are each smoothed as a curve of their own.
    CurveChains chains;
    int first = 1;
    for (int k = 1; k < n; ++k) {
        if (std::isfinite(
                slopeBetween(s.controlX[k], s.controlY[k], s.controlX[k + 1], s.controlY[k + 1])))
            continue;
        addRun(chains, s, first, k);
        addStraightInterval(chains, s.controlX[k], s.controlY[k], s.controlX[k + 1],
                            s.controlY[k + 1]);
        first = k + 1;
    }
    addRun(chains, s, first, n);
    if (chains.outOfRange()) {
        ctx.dialogs.messageBox(ctx.dialogs.text(texts::kCurveOutOfRange));
        return;
    }
    chains.draw(ctx.canvas, s.drawColor);
    ctx.canvas.setEnabled(false);
}

}  // namespace moyan
