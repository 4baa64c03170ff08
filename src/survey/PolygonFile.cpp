// SPDX-License-Identifier: GPL-3.0-or-later
#include "survey/PolygonFile.h"

#include "survey/DataFiles.h"
#include "survey/SurveyTexts.h"
#include "transform/FigureRoutines.h"

namespace moyan {

void loadPolygonFile(CommandContext& ctx) {
    DrawingState& s = ctx.state;
    ctx.dialogs.messageBox(ctx.dialogs.text(texts::kPolygonFileFirst));
    // Set before the dialog, so the figure is marked closed even when the user cancels.
    s.figureClosed = true;
    if (const auto path =
            ctx.dialogs.openFileName(texts::kOpenDataDialog, texts::kTextFileFilter)) {
        if (const auto values =
                loadDataFile(ctx.dialogs, *path, 2, kListCapacity, texts::kFigureKept)) {
            // Vertices are stored from index 1: vertex i takes values 2(i−1) and 2(i−1)+1.
            const int n = static_cast<int>(values->size() / 2);
            s.setFigureCount(n);
            for (int i = 1; i <= n; ++i) {
                s.figureX[i] = (*values)[2 * (i - 1)];
                s.figureY[i] = (*values)[2 * (i - 1) + 1];
            }
        }
    }
    // Runs on every path, so a cancel or a failed read redraws the old figure.
    drawFigureOutline(ctx, s.drawColor);
    ctx.canvas.setEnabled(false);
    // Only the line tool is switched off; any other tool mode is kept.
    if (s.toolMode == ToolMode::Line) s.toolMode = ToolMode::None;
}

}  // namespace moyan
