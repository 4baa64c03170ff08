// SPDX-License-Identifier: GPL-3.0-or-later
#include "fillwindow/DisplayWindow.h"

#include "dialogs/Ask.h"
#include "fillwindow/FillWindowTexts.h"
#include "input/MouseInput.h"
#include "input/Tools.h"

namespace moyan {

void setTypedWindow(CommandContext& ctx, WindowBounds w) {
    DrawingState& s = ctx.state;
    s.windowLeft = w.left;
    s.windowTop = w.top;
    s.windowRight = w.right;
    s.windowBottom = w.bottom;
    s.windowCornerX[1] = w.left;
    s.windowCornerY[1] = w.top;
    s.windowCornerX[2] = w.right;
    s.windowCornerY[2] = w.bottom;
    drawWindowFrame(ctx, ctx.state.drawColor);
}

void defineDisplayWindow(CommandContext& ctx) {
    const MessageAnswer how = ctx.dialogs.messageBox(ctx.dialogs.text(texts::kWindowEntryQuestion),
                                                     MessageButtons::OkCancel);
    if (how == MessageAnswer::Ok) {
        selectTool(ctx, ToolMode::WindowCorners);
        return;
    }
    // Each bound is rounded as it is answered; they are stored together after the fourth so
    // that cancelling a later box leaves the earlier window whole.
    WindowBounds w{};
    const struct {
        Text prompt;
        std::int16_t WindowBounds::*field;
    } asks[] = {
        {texts::kWindowLeftPrompt, &WindowBounds::left},
        {texts::kWindowTopPrompt, &WindowBounds::top},
        {texts::kWindowRightPrompt, &WindowBounds::right},
        {texts::kWindowBottomPrompt, &WindowBounds::bottom},
    };
    for (const auto& a : asks) {
        const auto v = askInt16(ctx.dialogs, a.prompt);
        if (!v) return;
        w.*a.field = *v;
    }
    setTypedWindow(ctx, w);
}

}  // namespace moyan
