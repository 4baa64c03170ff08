// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "document/CommandContext.h"

namespace moyan {

// Commits the point typed into Text5 (X) and Text6 (Y) to the current tool. Works whether or
// not the canvas is enabled. Returns false when a coordinate is too large for single precision:
// then a message was shown and nothing changed, so the window keeps the boxes' text for
// correcting. On success the window empties both boxes and puts the caret into Text5.
bool commitTypedPoint(CommandContext& ctx, std::string_view xText, std::string_view yText);

}  // namespace moyan
