// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/DrawingState.h"

namespace moyan {

// What the view shows, over the picture, of the step a tool waits for.
struct PreviewShape {
    enum class Kind { None, Segment, Circle, Rectangle };
    Kind kind = Kind::None;
    // Segment: from (x1, y1) to (x2, y2); circle: centre (x1, y1) through (x2, y2); rectangle:
    // corners (x1, y1) and (x2, y2). Millimetres.
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const PreviewShape&) const = default;
};

// The preview for the pointer at (x, y): the segment from the line tool's last vertex, the circle
// from a pressed or typed centre, the rectangle (or the display window) from its first corner.
// `taking` is whether the canvas takes input; `dragging` whether a press on it is held.
PreviewShape previewFor(const DrawingState& state, bool taking, bool dragging, float x, float y);

}  // namespace moyan
