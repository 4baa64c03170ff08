// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "document/CommandContext.h"

namespace moyan {

// One fill draws at most this many hatch lines. Beyond that, neighbouring lines across any figure
// that fits the canvas lie less than a tenth of a pixel apart: d was mistyped.
constexpr int kMaxHatchLines = 10000;

// Puts entries 1..n of a 1-based list into ascending order in place by selection sort: for each
// i the first of the smallest entries among i..n is swapped with entry i. The fill takes its
// intercept range in one pass and sorts only when NaN makes the order matter.
void sortAscending(std::vector<float>& list, int n);

// b when a >= b, otherwise a.
float lowerOf(float a, float b);

struct HatchPoint {
    float x, y;
};

// The slope of hatch lines at `angleDegrees`, with pi taken as 3.14159.
float hatchSlope(float angleDegrees);

// The intercepts b(i) = y(i) - k * x(i) of the figure's vertices, 1-based like the figure list.
std::vector<float> vertexIntercepts(const DrawingState& s, float k);

// The points where the hatch line y = k * x + c meets the figure's edges (taken as closed),
// sorted by X into `out`. `b` holds the vertex intercepts. The first vertex of a vertical edge
// met by the line is moved 0.0001 to the right in the figure list, so that the edge has a slope.
void hatchLineCrossings(DrawingState& s, const std::vector<float>& b, float k, float c,
                        std::vector<HatchPoint>& out);

enum class HatchOutcome { Drawn, ZeroIncrement, TooManyLines, Cancelled };

// Hatches the figure with the lines y = k * x + bmin + d * m, m = 1..floor((bmax - bmin) / d),
// drawing the pieces between crossings 1-2, 3-4, ... in drawColor. Nothing is drawn, and the
// outcome says why, when d is 0 or there would be more than kMaxHatchLines lines. Many lines
// show a progress dialog; when the user cancels it, the canvas and the figure list are put
// back as they were.
HatchOutcome hatchFigure(CommandContext& ctx, float d, float angleDegrees);

// The 填充 button and menu item: asks for the increment and the angle, then hatches.
void hatchFillCommand(CommandContext& ctx);

}  // namespace moyan
