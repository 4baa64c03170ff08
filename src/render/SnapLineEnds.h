// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

namespace moyan {

// Snaps a pixel position near the image to the whole pixel it rounds to (half away from zero),
// as the old integer-pixel drawing did, whatever Qt's sub-pixel rule for aliased drawing is.
// Cheaper than std::round, and safe because the value is known to be small.
inline int snapToPixel(double v) {
    return v >= 0.0 ? static_cast<int>(v + 0.5) : -static_cast<int>(0.5 - v);
}

// The smallest and largest pixel X and Y of a batch's ends.
struct PixelBox {
    int x0, y0, x1, y1;
};

// Every end of `count` lines (x1 y1 x2 y2 in millimetres each) in the whole pixels of the
// canvas image, x y each, as snapToPixel(CanvasMapping::toPixelX / toPixelY) gives them, into
// `out`, when every end lies inside the image; false otherwise (an end outside or not a
// number), with `out` and `box` unfinished. The processor's widest way where it has AVX.
bool snapLineEndsInside(const float* xy, std::size_t count, std::int32_t* out, PixelBox& box);

// The two ways, for comparing them: one end at a time, and a line at a time with AVX (false
// where the processor has none, with nothing done).
bool snapLineEndsInsideOneByOne(const float* xy, std::size_t count, std::int32_t* out,
                                PixelBox& box);
bool snapLineEndsInsideAvx(const float* xy, std::size_t count, std::int32_t* out, PixelBox& box);
bool haveAvx();

}  // namespace moyan
