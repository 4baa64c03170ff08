// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace moyan {

// What a view keeps for DenseInk from frame to frame: the ink (zeros between paints) and the room
// for the drops of ink gathered before they are added in.
struct DenseInkStorage {
    struct Drop {
        std::uint16_t x, y;   // in the ink's buffer
        std::uint32_t units;  // of ink, as in `ink`
    };
    // In 1/DenseInk::kUnits of a device pixel's length.
    std::vector<std::uint32_t> ink;
    std::vector<Drop> drops, sorted;
    std::vector<std::uint32_t> bands;
    // One row's sums and covers while painting.
    std::vector<std::uint32_t> box, edge, boxRun, edgeRun;
    std::vector<int> covers;
};

// The level of detail of a view: where many segments of one pen fall inside each device pixel,
// they are not stroked one by one. Each leaves its length (in device pixels) as ink in the
// pixel it lies in; the ink is then spread over the pen's width and painted in the pen's
// colour, as much of each pixel as it covers (at most all of it). A pixel that such segments
// cross at one per pixel comes out as Qt's stroke would paint it; where they crowd, solid.
//
// Works on the device pixels of `area` of the image a painter has open; call paint() before
// that painter draws anything more over the same place. The ink is kept in `storage`, whose ink
// must hold only zeros (or be smaller than needed, when it is grown) and is left holding only
// zeros, so a view reuses it from frame to frame without clearing megabytes each time.
//
// Segments come in the record's order, which goes round the picture many times over (an array
// of copies of a curve), so ink added straight into a buffer of megabytes would miss the cache
// nearly every time. Drops are gathered instead and, when the ink spans more than the cache
// holds, added in bands of rows, each band small enough to stay in it. The ink is counted in
// whole numbers, so the order it is added in changes nothing.
class DenseInk {
  public:
    DenseInk(QImage& image, const QRect& area, DenseInkStorage& storage);

    // Starts ink of `pen` (an opaque colour) `width` device pixels wide (1 to kWidest), painting
    // the ink of the last pen first when it differs.
    void use(QRgb pen, double width);
    // Device position of a segment's middle, and its length in device pixels.
    void add(double x, double y, float length) {
        const int ix = static_cast<int>(std::floor(x)) - left_;
        const int iy = static_cast<int>(std::floor(y)) - top_;
        if (ix < 0 || iy < 0 || ix >= width_ || iy >= height_) return;
        const auto units = static_cast<std::uint32_t>(
            std::min(length * kUnits, static_cast<float>(kFullest)) + 0.5f);
        // Consecutive stretches of a curve often fall in one pixel: one drop holds them.
        if (!drops_.empty() && drops_.back().x == ix && drops_.back().y == iy) {
            std::uint32_t& held = drops_.back().units;
            held = std::min(kFullest, held + units);
            return;
        }
        drops_.push_back({static_cast<std::uint16_t>(ix), static_cast<std::uint16_t>(iy), units});
        if (ix < minX_) minX_ = ix;
        if (ix > maxX_) maxX_ = ix;
        if (iy < minY_) minY_ = iy;
        if (iy > maxY_) maxY_ = iy;
        if (drops_.size() >= kMostDrops) settle();
    }
    // Paints the ink gathered so far.
    void paint();
    // How far apart, in device pixels, the points standing for a dense stretch of a pen `width`
    // device pixels wide may be: the ink spreads over the pen's width, which hides where along
    // the stretch it was left.
    static double spacing(double width) { return std::clamp(width / 2.0, 0.5, 4.0); }
    // Device pixels around a point of a dense stretch that its ink may reach at `width`: where
    // it is left (within spacing() of a point), the pen's half width, and a pixel for
    // antialiasing. Nothing farther from such points than this differs from their strokes.
    static int reach(double width) {
        return static_cast<int>(std::ceil(width / 2.0) + std::ceil(spacing(width))) + 1;
    }
    // The widest pen it spreads ink for.
    static constexpr double kWidest = 32.0;
    // The buffer's margin around the area: ink of segments just beyond the area still spreads
    // into it.
    static constexpr int kMargin = 24;
    // The widest and tallest area it works on: a drop keeps its place in 16 bits each way.
    static constexpr int kLargest = 65535 - 2 * kMargin;

  private:
    // Adds the drops gathered so far into the ink.
    void settle();
    // Drops held at most before they are added in, so their room stays within a few megabytes.
    static constexpr std::size_t kMostDrops = std::size_t{1} << 20;
    // The most pixels of ink added in without sorting the drops first.
    static constexpr std::size_t kCachedInk = std::size_t{1} << 20;
    // Ink is counted in whole 1/kUnits of a device pixel, so that its sums are exact. A pixel
    // holds at most kFullest: far more than any pen's width, so it is as covered as it can be,
    // and the sum over the square of pixels the widest pen reaches stays below 2^31.
    static constexpr float kUnits = 256.0f;
    static constexpr std::uint32_t kFullest = std::uint32_t{1} << 20;

    QImage& image_;
    QRect area_;  // device pixels
    int left_, top_, width_, height_;
    DenseInkStorage& storage_;
    std::vector<DenseInkStorage::Drop>& drops_;
    std::uint32_t* ink_;
    int minX_, minY_, maxX_, maxY_;
    QRgb pen_ = 0;
    double penWidth_ = 1.0;
};

}  // namespace moyan
