// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "document/CommandContext.h"
#include "fillwindow/WindowBounds.h"

namespace moyan {

struct ClipPoint {
    float x, y;
    bool operator==(const ClipPoint&) const = default;
};
using ClipPolygon = std::vector<ClipPoint>;

enum class WindowSide { Left, Right, Top, Bottom };

// One pass of the clipper (Sutherland-Hodgman) against the line of one window side, over the
// closed polygon `in`. Each edge S->E, the last one back to the first point, appends by the
// first rule that fits: both inside: E; both outside, or both on the line: nothing; leaving
// (or arriving on the line from inside): the crossing; otherwise (entering): the crossing,
// then E. A crossing is computed through E in double precision and moved along the side's line
// into the window's extent, so it always lies on the window's border.
ClipPolygon clipPass(const ClipPolygon& in, WindowSide side, const WindowBounds& w);

// The 开窗 button: erases the figure's outline and the window frame, cuts the figure to the
// window with the left, right, top and bottom passes, makes the result the figure and draws it
// in drawColor; the next window given with the mouse starts at its first corner. A result of
// more vertices than the figure list holds is refused with a message, with nothing changed.
void clipFigureToWindow(CommandContext& ctx);

}  // namespace moyan
