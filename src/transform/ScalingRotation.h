// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/CommandContext.h"

namespace moyan {

// The button 图形变化: asks for a code, then runs uniform scaling (1), non-uniform scaling (2) or
// rotation (3). The code is rounded halves to even; any other code ends the command.
void combinedTransformation(CommandContext& ctx);

// Each of these asks all its boxes first, then changes the figure list in place and draws it.
// Cancelling a box ends the command with nothing changed.

// 等比例变化: one factor about the vertex mean; the old outline is erased first.
void uniformScaling(CommandContext& ctx);

// 非等比例变化: X and Y factors about the vertex mean; the old outline stays on the canvas.
void nonUniformScaling(CommandContext& ctx);

// 旋转: an angle in degrees and a centre; the old outline is erased first.
void rotation(CommandContext& ctx);

}  // namespace moyan
