// SPDX-License-Identifier: GPL-3.0-or-later
// The view read through the record's index: chunks out of sight are passed over without changing a
// pixel, and dense chunks are painted as ink only where their segments crowd.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <vector>

#include "canvas/CanvasMapping.h"
#include "render/DenseInk.h"
#include "render/ViewImage.h"

namespace moyan {
namespace {

const QSize kSize(973, 629);

struct View {
    double zoom, panX, panY, dpr;
};

ViewTransform transformOf(const View& v) {
    ViewTransform t;
    t.zoomAbout(0, 0, v.zoom);
    t.panBy(v.panX, v.panY);
    return t;
}

// The pixels where two images of one size differ, and the first of them.
struct Differences {
    int count = 0;
    QPoint first;
};
Differences differences(const QImage& a, const QImage& b) {
    Differences d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && d.count++ == 0) d.first = QPoint(x, y);
    return d;
}

QImage drawn(const PictureRecord& record, const View& v, bool indexed) {
    ViewImage image;
    image.setIndexed(indexed);
    return image.update(record, transformOf(v), kSize, v.dpr).copy();
}

// Lines, polylines, circles, points and text whose segments are each at least a device pixel long
// at every zoom below, many of them crossing the view's edges or lying beyond it, in several
// pens: a dashed one, a wide one, one in "inside solid".
PictureRecord sparseRecord() {
    PictureRecord r;
    RecordPen white{0xFFFFFF, 1, kSolid}, dashed{0x00FF00, 1, kDash}, wide{0x0000FF, 5, kSolid},
        inside{0xFF00FF, 3, kInsideSolid};
    for (int i = 0; i < 40; ++i) {
        const float a = static_cast<float>(i) * 0.16f;
        r.addLine(-200 + 10.0f * i, -90, 150 * std::cos(a), 150 * std::sin(a),
                  i % 2 ? white : dashed);
    }
    std::vector<float> xs, ys;
    for (int i = 0; i < 2000; ++i) {
        const double t = i * 0.013;
        xs.push_back(static_cast<float>(std::cos(t) * (20 + i * 0.05)));
        ys.push_back(static_cast<float>(std::sin(t) * (20 + i * 0.05)));
    }
    r.addPolyline(xs.data(), ys.data(), xs.size(), white);
    r.addPolyline(xs.data(), ys.data(), 300, wide);
    r.addCircle(10, 5, 30, inside);
    r.addCircle(-40, 20, 3, white);
    r.addPoint(12, -7, wide);
    r.addText(-30, 40, "墨砚 index", white, TextFont{});
    return r;
}

// Where segments do not crowd, reading through the index changes no pixel: at zooms where every
// segment above is a device pixel or longer, with pans that put much of it out of sight.
TEST(ViewDetailTest, WithoutDenseSegmentsTheIndexChangesNoPixel) {
    const PictureRecord record = sparseRecord();
    const View views[] = {{1, 0, 0, 2},         {2, -300, -200, 1},    {4, -1500, -1000, 1},
                          {4, -1500, -1000, 2}, {16, -7000, -4500, 1}, {64, -30000, -19000, 1},
                          {3, 400, 300, 1}};
    for (const View& v : views) {
        SCOPED_TRACE(testing::Message() << "zoom " << v.zoom << " dpr " << v.dpr);
        const QImage indexed = drawn(record, v, true), plain = drawn(record, v, false);
        ASSERT_EQ(indexed.size(), plain.size());
        const Differences d = differences(indexed, plain);
        EXPECT_EQ(d.count, 0) << "first at " << d.first.x() << ", " << d.first.y();
    }
}

// A tight spiral of tiny segments (a hundred to a device pixel and more), with sparse lines and a
// circle drawn before and after it in other pens. The picture read through the index differs from
// the one drawn segment by segment only within DenseInk::reach of the spiral's device pixels; the
// spiral does show as ink.
TEST(ViewDetailTest, InkDiffersOnlyWhereSegmentsCrowd) {
    PictureRecord record;
    RecordPen white{0xFFFFFF, 1, kSolid}, red{0x0000FF, 1, kSolid}, green{0x00FF00, 2, kSolid};
    record.addLine(-100, -3, 100, 4, red);
    std::vector<float> xs, ys;
    for (int i = 0; i < 40000; ++i) {
        const double t = i * 0.004;
        xs.push_back(static_cast<float>(std::cos(t) * (2 + t * 0.08)));
        ys.push_back(static_cast<float>(std::sin(t) * (2 + t * 0.08)));
    }
    record.addPolyline(xs.data(), ys.data(), xs.size(), white);
    record.addLine(-100, 5, 100, -2, green);
    record.addCircle(3, 1, 6, red);
    const View views[] = {{1, 10, 5, 1},        {1, 10, 5, 2},      {4, -1500, -1000, 1},
                          {4, -1500, -1000, 2}, {2, -400, -300, 2}, {0.25, 300, 200, 2}};
    for (const View& v : views) {
        SCOPED_TRACE(testing::Message() << "zoom " << v.zoom << " dpr " << v.dpr);
        const QImage ink = drawn(record, v, true), strokes = drawn(record, v, false);
        ASSERT_EQ(ink.size(), strokes.size());
        // The device pixels near the spiral's points.
        const ViewTransform t = transformOf(v);
        const double penWidth = std::max(v.zoom, 1.0 / v.dpr) * v.dpr;
        const int reach = DenseInk::reach(penWidth);
        std::vector<char> near(static_cast<std::size_t>(ink.width() * ink.height()), 0);
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const int px = static_cast<int>(std::floor(t.viewXOfMm(xs[i]) * v.dpr));
            const int py = static_cast<int>(std::floor(t.viewYOfMm(ys[i]) * v.dpr));
            for (int y = std::max(0, py - reach); y <= std::min(ink.height() - 1, py + reach); ++y)
                for (int x = std::max(0, px - reach); x <= std::min(ink.width() - 1, px + reach);
                     ++x)
                    near[static_cast<std::size_t>(y) * ink.width() + x] = 1;
        }
        int differing = 0, outside = 0;
        for (int y = 0; y < ink.height(); ++y)
            for (int x = 0; x < ink.width(); ++x) {
                if (ink.pixel(x, y) == strokes.pixel(x, y)) continue;
                ++differing;
                if (!near[static_cast<std::size_t>(y) * ink.width() + x]) {
                    if (++outside < 5) ADD_FAILURE() << "differs at " << x << ", " << y;
                }
            }
        EXPECT_EQ(outside, 0);
        // The spiral was painted as ink, not stroked.
        EXPECT_GT(differing, 0);
        // And it shows: its middle ring is lit in both.
        const int cx = static_cast<int>(std::floor(t.viewXOfMm(xs[20000]) * v.dpr));
        const int cy = static_cast<int>(std::floor(t.viewYOfMm(ys[20000]) * v.dpr));
        EXPECT_GT(qGray(ink.pixel(cx, cy)), 100);
        EXPECT_GT(qGray(strokes.pixel(cx, cy)), 100);
    }
}

// A pan moves the kept image and draws the strips it uncovers. With the ink, the frame is the one
// drawn afresh at the panned view but at the edges of the image and of the strips, where a stretch
// of sub-pixel segments that goes on out of sight restarts its merging of points within half a
// device pixel (as it does without the index).
TEST(ViewDetailTest, APanOverInkIsTheFrameDrawnAfresh) {
    PictureRecord record;
    RecordPen white{0xFFFFFF, 1, kSolid};
    std::vector<float> xs, ys;
    for (int i = 0; i < 200000; ++i) {
        const double t = i * 0.0015;
        xs.push_back(static_cast<float>(std::cos(t) * (5 + t * 0.2)));
        ys.push_back(static_cast<float>(std::sin(t) * (5 + t * 0.2)));
    }
    record.addPolyline(xs.data(), ys.data(), xs.size(), white);
    const int panX = 37, panY = -21;
    for (const double dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        ViewTransform v = transformOf({1.5, -200, -100, dpr});
        ViewImage image;
        image.update(record, v, kSize, dpr);
        v.panBy(panX, panY);
        const QImage panned = image.update(record, v, kSize, dpr).copy();
        ASSERT_EQ(image.last(), ViewImage::Last::Panned);
        ViewImage fresh;
        const QImage& afresh = fresh.update(record, v, kSize, dpr);
        // The device rows and columns where the image and the strips end.
        const int w = panned.width(), h = panned.height();
        const int stripX = static_cast<int>(panX * dpr), stripY = h + static_cast<int>(panY * dpr);
        const auto nearEdge = [&](int x, int y) {
            constexpr int kNear = 2;
            return x < kNear || y < kNear || x >= w - kNear || y >= h - kNear ||
                   std::abs(x - stripX) < kNear || std::abs(y - stripY) < kNear;
        };
        int inside = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (panned.pixel(x, y) != afresh.pixel(x, y) && !nearEdge(x, y) && ++inside < 5)
                    ADD_FAILURE() << "differs at " << x << ", " << y;
        EXPECT_EQ(inside, 0);
    }
}

}  // namespace
}  // namespace moyan
