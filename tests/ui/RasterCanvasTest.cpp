// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#include "canvas/CanvasMapping.h"
#include "render/RasterCanvas.h"

namespace moyan {
namespace {

using M = CanvasMapping;

// Returns the width of the span from the leftmost to the rightmost column holding the colour, not
// the number of such columns, and 0 when the colour is absent. For example, hits only at x=5 and
// x=12 give 8, even if no column between them holds it.
int countColumnsWith(const QImage& img, QRgb color) {
    int left = img.width(), right = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == color) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < 0 ? 0 : right - left + 1;
}

// The millimetre mapping's right edge (127.44) lands on pixel 973 and its bottom edge (-83.42) on
// pixel 629, the image's far sides. So negative millimetre y lies toward the bottom rows.
TEST(RasterCanvas, IsTheDrawingAreaAt96DpiOnBlack) {
    RasterCanvas c;
    const QImage& img = c.image();
    EXPECT_EQ(img.size(), QSize(973, 629));
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(972, 628), qRgb(0, 0, 0));
    EXPECT_NEAR(M::toPixelX(127.44), 973.0, 0.01);
    EXPECT_NEAR(M::toPixelY(-83.42), 629.0, 0.02);
}

// At 96 dpi one millimetre is 96/25.4 ≈ 3.78 pixels, so a radius of 1 gives a diameter near 7.56.
// The range 7 to 9 leaves room for rounding and for the pen's own pixel.
TEST(RasterCanvas, CircleOfRadiusOneIsAboutSevenAndAHalfPixelsAcross) {
    RasterCanvas c;
    c.drawCircle(0, 0, 1, kWhite);
    const int across = countColumnsWith(c.image(), qRgb(255, 255, 255));
    EXPECT_GE(across, 7);
    EXPECT_LE(across, 9);
}

// The line starts beyond the left edge, yet pixel 10 on the row of y=0 must be red while three
// rows below stays black. The pen position must also move to the line's end.
TEST(RasterCanvas, LinesLandWhereTheMillimetresSay) {
    RasterCanvas c;
    c.drawLine(-130, 0, 127, 0, rgb(255, 0, 0));
    const int row = qRound(M::toPixelY(0));
    EXPECT_EQ(c.image().pixel(10, row), qRgb(255, 0, 0));
    EXPECT_EQ(c.image().pixel(10, row + 3), qRgb(0, 0, 0));
    EXPECT_EQ(c.currentX(), 127.0f);
}

// A five-pixel pen centred on the row covers two rows on each side, so row-2 and row+2 are lit and
// row+4 is not.
TEST(RasterCanvas, DrawWidthWidensThePen) {
    RasterCanvas c;
    c.setDrawWidth(5);
    c.drawLine(-100, 0, 100, 0, kWhite);
    const int row = qRound(M::toPixelY(0));
    const int col = qRound(M::toPixelX(0));
    EXPECT_EQ(c.image().pixel(col, row - 2), qRgb(255, 255, 255));
    EXPECT_EQ(c.image().pixel(col, row + 2), qRgb(255, 255, 255));
    EXPECT_EQ(c.image().pixel(col, row + 4), qRgb(0, 0, 0));
}

// For each style this counts lit pixels along the row between the line's ends, about 756 for 200
// mm. Patterned styles must light more than a fifth of them and leave more than 10 dark. Solid and
// inside-solid must light all of them, and transparent none.
TEST(RasterCanvas, LineStylesArePatternsAndTransparentDrawsNothing) {
    const struct {
        std::int16_t style;
        bool gaps;
        bool anything;
    } cases[] = {{kSolid, false, true},      {kDash, true, true},
                 {kDot, true, true},         {kDashDot, true, true},
                 {kDashDotDot, true, true},  {kTransparent, false, false},
                 {kInsideSolid, false, true}};
    for (auto tc : cases) {
        RasterCanvas c;
        c.setDrawStyle(tc.style);
        c.drawLine(-100, 0, 100, 0, kWhite);
        const QImage& img = c.image();
        const int row = qRound(M::toPixelY(0));
        int lit = 0, span = 0;
        for (int x = qRound(M::toPixelX(-100)); x <= qRound(M::toPixelX(100)); ++x, ++span)
            lit += img.pixel(x, row) == qRgb(255, 255, 255);
        if (!tc.anything) {
            EXPECT_EQ(lit, 0) << tc.style;
        } else if (tc.gaps) {
            EXPECT_GT(lit, span / 5) << tc.style;
            EXPECT_LT(lit, span - 10) << tc.style;
        } else {
            EXPECT_EQ(lit, span) << tc.style;
        }
    }
}

// Setting the background repaints the whole picture at once, covering the line. It also resets the
// current position, which reads 0 although it was set to 5.
TEST(RasterCanvas, SettingTheBackgroundClearsAtOnce) {
    RasterCanvas c;
    c.drawLine(0, 0, 10, 10, kWhite);
    c.setCurrentPosition(5, 5);
    c.setBackgroundColor(rgb(0, 0, 255));
    EXPECT_EQ(c.image().pixel(qRound(M::toPixelX(5)), qRound(M::toPixelY(5))), qRgb(0, 0, 255));
    EXPECT_EQ(c.currentX(), 0.0f);
}

// A fresh canvas is one colour and keeps no image for it; whatever draws on it or reads it gets
// the image, filled with that colour.
TEST(RasterCanvas, KeepsNoImageUntilDrawnOnOrRead) {
    struct Case {
        const char* what;
        std::function<void(RasterCanvas&)> use;
    };
    const Case cases[] = {
        {"a line", [](RasterCanvas& c) { c.drawLine(-10, -10, 10, 10, kWhite); }},
        {"a short line", [](RasterCanvas& c) { c.drawLine(0, 0, 0.5f, 0.5f, kWhite); }},
        {"a point", [](RasterCanvas& c) { c.plotPoint(1, 1, kWhite); }},
        {"a circle", [](RasterCanvas& c) { c.drawCircle(0, 0, 0.5f, kWhite); }},
        {"text", [](RasterCanvas& c) { c.printText("墨"); }},
        {"a snapshot", [](RasterCanvas& c) { (void)c.snapshot(); }},
        {"the image", [](RasterCanvas& c) { (void)c.image(); }},
    };
    // Each case starts from a fresh canvas, so the plain state is checked anew before every use.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        RasterCanvas c;
        ASSERT_EQ(c.plainColor(), QColor(0, 0, 0));
        EXPECT_EQ(c.size(), QSize(973, 629));
        // Cleared before anything is drawn: still plain, in the new colour, all of it touched.
        c.setBackgroundColor(rgb(0, 0, 255));
        ASSERT_EQ(c.plainColor(), QColor(0, 0, 255));
        // Clearing a plain canvas still reports the whole 973 by 629 image as touched, so the
        // screen repaints it.
        EXPECT_EQ(c.flush(), QRect(0, 0, 973, 629));
        k.use(c);
        // After any use the canvas no longer reports a single plain colour, meaning it now holds a
        // real image.
        EXPECT_FALSE(c.plainColor().has_value());
        const QImage& img = c.image();
        EXPECT_EQ(img.size(), QSize(973, 629));
        // 3780 dots per metre is 96 dpi, since 96 / 0.0254 ≈ 3779.5.
        EXPECT_EQ(img.dotsPerMeterX(), 3780);
        EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 255));
        EXPECT_EQ(img.pixel(972, 628), qRgb(0, 0, 255));
    }
}

// Every pixel must be either the blue background or the yellow text colour. The text's top-left
// must lie at or past the current position, with its top row within 12 rows of it.
TEST(RasterCanvas, PrintTextIsTransparentAndStartsAtTheCurrentPosition) {
    RasterCanvas c;
    c.setBackgroundColor(rgb(0, 0, 255));
    c.setForeColor(rgb(255, 255, 0));
    c.setCurrentPosition(0, 0);
    c.printText("墨砚 ABC");
    const QImage& img = c.image();
    int yellow = 0, other = 0;
    int minX = img.width(), minY = img.height();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (p == qRgb(255, 255, 0)) {
                ++yellow;
                minX = std::min(minX, x);
                minY = std::min(minY, y);
            } else if (p != qRgb(0, 0, 255)) {
                ++other;
            }
        }
    EXPECT_GT(yellow, 20);
    EXPECT_EQ(other, 0);  // no box behind the text, no blended edge colours
    EXPECT_GE(minX, qRound(M::toPixelX(0)));
    EXPECT_GE(minY, qRound(M::toPixelY(0)));
    EXPECT_LT(minY, qRound(M::toPixelY(0)) + 12);
}

// Huge, NaN and enormous-radius inputs must leave the canvas still drawing. The first line, though
// its ends lie far outside, still lights pixel 500 on the y=0 row.
TEST(RasterCanvas, FarAwayAndNonFiniteCoordinatesDoNotHurt) {
    RasterCanvas c;
    c.drawLine(-1e30f, 0, 1e30f, 0, kWhite);  // still crosses the drawing area
    c.drawLine(std::numeric_limits<float>::quiet_NaN(), 0, 0, 0, kWhite);
    c.drawCircle(0, 0, 1e30f, kWhite);
    c.plotPoint(1e30f, 1e30f, kWhite);
    const int row = qRound(M::toPixelY(0));
    EXPECT_EQ(c.image().pixel(500, row), qRgb(255, 255, 255));
}

// The dirty callback fires once for both lines, because the second comes before any flush. Flush
// then returns a small box around them, and a second flush with nothing new returns empty.
TEST(RasterCanvas, FlushReportsTheTouchedRectangleOnly) {
    RasterCanvas c;
    int notified = 0;
    c.setDirtyCallback([&] { ++notified; });
    c.drawLine(0, 0, 1, 1, kWhite);
    c.drawLine(1, 1, 2, 0, kWhite);
    EXPECT_EQ(notified, 1);
    const QRect r = c.flush();
    EXPECT_FALSE(r.isEmpty());
    EXPECT_LT(r.width(), 30);
    EXPECT_TRUE(c.flush().isEmpty());
}

// The snapshot is taken after the wide line. The later width, colour, enabled state, circle and
// still-batched line must all be undone by restore, in both picture and properties. Restoring a
// second time shows the snapshot keeps its own copy of the picture.
TEST(RasterCanvas, RestoringASnapshotPutsBackPictureAndProperties) {
    RasterCanvas c;
    c.setDrawWidth(3);
    c.drawLine(-50, 0, 50, 0, kWhite);
    const QImage before = c.image().copy();
    const CanvasSnapshot snap = c.snapshot();
    const CanvasProperties props = c.properties();

    c.setDrawWidth(1);
    c.setForeColor(rgb(0, 255, 0));
    c.setEnabled(true);
    c.drawCircle(10, 10, 20, rgb(255, 0, 0));
    c.drawLine(0, -50, 0, 50, rgb(0, 0, 255));  // left pending in the batch
    c.restore(snap);

    EXPECT_EQ(c.image(), before);
    EXPECT_EQ(c.properties(), props);
    // The kept copy is unaffected by drawing after the restore.
    c.drawLine(-60, 20, 60, 20, kWhite);
    c.restore(snap);
    EXPECT_EQ(c.image(), before);
}

}  // namespace
}  // namespace moyan
