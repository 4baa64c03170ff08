// SPDX-License-Identifier: GPL-3.0-or-later
// The raster canvas leaves out lines that add no pixel and stamps short lines from Qt's own
// patterns. Each drawing here is made twice, once with those shortcuts and once handing every
// line to Qt, and the two pictures must agree pixel for pixel. The drawings mix what makes the
// shortcut go wrong if its conditions are loose: real curves and arrays, repeated and sub-pixel
// pieces, styled and wide pens, colour changes, and points, circles, text, clearing, flushing and
// restoring between lines.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "canvas/CanvasMapping.h"
#include "curves/BezierCurve.h"
#include "curves/FivePointCurve.h"
#include "document/CommandContext.h"
#include "fillwindow/HatchFill.h"
#include "model/DrawingState.h"
#include "model/Settings.h"
#include "render/HairlineStamps.h"
#include "render/RasterCanvas.h"
#include "support/ScriptedDialogs.h"
#include "transform/Arrays.h"

namespace moyan {
namespace {

constexpr Color kRed = rgb(255, 0, 0);
constexpr Color kGreen = rgb(0, 200, 0);
constexpr float kPixelMm = 25.4f / 96.0f;

int differingPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

int paintedPixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) != qRgb(0, 0, 0);
    return n;
}

// A spiral in steps of a tenth of a pixel, going back over itself every few steps, so most
// pieces start and end on the pixel the previous one ended on.
void subPixelChain(Canvas& c, float cx, float cy, int steps, Color color) {
    float x = cx, y = cy;
    for (int i = 0; i < steps; ++i) {
        const float a = 0.01f * static_cast<float>(i);
        const float r = 2.0f + 0.004f * static_cast<float>(i);
        const float nx = cx + r * std::cos(a), ny = cy + r * std::sin(a);
        c.drawLine(x, y, nx, ny, color);
        if (i % 7 == 0) c.drawLine(nx, ny, x, y, color);     // back and forth
        if (i % 11 == 0) c.drawLine(nx, ny, nx, ny, color);  // a piece of no length
        x = nx;
        y = ny;
    }
}

struct CommandRun {
    DrawingState state;
    testing::ScriptedDialogs dialogs;
    ProgramSettings settings;
};

void fivePointCurve(RasterCanvas& c) {
    CommandRun r;
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(r.state.addControlPoint(-100.0f + 5.0f * static_cast<float>(i),
                                            40.0f * std::sin(0.7f * static_cast<float>(i))));
    CommandContext ctx{r.state, c, r.dialogs, r.settings};
    drawFivePointCurve(ctx);
}

void bezierChain(RasterCanvas& c) {
    CommandRun r;
    for (int i = 0; i < 31; ++i)
        ASSERT_TRUE(r.state.addControlPoint(-110.0f + 7.0f * static_cast<float>(i),
                                            50.0f * std::cos(0.9f * static_cast<float>(i))));
    CommandContext ctx{r.state, c, r.dialogs, r.settings};
    drawBezierCurveAndFinish(ctx);
}

void smallPolygon(DrawingState& s, int vertices, float radius) {
    for (int i = 0; i < vertices; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(vertices);
        ASSERT_TRUE(s.addFigureVertex(20.0f + radius * std::cos(a), 10.0f + radius * std::sin(a)));
    }
}

void circularArrayOfFineFigure(RasterCanvas& c) {
    CommandRun r;
    smallPolygon(r.state, 400, 15.0f);
    r.dialogs.inputs = {"3", "0", "0"};
    r.dialogs.messageAnswers = {MessageAnswer::Yes};
    CommandContext ctx{r.state, c, r.dialogs, r.settings};
    circularArray(ctx);
}

void scaleArrayOfFineFigure(RasterCanvas& c) {
    CommandRun r;
    smallPolygon(r.state, 300, 40.0f);
    r.dialogs.inputs = {"0.95", "60"};
    CommandContext ctx{r.state, c, r.dialogs, r.settings};
    ASSERT_TRUE(scaleArray(ctx));
}

void chainsWithRepeats(RasterCanvas& c) {
    for (int k = 0; k < 5; ++k) subPixelChain(c, -60.0f + 25.0f * k, 0.0f, 3000, kWhite);
    // The same short piece over and over, and a chain that stops and starts on one pixel.
    for (int i = 0; i < 50; ++i) c.drawLine(0, -50, 0.1f, -50, kWhite);
    c.drawLine(10, -50, 20, -55, kWhite);
    c.drawLineTo(20, -55);
    c.drawLineTo(20.05f, -55.05f);
    c.drawLineTo(10, -50);
}

// On one pixel: a line of one colour, then of another, then of the first again. Each must be
// painted, since the pixel changes colour each time.
void colourChangesOnOnePixel(RasterCanvas& c) {
    for (int i = 0; i < 20; ++i) {
        const float x = -50.0f + 3.0f * i;
        const Color colours[] = {kWhite, kRed, kWhite, kGreen, kGreen, kWhite};
        c.drawLine(x - 2, 10, x, 10, kWhite);
        for (Color col : colours) c.drawLine(x, 10, x + 0.05f * kPixelMm, 10, col);
    }
    subPixelChain(c, 0, -30, 2000, kRed);
    subPixelChain(c, 0, -30, 2000, kWhite);
}

// A point, a circle or text painting over the pixel a line ended on, then a line of no length
// on that pixel in the line's colour.
void othersOverTheLastPixel(RasterCanvas& c) {
    c.drawLine(-80, 0, -70, 0, kWhite);
    c.plotPoint(-70, 0, kRed);
    c.drawLine(-70, 0, -70, 0, kWhite);

    c.drawLine(-60, 0, -50, 0, kWhite);
    c.drawCircle(-50 - 3 * kPixelMm, 0, 3 * kPixelMm, kGreen);
    c.drawLine(-50, 0, -50, 0, kWhite);

    c.drawLine(-40, 20, -30, 20, kWhite);
    c.setForeColor(kRed);
    c.setTextFont(TextFont{"", 20});
    c.setCurrentPosition(-31, 21);
    c.printText("墨砚 ###");
    c.setForeColor(kWhite);
    c.drawLine(-30, 20, -30, 20, kWhite);
    c.drawLine(-30, 20, -29, 21, kWhite);
    subPixelChain(c, -10, 20, 1000, kWhite);
    c.drawCircle(-10, 20, 2.5f, kRed);
    subPixelChain(c, -10, 20, 1000, kWhite);
    c.setCurrentPosition(-11, 22);
    c.printText("###");
    subPixelChain(c, -10, 20, 1000, kWhite);
}

// The picture changes behind the canvas's back: cleared, or put back to before the last line.
void clearFlushAndRestore(RasterCanvas& c) {
    c.drawLine(0, 0, 10, 0, kWhite);
    c.clearCanvas();
    c.drawLine(10, 0, 10, 0, kWhite);

    c.drawLine(0, 10, 5, 10, kWhite);
    const CanvasSnapshot before = c.snapshot();
    c.drawLine(5, 10, 15, 10, kWhite);
    c.restore(before);
    c.drawLine(15, 10, 15, 10, kWhite);

    c.drawLine(0, 20, 5, 20, kWhite);
    (void)c.flush();
    c.drawLine(5, 20, 5, 20, kWhite);
    subPixelChain(c, 30, -20, 1500, kWhite);
    (void)c.image();
    subPixelChain(c, 30, -20, 1500, kWhite);
    c.setBackgroundColor(rgb(0, 0, 80));
    subPixelChain(c, 30, -20, 1500, kWhite);
}

// Lines with far-away ends are cut before drawing; a cut line ends on a pixel far outside,
// unless its end is near.
void farAwayEnds(RasterCanvas& c) {
    for (int i = 0; i < 30; ++i) {
        const float y = -60.0f + 4.0f * i;
        c.drawLine(-1e7f, y, 1e7f, y + 1e5f, kWhite);
        c.drawLine(1e7f, y + 1e5f, 1e7f, y + 1e5f, kWhite);
        c.drawLine(1e7f, y + 1e5f, 1e7f + 1, y + 1e5f, kWhite);
        // In from far away, ending near the middle, then nothing more on that pixel.
        c.drawLine(-1e7f, -y * 1e3f, 2.0f * y, y, kWhite);
        c.drawLine(2.0f * y, y, 2.0f * y, y, kWhite);
    }
    c.drawLine(0, 0, 3e38f, 3e38f, kWhite);
    c.drawLine(3e38f, 3e38f, 3e38f, 3e38f, kWhite);
    subPixelChain(c, 0, 0, 300, kWhite);
}

// Long shallow lines on which Qt's hairline stepping finishes one pixel beside the end, each
// followed by a piece of no length on the end.
void longLinesThenTheirEnd(RasterCanvas& c) {
    const int lines[][4] = {{29, 101, 643, 106},  {124, 518, 603, 521}, {42, 138, 625, 139},
                            {241, 501, 766, 502}, {451, 51, 913, 52},   {-1000, 157, 331, 162}};
    for (const auto& l : lines) {
        const float x1 = CanvasMapping::toMmX(l[0]), y1 = CanvasMapping::toMmY(l[1]);
        const float x2 = CanvasMapping::toMmX(l[2]), y2 = CanvasMapping::toMmY(l[3]);
        c.drawLine(x1, y1, x2, y2, kWhite);
        c.drawLine(x2, y2, x2, y2, kWhite);
    }
    subPixelChain(c, 0, -40, 500, kWhite);
}

// The hatch of a 400-point star, whose spikes cut each hatch line into many short pieces.
void hatchedStar(RasterCanvas& c) {
    CommandRun r;
    for (int i = 0; i < 400; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 400.0f;
        const float radius = i % 2 == 0 ? 75.0f : 35.0f;
        ASSERT_TRUE(r.state.addFigureVertex(radius * std::cos(a), radius * std::sin(a)));
    }
    CommandContext ctx{r.state, c, r.dialogs, r.settings};
    hatchFigure(ctx, 0.4f, 30.0f);
}

// Lines of every direction up to 80 pixels long all over the image, on its edges and reaching
// out of it: the short ones inside are stamped, the rest go to Qt.
void shortLinesEverywhere(RasterCanvas& c) {
    std::uint32_t seed = 12345;
    auto next = [&](int n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
    };
    const Color colours[] = {kWhite, kRed, kGreen};
    for (int i = 0; i < 4000; ++i) {
        int ax = next(CanvasMapping::kWidthPx + 20) - 10,
            ay = next(CanvasMapping::kHeightPx + 20) - 10;
        if (i % 5 == 0) ax = i % 2 == 0 ? 0 : CanvasMapping::kWidthPx - 1;
        if (i % 7 == 0) ay = i % 3 == 0 ? 0 : CanvasMapping::kHeightPx - 1;
        const int bx = ax + next(161) - 80, by = ay + next(161) - 80;
        c.drawLine(CanvasMapping::toMmX(ax), CanvasMapping::toMmY(ay), CanvasMapping::toMmX(bx),
                   CanvasMapping::toMmY(by), colours[i / 500 % 3]);
    }
}

// Survey point marks and small circles of a few radii all over the image and over its edges,
// between short lines of the same and other colours, with the odd circle too large to stamp.
void marksEverywhere(RasterCanvas& c) {
    std::uint32_t seed = 777;
    auto next = [&](int n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
    };
    const Color colours[] = {kWhite, kRed, kGreen};
    const float radii[] = {0.5f, 0.3f, 1.7f, 4.0f, 12.5f};
    for (int i = 0; i < 3000; ++i) {
        int x = next(CanvasMapping::kWidthPx + 40) - 20,
            y = next(CanvasMapping::kHeightPx + 40) - 20;
        if (i % 5 == 0) x = next(8);
        if (i % 7 == 0) y = CanvasMapping::kHeightPx - 1 - next(8);
        const float xm = CanvasMapping::toMmX(x) + 0.07f * static_cast<float>(next(5)),
                    ym = CanvasMapping::toMmY(y);
        const Color colour = colours[i / 300 % 3];
        c.drawCircle(xm, ym, radii[i % 5 == 4 ? next(5) : 0], colour);
        if (i % 3 == 0) c.drawLine(xm, ym, xm + 2.0f, ym - 1.0f, colours[i / 200 % 3]);
    }
}

// Batches of lines handed over in one call, as the hatch hands over a line's pieces: sub-pixel
// pieces running along a line, repeated, and pieces up to a few pixels long, in batches lying
// wholly inside the image (some reaching its first and last rows and columns, where snapping
// must not step outside) and batches with a line outside it or far away, large and small.
void batchesOfLines(RasterCanvas& c) {
    std::uint32_t seed = 4242;
    auto next = [&](int n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
    };
    const float left = CanvasMapping::toMmX(0), right = CanvasMapping::toMmX(972);
    const float top = CanvasMapping::toMmY(0), bottom = CanvasMapping::toMmY(628);
    const Color colours[] = {kWhite, kRed, kGreen};
    std::vector<float> xy;
    for (int batch = 0; batch < 400; ++batch) {
        xy.clear();
        const int count = batch % 5 == 0 ? 1 + next(15) : 16 + next(300);
        // A start anywhere, on an edge of the image, or just outside it.
        float x = left + (right - left) * static_cast<float>(next(1000)) / 999.0f;
        float y = bottom + (top - bottom) * static_cast<float>(next(1000)) / 999.0f;
        // The first and last columns and rows, and the ones just beyond.
        const int columns[] = {0, 972, -1, 973}, rows[] = {0, 628, -1, 629};
        if (batch % 3 == 0) x = CanvasMapping::toMmX(columns[next(4)]);
        if (batch % 4 == 0) y = CanvasMapping::toMmY(rows[next(4)]);
        const float step = kPixelMm * static_cast<float>(1 + next(40)) / 20.0f;
        const float dx = step * (next(2) == 0 ? 1.0f : -1.0f), dy = step * 0.57f;
        for (int i = 0; i < count; ++i) {
            const float len = i % 9 == 0 ? kPixelMm * static_cast<float>(next(6)) : 0.3f * step;
            xy.insert(xy.end(), {x, y, x + len * (dx > 0 ? 1.0f : -1.0f), y + 0.5f * len});
            if (i % 4 == 0) xy.insert(xy.end(), {x, y, x, y});  // again on one pixel
            x += dx;
            y += dy;
        }
        if (batch % 17 == 0) xy.insert(xy.end(), {0, 0, 1e7f, 5e6f});
        if (batch % 19 == 0) xy.insert(xy.end(), {10, 10, std::nanf(""), 10});
        c.drawLines(xy.data(), xy.size() / 4, colours[batch / 50 % 3]);
    }
}

struct Drawing {
    const char* name;
    void (*draw)(RasterCanvas&);
};

const Drawing kDrawings[] = {
    {"FivePointCurve", fivePointCurve},
    {"BezierChain", bezierChain},
    {"CircularArray", circularArrayOfFineFigure},
    {"ScaleArray", scaleArrayOfFineFigure},
    {"ChainsWithRepeats", chainsWithRepeats},
    {"ColourChangesOnOnePixel", colourChangesOnOnePixel},
    {"PointsCirclesAndTextOverTheLastPixel", othersOverTheLastPixel},
    {"ClearFlushAndRestore", clearFlushAndRestore},
    {"FarAwayEnds", farAwayEnds},
    {"LongLinesThenTheirEnd", longLinesThenTheirEnd},
    {"HatchedStar", hatchedStar},
    {"ShortLinesEverywhere", shortLinesEverywhere},
    {"MarksEverywhere", marksEverywhere},
    {"BatchesOfLines", batchesOfLines},
};

struct Pen {
    std::int16_t style;
    std::int16_t width;
};

// Every style, at one pixel and wide; only a solid pen one pixel wide may leave lines out.
const Pen kPens[] = {{kSolid, 1},       {kInsideSolid, 1}, {kDash, 1},      {kDot, 1},
                     {kDashDot, 1},     {kDashDotDot, 1},  {kSolid, 2},     {kSolid, 3},
                     {kInsideSolid, 5}, {kDash, 2},        {kDashDotDot, 4}};

void PrintTo(const Drawing& d, std::ostream* os) { *os << d.name; }
void PrintTo(const Pen& p, std::ostream* os) {
    *os << "style " << p.style << ", width " << p.width;
}

class RasterCanvasSkip : public ::testing::TestWithParam<std::tuple<Drawing, Pen>> {};

TEST_P(RasterCanvasSkip, PaintsWhatEveryLineHandedToQtPaints) {
    const auto [drawing, pen] = GetParam();
    auto paint = [&](RasterCanvas& c) {
        c.setDrawStyle(pen.style);
        c.setDrawWidth(pen.width);
        drawing.draw(c);
    };
    RasterCanvas fast;
    paint(fast);
    RasterCanvas plain;
    plain.setShortcuts(false);
    paint(plain);

    const QImage& expected = plain.image();
    ASSERT_GT(paintedPixels(expected), 100) << "the drawing paints next to nothing";
    EXPECT_EQ(differingPixels(fast.image(), expected), 0);
    EXPECT_EQ(plain.linesSkipped(), 0u);
    EXPECT_EQ(plain.linesStamped(), 0u);
    EXPECT_EQ(plain.circlesStamped(), 0u);
    const bool hairline = pen.width == 1 && (pen.style == kSolid || pen.style == kInsideSolid);
    if (hairline) {
        EXPECT_GT(fast.linesSkipped() + fast.linesStamped(), 0u)
            << "the drawing never tries the shortcuts";
        if (drawing.draw == marksEverywhere) {
            EXPECT_GT(fast.circlesStamped(), 0u);
        }
    } else {
        EXPECT_EQ(fast.linesSkipped(), 0u);
        EXPECT_EQ(fast.linesStamped(), 0u);
        EXPECT_EQ(fast.circlesStamped(), 0u);
    }
}

// The stamps rest on a short line inside the image painting the same pixels wherever it lies.
// Every stamp, from the image's corners and pixels spread over it, against Qt drawing the line
// right there.
TEST(HairlineStampsPremise, EveryStampIsWhatQtPaintsForThatLineAnywhereInTheImage) {
    constexpr int kReach = HairlineStamps::kReach;
    HairlineStamps stamps(CanvasMapping::kWidthPx);
    QImage qt(CanvasMapping::kWidthPx, CanvasMapping::kHeightPx, QImage::Format_RGB32);
    QImage stamped = qt;
    qt.fill(Qt::black);
    stamped.fill(Qt::black);
    ASSERT_EQ(qt.bytesPerLine(), CanvasMapping::kWidthPx * 4);
    const QPen pen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin);
    const int starts[][2] = {{0, 0},     {972, 0},  {0, 628}, {972, 628}, {486, 314},
                             {131, 517}, {900, 40}, {64, 64}, {700, 600}};
    int compared = 0, differing = 0;
    for (const auto& s : starts)
        for (int dx = -kReach; dx <= kReach; ++dx)
            for (int dy = -kReach; dy <= kReach; ++dy) {
                const int ex = s[0] + dx, ey = s[1] + dy;
                if (ex < 0 || ey < 0 || ex >= qt.width() || ey >= qt.height()) continue;
                {
                    QPainter p(&qt);
                    p.setPen(pen);
                    const QLineF line(s[0], s[1], ex, ey);
                    p.drawLines(&line, 1);
                }
                const HairlineStamps::Pattern pattern = stamps.pattern(dx, dy);
                ASSERT_GT(pattern.count, 0u) << dx << ", " << dy;
                auto* first = reinterpret_cast<QRgb*>(stamped.scanLine(s[1])) + s[0];
                for (std::size_t i = 0; i < pattern.count; ++i)
                    first[pattern.offsets[i]] = 0xffffffffu;
                // Compare, and clear both, a box a little larger than the line.
                for (int y = std::max(0, std::min(s[1], ey) - 2);
                     y <= std::min(qt.height() - 1, std::max(s[1], ey) + 2); ++y) {
                    auto* a = reinterpret_cast<QRgb*>(qt.scanLine(y));
                    auto* b = reinterpret_cast<QRgb*>(stamped.scanLine(y));
                    for (int x = std::max(0, std::min(s[0], ex) - 2);
                         x <= std::min(qt.width() - 1, std::max(s[0], ex) + 2); ++x) {
                        differing += a[x] != b[x];
                        a[x] = b[x] = qRgb(0, 0, 0);
                    }
                }
                ++compared;
            }
    EXPECT_GT(compared, 60000);
    EXPECT_EQ(differing, 0);
}

// The shortcut rests on Qt painting the end pixel of every short hairline inside the image
// (long or clipped ones may finish beside it). Checked here for every line spanning up to 64
// pixels each way from pixels spread over the image, so a Qt that rasterises otherwise fails.
TEST(RasterCanvasSkipPremise, QtPaintsTheEndPixelOfEveryShortLineInsideTheImage) {
    QImage img(CanvasMapping::kWidthPx, CanvasMapping::kHeightPx, QImage::Format_RGB32);
    img.fill(Qt::black);
    const QPen pen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin);
    const int starts[][2] = {{0, 0}, {486, 314}, {972, 628}, {131, 517}, {900, 40}};
    int missed = 0, drawn = 0;
    for (const auto& s : starts)
        for (int dx = -64; dx <= 64; ++dx)
            for (int dy = -64; dy <= 64; ++dy) {
                const int ex = s[0] + dx, ey = s[1] + dy;
                if (ex < 0 || ey < 0 || ex >= img.width() || ey >= img.height()) continue;
                img.setPixel(ex, ey, qRgb(0, 0, 0));
                QPainter p(&img);
                p.setPen(pen);
                const QLineF line(s[0], s[1], ex, ey);
                p.drawLines(&line, 1);
                p.end();
                ++drawn;
                if (img.pixel(ex, ey) != qRgb(255, 255, 255)) ++missed;
            }
    EXPECT_GT(drawn, 40000);
    EXPECT_EQ(missed, 0);
}

std::string penName(const Pen& p) {
    static const char* const styles[] = {"Solid",      "Dash",        "Dot",        "DashDot",
                                         "DashDotDot", "Transparent", "InsideSolid"};
    return std::string(styles[p.style]) + "W" + std::to_string(p.width);
}

INSTANTIATE_TEST_SUITE_P(Drawings, RasterCanvasSkip,
                         ::testing::Combine(::testing::ValuesIn(kDrawings),
                                            ::testing::ValuesIn(kPens)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    penName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace moyan
