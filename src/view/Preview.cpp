// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/Preview.h"

namespace moyan {

PreviewShape previewFor(const DrawingState& s, bool taking, bool dragging, float x, float y) {
    using K = PreviewShape::Kind;
    // When the canvas takes no input, there is no preview.
    if (!taking) return {};
    const int n = s.figureCount;
    switch (s.toolMode) {
        case ToolMode::Line:
            // The segment starts from figureX[n], figureY[n]; it needs at least one point taken
            // and n inside the arrays.
            if (n >= 1 && n < static_cast<int>(s.figureX.size()))
                return {K::Segment, s.figureX[n], s.figureY[n], x, y};
            break;
        case ToolMode::Circle:
            // The mouse draws a circle on release; a typed centre waits for the next point.
            if (dragging || s.circleCenterTyped)
                return {K::Circle, s.circleCenterX, s.circleCenterY, x, y};
            break;
        case ToolMode::Rectangle:
            // A preview shows only while one to three points are taken, anchored at the corner
            // stored at index 1.
            if (n >= 1 && n < 4 && s.figureX.size() > 1)
                return {K::Rectangle, s.figureX[1], s.figureY[1], x, y};
            break;
        case ToolMode::WindowCorners:
            // A preview shows only between the first and second corner click, drawn from corner 1.
            if (s.windowClickCount == 1)
                return {K::Rectangle, s.windowCornerX[1], s.windowCornerY[1], x, y};
            break;
        default:
            break;
    }
    return {};
}

}  // namespace moyan
