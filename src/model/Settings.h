// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "model/Color.h"
#include "model/ToolMode.h"

namespace moyan {

// The settings every window of the program shares; the settings dialogs write them and the
// drawing code reads them. One instance lives as long as the program.
struct ProgramSettings {
    std::int16_t lineWidth = 1;
    PointStyle pointStyle = PointStyle::Dot;
    // The colour last confirmed in the colour dialog the two colour commands share; it opens
    // there, and a cancel gives it back.
    std::optional<Color> dialogColor;
    bool operator==(const ProgramSettings&) const = default;
};

}  // namespace moyan
