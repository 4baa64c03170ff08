// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>

namespace moyan::dxf {

// One millimetre in pixels of the 96-dpi picture, and back.
inline constexpr double kMmPerPixel = 25.4 / 96.0;

// A canvas line style as a DXF line type: its name and its dashes in millimetres for a pen one
// pixel wide (positive: drawn, negative: gap), as the canvas's pen draws them. A wider pen
// stretches the pattern by its width, which the export gives each entity as its line type scale.
struct LineType {
    std::int16_t style;
    std::string_view name;
    std::string_view description;
    std::span<const double> dashes;  // empty for a solid line
};

namespace detail {
inline constexpr double kPx = kMmPerPixel;
inline constexpr double kDash[] = {4 * kPx, -2 * kPx};
inline constexpr double kDot[] = {1 * kPx, -2 * kPx};
inline constexpr double kDashDot[] = {4 * kPx, -2 * kPx, 1 * kPx, -2 * kPx};
inline constexpr double kDashDotDot[] = {4 * kPx, -2 * kPx, 1 * kPx, -2 * kPx, 1 * kPx, -2 * kPx};
}  // namespace detail

// Every style the record can hold. The transparent style draws nothing, and the record keeps
// no line of it, so it needs no line type.
inline constexpr LineType kLineTypes[] = {
    {0, "MOYAN_SOLID", "Solid line", {}},
    {1, "MOYAN_DASH", "Dash __ __ __", detail::kDash},
    {2, "MOYAN_DOT", "Dot . . . .", detail::kDot},
    {3, "MOYAN_DASHDOT", "Dash dot __ . __ .", detail::kDashDot},
    {4, "MOYAN_DASHDOTDOT", "Dash dot dot __ . . __", detail::kDashDotDot},
    {6, "MOYAN_INSIDESOLID", "Solid line inside a circle's outline", {}},
};

// The line type of a canvas style; the solid one for any other value.
inline const LineType& lineTypeOf(std::int16_t style) {
    for (const LineType& t : kLineTypes)
        if (t.style == style) return t;
    return kLineTypes[0];
}

// DXF's line weights in hundredths of a millimetre; an entity may only have one of these.
inline constexpr std::int16_t kLineWeights[] = {0,  5,   9,   13,  15,  18,  20,  25,
                                                30, 35,  40,  50,  53,  60,  70,  80,
                                                90, 100, 106, 120, 140, 158, 200, 211};

// The line weight nearest to a pen `widthPx` pixels wide.
inline std::int16_t lineWeightOf(int widthPx) {
    const double want = widthPx * kMmPerPixel * 100.0;
    std::int16_t best = kLineWeights[0];
    for (std::int16_t w : kLineWeights)
        if (std::abs(w - want) < std::abs(best - want)) best = w;
    return best;
}

// The pen width in pixels a line weight stands for: 0 and the "default" (negative) ones are the
// thinnest pen.
inline std::int16_t pixelsOfLineWeight(long long lw) {
    if (lw <= 0) return 1;
    const double px = std::round(static_cast<double>(lw) / 100.0 / kMmPerPixel);
    return static_cast<std::int16_t>(std::clamp(px, 1.0, 100.0));
}

// The application name of this program's extended data.
inline constexpr const char* kMoyanApp = "MOYAN";

}  // namespace moyan::dxf
