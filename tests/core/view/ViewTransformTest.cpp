// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "canvas/CanvasMapping.h"
#include "view/ViewTransform.h"

namespace moyan {
namespace {

using M = CanvasMapping;

// At 1:1 with no pan every view pixel maps to the millimetres the picture's own mapping gives,
// bit for bit, and back.
TEST(ViewTransformTest, OneToOneIsThePicturesOwnMapping) {
    const ViewTransform v;
    ASSERT_TRUE(v.isIdentity());
    const double pixels[] = {0.0, 0.5, 1.0, 17.25, 486.0, 628.0, 972.0, 972.9, -40.0, 2000.0};
    for (double px : pixels) {
        EXPECT_EQ(v.mmX(px), M::toMmX(px)) << px;
        EXPECT_EQ(v.mmY(px), M::toMmY(px)) << px;
    }
    const double mms[] = {-130.0, -1.5, 0.0, 0.1, 33.3, 83.0, 127.44, 500.0};
    for (double mm : mms) {
        EXPECT_EQ(v.viewXOfMm(mm), M::toPixelX(mm)) << mm;
        EXPECT_EQ(v.viewYOfMm(mm), M::toPixelY(mm)) << mm;
    }
}

struct MappingCase {
    double zoom;
    double panX, panY;
};

class ViewMappingTest : public ::testing::TestWithParam<MappingCase> {};

// At any zoom and pan: the point under a view pixel maps back to that pixel, one view pixel
// spans 1/zoom of a picture pixel, and the offset moves the plane by whole view pixels.
TEST_P(ViewMappingTest, BothDirectionsAgree) {
    const MappingCase c = GetParam();
    ViewTransform v;
    v.zoomAbout(0, 0, c.zoom);
    v.panBy(c.panX, c.panY);
    EXPECT_DOUBLE_EQ(v.zoom(), c.zoom);
    for (double px : {0.0, 3.0, 250.5, 972.0}) {
        const double back = v.viewXOfMm(v.mmX(px));
        // The millimetres are single precision; at 64x a float's step is a visible fraction.
        EXPECT_NEAR(back, px, 1e-3 * c.zoom + 1e-4) << px;
        EXPECT_NEAR(v.viewYOfMm(v.mmY(px)), px, 1e-3 * c.zoom + 1e-4) << px;
    }
    // The picture's top-left corner sits at the pan, and its far corner zoom times further.
    EXPECT_DOUBLE_EQ(v.viewXOfMm(M::kLeftMm), c.panX);
    EXPECT_DOUBLE_EQ(v.viewYOfMm(M::kTopMm), c.panY);
    EXPECT_NEAR(v.viewXOfMm(M::kLeftMm + M::kWidthMm), M::kWidthMm * M::kPxPerMm * c.zoom + c.panX,
                1e-6 * c.zoom);
    EXPECT_NEAR(v.mmPerViewPixel(), 25.4 / 96.0 / c.zoom, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Zooms, ViewMappingTest,
                         ::testing::Values(MappingCase{1.0, 0, 0}, MappingCase{4.0, 0, 0},
                                           MappingCase{4.0, -1200, 35}, MappingCase{0.25, 300, -80},
                                           MappingCase{0.0625, 400, 250},
                                           MappingCase{64.0, -30000, -20000},
                                           MappingCase{2.0, 0.5, 0.25}));

TEST(ViewTransformTest, ZoomKeepsThePointUnderThePointer) {
    ViewTransform v;
    const double x = 300.0, y = 200.0;
    const float mx = v.mmX(x), my = v.mmY(y);
    v.zoomAbout(x, y, 4.0);
    EXPECT_EQ(v.mmX(x), mx);
    EXPECT_EQ(v.mmY(y), my);
    v.zoomAbout(x, y, std::exp2(0.5));
    EXPECT_NEAR(v.mmX(x), mx, 1e-4);
    EXPECT_NEAR(v.mmY(y), my, 1e-4);
}

TEST(ViewTransformTest, ZoomStaysWithinOneSixteenthAndSixtyFour) {
    ViewTransform v;
    for (int i = 0; i < 40; ++i) v.zoomAbout(10, 10, 2.0);
    EXPECT_EQ(v.zoom(), ViewTransform::kMaxZoom);
    for (int i = 0; i < 80; ++i) v.zoomAbout(10, 10, 0.5);
    EXPECT_EQ(v.zoom(), ViewTransform::kMinZoom);
    v.zoomAbout(10, 10, 0.0);  // refused, not a zoom of nothing
    v.zoomAbout(10, 10, std::nan(""));
    EXPECT_EQ(v.zoom(), ViewTransform::kMinZoom);
}

// Wheel notches of a square root of two each, in and out again, come back to the picture's own
// pixels exactly, about any pointer position on whole pixels.
TEST(ViewTransformTest, NotchesInAndOutComeBackToOneToOne) {
    ViewTransform v;
    for (int i = 0; i < 7; ++i) v.zoomAbout(333, 111, std::exp2(0.5));
    for (int i = 0; i < 7; ++i) v.zoomAbout(333, 111, std::exp2(-0.5));
    EXPECT_TRUE(v.isIdentity()) << v.zoom() << " " << v.offsetX() << " " << v.offsetY();
}

TEST(ViewTransformTest, FitShowsTheWholeBoxCentred) {
    ViewTransform v;
    // A box far beyond the canvas, 1000 mm wide.
    v.fit(2000, -300, 3000, 100, 973, 629);
    EXPECT_GE(v.viewXOfMm(2000), 0.0);
    EXPECT_LE(v.viewXOfMm(3000), 973.0);
    EXPECT_GE(v.viewYOfMm(100), 0.0);
    EXPECT_LE(v.viewYOfMm(-300), 629.0);
    EXPECT_NEAR((v.viewXOfMm(2000) + v.viewXOfMm(3000)) / 2, 973 / 2.0, 1e-9);
    EXPECT_NEAR((v.viewYOfMm(100) + v.viewYOfMm(-300)) / 2, 629 / 2.0, 1e-9);
    // The box fills the view across its width, less the margin.
    EXPECT_NEAR(v.viewXOfMm(3000) - v.viewXOfMm(2000), 973 * 0.95, 1e-6);

    // Too large for the range: the smallest zoom, still centred.
    v.fit(-1e6, -1e6, 1e6, 1e6, 973, 629);
    EXPECT_EQ(v.zoom(), ViewTransform::kMinZoom);
    EXPECT_NEAR(v.viewXOfMm(0), 973 / 2.0, 1e-6);
    // A single point: centred at the zoom it had.
    v.fit(5, 5, 5, 5, 973, 629);
    EXPECT_EQ(v.zoom(), ViewTransform::kMinZoom);
    EXPECT_NEAR(v.viewYOfMm(5), 629 / 2.0, 1e-6);
}

}  // namespace
}  // namespace moyan
