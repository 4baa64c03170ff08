// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/DenseInk.h"

#include <algorithm>

namespace moyan {

DenseInk::DenseInk(QImage& image, const QRect& area, std::vector<float>& storage)
    : image_(image),
      area_(area.intersected(image.rect())),
      left_(area_.left() - kMargin),
      top_(area_.top() - kMargin),
      width_(area_.width() + 2 * kMargin),
      height_(area_.height() + 2 * kMargin),
      storage_(storage),
      minX_(width_),
      minY_(height_),
      maxX_(-1),
      maxY_(-1) {
    const std::size_t n = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    if (storage_.size() < n) storage_.resize(n, 0.0f);
    ink_ = storage_.data();
}

void DenseInk::use(QRgb pen, double width) {
    if (pen == pen_ && width == penWidth_) return;
    paint();
    pen_ = pen;
    penWidth_ = std::max(1.0, width);
}

namespace {

// out[i] = in[i] + ... + in[i + n - 1] for i < count, `in` holding count + n - 1 values (and
// overwritten): sums of 1, 2, 4, ... neighbours built by doubling and added up by the bits of
// n. Every step is a plain loop over a row that the compiler turns into vector code, and the
// sum at a pixel depends only on its neighbours, not on where the row starts, so a strip drawn
// after a pan comes out as the same pixels drawn afresh.
void boxSum(float* in, int count, int n, float* out) {
    std::fill_n(out, count, 0.0f);
    int width = 1, at = 0, length = count + n - 1;
    for (int rest = n;;) {
        if (rest & 1) {
            const float* from = in + at;
            for (int i = 0; i < count; ++i) out[i] += from[i];
            at += width;
        }
        rest >>= 1;
        if (rest == 0) break;
        for (int i = 0; i + width < length; ++i) in[i] += in[i + width];
        length -= width;
        width *= 2;
    }
}

}  // namespace

void DenseInk::paint() {
    if (maxX_ < minX_ || maxY_ < minY_) return;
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
    // Down first, over rows of the ink (each output row the sum of the rows the pen covers,
    // added straight, never as a running sum, so no rounding carries over from row to row), then
    // across that row, then painted.
    const int n = x1 - x0 + 1;
    const int cx0 = x0 - spread, span = n + 2 * spread;
    // The columns that can hold ink.
    const int from = std::max(cx0, minX_), to = std::min(cx0 + span - 1, maxX_);
    column_.assign(static_cast<std::size_t>(std::max(span, 0)), 0.0f);
    middle_.assign(static_cast<std::size_t>(std::max(span, 0)), 0.0f);
    sums_.assign(static_cast<std::size_t>(std::max(n, 0)), 0.0f);
    covers_.assign(static_cast<std::size_t>(std::max(n, 0)), 0);
    const float scale = static_cast<float>(1.0 / w);
    const QRgb pen = pen_;
    const int pr = qRed(pen), pg = qGreen(pen), pb = qBlue(pen);
    const int bpl = image_.bytesPerLine() / 4;
    QRgb* bits = reinterpret_cast<QRgb*>(image_.bits());
    const auto inkRow = [&](int y) -> const float* {
        if (y < minY_ || y > maxY_) return nullptr;
        return ink_ + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    };
    for (int y = y0; n > 0 && from <= to && y <= y1; ++y) {
        float* col = column_.data() + (from - cx0);
        const int cn = to - from + 1;
        std::fill_n(col, cn, 0.0f);
        for (int r = y - a; r <= y + a; ++r)
            if (const float* in = inkRow(r)) {
                in += from;
                for (int i = 0; i < cn; ++i) col[i] += in[i];
            }
        if (f > 0)
            for (const int r : {y - a - 1, y + a + 1})
                if (const float* in = inkRow(r)) {
                    in += from;
                    for (int i = 0; i < cn; ++i) col[i] += f * in[i];
                }
        // Across: the middle 2a + 1 columns, then the fractions each side.
        std::copy(column_.begin(), column_.end(), middle_.begin());
        float* out = sums_.data();
        boxSum(middle_.data() + 1, n, 2 * a + 1, out);
        const float* c = column_.data();
        if (f > 0)
            for (int i = 0; i < n; ++i) out[i] += f * (c[i] + c[i + 2 * a + 2]);
        // The cover of each pixel first (in vector code), then the pixels that have any; where
        // the ink covers a pixel whole, it takes the pen's colour.
        int* cover = covers_.data();
        for (int i = 0; i < n; ++i) {
            // min(1, part) * 256 + 0.5, in a form the compiler keeps free of branches.
            cover[i] = static_cast<int>(std::min(out[i] * scale * 256.0f + 0.5f, 256.5f));
        }
        QRgb* line = bits + static_cast<std::size_t>(y + top_) * bpl + (x0 + left_);
        const QRgb solid = qRgb(pr, pg, pb);
        for (int i = 0; i < n; ++i) {
            const int k = cover[i];
            if (k <= 0) continue;
            if (k >= 256) {
                line[i] = solid;
                continue;
            }
            const QRgb old = line[i];
            const int r = qRed(old), g = qGreen(old), b = qBlue(old);
            line[i] = qRgb(r + (((pr - r) * k) >> 8), g + (((pg - g) * k) >> 8),
                           b + (((pb - b) * k) >> 8));
        }
    }
    // The ink is used up.
    for (int y = minY_; y <= maxY_; ++y)
        std::fill_n(ink_ + static_cast<std::size_t>(y) * width_ + minX_, maxX_ - minX_ + 1, 0.0f);
    minX_ = width_;
    minY_ = height_;
    maxX_ = maxY_ = -1;
}

}  // namespace moyan
