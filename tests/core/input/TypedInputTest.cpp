// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/InputTexts.h"
#include "input/MouseInput.h"
#include "input/Tools.h"
#include "input/TypedInput.h"
#include "support/CoreFixture.h"

namespace moyan {
namespace {

using testing::CoreFixture;
using testing::expectLines;
using Op = testing::RecordingCanvas::Op;

// Checks commitTypedPoint, which reads the two coordinate boxes as text and feeds the point to the
// current tool as a press would. It returns false when a coordinate is refused. The fixture's type
// helper asserts success, so refusals are tested with direct calls. The rectangle, circle and
// window tools alternate between a first and a second point over successive entries, and typed and
// mouse steps share the same state.
struct TypedInputTest : CoreFixture {
    void type(const char* x, const char* y) { ASSERT_TRUE(commitTypedPoint(ctx, x, y)); }
};

// An empty box reads as 0, so the first Line point is the origin.
TEST_F(TypedInputTest, EmptyBoxesEnterTheOrigin) {
    selectTool(ctx, ToolMode::Line);
    type("", "");
    EXPECT_EQ(state.figureCount, 1);
    EXPECT_EQ(state.figureX[1], 0.0f);
    EXPECT_EQ(state.figureY[1], 0.0f);
}

// Only a leading number is taken. "12,5" stops at the comma for 12, and the space in "1 2.5" is
// skipped to give 12.5. "1.5E1" uses its exponent for 15, and "letters" gives 0.
TEST_F(TypedInputTest, BoxesAreReadAsLeadingNumbers) {
    selectTool(ctx, ToolMode::Line);
    type("12,5", "1 2.5");
    type("1.5E1", "letters");
    EXPECT_EQ(state.figureX[1], 12.0f);
    EXPECT_EQ(state.figureY[1], 12.5f);
    EXPECT_EQ(state.figureX[2], 15.0f);
    EXPECT_EQ(state.figureY[2], 0.0f);
}

// A second state and canvas replay the same points as presses, so both recordings must agree call
// for call on op kind and end point.
TEST_F(TypedInputTest, TypedLineMatchesPresses) {
    selectTool(ctx, ToolMode::Line);
    type("0", "0");
    type("10", "0");
    type("10", "10");
    const auto typed = canvas.calls;
    DrawingState other;
    testing::RecordingCanvas otherCanvas;
    CommandContext mouse{other, otherCanvas, dialogs, settings};
    selectTool(mouse, ToolMode::Line);
    for (auto [x, y] : {std::pair{0.f, 0.f}, {10.f, 0.f}, {10.f, 10.f}}) canvasPress(mouse, x, y);
    ASSERT_EQ(typed.size(), otherCanvas.calls.size());
    for (std::size_t i = 0; i < typed.size(); ++i) {
        EXPECT_EQ(typed[i].op, otherCanvas.calls[i].op);
        EXPECT_EQ(typed[i].x2, otherCanvas.calls[i].x2);
        EXPECT_EQ(typed[i].y2, otherCanvas.calls[i].y2);
    }
}

// A disabled canvas only blocks the mouse. A typed point still reaches the Line tool and clears
// the saved mark, and figureClosed stays set.
TEST_F(TypedInputTest, WorksWhileTheCanvasIsDisabledAndMarksUnsaved) {
    selectTool(ctx, ToolMode::Line);
    type("1", "1");
    type("2", "1");
    state.pictureSaved = true;
    closeFigure(ctx);  // disables the canvas; typed points still extend the figure
    ASSERT_FALSE(canvas.enabled());
    type("3", "3");
    EXPECT_EQ(state.figureCount, 3);
    EXPECT_TRUE(state.figureClosed);
    EXPECT_FALSE(state.pictureSaved);
}

// Without a tool the point reaches no list and draws nothing, but the saved mark is still cleared.
TEST_F(TypedInputTest, NoToolChangesOnlyTheSavedMark) {
    state.pictureSaved = true;
    type("5", "5");
    EXPECT_FALSE(state.pictureSaved);
    EXPECT_EQ(state.figureCount, 0);
    EXPECT_TRUE(canvas.calls.empty());
}

// A count of 0 makes the point a first corner. A count of 1 completes the rectangle, with the same
// corner order and lines as the mouse.
TEST_F(TypedInputTest, RectangleAlternatesCornerAndCompletion) {
    selectTool(ctx, ToolMode::Rectangle);
    type("0", "0");
    EXPECT_EQ(state.figureCount, 1);
    EXPECT_TRUE(canvas.calls.empty());
    type("20", "10");
    EXPECT_EQ(state.figureCount, 4);
    EXPECT_TRUE(state.figureClosed);
    expectLines(canvas.lines(), {{0, 10, 0, 0}, {20, 0, 0, 0}, {20, 10, 20, 0}, {0, 10, 20, 10}},
                kWhite);
    type("5", "5");  // a third point starts a new rectangle
    EXPECT_EQ(state.figureCount, 1);
    EXPECT_EQ(state.figureX[1], 5.0f);
}

// The press keeps the typed corner, and the release at (8, 6) completes the rectangle from (0, 0),
// so vertex 3 is (8, 6).
TEST_F(TypedInputTest, TypedFirstCornerThenMouseCompletesTheRectangle) {
    selectTool(ctx, ToolMode::Rectangle);
    type("0", "0");
    canvasPress(ctx, 30, 30);  // n is 1: the press does nothing
    EXPECT_EQ(state.figureCount, 1);
    canvasRelease(ctx, 8, 6);
    EXPECT_EQ(state.figureCount, 4);
    EXPECT_EQ(state.figureX[3], 8.0f);
    EXPECT_EQ(canvas.lines().size(), 4u);
}

// With two vertices already listed, the typed point appends three entries to reach 5. It draws
// nothing and leaves figureClosed false.
TEST_F(TypedInputTest, TypedRectangleOverALongListAppendsWithoutDrawing) {
    selectTool(ctx, ToolMode::Rectangle);
    setFigure({{0, 0}, {1, 1}});
    state.figureClosed = false;
    type("4", "4");
    EXPECT_EQ(state.figureCount, 5);
    EXPECT_FALSE(state.figureClosed);
    EXPECT_TRUE(canvas.calls.empty());
}

// Centre (1, 1) and point (4, 5) give radius 5. The next point starts a new centre, so no second
// circle is drawn.
TEST_F(TypedInputTest, CircleAlternatesCentreAndPointOnTheCircle) {
    selectTool(ctx, ToolMode::Circle);
    type("1", "1");
    EXPECT_TRUE(canvas.calls.empty());
    type("4", "5");
    ASSERT_EQ(canvas.only(Op::Circle).size(), 1u);
    EXPECT_FLOAT_EQ(canvas.calls[0].radius, 5.0f);
    EXPECT_EQ(canvas.calls[0].x1, 1.0f);
    type("0", "0");  // a new centre
    EXPECT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(state.circleCenterX, 0.0f);
}

// An infinite radius used to reach the canvas, which dropped it without a word.
TEST_F(TypedInputTest, ACircleThroughAFarPointIsRefusedAndTheCentreWaits) {
    selectTool(ctx, ToolMode::Circle);
    type("3e38", "0");
    type("-3e38", "0");
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{texts::kRadiusOutOfRange.source});
    EXPECT_TRUE(state.circleCenterTyped);
    EXPECT_EQ(state.circleCenterX, 3e38f);
    type("3e38", "2");  // the centre still waits for a point on the circle
    ASSERT_EQ(canvas.only(Op::Circle).size(), 1u);
    EXPECT_EQ(canvas.calls[0].radius, 2.0f);
    EXPECT_FALSE(state.circleCenterTyped);
}

// Unlike the mouse, the first typed corner draws no zero-size frame, so the four lines come from
// the second corner. A third point replaces the second corner and draws four more lines.
TEST_F(TypedInputTest, SecondWindowCornerDisablesAndLaterPointsRedefineIt) {
    state.toolMode = ToolMode::WindowCorners;
    canvas.setEnabled(true);
    type("0", "0");
    type("10", "-10");
    EXPECT_FALSE(canvas.enabled());
    EXPECT_EQ(canvas.lines().size(), 4u);
    type("20", "-20");
    EXPECT_EQ(state.windowRight, 20);
    EXPECT_EQ(state.windowBottom, -20);
    EXPECT_EQ(canvas.lines().size(), 8u);
}

// 1e39 is beyond the float maximum, so the call returns false before anything changes, not even
// the saved mark, and shows one message.
TEST_F(TypedInputTest, ACoordinateBeyondSinglePrecisionIsRefused) {
    selectTool(ctx, ToolMode::Line);
    state.pictureSaved = true;
    EXPECT_FALSE(commitTypedPoint(ctx, "1e39", "0"));
    EXPECT_EQ(state.figureCount, 0);
    EXPECT_TRUE(state.pictureSaved);
    EXPECT_EQ(dialogs.messages().size(), 1u);
}

}  // namespace
}  // namespace moyan
