// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/SnapLineEnds.h"

#include <algorithm>
#include <cmath>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "canvas/CanvasMapping.h"

namespace moyan {

namespace {

using M = CanvasMapping;

// Beyond any pixel of the image, and small enough for snapToPixel.
constexpr double kGuard = 1.0e5;

// The box from the smallest and largest pixel positions, if it lies inside the image. Snapping
// keeps the order, so the extremes' pixels are the extremes of the ends' pixels.
bool insideBox(const double low[2], const double high[2], PixelBox& box) {
    if (!(low[0] >= 0.0 && low[1] >= 0.0 && high[0] <= kGuard && high[1] <= kGuard)) return false;
    box = {snapToPixel(low[0]), snapToPixel(low[1]), snapToPixel(high[0]), snapToPixel(high[1])};
    return box.x1 < M::kWidthPx && box.y1 < M::kHeightPx;
}

#if defined(__x86_64__) || defined(__i386__)
const bool kHaveAvx = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx") != 0;
}();

// On the image a pixel position is not negative, which leaves snapToPixel's first case alone:
// v + 0.5, truncated (a value too large for an int truncates to a wrong one, and the box then
// refuses the batch). Y is worked out as (y - top) * -scale, which is (top - y) * scale to the
// bit: rounding to nearest treats a value and its negative alike, and a zero of either sign
// snaps to 0. Min and max skip a NaN (they return their second operand), so NaNs are looked
// for apart. Only this function is built with AVX.
__attribute__((target("avx"))) bool snapWithAvx(const float* xy, std::size_t count,
                                                std::int32_t* out, double low[2], double high[2]) {
    const __m256d offset = _mm256_set_pd(M::kTopMm, M::kLeftMm, M::kTopMm, M::kLeftMm);
    const __m256d scale = _mm256_set_pd(-M::kPxPerMm, M::kPxPerMm, -M::kPxPerMm, M::kPxPerMm);
    const __m256d half = _mm256_set1_pd(0.5);
    __m256d lowest = _mm256_set1_pd(kGuard), highest = _mm256_set1_pd(-kGuard);
    __m256d notNumber = _mm256_setzero_pd();
    for (std::size_t i = 0; i < count; ++i) {
        const __m256d mm = _mm256_cvtps_pd(_mm_loadu_ps(xy + 4 * i));
        const __m256d px = _mm256_mul_pd(_mm256_sub_pd(mm, offset), scale);
        lowest = _mm256_min_pd(px, lowest);
        highest = _mm256_max_pd(px, highest);
        notNumber = _mm256_or_pd(notNumber, _mm256_cmp_pd(px, px, _CMP_UNORD_Q));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * i),
                         _mm256_cvttpd_epi32(_mm256_add_pd(px, half)));
    }
    double lows[4], highs[4];
    _mm256_storeu_pd(lows, lowest);
    _mm256_storeu_pd(highs, highest);
    for (int a = 0; a < 2; ++a) {
        low[a] = std::min(lows[a], lows[a + 2]);
        high[a] = std::max(highs[a], highs[a + 2]);
    }
    return _mm256_movemask_pd(notNumber) == 0;
}
#endif

}  // namespace

bool haveAvx() {
#if defined(__x86_64__) || defined(__i386__)
    return kHaveAvx;
#else
    return false;
#endif
}

bool snapLineEndsInsideOneByOne(const float* xy, std::size_t count, std::int32_t* out,
                                PixelBox& box) {
    double low[2] = {kGuard, kGuard}, high[2] = {-kGuard, -kGuard};
    for (std::size_t i = 0; i < 2 * count; ++i) {
        const double px[2] = {M::toPixelX(xy[2 * i]), M::toPixelY(xy[2 * i + 1])};
        for (int a = 0; a < 2; ++a) {
            if (!(std::fabs(px[a]) <= kGuard)) return false;  // NaN too
            low[a] = std::min(low[a], px[a]);
            high[a] = std::max(high[a], px[a]);
            out[2 * i + a] = snapToPixel(px[a]);
        }
    }
    return insideBox(low, high, box);
}

bool snapLineEndsInsideAvx(const float* xy, std::size_t count, std::int32_t* out, PixelBox& box) {
#if defined(__x86_64__) || defined(__i386__)
    double low[2], high[2];
    return kHaveAvx && snapWithAvx(xy, count, out, low, high) && insideBox(low, high, box);
#else
    (void)xy, (void)count, (void)out, (void)box;
    return false;
#endif
}

bool snapLineEndsInside(const float* xy, std::size_t count, std::int32_t* out, PixelBox& box) {
    return haveAvx() ? snapLineEndsInsideAvx(xy, count, out, box)
                     : snapLineEndsInsideOneByOne(xy, count, out, box);
}

}  // namespace moyan
