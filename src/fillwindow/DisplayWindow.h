// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/CommandContext.h"
#include "fillwindow/WindowBounds.h"

namespace moyan {

// Takes typed bounds as the display window: stores them, draws the frame from (left, top)
// round to (left, bottom) in drawColor and makes (left, top) and (right, bottom) corners 1 and 2.
// Nothing checks the order of the bounds.
void setTypedWindow(CommandContext& ctx, WindowBounds bounds);

// The 显示窗口位置 button. OK hands over to the window-corner tool, leaving the bounds, the
// corners and windowClickCount as they are; Cancel asks for the four bounds and sets them.
// Cancelling a bound's box ends the command with nothing changed.
void defineDisplayWindow(CommandContext& ctx);

}  // namespace moyan
