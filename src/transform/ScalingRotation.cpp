// SPDX-License-Identifier: GPL-3.0-or-later
#include "transform/ScalingRotation.h"

#include "dialogs/Ask.h"
#include "model/Numbers.h"
#include "transform/FigureSteps.h"
#include "transform/TransformAsk.h"
#include "transform/TransformTexts.h"

namespace moyan {

void combinedTransformation(CommandContext& ctx) {
    // A cancelled code box ends the command before any other box is asked; the chosen command then
    // asks all of its own boxes.
    const auto code = askNumber(ctx.dialogs, texts::kTransformCodePrompt);
    if (!code) return;
    // A code beyond the 16-bit range is just another code that is not 1, 2 or 3.
    switch (toInt16(*code).value_or(0)) {
        case 1:
            uniformScaling(ctx);
            break;
        case 2:
            nonUniformScaling(ctx);
            break;
        case 3:
            rotation(ctx);
            break;
        default:
            break;
    }
}

void uniformScaling(CommandContext& ctx) {
    const auto k = askSingle(ctx.dialogs, texts::kScaleFactorPrompt);
    if (!k) return;
    // One run with the old outline erased first. When the bound holds, the progress dialog counts
    // 1 step; otherwise it counts 2, a trial on a copy and then the real run, so an out-of-range
    // factor is refused before anything is erased.
    runFigureSteps(ctx, 1, OldOutline::Erase, scalingsStayInRange(ctx.state, *k, *k, 1),
                   texts::kScalingProgress,
                   [k = *k](DrawingState& s) { return scaleFigure(s, k, k); });
}

void nonUniformScaling(CommandContext& ctx) {
    const auto kx = askSingle(ctx.dialogs, texts::kScaleXPrompt);
    if (!kx) return;
    // Both factors are asked before the figure is touched, so cancelling the Y box drops the X
    // answer too.
    const auto ky = askSingle(ctx.dialogs, texts::kScaleYPrompt);
    if (!ky) return;
    // OldOutline::Keep leaves the previous outline on the canvas under the scaled one.
    runFigureSteps(ctx, 1, OldOutline::Keep, scalingsStayInRange(ctx.state, *kx, *ky, 1),
                   texts::kScalingProgress,
                   [kx = *kx, ky = *ky](DrawingState& s) { return scaleFigure(s, kx, ky); });
}

void rotation(CommandContext& ctx) {
    const auto degrees = askNumber(ctx.dialogs, texts::kRotationAnglePrompt);
    if (!degrees) return;
    const auto centre = askRotationCentre(ctx.dialogs);
    if (!centre) return;
    // The angle and centre are copied into the step, and the range bound is checked for the same
    // single run the step performs.
    runFigureSteps(ctx, 1, OldOutline::Erase,
                   rotationsStayInRange(ctx.state, *degrees, centre->x, centre->y, 1),
                   texts::kRotationProgress, [a = *degrees, c = *centre](DrawingState& s) {
                       return rotateFigure(s, a, c.x, c.y);
                   });
}

}  // namespace moyan
