#include "input/TypedInput.h"

#include "input/MouseInput.h"
#include "model/ModelTexts.h"
#include "model/Numbers.h"

namespace moyan {

bool commitTypedPoint(CommandContext& ctx, std::string_view xText, std::string_view yText) {
    const double x = readLeadingNumber(xText);
    const double y = readLeadingNumber(yText);
    if (!fitsFloat(x) || !fitsFloat(y)) {
        ctx.dialogs.messageBox(texts::kValueOutOfRange);
        return false;
    }
    ctx.state.pictureSaved = false;
    toolPressStep(ctx, static_cast<float>(x), static_cast<float>(y), EraseOrder::Typed);
    return true;
}

}  // namespace moyan
