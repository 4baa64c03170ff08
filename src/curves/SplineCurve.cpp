// SPDX-License-Identifier: GPL-3.0-or-later
#include "curves/SplineCurve.h"

#include "curves/CurveTexts.h"

namespace moyan {

// Shows only the in-development message and returns; the drawing, canvas and settings are left as
// they were.
void splineCurve(CommandContext& ctx) {
    ctx.dialogs.messageBox(ctx.dialogs.text(texts::kFeatureInDevelopment));
}

}  // namespace moyan
