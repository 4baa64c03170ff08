#include "input/MoveFigure.h"

namespace moyan {

void moveFigureTo(CommandContext& ctx, float x, float y, EraseOrder order) {
    DrawingState& s = ctx.state;
    Canvas& canvas = ctx.canvas;
    const int n = s.figureCount;
    auto& fx = s.figureX;
    auto& fy = s.figureY;

    const VertexMean mean = figureVertexMean(s);
    const float dx = x - mean.x;
    const float dy = y - mean.y;

    if (s.moveWithBasePoint && n >= 1) {
        const Color erase = canvas.backgroundColor();
        if (order == EraseOrder::Mouse) {
            canvas.drawLine(fx[n], fy[n], fx[1], fy[1], erase);
            for (int i = 2; i <= n; ++i) canvas.drawLine(fx[i], fy[i], fx[i - 1], fy[i - 1], erase);
        } else {
            for (int i = 1; i <= n - 1; ++i)
                canvas.drawLine(fx[i], fy[i], fx[i + 1], fy[i + 1], erase);
            canvas.drawLine(fx[n], fy[n], fx[1], fy[1], erase);
        }
    }

    for (int i = 1; i <= n; ++i) {
        fx[i] += dx;
        fy[i] += dy;
    }

    for (int i = 2; i <= n; ++i) {
        canvas.drawLine(fx[i], fy[i], fx[i - 1], fy[i - 1], s.drawColor);
        if (i == n && s.figureClosed) canvas.drawLine(fx[n], fy[n], fx[1], fy[1], s.drawColor);
    }
}

}  // namespace moyan
