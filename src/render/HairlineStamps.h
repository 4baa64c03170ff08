// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace moyan {

// The pixels Qt paints for a short solid hairline (one pixel wide, square caps, no
// antialiasing) between two whole pixels, learnt from Qt itself and kept, so that such a line
// can be painted again as a handful of stores instead of a trip through Qt's stroker, with
// exactly Qt's pixels.
//
// A pattern depends only on the line's extent (dx, dy): with whole-pixel ends Qt's stepping
// starts from the same fraction wherever the line lies, so moving a line moves its pixels with
// it. That holds while Qt need not clip the line, which a line with both ends inside the image
// never needs. Learnt on first use, one line's drawing each; a line whose pixels do not fit
// that description is left to Qt. Not for use from several threads at once.
class HairlineStamps {
  public:
    // The longest extent each way a pattern is kept for.
    static constexpr int kReach = 64;

    // `rowPixels` is the distance between rows of the images the patterns are stamped on.
    explicit HairlineStamps(int rowPixels);

    struct Pattern {
        const std::int32_t* offsets;  // from the line's first pixel, in pixels (dy * row + dx)
        std::size_t count;
    };
    // The pattern of the line from a pixel to the pixel (dx, dy) from it; both within kReach.
    // No pixels: leave this line to Qt.
    Pattern pattern(int dx, int dy) {
        const Entry& e = entries_[index(dx, dy)];
        if (e.count == kNotLearnt) return learn(dx, dy);
        return {offsets_.data() + e.start, e.count};
    }

  private:
    static constexpr std::uint32_t kNotLearnt = ~std::uint32_t{0};
    struct Entry {
        std::uint32_t start = 0;
        std::uint32_t count = kNotLearnt;
    };
    static constexpr int kSide = 2 * kReach + 1;
    static std::size_t index(int dx, int dy) {
        return static_cast<std::size_t>((dy + kReach) * kSide + (dx + kReach));
    }
    Pattern learn(int dx, int dy);

    int row_;
    QImage scratch_;
    std::vector<Entry> entries_;
    std::vector<std::int32_t> offsets_;
};

}  // namespace moyan
