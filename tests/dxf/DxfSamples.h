// SPDX-License-Identifier: GPL-3.0-or-later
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

// The record's operations as JSON, one entity for each as the DXF export writes them (a polyline
// run is one), with coordinates as exact doubles: {"entities": [{"type": ..., "color": ...,
// "width": ..., "style": ..., "values"/"points": ..., "text": ..., "font": ...}, ...]}.
std::string recordJson(const PictureRecord& record);

}  // namespace moyan::testing
