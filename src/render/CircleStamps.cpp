// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/CircleStamps.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace moyan {

namespace {
// The learnt circles are centred on the scratch image with room for the largest radius and a
// margin, so nothing Qt paints is clipped.
constexpr int kMargin = 4;
constexpr int kOrigin = static_cast<int>(CircleStamps::kMostRadius) + 1 + kMargin;
constexpr int kScratchSide = 2 * kOrigin + 1;
}  // namespace

CircleStamps::CircleStamps(int rowPixels)
    : row_(rowPixels), scratch_(kScratchSide, kScratchSide, QImage::Format_RGB32) {
    scratch_.fill(Qt::black);
}

CircleStamps::Pattern CircleStamps::pattern(double r) {
    if (last_ < entries_.size() && entries_[last_].radius == r) {
        const Entry& e = entries_[last_];
        return {e.offsets.data(), e.offsets.size(), e.reach};
    }
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].radius == r) {
            last_ = i;
            return pattern(r);
        }
    if (!(r >= 0.0 && r <= kMostRadius) || entries_.size() >= kMostRadii) return {nullptr, 0, 0};

    {
        QPainter p(&scratch_);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(kOrigin, kOrigin), r, r);
    }
    // Every pixel Qt painted, row by row, each put back to black for the next pattern.
    Entry e{r, {}, 0};
    for (int y = -kOrigin; y <= kOrigin; ++y) {
        auto* line = reinterpret_cast<QRgb*>(scratch_.scanLine(kOrigin + y));
        for (int x = -kOrigin; x <= kOrigin; ++x) {
            QRgb& pixel = line[kOrigin + x];
            if ((pixel & 0xffffffu) == 0) continue;
            pixel = qRgb(0, 0, 0);
            e.reach = std::max({e.reach, std::abs(x), std::abs(y)});
            e.offsets.push_back(y * row_ + x);
        }
    }
    // A circle that reaches the margin may have lost pixels to the scratch image's edge.
    if (e.reach > kOrigin - kMargin) e.offsets.clear();
    entries_.push_back(std::move(e));
    last_ = entries_.size() - 1;
    const Entry& kept = entries_.back();
    return {kept.offsets.data(), kept.offsets.size(), kept.reach};
}

}  // namespace moyan
