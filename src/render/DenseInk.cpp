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

void DenseInk::paint() {
    if (maxX_ < minX_ || maxY_ < minY_) return;
    // The pen's cross-section as weights on whole pixels: a middle of 2a + 1 pixels and the
    // fraction f of a pixel each side, so the weights add up to its width.
    const double w = penWidth_;
    const int a = std::max(0, static_cast<int>(std::floor((w - 1.0) / 2.0)));
    const float f = static_cast<float>(std::clamp((w - (2 * a + 1)) / 2.0, 0.0, 1.0));
    const int spread = a + (f > 0 ? 1 : 0);
    // The pixels the ink reaches, within the buffer.
    const int x0 = std::max(0, minX_ - spread), x1 = std::min(width_ - 1, maxX_ + spread);
    const int y0 = std::max(0, minY_ - spread), y1 = std::min(height_ - 1, maxY_ + spread);
    const int w1 = x1 - x0 + 1, h1 = y1 - y0 + 1;
    // Across: each row's ink summed over the pen's width, by differences of running sums over
    // the row with the pen's reach either side (zeros beyond the buffer).
    rows_.assign(static_cast<std::size_t>(w1) * h1, 0.0f);
    const int lo = x0 - a - 1, span = w1 + 2 * a + 2;
    std::vector<float> line(static_cast<std::size_t>(span), 0.0f);
    std::vector<float> sums(static_cast<std::size_t>(span) + 1, 0.0f);
    const int from = std::max(lo, 0), to = std::min(lo + span, width_);
    for (int y = y0; y <= y1; ++y) {
        const float* in = ink_ + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        std::copy(in + from, in + to, line.begin() + (from - lo));
        for (int j = 0; j < span; ++j) sums[j + 1] = sums[j] + line[j];
        float* out = rows_.data() + static_cast<std::size_t>(y - y0) * w1;
        for (int i = 0; i < w1; ++i) out[i] = sums[i + 2 * a + 2] - sums[i + 1];
        if (f > 0)
            for (int i = 0; i < w1; ++i) out[i] += f * (line[i] + line[i + 2 * a + 2]);
    }
    // Down: the same over the rows, then painted where the area is.
    const float scale = static_cast<float>(1.0 / w);
    const QRgb pen = pen_;
    const int pr = qRed(pen), pg = qGreen(pen), pb = qBlue(pen);
    const auto rowAt = [&](int y) -> const float* {
        if (y < y0 || y > y1) return nullptr;
        return rows_.data() + static_cast<std::size_t>(y - y0) * w1;
    };
    std::vector<float> column(static_cast<std::size_t>(w1), 0.0f);
    for (int y = y0 - a; y < y0 + a; ++y)
        if (const float* r = rowAt(y))
            for (int x = 0; x < w1; ++x) column[x] += r[x];
    const int bpl = image_.bytesPerLine() / 4;
    QRgb* bits = reinterpret_cast<QRgb*>(image_.bits());
    for (int y = y0; y <= y1; ++y) {
        if (const float* r = rowAt(y + a))
            for (int x = 0; x < w1; ++x) column[x] += r[x];
        const float* above = f > 0 ? rowAt(y - a - 1) : nullptr;
        const float* below = f > 0 ? rowAt(y + a + 1) : nullptr;
        const int iy = y + top_;
        if (iy >= area_.top() && iy <= area_.bottom()) {
            QRgb* line = bits + static_cast<std::size_t>(iy) * bpl;
            for (int x = 0; x < w1; ++x) {
                float sum = column[x];
                if (above) sum += f * above[x];
                if (below) sum += f * below[x];
                if (sum <= 0.0f) continue;
                const int ix = x + x0 + left_;
                if (ix < area_.left() || ix > area_.right()) continue;
                const int cover = static_cast<int>(std::min(1.0f, sum * scale) * 256.0f + 0.5f);
                const QRgb old = line[ix];
                const auto mix = [cover](int from, int to) {
                    return from + (((to - from) * cover) >> 8);
                };
                line[ix] = qRgb(mix(qRed(old), pr), mix(qGreen(old), pg), mix(qBlue(old), pb));
            }
        }
        if (const float* r = rowAt(y - a))
            for (int x = 0; x < w1; ++x) column[x] -= r[x];
    }
    // The ink is used up.
    for (int y = minY_; y <= maxY_; ++y)
        std::fill_n(ink_ + static_cast<std::size_t>(y) * width_ + minX_, maxX_ - minX_ + 1, 0.0f);
    minX_ = width_;
    minY_ = height_;
    maxX_ = maxY_ = -1;
}

}  // namespace moyan
