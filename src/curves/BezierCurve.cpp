// SPDX-License-Identifier: GPL-3.0-or-later
#include "curves/BezierCurve.h"

#include <optional>
#include <vector>

#include "curves/CurveTexts.h"
#include "curves/PieceChain.h"
#include "model/Numbers.h"

namespace moyan {

namespace {

// One coordinate of a segment in power form, ((c3·t + c2)·t + c1)·t + c0.
struct PowerBasis {
    double c0, c1, c2, c3;
    std::optional<float> at(float t) const {
        const double u = t;
        return checkedSingle(((c3 * u + c2) * u + c1) * u + c0);
    }
};

// Coefficients are kept in single precision. Only control points near the end of the float
// range give a coefficient beyond it; that one stays in double so the curve, which lies inside
// its control polygon, still comes out finite.
double single(double v) { return fitsFloat(v) ? static_cast<double>(static_cast<float>(v)) : v; }

PowerBasis powerBasis(const std::array<float, 4>& q) {
    const double p0 = q[0], p1 = q[1], p2 = q[2], p3 = q[3];
    return {single(p0), single(3.0 * (p1 - p0)), single(3.0 * (p0 - 2.0 * p1 + p2)),
            single(3.0 * (p1 - p2) - p0 + p3)};
}

float midpoint(float a, float b) { return static_cast<float>((static_cast<double>(a) + b) / 2.0); }

// The chain list: P1, P2, then Pi and the midpoint of Pi and P(i+1) for odd i >= 3 and Pi alone
// for even i >= 4, corrected so that it stops exactly at Pn. Consecutive groups of four entries,
// overlapping by one, are the segments; each joint is the midpoint of the control points on
// either side of it, which keeps the tangent continuous there.
struct ChainList {
    std::vector<float> x, y;

    void add(float px, float py) {
        x.push_back(px);
        y.push_back(py);
    }
    void dropLast() {
        x.pop_back();
        y.pop_back();
    }
    int segmentCount() const { return static_cast<int>(x.size()) / 3; }
    BezierPoints segment(int s) const {  // s from 0
        BezierPoints p;
        for (int i = 0; i < 4; ++i) {
            p.x[i] = x[3 * s + i];
            p.y[i] = y[3 * s + i];
        }
        return p;
    }
};

ChainList buildChain(const DrawingState& s) {
    const int n = s.controlCount;
    ChainList c;
    c.x.reserve(n + n / 2 + 1);
    c.y.reserve(n + n / 2 + 1);
    for (int i = 1; i <= n; ++i) {
        c.add(s.controlX[i], s.controlY[i]);
        if (i < 3 || i % 2 == 0) continue;
        // For odd n the last midpoint would pair Pn with a point that does not exist: Pn instead.
        if (i == n)
            c.add(s.controlX[n], s.controlY[n]);
        else
            c.add(midpoint(s.controlX[i], s.controlX[i + 1]),
                  midpoint(s.controlY[i], s.controlY[i + 1]));
    }
    if (n >= 2 && n % 2 == 0) {  // the last two entries become Pn alone
        c.dropLast();
        c.dropLast();
        c.add(s.controlX[n], s.controlY[n]);
    }
    return c;
}

// The pieces of one segment; nullopt when a point of it is beyond single precision.
std::optional<PieceChain> segmentChain(const BezierPoints& p, std::int16_t steps) {
    const PowerBasis bx = powerBasis(p.x);
    const PowerBasis by = powerBasis(p.y);
    const float step = static_cast<float>(1.0 / steps);
    PieceChain chain(p.x[0], p.y[0], steps);
    float t = 0.0f;
    for (int j = 0; j < steps; ++j) {
        t += step;
        const auto x = bx.at(t), y = by.at(t);
        if (!x || !y) return std::nullopt;
        chain.add(*x, *y);
    }
    return chain;
}

}  // namespace

bool drawBezierSegment(Canvas& canvas, const BezierPoints& p, std::int16_t steps, Color color) {
    if (steps < 1) return true;
    const auto chain = segmentChain(p, steps);
    if (chain) chain->draw(canvas, color);
    return chain.has_value();
}

FocusRequest drawBezierCurve(CommandContext& ctx) {
    const DrawingState& s = ctx.state;
    const int n = s.controlCount;
    if (n < 1) {
        ctx.dialogs.messageBox(ctx.dialogs.text(texts::kEnterBasePointsFirst));
        return FocusRequest::PointInput;
    }
    // Every segment is worked out before anything is drawn, so a curve with a point beyond
    // single precision is refused whole.
    const ChainList list = buildChain(s);
    std::vector<PieceChain> segments;
    segments.reserve(list.segmentCount());
    for (int seg = 0; seg < list.segmentCount(); ++seg) {
        auto chain = segmentChain(list.segment(seg), kBezierSteps);
        if (!chain) {
            ctx.dialogs.messageBox(ctx.dialogs.text(texts::kCurveOutOfRange));
            return FocusRequest::Unchanged;
        }
        segments.push_back(std::move(*chain));
    }
    for (int i = 1; i <= n; ++i) ctx.canvas.plotPoint(s.controlX[i], s.controlY[i], s.backColor);
    for (const PieceChain& chain : segments) chain.draw(ctx.canvas, s.drawColor);
    return FocusRequest::Unchanged;
}

FocusRequest drawBezierCurveAndFinish(CommandContext& ctx) {
    const FocusRequest focus = drawBezierCurve(ctx);
    ctx.canvas.setEnabled(false);
    return focus;
}

}  // namespace moyan
