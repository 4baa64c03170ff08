// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/HairlineStamps.h"

#include <QPainter>
#include <algorithm>

namespace moyan {

namespace {
// Where the learnt lines start on the scratch image: room for kReach pixels and a margin each
// way, so nothing Qt paints is clipped.
constexpr int kMargin = 4;
constexpr int kOrigin = HairlineStamps::kReach + kMargin;
constexpr int kScratchSide = 2 * kOrigin + 1;
}  // namespace

HairlineStamps::HairlineStamps(int rowPixels)
    : row_(rowPixels),
      scratch_(kScratchSide, kScratchSide, QImage::Format_RGB32),
      entries_(static_cast<std::size_t>(kSide) * kSide) {
    scratch_.fill(Qt::black);
}

HairlineStamps::Pattern HairlineStamps::learn(int dx, int dy) {
    {
        QPainter p(&scratch_);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
        const QLineF line(kOrigin, kOrigin, kOrigin + dx, kOrigin + dy);
        p.drawLines(&line, 1);
    }
    // Every pixel Qt painted, row by row, each put back to black for the next pattern. They
    // should lie within the line's own box, which is all a line inside the image may touch:
    // the look a few pixels beyond it makes sure.
    const std::size_t start = offsets_.size();
    bool withinBox = true;
    for (int y = std::min(0, dy) - kMargin; y <= std::max(0, dy) + kMargin; ++y) {
        auto* line = reinterpret_cast<QRgb*>(scratch_.scanLine(kOrigin + y));
        for (int x = std::min(0, dx) - kMargin; x <= std::max(0, dx) + kMargin; ++x) {
            QRgb& pixel = line[kOrigin + x];
            if ((pixel & 0xffffffu) == 0) continue;
            pixel = qRgb(0, 0, 0);
            withinBox = withinBox && x >= std::min(0, dx) && x <= std::max(0, dx) &&
                        y >= std::min(0, dy) && y <= std::max(0, dy);
            offsets_.push_back(y * row_ + x);
        }
    }
    Entry& e = entries_[index(dx, dy)];
    e.start = static_cast<std::uint32_t>(start);
    e.count = withinBox ? static_cast<std::uint32_t>(offsets_.size() - start) : 0;
    if (!withinBox) {
        offsets_.resize(start);
        scratch_.fill(Qt::black);
    }
    return {offsets_.data() + e.start, e.count};
}

}  // namespace moyan
