// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/TypedInput.h"

#include "input/MouseInput.h"
#include "model/ModelTexts.h"
#include "model/Numbers.h"

namespace moyan {

bool commitTypedPoint(CommandContext& ctx, std::string_view xText, std::string_view yText) {
    // An empty or non-numeric box reads as 0 and is committed as 0. A number beyond double range
    // reads as infinity, which checkedSingle rejects.
    const auto x = checkedSingle(readLeadingNumber(xText));
    const auto y = checkedSingle(readLeadingNumber(yText));
    if (!x || !y) {
        ctx.dialogs.messageBox(ctx.dialogs.text(texts::kValueOutOfRange));
        return false;
    }
    // The picture is marked unsaved only once both coordinates fit, so a refused point leaves the
    // state untouched.
    ctx.state.pictureSaved = false;
    toolPressStep(ctx, *x, *y, EraseOrder::Typed);
    return true;
}

}  // namespace moyan
