// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace moyan {

// Millimetres (Y up, top-left corner at (-130, 83)) to pixels of the 973 x 629 drawing area at
// 96 dpi (Y down, origin at the top-left pixel), both directions in one place.
struct CanvasMapping {
    static constexpr int kWidthPx = 973;
    static constexpr int kHeightPx = 629;
    static constexpr double kLeftMm = -130.0;
    static constexpr double kTopMm = 83.0;
    static constexpr double kPxPerMm = 96.0 / 25.4;
    static constexpr double kWidthMm = 257.44;
    static constexpr double kHeightMm = 166.42;

    static constexpr double toPixelX(double xMm) { return (xMm - kLeftMm) * kPxPerMm; }
    static constexpr double toPixelY(double yMm) { return (kTopMm - yMm) * kPxPerMm; }
    static constexpr double toPixelLength(double mm) { return mm * kPxPerMm; }
    static constexpr float toMmX(double px) { return static_cast<float>(kLeftMm + px / kPxPerMm); }
    static constexpr float toMmY(double py) { return static_cast<float>(kTopMm - py / kPxPerMm); }
};

}  // namespace moyan
