// SPDX-License-Identifier: GPL-3.0-or-later
#include "transform/Arrays.h"

#include <cmath>
#include <optional>

#include "dialogs/Ask.h"
#include "model/Numbers.h"
#include "transform/FigureSteps.h"
#include "transform/TransformAsk.h"
#include "transform/TransformTexts.h"

namespace moyan {

namespace {

// A full circle holds 360 divided by the step angle rounded to a whole number (halves to even),
// the quotient truncated toward zero; a negative angle gives a negative count, so nothing is
// drawn. nullopt when the angle rounds to 0, which leaves no count to compute.
std::optional<int> fullCircleCount(double degrees) {
    const double whole = roundHalfEven(degrees);
    if (whole == 0.0) return std::nullopt;
    if (std::fabs(whole) > 360.0) return 0;
    return 360 / static_cast<int>(whole);
}

}  // namespace

void circularArray(CommandContext& ctx) {
    Dialogs& dialogs = ctx.dialogs;
    const auto degrees = askNumber(dialogs, texts::kArrayAnglePrompt);
    if (!degrees) return;
    const auto centre = askRotationCentre(dialogs);
    if (!centre) return;

    std::optional<int> count;
    if (dialogs.messageBox(dialogs.text(texts::kFullCircleQuestion), MessageButtons::YesNo,
                           dialogs.text(texts::kCircularArrayTitle)) == MessageAnswer::Yes) {
        count = fullCircleCount(*degrees);
        if (!count) {
            dialogs.messageBox(dialogs.text(texts::kAngleRoundsToZero));
            return;
        }
    } else {
        count = askInt16(dialogs, texts::kArrayCountPrompt);
        if (!count) return;
    }
    const bool staysInRange =
        rotationsStayInRange(ctx.state, *degrees, centre->x, centre->y, *count);
    runFigureSteps(
        ctx, *count, OldOutline::Keep, staysInRange, texts::kCircularArrayProgress,
        [a = *degrees, c = *centre](DrawingState& s) { return rotateFigure(s, a, c.x, c.y); });
}

bool scaleArray(CommandContext& ctx) {
    const auto k = askSingle(ctx.dialogs, texts::kScaleArrayFactorPrompt);
    if (!k) return false;
    const auto count = askInt16(ctx.dialogs, texts::kScaleArrayCountPrompt);
    if (!count) return false;
    return runFigureSteps(ctx, *count, OldOutline::Keep,
                          scalingsStayInRange(ctx.state, *k, *k, *count),
                          texts::kScaleArrayProgress, [k = *k](DrawingState& s) {
                              return scaleFigure(s, k, k);
                          }) != StepsOutcome::Cancelled;
}

}  // namespace moyan
