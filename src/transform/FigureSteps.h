#pragma once

#include "model/CommandContext.h"
#include "transform/FigureRoutines.h"
#include "transform/TransformTexts.h"

namespace moyan {

enum class OldOutline { Erase, Keep };

// Runs `step` (a scaling or rotation of the figure list, false when it would overflow) `count`
// times, drawing the outline in drawColor after each run; with OldOutline::Erase the outline is
// first drawn in backColor. All runs are tried on a copy of the figure beforehand: when one would
// leave single precision, a message says so and nothing is erased, changed or drawn. False when
// refused.
template <class Step>
bool runFigureSteps(CommandContext& ctx, int count, OldOutline old, Step step) {
    DrawingState trial;
    trial.figureX = ctx.state.figureX;
    trial.figureY = ctx.state.figureY;
    trial.figureCount = ctx.state.figureCount;
    for (int c = 1; c <= count; ++c) {
        if (!step(trial)) {
            ctx.dialogs.messageBox(texts::kFigureOutOfRange);
            return false;
        }
    }
    if (old == OldOutline::Erase) drawFigureOutline(ctx, ctx.state.backColor);
    for (int c = 1; c <= count; ++c) {
        if (!step(ctx.state)) break;  // cannot happen: the trial ran the same steps
        drawFigureOutline(ctx, ctx.state.drawColor);
    }
    return true;
}

}  // namespace moyan
