// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/CommandContext.h"

namespace moyan {

// 环型阵列: asks for a step angle, a centre and whether the copies go once about the full circle
// (else a count), then turns the figure by the step angle that many times about the centre,
// drawing each copy. The figure list ends holding the last copy; nothing is erased. A long array
// shows a progress dialog; cancelling it puts the figure list and the canvas back as they were.
void circularArray(CommandContext& ctx);

// 比例阵列: asks for a factor and a count, then scales the figure about its vertex mean that many
// times, drawing each copy. True once every box is answered (also with a count of zero or less,
// or copies refused because they would overflow), false when a box or the progress dialog was
// cancelled, which leaves everything as it was; on true the button 比例阵列 disables the canvas.
bool scaleArray(CommandContext& ctx);

}  // namespace moyan
