// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "document/CommandContext.h"

namespace moyan {

// The four points of one cubic Bezier segment: start, two inner control points, end.
struct BezierPoints {
    std::array<float, 4> x{};
    std::array<float, 4> y{};
};

// Pieces per Bezier segment.
constexpr std::int16_t kBezierSteps = 1000;

// Draws one cubic Bezier segment as `steps` straight pieces in `color`, starting exactly at the
// start point. The parameter is stepped by repeated single-precision addition, so after 1000
// steps it stops a hair below 1 and the last piece ends just short of the end point. Every point
// goes through the one checked conversion to single precision: when one does not fit, nothing is
// drawn and the answer is false.
bool drawBezierSegment(Canvas& canvas, const BezierPoints& p, std::int16_t steps, Color color);

// The menu item bzer: paints the control points over in backColor, then draws the chain of
// segments through them in drawColor. With no control points it shows a message and asks for
// the focus on the point tool's button. Leaves the canvas's enabled state alone. A curve with a
// point beyond single precision is refused whole with a message.
FocusRequest drawBezierCurve(CommandContext& ctx);

// The button curve: the same, and the canvas is disabled afterwards in every case.
FocusRequest drawBezierCurveAndFinish(CommandContext& ctx);

}  // namespace moyan
