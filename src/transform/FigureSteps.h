// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

#include "document/CommandContext.h"
#include "transform/FigureRoutines.h"
#include "transform/TransformTexts.h"

namespace moyan {

enum class OldOutline { Erase, Keep };
enum class StepsOutcome { Done, Refused, Cancelled };

// Runs `step` (a scaling or rotation of the figure list, false when it would overflow) `count`
// times, drawing the outline in drawColor after each run; with OldOutline::Erase the outline is
// first drawn in backColor. It is all or nothing: when one run would leave single precision, a
// message says so and nothing is erased, changed or drawn; when the user cancels the progress
// dialog, the figure list and the canvas are put back as they were. Unless `staysInRange`
// (a bound that proves no run can overflow), all runs are first tried on a copy of the figure,
// so a refusal comes before any drawing. `label` names the work in the progress dialog.
template <class Step>
StepsOutcome runFigureSteps(CommandContext& ctx, int count, OldOutline old, bool staysInRange,
                            Text label, Step step) {
    DrawingState& s = ctx.state;
    const int runs = count > 0 ? count : 0;
    const auto progress =
        ctx.dialogs.startProgress(ctx.dialogs.text(label), staysInRange ? runs : 2 * runs);
    int done = 0;
    if (!staysInRange) {
        DrawingState trial;
        trial.figureX = s.figureX;
        trial.figureY = s.figureY;
        trial.figureCount = s.figureCount;
        for (int c = 1; c <= runs; ++c) {
            if (!step(trial)) {
                ctx.dialogs.messageBox(ctx.dialogs.text(texts::kFigureOutOfRange));
                return StepsOutcome::Refused;
            }
            if (!progress->step(++done)) return StepsOutcome::Cancelled;
        }
    }

    const auto end = s.figureCount + 1;
    const std::vector<float> keptX(s.figureX.begin(), s.figureX.begin() + end);
    const std::vector<float> keptY(s.figureY.begin(), s.figureY.begin() + end);
    const CanvasSnapshot keptCanvas = ctx.canvas.snapshot();
    auto putBack = [&] {
        std::copy(keptX.begin(), keptX.end(), s.figureX.begin());
        std::copy(keptY.begin(), keptY.end(), s.figureY.begin());
        ctx.canvas.restore(keptCanvas);
    };

    if (old == OldOutline::Erase) drawFigureOutline(ctx, s.backColor);
    for (int c = 1; c <= runs; ++c) {
        // Neither the trial nor the bound lets this fail; should it all the same, the rule
        // holds: the message, and nothing changed.
        if (!step(s)) {
            putBack();
            ctx.dialogs.messageBox(ctx.dialogs.text(texts::kFigureOutOfRange));
            return StepsOutcome::Refused;
        }
        drawFigureOutline(ctx, s.drawColor);
        if (!progress->step(++done)) {
            putBack();
            return StepsOutcome::Cancelled;
        }
    }
    return StepsOutcome::Done;
}

}  // namespace moyan
