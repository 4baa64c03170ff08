// SPDX-License-Identifier: GPL-3.0-or-later
#include "dxf/DxfPalette.h"

namespace moyan::dxf {

int nearestAci(Color c) {
    int best = 7;
    long bestDistance = -1;
    for (int i = 1; i < 256; ++i) {
        const long dr = long(kAciRgb[i] >> 16 & 0xFF) - redOf(c);
        const long dg = long(kAciRgb[i] >> 8 & 0xFF) - greenOf(c);
        const long db = long(kAciRgb[i] & 0xFF) - blueOf(c);
        const long d = dr * dr + dg * dg + db * db;
        // The first of equals wins, so pure red is 1 rather than 10 and white is 7, not 255.
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace moyan::dxf
