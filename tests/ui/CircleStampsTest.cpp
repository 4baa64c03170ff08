// SPDX-License-Identifier: GPL-3.0-or-later
// Circle stamps rest on Qt painting the same pixels for a hairline circle of one radius around
// any whole pixel well inside the image. Every stamp is checked here against Qt drawing that
// circle right there, as the canvas would, so a Qt that rasterises otherwise fails.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <limits>

#include "canvas/CanvasMapping.h"
#include "render/CircleStamps.h"

namespace moyan {
namespace {

struct Compared {
    int circles = 0, differing = 0, stamped = 0;
};

// Draws the circle of radius r around (cx, cy) with Qt on `qt` and from its stamp on `stamped`,
// compares a box around it and clears that box on both again.
void compareAt(CircleStamps& stamps, QImage& qt, QImage& stamped, double r, int cx, int cy,
               Compared& out) {
    const CircleStamps::Pattern p = stamps.pattern(r);
    ASSERT_GT(p.count, 0u) << r;
    const int margin = p.reach + 1;
    if (cx < margin || cy < margin || cx + margin >= qt.width() || cy + margin >= qt.height())
        return;
    {
        QPainter painter(&qt);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(cx, cy), r, r);
    }
    auto* at = reinterpret_cast<QRgb*>(stamped.scanLine(cy)) + cx;
    for (std::size_t i = 0; i < p.count; ++i) at[p.offsets[i]] = 0xffffffffu;
    ++out.stamped;
    const int box = margin + 2;
    for (int y = std::max(0, cy - box); y <= std::min(qt.height() - 1, cy + box); ++y) {
        auto* a = reinterpret_cast<QRgb*>(qt.scanLine(y));
        auto* b = reinterpret_cast<QRgb*>(stamped.scanLine(y));
        for (int x = std::max(0, cx - box); x <= std::min(qt.width() - 1, cx + box); ++x) {
            out.differing += a[x] != b[x];
            a[x] = b[x] = qRgb(0, 0, 0);
        }
    }
    ++out.circles;
}

TEST(CircleStampsPremise, EveryStampIsWhatQtPaintsForThatCircleAnywhereInTheImage) {
    CircleStamps stamps(CanvasMapping::kWidthPx);
    QImage qt(CanvasMapping::kWidthPx, CanvasMapping::kHeightPx, QImage::Format_RGB32);
    QImage stamped = qt;
    qt.fill(Qt::black);
    stamped.fill(Qt::black);
    ASSERT_EQ(qt.bytesPerLine(), CanvasMapping::kWidthPx * 4);
    // The survey's point mark (0.5 mm) at every pixel of the image.
    const double mark = CanvasMapping::toPixelLength(0.5f);
    Compared marks;
    for (int cy = 0; cy < qt.height(); ++cy)
        for (int cx = 0; cx < qt.width(); ++cx) compareAt(stamps, qt, stamped, mark, cx, cy, marks);
    EXPECT_GT(marks.circles, 590000);
    EXPECT_EQ(marks.differing, 0);
    // Other radii, up to the largest kept, on a grid with its edges, odd steps so every
    // remainder is met.
    Compared others;
    for (const double r : {1.0, 1.5, 2.3, 3.0, 4.99, 7.0, 12.5, 31.9, 32.0})
        for (int cy = 0; cy < qt.height(); cy += cy < 40 || cy > qt.height() - 40 ? 1 : 13)
            for (int cx = 0; cx < qt.width(); cx += cx < 40 || cx > qt.width() - 40 ? 1 : 17)
                compareAt(stamps, qt, stamped, r, cx, cy, others);
    EXPECT_GT(others.circles, 80000);
    EXPECT_EQ(others.differing, 0);
}

TEST(CircleStamps, LeavesLargeAndUnusualRadiiToQt) {
    CircleStamps stamps(CanvasMapping::kWidthPx);
    EXPECT_EQ(stamps.pattern(CircleStamps::kMostRadius + 0.01).count, 0u);
    EXPECT_EQ(stamps.pattern(-1.0).count, 0u);
    EXPECT_EQ(stamps.pattern(std::numeric_limits<double>::quiet_NaN()).count, 0u);
    // Only so many radii are kept; the next new one goes to Qt, a kept one is still stamped.
    for (std::size_t i = 0; i < CircleStamps::kMostRadii; ++i)
        EXPECT_GT(stamps.pattern(1.0 + 0.5 * static_cast<double>(i)).count, 0u);
    EXPECT_EQ(stamps.pattern(0.25).count, 0u);
    EXPECT_GT(stamps.pattern(1.0).count, 0u);
}

}  // namespace
}  // namespace moyan
