// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/DenseInk.h"

#include <algorithm>

namespace moyan {

DenseInk::DenseInk(QImage& image, const QRect& area, DenseInkStorage& storage)
    : image_(image),
      area_(area.intersected(image.rect())),
      left_(area_.left() - kMargin),
      top_(area_.top() - kMargin),
      width_(area_.width() + 2 * kMargin),
      height_(area_.height() + 2 * kMargin),
      storage_(storage),
      drops_(storage.drops),
      minX_(width_),
      minY_(height_),
      maxX_(-1),
      maxY_(-1) {
    const std::size_t n = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    if (storage_.ink.size() < n) storage_.ink.resize(n, 0u);
    ink_ = storage_.ink.data();
    drops_.clear();
}

void DenseInk::settle() {
    if (drops_.empty()) return;
    const std::size_t w = static_cast<std::size_t>(width_);
    const auto pour = [&](const std::vector<DenseInkStorage::Drop>& drops) {
        for (const auto& d : drops) {
            std::uint32_t& ink = ink_[d.y * w + d.x];
            ink = std::min(kFullest, ink + d.units);
        }
        drops_.clear();
    };
    // Ink over a million pixels or fewer (four megabytes) stays in the cache well enough as the
    // drops come.
    if (static_cast<std::size_t>(maxX_ - minX_ + 1) * static_cast<std::size_t>(maxY_ - minY_ + 1) <=
        kCachedInk) {
        pour(drops_);
        return;
    }
    // Rows a band: 16 rows of a few thousand pixels stay within the cache.
    constexpr int kShift = 4;
    const int bands = ((maxY_ - minY_) >> kShift) + 1;
    std::vector<std::uint32_t>& at = storage_.bands;
    at.assign(static_cast<std::size_t>(bands) + 1, 0);
    for (const auto& d : drops_) ++at[((d.y - minY_) >> kShift) + 1];
    for (int b = 0; b < bands; ++b) at[b + 1] += at[b];
    std::vector<DenseInkStorage::Drop>& sorted = storage_.sorted;
    sorted.resize(drops_.size());
    for (const auto& d : drops_) sorted[at[(d.y - minY_) >> kShift]++] = d;
    pour(sorted);
}

void DenseInk::use(QRgb pen, double width) {
    const double w = std::clamp(width, 1.0, kWidest);
    if (pen == pen_ && w == penWidth_) return;
    paint();
    pen_ = pen;
    penWidth_ = w;
}

void DenseInk::paint() {
    if (maxX_ < minX_ || maxY_ < minY_) return;
    settle();
    // The pen's cross-section as weights on whole pixels: a middle of 2a + 1 pixels and the
    // fraction f of a pixel each side, so the weights add up to its width.
    const double w = penWidth_;
    const int a = std::max(0, static_cast<int>(std::floor((w - 1.0) / 2.0)));
    const float f = static_cast<float>(std::clamp((w - (2 * a + 1)) / 2.0, 0.0, 1.0));
    const int spread = a + 1;
    // The buffer's pixels the ink reaches that lie in the area: only those are worked out.
    const int x0 = std::max(minX_ - spread, area_.left() - left_);
    const int x1 = std::min(maxX_ + spread, area_.right() - left_);
    const int y0 = std::max(minY_ - spread, area_.top() - top_);
    const int y1 = std::min(maxY_ + spread, area_.bottom() - top_);
    const int n = x1 - x0 + 1;
    // Columns j of the sums below stand for the buffer's x0 - spread + j.
    const int cx0 = x0 - spread, span = n + 2 * spread;
    // The columns that can hold ink.
    const int from = std::max(cx0, minX_), to = std::min(cx0 + span - 1, maxX_);
    if (n > 0 && y0 <= y1 && from <= to) {
        // The ink is whole numbers, so sums kept running down the rows and across them are exact
        // (modulo 2^32, and no window's sum comes near it): a pixel's value does not depend on
        // where the rows or the strip being drawn start. Down: `box` is each column's sum over
        // the pen's middle 2a + 1 rows, `edge` over the two rows beyond them, which weigh f.
        const auto size = static_cast<std::size_t>(span);
        std::vector<std::uint32_t>& box = storage_.box;
        std::vector<std::uint32_t>& edge = storage_.edge;
        std::vector<std::uint32_t>& boxRun = storage_.boxRun;
        std::vector<std::uint32_t>& edgeRun = storage_.edgeRun;
        box.assign(size, 0);
        edge.assign(size, 0);
        boxRun.assign(size + 1, 0);
        edgeRun.assign(size + 1, 0);
        storage_.covers.resize(static_cast<std::size_t>(n));
        const int cn = to - from + 1;
        const int c0 = from - cx0;
        const auto inkRow = [&](int y) -> const std::uint32_t* {
            if (y < minY_ || y > maxY_) return nullptr;
            return ink_ + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + from;
        };
        std::uint32_t* b = box.data() + c0;
        std::uint32_t* e = edge.data() + c0;
        // Each step down adds row y + a and takes off row y - a - 1; before the first, the rows
        // above it.
        for (int r = y0 - a - 1; r < y0 + a; ++r)
            if (const std::uint32_t* in = inkRow(r))
                for (int i = 0; i < cn; ++i) b[i] += in[i];
        const float scale = static_cast<float>(1.0 / (w * kUnits));
        const float ff = f * f;
        const QRgb pen = pen_;
        const int pr = qRed(pen), pg = qGreen(pen), pb = qBlue(pen);
        const QRgb solid = qRgb(pr, pg, pb);
        const int bpl = image_.bytesPerLine() / 4;
        QRgb* bits = reinterpret_cast<QRgb*>(image_.bits());
        for (int y = y0; y <= y1; ++y) {
            const std::uint32_t* gone = inkRow(y - a - 1);
            if (const std::uint32_t* in = inkRow(y + a))
                for (int i = 0; i < cn; ++i) b[i] += in[i];
            if (gone)
                for (int i = 0; i < cn; ++i) b[i] -= gone[i];
            if (f > 0) {
                const std::uint32_t* below = inkRow(y + a + 1);
                if (gone && below)
                    for (int i = 0; i < cn; ++i) e[i] = gone[i] + below[i];
                else if (gone || below)
                    std::copy_n(gone ? gone : below, cn, e);
                else
                    std::fill_n(e, cn, 0u);
            }
            // Across: running sums, so a window's sum is the difference of two.
            for (std::size_t j = 0; j < size; ++j) boxRun[j + 1] = boxRun[j] + box[j];
            if (f > 0)
                for (std::size_t j = 0; j < size; ++j) edgeRun[j + 1] = edgeRun[j] + edge[j];
            // Pixel i lies at column i + spread; its middle window is columns i + 1 to
            // i + 2a + 1, its edge columns i and i + 2a + 2.
            int* cover = storage_.covers.data();
            const std::uint32_t* bR = boxRun.data();
            const std::uint32_t* eR = edgeRun.data();
            const std::uint32_t* bx = box.data();
            const std::uint32_t* ex = edge.data();
            const int last = 2 * a + 2;
            for (int i = 0; i < n; ++i) {
                float sum = static_cast<float>(static_cast<std::int32_t>(bR[i + last] - bR[i + 1]));
                if (f > 0) {
                    const std::uint32_t once = bx[i] + bx[i + last] + (eR[i + last] - eR[i + 1]);
                    const std::uint32_t twice = ex[i] + ex[i + last];
                    sum += f * static_cast<float>(static_cast<std::int32_t>(once)) +
                           ff * static_cast<float>(static_cast<std::int32_t>(twice));
                }
                // min(1, sum / width) * 256 + 0.5, in a form the compiler keeps free of branches.
                cover[i] = static_cast<int>(std::min(sum * scale * 256.0f + 0.5f, 256.5f));
            }
            // Where the ink covers a pixel whole, it takes the pen's colour.
            QRgb* line = bits + static_cast<std::size_t>(y + top_) * bpl + (x0 + left_);
            for (int i = 0; i < n; ++i) {
                const int k = cover[i];
                if (k <= 0) continue;
                if (k >= 256) {
                    line[i] = solid;
                    continue;
                }
                const QRgb old = line[i];
                const int r = qRed(old), g = qGreen(old), bl = qBlue(old);
                line[i] = qRgb(r + (((pr - r) * k) >> 8), g + (((pg - g) * k) >> 8),
                               bl + (((pb - bl) * k) >> 8));
            }
        }
    }
    // The ink is used up.
    for (int y = minY_; y <= maxY_; ++y)
        std::fill_n(ink_ + static_cast<std::size_t>(y) * width_ + minX_, maxX_ - minX_ + 1, 0u);
    minX_ = width_;
    minY_ = height_;
    maxX_ = maxY_ = -1;
}

}  // namespace moyan
