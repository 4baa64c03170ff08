// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <vector>

#include "document/CommandContext.h"

namespace moyan {

// Pieces per interval of the five-point curve.
constexpr int kFivePointPieces = 1000;

// The tangent at each point (x[i], y[i]) by the five-point method: each point's tangent mixes the
// slopes of the intervals on either side, each weighted by how much the slopes change on the far
// side, so it depends on the two neighbours on each side. The slopes beyond the ends are
// extrapolated. Where the slopes change on neither side the tangent is the mean of the two.
// Neighbouring points must differ in X.
std::vector<float> fivePointTangents(std::span<const float> x, std::span<const float> y);

// The button ph and the menu item wdhx: draws y = f(x) through the control points in entry order,
// one cubic per interval, each as kFivePointPieces pieces in drawColor; an interval whose X
// decreases is drawn leftwards. Two neighbours one above the other (the same X) are joined by a
// straight line, and the curve on either side is computed as if it ended there. No points: a
// message. The canvas is disabled afterwards in every case.
void drawFivePointCurve(CommandContext& ctx);

}  // namespace moyan
