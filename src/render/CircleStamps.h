// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace moyan {

// The pixels Qt paints for a small circle outlined with a solid hairline (one pixel wide, no
// antialiasing) around a whole pixel, learnt from Qt itself and kept, so that the thousands of
// point marks a survey draws cost a handful of stores each instead of a trip through Qt's
// ellipse and stroker, with exactly Qt's pixels.
//
// A pattern depends only on the radius: Qt builds the outline from the centre in fixed point, so
// moving a whole-pixel centre moves the pixels with it, as long as Qt need not clip the circle,
// which one well inside the image never needs. A few radii are kept, learnt on first use; other
// circles are left to Qt. Not for use from several threads at once.
class CircleStamps {
  public:
    // The largest radius, in pixels, a pattern is kept for, and how many radii are kept.
    static constexpr double kMostRadius = 32.0;
    static constexpr std::size_t kMostRadii = 16;

    // `rowPixels` is the distance between rows of the images the patterns are stamped on.
    explicit CircleStamps(int rowPixels);

    struct Pattern {
        const std::int32_t* offsets;  // from the centre pixel, in pixels (dy * row + dx)
        std::size_t count;
        int reach;  // no pixel lies further than this from the centre, either way
    };
    // The pattern of the circle of radius r (pixels) around a pixel. No pixels: leave it to Qt.
    Pattern pattern(double r);

  private:
    struct Entry {
        double radius;
        std::vector<std::int32_t> offsets;
        int reach;
    };

    int row_;
    QImage scratch_;
    std::vector<Entry> entries_;
    std::size_t last_ = 0;
};

}  // namespace moyan
