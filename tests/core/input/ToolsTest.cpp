// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/Tools.h"

#include "input/InputTexts.h"
#include "input/MouseInput.h"
#include "support/CoreFixture.h"

namespace moyan {
namespace {

using testing::CoreFixture;
using Op = testing::RecordingCanvas::Op;

// Checks the tool commands on the shared drawing state: selecting and ending a tool, the
// base-point question, and clearing and closing the figure. Each test sets up lists and flags
// through the fixture and calls one command. It then reads back the counts, flags, canvas enabled
// state and recorded draw calls.
struct ToolsTest : CoreFixture {};

// Point empties only the control list, and Line empties the figure list and clears figureClosed.
// Rectangle empties the figure list but keeps figureClosed, while Circle, Text and Move keep both
// lists. Every selection enables the canvas and draws nothing.
TEST_F(ToolsTest, EachSelectionResetsOnlyItsOwnList) {
    const struct {
        ToolMode tool;
        int figureAfter, controlsAfter;
        bool closedAfter;
    } cases[] = {
        {ToolMode::Point, 3, 0, true},  {ToolMode::Line, 0, 2, false},  {ToolMode::Circle, 3, 2, true},
        {ToolMode::Rectangle, 0, 2, true}, {ToolMode::Text, 3, 2, true}, {ToolMode::Move, 3, 2, true},
    };
    for (const auto& c : cases) {
        setFigure({{0, 0}, {1, 0}, {1, 1}});
        setControls({{5, 5}, {6, 6}});
        state.figureClosed = true;
        // Each case starts from the Line tool with a disabled canvas, so an enabled canvas
        // afterwards can only come from this selection.
        state.toolMode = ToolMode::Line;
        canvas.setEnabled(false);
        selectTool(ctx, c.tool);
        EXPECT_EQ(state.toolMode, c.tool);
        EXPECT_EQ(state.figureCount, c.figureAfter);
        EXPECT_EQ(state.controlCount, c.controlsAfter);
        EXPECT_EQ(state.figureClosed, c.closedAfter);
        EXPECT_TRUE(canvas.enabled());
        EXPECT_TRUE(canvas.calls.empty());
    }
}

// Ending a tool leaves the drawing as it is: the lists, the window and the flags stay for the
// commands that work on them, and a point entered afterwards goes to no tool.
TEST_F(ToolsTest, EndingAToolLeavesNoToolAndKeepsTheDrawing) {
    for (const ToolMode tool :
         {ToolMode::Point, ToolMode::Line, ToolMode::Circle, ToolMode::Rectangle, ToolMode::Text,
          ToolMode::Move, ToolMode::WindowCorners}) {
        selectTool(ctx, tool);
        setFigure({{0, 0}, {1, 0}, {1, 1}});
        setControls({{5, 5}, {6, 6}});
        state.figureClosed = true;
        state.windowClickCount = 1;
        // A pending typed circle centre is set only for the Circle case, so endTool has something
        // to clear there.
        state.circleCenterTyped = tool == ToolMode::Circle;
        canvas.calls.clear();
        endTool(ctx);
        EXPECT_EQ(state.toolMode, ToolMode::None);
        EXPECT_FALSE(canvas.enabled());
        EXPECT_FALSE(state.circleCenterTyped);
        EXPECT_EQ(state.figureCount, 3);
        EXPECT_EQ(state.controlCount, 2);
        EXPECT_TRUE(state.figureClosed);
        EXPECT_EQ(state.windowClickCount, 1);
        // With toolMode None, the press step must add no vertices, no control points and no draw
        // calls.
        toolPressStep(ctx, 7, 7, EraseOrder::Typed);
        EXPECT_EQ(state.figureCount, 3);
        EXPECT_EQ(state.controlCount, 2);
        EXPECT_TRUE(canvas.calls.empty());
    }
}

// Each answer is queued before the call: Yes stores true and No stores false. The question is
// shown with fixed text, a fixed title and Yes/No buttons.
TEST_F(ToolsTest, MoveQuestionSetsTheFlagFromTheAnswer) {
    for (auto [answer, flag] : {std::pair{MessageAnswer::Yes, true}, std::pair{MessageAnswer::No, false}}) {
        dialogs.messageAnswers.push_back(answer);
        askMoveWithBasePoint(ctx);
        EXPECT_EQ(state.moveWithBasePoint, flag);
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(dialogs.shown.back().text, "是否带基点移动");
        EXPECT_EQ(dialogs.shown.back().title, "移动");
        EXPECT_EQ(dialogs.shown.back().buttons, MessageButtons::YesNo);
    }
}

// Clearing also resets windowClickCount, records one Clear call and moves the current position
// back to 0, while the tool and the closed flag stay.
TEST_F(ToolsTest, ClearEmptiesListsAndCanvasButKeepsToolAndClosedFlag) {
    setFigure({{1, 1}, {2, 2}});
    setControls({{3, 3}});
    state.windowClickCount = 1;
    state.figureClosed = true;
    state.toolMode = ToolMode::Rectangle;
    canvas.setEnabled(true);
    canvas.setCurrentPosition(9, 9);
    clearDrawing(ctx);
    EXPECT_EQ(state.figureCount, 0);
    EXPECT_EQ(state.controlCount, 0);
    EXPECT_EQ(state.windowClickCount, 0);
    EXPECT_TRUE(state.figureClosed);
    EXPECT_EQ(state.toolMode, ToolMode::Rectangle);
    EXPECT_FALSE(canvas.enabled());
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(canvas.calls[0].op, Op::Clear);
    EXPECT_EQ(canvas.currentX(), 0.0f);
}

// The closing edge runs from the last vertex (10, 10) back to the first in drawColor, and closing
// also disables the canvas.
TEST_F(ToolsTest, CloseDrawsTheClosingEdgeAndDisables) {
    setFigure({{0, 0}, {10, 0}, {10, 10}});
    canvas.setEnabled(true);
    closeFigure(ctx);
    testing::expectLines(canvas.lines(), {{10, 10, 0, 0}}, state.drawColor);
    EXPECT_TRUE(state.figureClosed);
    EXPECT_FALSE(canvas.enabled());
}

// A single vertex is both first and last, so its closing edge has zero length. An empty list draws
// nothing, yet figureClosed is true afterwards.
TEST_F(ToolsTest, ClosingOneVertexDrawsAZeroLengthEdge_AndAnEmptyFigureDrawsNothing) {
    setFigure({{4, 5}});
    closeFigure(ctx);
    testing::expectLines(canvas.lines(), {{4, 5, 4, 5}}, state.drawColor);
    canvas.reset();
    setFigure({});
    closeFigure(ctx);
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_TRUE(state.figureClosed);
}

}  // namespace
}  // namespace moyan
