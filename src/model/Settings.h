#pragma once

#include <cstdint>

#include "model/ToolMode.h"

namespace moyan {

// The settings every window of the program shares; the settings dialogs write them and the
// drawing code reads them. One instance lives as long as the program.
struct ProgramSettings {
    std::int16_t lineWidth = 1;
    PointStyle pointStyle = PointStyle::Dot;
    bool operator==(const ProgramSettings&) const = default;
};

}  // namespace moyan
