// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "render/DenseInk.h"

namespace moyan {
namespace {

struct Drop {
    double x, y;
    float length;
};

// The ink painted by hand, pixel by pixel: each drop's length spread over the pen's
// cross-section (weight 1 over the middle 2a + 1 pixels, f on the one beyond each side, both
// ways), a pixel's cover its ink over the pen's width, at most 1, in 256ths rounded to nearest,
// and the pen mixed in by that much.
QImage paintedByHand(const QImage& before, const std::vector<Drop>& drops, double width, QRgb pen) {
    const int a = std::max(0, static_cast<int>(std::floor((width - 1) / 2)));
    const double f = std::clamp((width - (2 * a + 1)) / 2, 0.0, 1.0);
    const int w = before.width(), h = before.height();
    std::vector<double> ink(static_cast<std::size_t>(w) * h, 0.0);
    for (const Drop& d : drops) {
        const int px = static_cast<int>(std::floor(d.x)), py = static_cast<int>(std::floor(d.y));
        for (int dy = -a - 1; dy <= a + 1; ++dy)
            for (int dx = -a - 1; dx <= a + 1; ++dx) {
                const int x = px + dx, y = py + dy;
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                const double wx = std::abs(dx) <= a ? 1.0 : f, wy = std::abs(dy) <= a ? 1.0 : f;
                ink[static_cast<std::size_t>(y) * w + x] += wx * wy * d.length;
            }
    }
    QImage out = before.copy();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double part = std::min(1.0, ink[static_cast<std::size_t>(y) * w + x] / width);
            const int k = static_cast<int>(std::floor(part * 256 + 0.5));
            if (k <= 0) continue;
            const QRgb old = out.pixel(x, y);
            const auto mix = [k](int from, int to) { return from + (((to - from) * k) >> 8); };
            out.setPixel(x, y,
                         qRgb(mix(qRed(old), qRed(pen)), mix(qGreen(old), qGreen(pen)),
                              mix(qBlue(old), qBlue(pen))));
        }
    return out;
}

// Drops scattered over the image and a little beyond its edges (their ink still spreads in),
// runs of them in one pixel, and a crowd that covers its pixels many times over. Lengths are
// whole 1/64ths of a pixel, and the widths such that every cover is worked out exactly both
// ways, so the two pictures must agree pixel for pixel.
std::vector<Drop> dropsOver(int w, int h) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> x(-3.0, w + 3.0), y(-3.0, h + 3.0);
    std::uniform_int_distribution<int> sixtyFourths(1, 128);
    std::vector<Drop> drops;
    for (int i = 0; i < 3000; ++i) {
        const Drop d{x(random), y(random), sixtyFourths(random) / 64.0f};
        drops.push_back(d);
        if (i % 7 == 0) drops.push_back({d.x + 0.25, d.y, 0.5f});  // the same pixel, next
    }
    for (int i = 0; i < 400; ++i) drops.push_back({w / 2.0 + i % 5, h / 2.0 + i % 3, 1.0f});
    // The far corners, so that the ink spans the whole image.
    drops.push_back({0.5, 0.5, 2.0f});
    drops.push_back({w - 0.5, h - 0.5, 2.0f});
    return drops;
}

// Small images are filled with ink as the drops come, large ones (over a million pixels of ink)
// after sorting the drops into bands of rows; both must give the picture painted by hand.
TEST(DenseInkTest, InkIsThePenSpreadOverItsWidth) {
    const QRgb background = qRgb(20, 40, 200), pen = qRgb(250, 200, 10);
    for (const QSize size : {QSize(240, 160), QSize(1500, 900)})
        for (const double width : {1.0, 2.0, 3.0, 4.0, 5.0}) {
            SCOPED_TRACE(testing::Message()
                         << size.width() << "x" << size.height() << " pen " << width);
            QImage image(size, QImage::Format_RGB32);
            image.fill(background);
            const std::vector<Drop> drops = dropsOver(size.width(), size.height());
            const QImage expected = paintedByHand(image, drops, width, pen);
            DenseInkStorage storage;
            {
                DenseInk ink(image, image.rect(), storage);
                ink.use(pen, width);
                for (const Drop& d : drops) ink.add(d.x, d.y, d.length);
                ink.paint();
            }
            int differing = 0;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    if (image.pixel(x, y) != expected.pixel(x, y) && ++differing < 5)
                        ADD_FAILURE() << "differs at " << x << ", " << y << ": " << std::hex
                                      << image.pixel(x, y) << " against " << expected.pixel(x, y);
            EXPECT_EQ(differing, 0);
            // The ink is used up, ready for the next frame.
            EXPECT_TRUE(std::all_of(storage.ink.begin(), storage.ink.end(),
                                    [](std::uint32_t v) { return v == 0; }));
        }
}

}  // namespace
}  // namespace moyan
