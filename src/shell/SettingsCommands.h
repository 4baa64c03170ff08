// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "document/CommandContext.h"

namespace moyan {

// The two colour commands share one dialog. Until a colour has been chosen in it, it opens at the
// colour the command sets, so a cancel then changes no colour (a black drawing colour on the
// black canvas would hide everything drawn afterwards); after that it opens at the last choice.

// Background colour: the shared colour dialog's colour goes to the canvas, which clears it, and
// then to backColor. The figure and the other lists keep their contents.
void chooseBackgroundColor(CommandContext& ctx);

// Foreground colour: the dialog's colour goes to drawColor and the canvas's foreColor; nothing
// is redrawn.
void chooseForeColor(CommandContext& ctx);

// The line width dialog's choice: lineWidth, and the canvas's drawWidth from it.
void setLineWidth(ProgramSettings& settings, Canvas& canvas, std::int16_t width);

}  // namespace moyan
