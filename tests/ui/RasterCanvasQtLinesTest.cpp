// SPDX-License-Identifier: GPL-3.0-or-later
// The lines the raster canvas leaves to Qt are painted under a clip of the image's own size,
// which sends Qt's hairline stroker down its direct path. Each drawing here is painted by the
// canvas and by a bare QPainter on an image of the same size, with the same pen and no clip,
// from the same pixel-snapped ends; the two pictures must agree pixel for pixel, for every style
// of a one-pixel pen and for a wide one.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "canvas/CanvasMapping.h"
#include "render/RasterCanvas.h"
#include "render/SnapLineEnds.h"

namespace moyan {
namespace {

using M = CanvasMapping;

struct Pen {
    std::int16_t style;
    std::int16_t width;
    Color color;
};

void PrintTo(const Pen& p, std::ostream* os) {
    *os << "style " << p.style << ", width " << p.width;
}

struct MmLine {
    float x1, y1, x2, y2;
};

// Lines of every direction, from a pixel to well over the image's width long: inside the image,
// along and across its first and last rows and columns, from outside to outside through it, and
// wholly outside. Ends lie a fraction off whole pixels, so snapping has work to do.
std::vector<MmLine> lines() {
    std::uint32_t seed = 2024;
    auto next = [&](int n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
    };
    const int w = M::kWidthPx, h = M::kHeightPx;
    std::vector<MmLine> out;
    for (int i = 0; i < 3000; ++i) {
        int ax = next(w + 400) - 200, ay = next(h + 400) - 200;
        if (i % 5 == 0) ax = i % 2 == 0 ? 0 : w - 1;
        if (i % 7 == 0) ay = i % 3 == 0 ? 0 : h - 1;
        const int reach = i % 4 == 0 ? 1400 : i % 4 == 1 ? 300 : 90;
        const int bx = ax + next(2 * reach + 1) - reach, by = ay + next(2 * reach + 1) - reach;
        const float off = 0.1f * static_cast<float>(next(4));
        out.push_back(
            {M::toMmX(ax + off), M::toMmY(ay - off), M::toMmX(bx - off), M::toMmY(by + off)});
    }
    return out;
}

class RasterCanvasQtLines : public ::testing::TestWithParam<Pen> {};

TEST_P(RasterCanvasQtLines, PaintsWhatAnUnclippedPainterPaints) {
    const Pen pen = GetParam();
    const std::vector<MmLine> drawn = lines();

    RasterCanvas canvas;
    canvas.setDrawStyle(pen.style);
    canvas.setDrawWidth(pen.width);
    // One by one and in batches, as curves and hatches hand them over.
    for (std::size_t i = 0; i < drawn.size() / 2; ++i) {
        const MmLine& l = drawn[i];
        canvas.drawLine(l.x1, l.y1, l.x2, l.y2, pen.color);
    }
    for (std::size_t i = drawn.size() / 2; i < drawn.size(); i += 100)
        canvas.drawLines(&drawn[i].x1, std::min<std::size_t>(100, drawn.size() - i), pen.color);
    const QImage& painted = canvas.image();

    QImage expected(painted.size(), QImage::Format_RGB32);
    expected.fill(toQColor(kBlack));
    {
        QPainter p(&expected);
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen qpen(toQColor(pen.color));
        qpen.setWidth(pen.width);
        qpen.setStyle(penStyleOf(pen.style));
        qpen.setCapStyle(pen.width > 1 ? Qt::RoundCap : Qt::SquareCap);
        qpen.setJoinStyle(Qt::RoundJoin);
        p.setPen(qpen);
        std::vector<QLineF> snapped;
        for (const MmLine& l : drawn)
            snapped.emplace_back(snapToPixel(M::toPixelX(l.x1)), snapToPixel(M::toPixelY(l.y1)),
                                 snapToPixel(M::toPixelX(l.x2)), snapToPixel(M::toPixelY(l.y2)));
        p.drawLines(snapped.data(), static_cast<int>(snapped.size()));
    }
    cleanUpperVectorState();

    int painted1 = 0, differing = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            painted1 += expected.pixel(x, y) != qRgb(0, 0, 0);
            differing += painted.pixel(x, y) != expected.pixel(x, y);
        }
    ASSERT_GT(painted1, 10000) << "the drawing paints next to nothing";
    EXPECT_EQ(differing, 0);
}

constexpr Color kOrange = rgb(255, 140, 20);

std::string penName(const ::testing::TestParamInfo<Pen>& info) {
    static const char* const styles[] = {"Solid",      "Dash",        "Dot",        "DashDot",
                                         "DashDotDot", "Transparent", "InsideSolid"};
    return std::string(styles[info.param.style]) + "W" + std::to_string(info.param.width);
}

const Pen kPens[] = {{kSolid, 1, kWhite}, {kInsideSolid, 1, kOrange}, {kDash, 1, kWhite},
                     {kDot, 1, kOrange},  {kDashDot, 1, kWhite},      {kDashDotDot, 1, kOrange},
                     {kSolid, 3, kWhite}};

INSTANTIATE_TEST_SUITE_P(Pens, RasterCanvasQtLines, ::testing::ValuesIn(kPens), penName);

}  // namespace
}  // namespace moyan
