// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/CommandContext.h"

namespace moyan {

// The mouse and the typed path erase the old outline in different orders.
enum class EraseOrder { Mouse, Typed };

// Moves the figure so the mean of its vertices lands on (x, y), erasing it at its old place
// first when moveWithBasePoint is set. Each shift and each new vertex is done in single
// precision, as the old program did; a move that would carry a coordinate beyond the single range
// gets a message and changes and draws nothing (false).
bool moveFigureTo(CommandContext& ctx, float x, float y, EraseOrder order);

}  // namespace moyan
