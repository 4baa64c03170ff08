// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <vector>

namespace moyan {

// The level of detail of a view: where many segments of one pen fall inside each device pixel,
// they are not stroked one by one. Each leaves its length (in device pixels) as ink in the
// pixel it lies in; the ink is then spread over the pen's width and painted in the pen's
// colour, as much of each pixel as it covers (at most all of it). A pixel that such segments
// cross at one per pixel comes out as Qt's stroke would paint it; where they crowd, solid.
//
// Works on the device pixels of `area` of the image a painter has open; call paint() before
// that painter draws anything more over the same place. The ink is kept in `storage`, which must
// hold only zeros (or be smaller than needed, when it is grown) and is left holding only zeros, so
// a view reuses it from frame to frame without clearing megabytes each time.
class DenseInk {
  public:
    DenseInk(QImage& image, const QRect& area, std::vector<float>& storage);

    // Starts ink of `pen` (an opaque colour) `width` device pixels wide, painting the ink of
    // the last pen first when it differs.
    void use(QRgb pen, double width);
    // Device position of a segment's middle, and its length in device pixels.
    void add(double x, double y, float length) {
        const int ix = static_cast<int>(std::floor(x)) - left_;
        const int iy = static_cast<int>(std::floor(y)) - top_;
        if (ix < 0 || iy < 0 || ix >= width_ || iy >= height_) return;
        ink_[static_cast<std::size_t>(iy) * static_cast<std::size_t>(width_) + ix] += length;
        if (ix < minX_) minX_ = ix;
        if (ix > maxX_) maxX_ = ix;
        if (iy < minY_) minY_ = iy;
        if (iy > maxY_) maxY_ = iy;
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
    // The buffer's margin around the area: ink of segments just beyond the area still spreads
    // into it.
    static constexpr int kMargin = 24;

  private:
    QImage& image_;
    QRect area_;  // device pixels
    int left_, top_, width_, height_;
    std::vector<float>& storage_;
    float* ink_;
    // One row's sums, down and across, kept so that each paint reuses them.
    std::vector<float> column_, middle_, sums_;
    std::vector<int> covers_;
    int minX_, minY_, maxX_, maxY_;
    QRgb pen_ = 0;
    double penWidth_ = 1.0;
};

}  // namespace moyan
