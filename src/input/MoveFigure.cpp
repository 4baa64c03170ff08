// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/MoveFigure.h"

#include <algorithm>
#include <vector>

#include "input/InputTexts.h"
#include "model/Numbers.h"

namespace moyan {

// The move is all or nothing: every shifted vertex is computed and checked before anything on the
// canvas or in the figure list changes, so a refusal leaves both as they were.
bool moveFigureTo(CommandContext& ctx, float x, float y, EraseOrder order) {
    DrawingState& s = ctx.state;
    Canvas& canvas = ctx.canvas;
    const int n = s.figureCount;
    auto& fx = s.figureX;
    auto& fy = s.figureY;

    // Every new coordinate is worked out, and checked, before anything is erased or stored: a
    // move that would carry a vertex beyond single precision is refused as a whole.
    const VertexMean mean = figureVertexMean(s);
    // The shift runs from the vertex mean to the target, worked in double and then rounded to
    // single. For example, a mean of (2, 2) and a target of (5, 6) give a shift of (3, 4).
    const auto dx = checkedSingle(static_cast<double>(x) - mean.x);
    const auto dy = checkedSingle(static_cast<double>(y) - mean.y);
    // These have n + 1 entries so that their indices match the 1-based figure list. Entry 0 is
    // never written.
    std::vector<float> newX(n + 1), newY(n + 1);
    // When either shift fails to fit, the loop body never runs and the refusal below follows at
    // once.
    bool fits = dx && dy;
    for (int i = 1; fits && i <= n; ++i) {
        const auto nx = checkedSingle(static_cast<double>(fx[i]) + *dx);
        const auto ny = checkedSingle(static_cast<double>(fy[i]) + *dy);
        fits = nx && ny;
        if (fits) {
            newX[i] = *nx;
            newY[i] = *ny;
        }
    }
    if (!fits) {
        ctx.dialogs.messageBox(ctx.dialogs.text(texts::kMoveOutOfRange));
        return false;
    }

    // Erasing redraws the old outline in the background colour. The closing edge is erased even
    // when the figure is open. With n = 1 this draws one zero-length line at vertex 1.
    if (s.moveWithBasePoint && n >= 1) {
        const Color erase = canvas.backgroundColor();
        // Mouse order draws the closing edge first and then each edge from vertex i back to i − 1.
        // Typed order draws the edges forward from 1 to n and the closing edge last.
        if (order == EraseOrder::Mouse) {
            canvas.drawLine(fx[n], fy[n], fx[1], fy[1], erase);
            for (int i = 2; i <= n; ++i) canvas.drawLine(fx[i], fy[i], fx[i - 1], fy[i - 1], erase);
        } else {
            for (int i = 1; i <= n - 1; ++i)
                canvas.drawLine(fx[i], fy[i], fx[i + 1], fy[i + 1], erase);
            canvas.drawLine(fx[n], fy[n], fx[1], fy[1], erase);
        }
    }

    // The new coordinates are stored only after erasing, because the erase lines must use the old
    // ones.
    std::copy(newX.begin() + 1, newX.end(), fx.begin() + 1);
    std::copy(newY.begin() + 1, newY.end(), fy.begin() + 1);

    // The open edges are redrawn, then the closing edge only when figureClosed is set. A
    // one-vertex figure draws nothing.
    for (int i = 2; i <= n; ++i) {
        canvas.drawLine(fx[i], fy[i], fx[i - 1], fy[i - 1], s.drawColor);
        if (i == n && s.figureClosed) canvas.drawLine(fx[n], fy[n], fx[1], fy[1], s.drawColor);
    }
    return true;
}

}  // namespace moyan
