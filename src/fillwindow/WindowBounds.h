// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace moyan {

// The display window's bounds in whole millimetres. Y points up, so a proper window has
// left < right and bottom < top; nothing enforces that.
struct WindowBounds {
    std::int16_t left, top, right, bottom;
};

}  // namespace moyan
