// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/Canvas.h"

#include <gtest/gtest.h>

#include "support/RecordingCanvas.h"

namespace moyan {
namespace {

using testing::RecordingCanvas;
using Op = RecordingCanvas::Op;

// The calls run in turn, so each expectation rests on the position the call before left:
// drawLineTo starts from (5, 6), a circle leaves the position at its centre, and clearing brings
// it back to the origin.
TEST(Canvas, EachOperationLeavesTheCurrentPositionWhereItSays) {
    RecordingCanvas c;
    c.plotPoint(1, 2, kWhite);
    EXPECT_EQ(std::pair(c.currentX(), c.currentY()), std::pair(1.0f, 2.0f));
    c.drawLine(3, 4, 5, 6, kWhite);
    EXPECT_EQ(std::pair(c.currentX(), c.currentY()), std::pair(5.0f, 6.0f));
    c.drawLineTo(7, 8, kWhite);  // from (5, 6)
    EXPECT_EQ(c.calls.back().x1, 5.0f);
    EXPECT_EQ(c.calls.back().y1, 6.0f);
    EXPECT_EQ(std::pair(c.currentX(), c.currentY()), std::pair(7.0f, 8.0f));
    c.drawCircle(-1, -2, 3, kWhite);
    EXPECT_EQ(std::pair(c.currentX(), c.currentY()), std::pair(-1.0f, -2.0f));
    c.printText("x");
    EXPECT_EQ(c.calls.back().x1, -1.0f);  // text goes at the current position
    c.clearCanvas();
    EXPECT_EQ(std::pair(c.currentX(), c.currentY()), std::pair(0.0f, 0.0f));
}

// Neither drawLine nor drawLineTo is given a colour here, so both take the one set by
// setForeColor.
TEST(Canvas, LinesWithoutAColourUseTheForegroundColour) {
    RecordingCanvas c;
    c.setForeColor(rgb(1, 2, 3));
    c.drawLine(0, 0, 1, 1);
    c.drawLineTo(2, 2);
    EXPECT_EQ(c.calls[0].color, rgb(1, 2, 3));
    EXPECT_EQ(c.calls[1].color, rgb(1, 2, 3));
}

// setBackgroundColor records exactly one Clear call in the new colour and moves the position set
// just before it back to the origin. A width of 0 comes out as 1, and a style of 7 falls back to
// kSolid.
TEST(Canvas, SettingTheBackgroundClearsAtOnceAndWidthAndStyleStayInRange) {
    RecordingCanvas c;
    c.setCurrentPosition(4, 4);
    c.setBackgroundColor(rgb(0, 0, 255));
    ASSERT_EQ(c.calls.size(), 1u);
    EXPECT_EQ(c.calls[0].op, Op::Clear);
    EXPECT_EQ(c.calls[0].color, rgb(0, 0, 255));
    EXPECT_EQ(c.currentX(), 0.0f);
    c.setDrawWidth(0);
    EXPECT_EQ(c.drawWidth(), 1);
    c.setDrawStyle(7);
    EXPECT_EQ(c.drawStyle(), kSolid);
    c.setDrawStyle(kInsideSolid);
    EXPECT_EQ(c.drawStyle(), kInsideSolid);
}

}  // namespace
}  // namespace moyan
