// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/GridSpacing.h"

#include <cmath>

#include "canvas/CanvasMapping.h"

namespace moyan {

double gridSpacingMm(double zoom, double minPixels) {
    const double pxPerMm = CanvasMapping::kPxPerMm * zoom;
    double decade = 0.01;
    // Candidates run 1 then 5 times 10^k, from 0.01 mm upward. For example, at 4 px/mm with
    // minPixels 8, 1 mm gives 4 px and 5 mm gives 20 px, so the result is 5.
    for (int k = -2; k < 40; ++k) {
        decade = std::pow(10.0, k);
        if (decade * pxPerMm >= minPixels) return decade;
        if (5.0 * decade * pxPerMm >= minPixels) return 5.0 * decade;
    }
    return decade;
}

}  // namespace moyan
