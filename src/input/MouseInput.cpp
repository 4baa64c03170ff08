// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/MouseInput.h"

#include <cmath>

#include "input/InputTexts.h"
#include "model/ModelTexts.h"
#include "model/Numbers.h"

namespace moyan {

namespace {

// Appends the point as the next figure vertex. The first vertex is only plotted; each later vertex
// is joined to the one before it in drawColor. When the list is full, a message is shown and
// nothing is drawn.
void linePress(CommandContext& ctx, float x, float y) {
    DrawingState& s = ctx.state;
    if (!s.addFigureVertex(x, y)) {
        ctx.dialogs.messageBox(ctx.dialogs.text(texts::kFigureListFull));
        return;
    }
    const int n = s.figureCount;
    if (n == 1)
        ctx.canvas.plotPoint(x, y, s.drawColor);
    else
        ctx.canvas.drawLine(s.figureX[n - 1], s.figureY[n - 1], x, y, s.drawColor);
}

// Records a control point and marks it in the style chosen in the settings. The point is always
// plotted first. CrossInCircle takes both branches, drawing a cross one unit long each way and a
// circle of radius 1.
void pointPress(CommandContext& ctx, float x, float y) {
    DrawingState& s = ctx.state;
    Canvas& c = ctx.canvas;
    if (!s.addControlPoint(x, y)) {
        ctx.dialogs.messageBox(ctx.dialogs.text(texts::kControlListFull));
        return;
    }
    const Color col = s.drawColor;
    c.plotPoint(x, y, col);
    const PointStyle style = ctx.settings.pointStyle;
    if (style == PointStyle::Cross || style == PointStyle::CrossInCircle) {
        c.drawLine(x - 1, y, x + 1, y, col);
        c.drawLine(x, y - 1, x, y + 1, col);
    }
    if (style == PointStyle::SmallCircle || style == PointStyle::CrossInCircle)
        c.drawCircle(x, y, 1, col);
    if (style == PointStyle::Dot) c.plotPoint(x, y, col);
}

// Rounds both coordinates of a window corner, or reports that they do not fit a 16-bit bound.
bool roundCorner(CommandContext& ctx, float x, float y, std::int16_t& bx, std::int16_t& by) {
    const auto rx = toInt16(x);
    const auto ry = toInt16(y);
    // Both coordinates are checked before either is stored, so a corner with only one coordinate
    // out of range leaves bx and by unchanged.
    if (!rx || !ry) {
        ctx.dialogs.messageBox(ctx.dialogs.text(texts::kWindowCornerOutOfRange));
        return false;
    }
    bx = *rx;
    by = *ry;
    return true;
}

// Keeps the exact corner for drawing the frame and the rounded one as the window's right and
// bottom bounds; the frame uses corner 1 as well. Returns false and changes nothing when the
// corner is out of range.
bool setSecondCorner(CommandContext& ctx, float x, float y) {
    DrawingState& s = ctx.state;
    std::int16_t right = 0, bottom = 0;
    if (!roundCorner(ctx, x, y, right, bottom)) return false;
    s.windowCornerX[2] = x;
    s.windowCornerY[2] = y;
    s.windowRight = right;
    s.windowBottom = bottom;
    drawWindowFrame(ctx, ctx.state.drawColor);
    return true;
}

// The first corner is stored only when it is in range; a refused first corner keeps the click
// count at 0, so the next press is again taken as corner 1.
void windowCornerPress(CommandContext& ctx, float x, float y) {
    DrawingState& s = ctx.state;
    if (s.windowClickCount == 0) {
        std::int16_t left = 0, top = 0;
        if (!roundCorner(ctx, x, y, left, top)) return;
        s.windowCornerX[1] = x;
        s.windowCornerY[1] = y;
        s.windowLeft = left;
        s.windowTop = top;
        s.windowClickCount = 1;
        return;
    }
    // A second press completes the window and disables the canvas.
    if (setSecondCorner(ctx, x, y)) ctx.canvas.setEnabled(false);
}

void rectanglePress(CommandContext& ctx, float x, float y) {
    DrawingState& s = ctx.state;
    // A finished four-vertex rectangle is dropped so the press starts a new one; with any other
    // nonzero count the press does nothing.
    if (s.figureCount == 4) s.setFigureCount(0);
    if (s.figureCount == 0) {
        s.setFigureCount(1);
        s.figureX[1] = x;
        s.figureY[1] = y;
    }
}

// The first typed point acts like a press. The second completes the rectangle with alwaysDraw
// false.
void typedRectangle(CommandContext& ctx, float x, float y) {
    DrawingState& s = ctx.state;
    if (s.figureCount == 4) s.setFigureCount(0);
    if (s.figureCount == 0) {
        rectanglePress(ctx, x, y);
        return;
    }
    completeRectangle(ctx, x, y, false);
}

void typedCircle(CommandContext& ctx, float x, float y) {
    DrawingState& s = ctx.state;
    if (!s.circleCenterTyped) {
        s.circleCenterX = x;
        s.circleCenterY = y;
        s.circleCenterTyped = true;
        return;
    }
    // A refused point leaves the centre waiting for a nearer one.
    if (drawCircleThrough(ctx, x, y)) s.circleCenterTyped = false;
}

}  // namespace

// Draws the axis-aligned frame through the exact corners 1 and 2; passing backColor erases it.
void drawWindowFrame(CommandContext& ctx, Color color) {
    const DrawingState& s = ctx.state;
    const float x1 = s.windowCornerX[1], y1 = s.windowCornerY[1];
    const float x2 = s.windowCornerX[2], y2 = s.windowCornerY[2];
    Canvas& c = ctx.canvas;
    c.drawLine(x1, y1, x2, y1, color);
    c.drawLine(x2, y1, x2, y2, color);
    c.drawLine(x2, y2, x1, y2, color);
    c.drawLine(x1, y2, x1, y1, color);
}

// Adds the other three corners of the rectangle spanned by vertex 1 and (x, y). For example,
// vertex 1 at (0,0) and (x, y) = (4,3) add (4,0), (4,3) and (0,3) in that order.
void completeRectangle(CommandContext& ctx, float x, float y, bool alwaysDraw) {
    DrawingState& s = ctx.state;
    const int n = s.figureCount;
    // This check leaves room for all three appends, which is why their results are ignored.
    if (n + 3 > kListCapacity) {
        ctx.dialogs.messageBox(ctx.dialogs.text(texts::kFigureListFull));
        return;
    }
    // A key reset during the drag leaves n = 0: the release then reads an emptied entry 1, as the
    // old lists did, and storage for entries 1..4 must exist before they are drawn.
    s.setFigureCount(std::max(n, 4));
    s.setFigureCount(n);
    const float firstX = s.figureX[1];
    const float firstY = s.figureY[1];
    (void)s.addFigureVertex(x, firstY);
    (void)s.addFigureVertex(x, y);
    (void)s.addFigureVertex(firstX, y);
    // Typed completion draws only when the figure is exactly these four corners; a mouse release
    // draws edges 1-2-3-4 in every case.
    if (!alwaysDraw && s.figureCount != 4) return;
    s.figureClosed = true;
    auto& fx = s.figureX;
    auto& fy = s.figureY;
    Canvas& c = ctx.canvas;
    c.drawLine(fx[4], fy[4], fx[1], fy[1], s.drawColor);
    c.drawLine(fx[2], fy[2], fx[1], fy[1], s.drawColor);
    c.drawLine(fx[3], fy[3], fx[2], fy[2], s.drawColor);
    c.drawLine(fx[4], fy[4], fx[3], fy[3], s.drawColor);
}

// The radius is computed in double, so a distance beyond float range is refused, not drawn. For
// example, centre (0,0) and point (3,4) give r = 5. Returns whether a circle was drawn.
bool drawCircleThrough(CommandContext& ctx, float x, float y) {
    const DrawingState& s = ctx.state;
    const double dx = static_cast<double>(s.circleCenterX) - x;
    const double dy = static_cast<double>(s.circleCenterY) - y;
    const auto r = checkedSingle(std::sqrt(dx * dx + dy * dy));
    if (!r) {
        ctx.dialogs.messageBox(ctx.dialogs.text(texts::kRadiusOutOfRange));
        return false;
    }
    ctx.canvas.drawCircle(s.circleCenterX, s.circleCenterY, *r, s.drawColor);
    return true;
}

// Dispatches a press by tool mode; the order tells typed input apart from the mouse. Circle and
// Rectangle act on it here, and Move receives it.
void toolPressStep(CommandContext& ctx, float x, float y, EraseOrder order) {
    const bool typed = order == EraseOrder::Typed;
    switch (ctx.state.toolMode) {
        case ToolMode::None:
            break;
        case ToolMode::Line:
            linePress(ctx, x, y);
            break;
        case ToolMode::Point:
            pointPress(ctx, x, y);
            break;
        case ToolMode::WindowCorners:
            windowCornerPress(ctx, x, y);
            break;
        case ToolMode::Circle:
            // Typed points take turns: the first sets the centre, the second draws. A mouse press
            // only sets the centre, and the release draws.
            if (typed) {
                typedCircle(ctx, x, y);
            } else {
                ctx.state.circleCenterX = x;
                ctx.state.circleCenterY = y;
            }
            break;
        case ToolMode::Text:
            ctx.canvas.setCurrentPosition(x, y);
            ctx.dialogs.showTextDialog();
            break;
        case ToolMode::Move:
            moveFigureTo(ctx, x, y, order);
            break;
        case ToolMode::Rectangle:
            if (typed)
                typedRectangle(ctx, x, y);
            else
                rectanglePress(ctx, x, y);
            break;
    }
}

void canvasPress(CommandContext& ctx, float x, float y) {
    // Any press on the canvas marks the picture unsaved, even when the tool then does nothing.
    ctx.state.pictureSaved = false;
    toolPressStep(ctx, x, y, EraseOrder::Mouse);
}

// Finishes the tools that take a press and a release: the window's second corner, the circle
// through the release point, or the rectangle.
void canvasRelease(CommandContext& ctx, float x, float y) {
    DrawingState& s = ctx.state;
    switch (s.toolMode) {
        case ToolMode::WindowCorners:
            // This does not disable the canvas as a typed second corner does.
            setSecondCorner(ctx, x, y);
            break;
        case ToolMode::Circle:
            if (drawCircleThrough(ctx, x, y)) s.circleCenterTyped = false;
            break;
        case ToolMode::Rectangle:
            completeRectangle(ctx, x, y, true);
            break;
        default:
            break;
    }
}

void canvasKeyReset(DrawingState& s) {
    // Zeroes the control coordinates in use and then empties both lists.
    for (int i = 1; i <= s.controlCount; ++i) {
        s.controlX[i] = 0.0f;
        s.controlY[i] = 0.0f;
    }
    s.setControlCount(0);
    s.setFigureCount(0);
}

// Formats a pointer coordinate for display.
std::string pointerReadout(float v) { return formatNumber(static_cast<double>(v)); }

}  // namespace moyan
