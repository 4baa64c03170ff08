// SPDX-License-Identifier: GPL-3.0-or-later
// A batch of line ends snapped to whole pixels at once must give each end the pixel the canvas
// gives it one line at a time, in either way of snapping, and refuse a batch that leaves the
// image.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "canvas/CanvasMapping.h"
#include "render/SnapLineEnds.h"

namespace moyan {
namespace {

using M = CanvasMapping;

// Ends all over the image, many on or next to a half pixel (where rounding decides), and on
// its first and last rows and columns.
std::vector<float> endsInside(std::mt19937& random, std::size_t lines) {
    // Both ranges stop at the last pixel index, so every end is generated inside the image before
    // the special cases below move it.
    std::uniform_real_distribution<double> across(0.0, M::kWidthPx - 1.0);
    std::uniform_real_distribution<double> down(0.0, M::kHeightPx - 1.0);
    std::vector<float> xy;
    for (std::size_t i = 0; i < 2 * lines; ++i) {
        double px = across(random), py = down(random);
        // i % 5 picks the kind of end. Case 0 puts both coordinates on a half pixel, so px 123.7
        // becomes 123.5. Case 1 pins the end to a corner: i = 1 and i = 11 give (0, 0), i = 6
        // gives (W−1, H−1), and i = 16 gives (W−1, 0). The other cases stay random.
        switch (i % 5) {
            case 0:
                px = std::floor(px) + 0.5;
                py = std::floor(py) + 0.5;
                break;
            case 1:
                px = i % 2 ? 0.0 : M::kWidthPx - 1.0;
                py = i % 3 ? 0.0 : M::kHeightPx - 1.0;
                break;
            default:
                break;
        }
        float x = M::toMmX(px), y = M::toMmY(py);
        if (i % 7 == 0) y = static_cast<float>(M::kTopMm);  // the top edge: a Y of exactly 0
        // One float step up or down, chosen by i's parity, lands the end just beside where the
        // pixel maps in millimetres.
        if (i % 11 == 0) x = std::nextafter(x, i % 2 ? 1e9f : -1e9f);
        // The downward step can take an end below kLeftMm; this puts it back at kLeftMm, so the
        // batch stays one that must be accepted.
        if (x < M::kLeftMm) x = static_cast<float>(M::kLeftMm);
        xy.insert(xy.end(), {x, y});
    }
    return xy;
}

// One snapping routine under test. It takes x, y float pairs and a count of lines (two ends each),
// writes int pixel pairs and the box, and returns false to refuse.
struct Way {
    const char* name;
    bool (*snap)(const float*, std::size_t, std::int32_t*, PixelBox&);
};

// The AVX routine is listed only when haveAvx() reports support, so elsewhere just the two scalar
// entries are compared.
std::vector<Way> ways() {
    std::vector<Way> w{{"one by one", snapLineEndsInsideOneByOne}, {"chosen", snapLineEndsInside}};
    if (haveAvx()) w.push_back({"AVX", snapLineEndsInsideAvx});
    return w;
}

TEST(SnapLineEnds, EveryEndGetsThePixelTheCanvasGivesItAndTheBoxHoldsThemAll) {
    std::mt19937 random(97);
    for (int batch = 0; batch < 200; ++batch) {
        // Line counts cycle through 1..600. Batch 0 gives 1, batch 1 gives 8, and batch 86 gives 1
        // + 602 % 600 = 3, so short and uneven batches are covered.
        const std::size_t lines = 1 + static_cast<std::size_t>(batch) * 7 % 600;
        const std::vector<float> xy = endsInside(random, lines);
        std::vector<std::int32_t> expected;
        // The box starts inverted, with x0 at the width and x1 at −1, so the first end's min and
        // max replace every side.
        PixelBox want{M::kWidthPx, M::kHeightPx, -1, -1};
        for (std::size_t i = 0; i < xy.size(); i += 2) {
            // The reference maps each end to pixel space and snaps it alone with snapToPixel.
            const int x = snapToPixel(M::toPixelX(xy[i])), y = snapToPixel(M::toPixelY(xy[i + 1]));
            expected.insert(expected.end(), {x, y});
            want = {std::min(want.x0, x), std::min(want.y0, y), std::max(want.x1, x),
                    std::max(want.y1, y)};
        }
        for (const Way& way : ways()) {
            std::vector<std::int32_t> out(xy.size());
            // Zeroed, so each side must be written by the routine to match want.
            PixelBox box{};
            ASSERT_TRUE(way.snap(xy.data(), lines, out.data(), box)) << way.name << " " << batch;
            EXPECT_EQ(out, expected) << way.name << " " << batch;
            EXPECT_EQ(box.x0, want.x0) << way.name;
            EXPECT_EQ(box.y0, want.y0) << way.name;
            EXPECT_EQ(box.x1, want.x1) << way.name;
            EXPECT_EQ(box.y1, want.y1) << way.name;
        }
    }
}

TEST(SnapLineEnds, ABatchWithAnEndOutsideTheImageOrNotANumberIsRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* what;
        float x, y;
    } cases[] = {
        {"a column left of the image", M::toMmX(-1), 0},
        {"a column right of it", M::toMmX(M::kWidthPx), 0},
        {"a row above it", 0, M::toMmY(-1)},
        {"a row below it", 0, M::toMmY(M::kHeightPx)},
        {"a little above the top edge, though it rounds to row 0", 0, M::toMmY(-0.3)},
        {"far away", 1e9f, -1e9f},
        {"beyond any int", 3e38f, 0},
        {"infinite", inf, 0},
        {"not a number", nan, 0},
        {"Y not a number", 0, nan},
    };
    std::mt19937 random(5);
    for (const auto& c : cases) {
        // 40 lines is 160 floats. Index 36 is end 18, a bad end among good ones that is neither
        // first nor last.
        std::vector<float> xy = endsInside(random, 40);
        xy[36] = c.x;
        xy[37] = c.y;
        for (const Way& way : ways()) {
            std::vector<std::int32_t> out(xy.size());
            PixelBox box{};
            // Every routine must refuse. What out and box hold after a refusal is not checked.
            EXPECT_FALSE(way.snap(xy.data(), 40, out.data(), box)) << way.name << ": " << c.what;
        }
    }
}

}  // namespace
}  // namespace moyan
