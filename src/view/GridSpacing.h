// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace moyan {

// The grid's spacing in millimetres at `zoom` (view pixels per 96-dpi pixel): the finest of
// ... 0.1, 0.5, 1, 5, 10, 50, 100 ... mm whose lines lie at least `minPixels` view pixels apart,
// so the grid stays readable at every zoom.
double gridSpacingMm(double zoom, double minPixels = 8.0);

}  // namespace moyan
