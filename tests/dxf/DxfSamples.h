#pragma once

#include <functional>
#include <string>
#include <vector>

#include "canvas/Canvas.h"

namespace moyan::testing {

// The drawings the DXF tests export: every kind of operation, every line style and a range of
// widths, colours, Chinese text in several fonts, closed and open polylines, the README's first
// drawing made through the commands, extreme coordinates, and nothing at all.
struct DxfSample {
    std::string name;
    std::function<void(Canvas&)> draw;
};
std::vector<DxfSample> dxfSamples();

}  // namespace moyan::testing
