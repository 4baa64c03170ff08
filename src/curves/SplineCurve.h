// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/CommandContext.h"

namespace moyan {

// The spline-curve button and menu item: the command is not built yet, and it says so.
void splineCurve(CommandContext& ctx);

}  // namespace moyan
