// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DrawingState.h"

#include <gtest/gtest.h>

namespace moyan {
namespace {

// Checks the DrawingState start values, the capacity limit of its 1-based figure and control
// lists, and that setFigureCount changes the count and vector size while leaving entries past the
// count in place.
TEST(DrawingState, StartValues) {
    DrawingState s;
    EXPECT_EQ(s.figureCount, 0);
    EXPECT_EQ(s.controlCount, 0);
    EXPECT_FALSE(s.figureClosed);
    EXPECT_EQ(s.toolMode, ToolMode::None);
    EXPECT_FALSE(s.moveWithBasePoint);
    EXPECT_FALSE(s.pictureSaved);
    EXPECT_EQ(s.drawColor, 0xFFFFFFu);
    EXPECT_EQ(s.backColor, 0u);
    EXPECT_EQ(s.windowClickCount, 0);
}

// Entries run from 1 to kListCapacity, which is 10000. A refused add returns false and leaves the
// count and the last stored entry untouched.
TEST(DrawingState, TheListsRefuseEntry10001AndChangeNothing) {
    DrawingState s;
    for (int i = 1; i <= kListCapacity; ++i) ASSERT_TRUE(s.addFigureVertex(float(i), float(-i)));
    for (int i = 1; i <= kListCapacity; ++i) ASSERT_TRUE(s.addControlPoint(float(i), 0));
    EXPECT_FALSE(s.addFigureVertex(1, 1));
    EXPECT_FALSE(s.addControlPoint(1, 1));
    EXPECT_EQ(s.figureCount, 10000);
    EXPECT_EQ(s.controlCount, 10000);
    EXPECT_EQ(s.figureX[10000], 10000.0f);
    EXPECT_EQ(s.figureY[10000], -10000.0f);
}

TEST(DrawingState, ShorteningKeepsStaleEntriesForLaterReads) {
    DrawingState s;
    ASSERT_TRUE(s.addFigureVertex(3, 4));
    s.setFigureCount(0);
    EXPECT_EQ(s.figureX[1], 3.0f);  // the clipping test reads entry 1 of an emptied list
    // Growing to 5 gives the vector 6 slots: index 0 plus entries 1 to 5.
    s.setFigureCount(5);
    EXPECT_EQ(s.figureX.size(), 6u);
}

}  // namespace
}  // namespace moyan
