#include "transform/FigureRoutines.h"

namespace moyan {

void drawFigureOutline(CommandContext& ctx, Color color) {
    const DrawingState& s = ctx.state;
    const int n = s.figureCount;
    if (n < 1) return;
    ctx.canvas.drawLine(s.figureX[n], s.figureY[n], s.figureX[1], s.figureY[1], color);
    for (int i = 2; i <= n; ++i) ctx.canvas.drawLineTo(s.figureX[i], s.figureY[i], color);
}

}  // namespace moyan
