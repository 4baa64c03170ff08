// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/Tools.h"

#include "input/InputTexts.h"

namespace moyan {

void selectTool(CommandContext& ctx, ToolMode tool) {
    DrawingState& s = ctx.state;
    s.toolMode = tool;
    // Choosing any tool restarts the circle tool's typed alternation, so the next typed point is a
    // centre again.
    s.circleCenterTyped = false;
    switch (tool) {
        case ToolMode::Point:
            // Each tool empties only its own list. The Line tool also reopens the figure. The
            // Rectangle tool empties the figure but leaves figureClosed as it was.
            s.setControlCount(0);
            break;
        case ToolMode::Line:
            s.setFigureCount(0);
            s.figureClosed = false;
            break;
        case ToolMode::Rectangle:
            s.setFigureCount(0);
            break;
        default:
            break;
    }
    ctx.canvas.setEnabled(true);
}

void endTool(CommandContext& ctx) {
    ctx.state.toolMode = ToolMode::None;
    ctx.state.circleCenterTyped = false;
    ctx.canvas.setEnabled(false);
}

void askMoveWithBasePoint(CommandContext& ctx) {
    const MessageAnswer a =
        ctx.dialogs.messageBox(ctx.dialogs.text(texts::kMoveQuestion), MessageButtons::YesNo,
                               ctx.dialogs.text(texts::kMoveTitle));
    // Any answer other than Yes turns the erase-before-move off.
    ctx.state.moveWithBasePoint = a == MessageAnswer::Yes;
}

void clearDrawing(CommandContext& ctx) {
    ctx.state.setControlCount(0);
    ctx.state.setFigureCount(0);
    // A click count of 0 means the next window click is taken as corner 1 again.
    ctx.state.windowClickCount = 0;
    ctx.canvas.clearCanvas();
    ctx.canvas.setEnabled(false);
}

void closeFigure(CommandContext& ctx) {
    DrawingState& s = ctx.state;
    const int n = s.figureCount;
    // An empty list has no vertex to join; the old program drew between unused entries.
    if (n >= 1)
        ctx.canvas.drawLine(s.figureX[n], s.figureY[n], s.figureX[1], s.figureY[1], s.drawColor);
    ctx.canvas.setEnabled(false);
    // The figure is marked closed even when nothing was drawn. Once figureClosed is set,
    // moveFigureTo redraws the closing edge.
    s.figureClosed = true;
}

}  // namespace moyan
