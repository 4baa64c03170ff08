// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/CommandContext.h"

namespace moyan {

// Draws the closed outline of the figure list in `color`: the edge from vertex n to vertex 1,
// then a chain through vertices 2..n, each piece starting where the last one ended. The closing
// edge is drawn whether or not the figure is marked closed. Nothing for an empty list.
void drawFigureOutline(CommandContext& ctx, Color color);

// Scales the figure in place about the mean of its vertices, kx along X and ky along Y. The mean
// is summed vertex by vertex in single precision. Draws nothing.
// False, with the figure left as it was, when a new coordinate would not fit in single precision.
[[nodiscard]] bool scaleFigure(DrawingState& state, float kx, float ky);

// Rotates the figure in place by `degrees` (counter-clockwise when positive) about (cx, cy), with
// pi taken as 3.14159. Works for any vertex count. Draws nothing.
// False, with the figure left as it was, when a new coordinate would not fit in single precision.
[[nodiscard]] bool rotateFigure(DrawingState& state, double degrees, float cx, float cy);

// Cheap bounds that prove `count` rotations (or scalings) in a row keep every coordinate well
// within single precision, so a trial run is not needed. False means only that the bound cannot
// tell; the steps may still fit.
bool rotationsStayInRange(const DrawingState& state, double degrees, float cx, float cy, int count);
bool scalingsStayInRange(const DrawingState& state, float kx, float ky, int count);

}  // namespace moyan
