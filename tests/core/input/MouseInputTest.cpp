// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/MouseInput.h"
#include "input/Tools.h"
#include "model/ModelTexts.h"
#include "support/CoreFixture.h"

namespace moyan {
namespace {

using testing::CoreFixture;
using testing::expectLines;
using Op = testing::RecordingCanvas::Op;

// Drives the canvas mouse handlers through each tool and checks the list contents, state flags,
// messages and draw calls the recording canvas captures. The fixture's choose goes through
// selectTool, so each tool's own list reset applies. Its click is a press followed by a release at
// the same spot, which the circle, rectangle and window tools need because they act on release.
// Both lists are read from index 1, so figureX[3] is the third vertex.
struct MouseInputTest : CoreFixture {
    void choose(ToolMode t) { selectTool(ctx, t); }
    void click(float x, float y) {
        canvasPress(ctx, x, y);
        canvasRelease(ctx, x, y);
    }
};

// The saved mark is cleared on every press before any tool is consulted, so toolMode None still
// changes it while drawing nothing.
TEST_F(MouseInputTest, EveryPressMarksThePictureUnsavedEvenWithoutATool) {
    state.pictureSaved = true;
    canvasPress(ctx, 1, 2);
    EXPECT_FALSE(state.pictureSaved);
    EXPECT_TRUE(canvas.calls.empty());
}

// The first click has no previous vertex, so it draws a point. Each later click draws one edge
// from the previous vertex, so three clicks give one point and two lines.
TEST_F(MouseInputTest, LineToolDrawsADotThenEdges) {
    choose(ToolMode::Line);
    click(0, 0);
    click(10, 0);
    click(10, 10);
    ASSERT_EQ(canvas.calls.size(), 3u);
    EXPECT_EQ(canvas.calls[0].op, Op::Point);
    expectLines(canvas.lines(), {{0, 0, 10, 0}, {10, 0, 10, 10}}, kWhite);
    EXPECT_EQ(state.figureCount, 3);
    EXPECT_EQ(state.figureX[3], 10.0f);
}

// The list is filled directly to kListCapacity and the canvas record is then cleared, so only the
// refused press could add calls. That press must leave the count, draw nothing and show only the
// full-list message.
TEST_F(MouseInputTest, LineToolRefusesVertex10001WithAMessage) {
    choose(ToolMode::Line);
    for (int i = 0; i < kListCapacity; ++i) ASSERT_TRUE(state.addFigureVertex(float(i), 0));
    canvas.reset();
    canvasPress(ctx, 50, 50);
    EXPECT_EQ(state.figureCount, kListCapacity);
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{texts::kFigureListFull.source});
}

// Every style starts with the same point call and then adds its marker. The cross is two lines
// reaching one unit either side of the press, and any circle has radius 1.
TEST_F(MouseInputTest, PointMarkersPerStyle) {
    const struct {
        PointStyle style;
        std::vector<Op> ops;
    } cases[] = {
        {PointStyle::Dot, {Op::Point, Op::Point}},
        {PointStyle::Cross, {Op::Point, Op::Line, Op::Line}},
        {PointStyle::SmallCircle, {Op::Point, Op::Circle}},
        {PointStyle::CrossInCircle, {Op::Point, Op::Line, Op::Line, Op::Circle}},
    };
    for (const auto& c : cases) {
        settings.pointStyle = c.style;
        // Choosing the Point tool again empties the control list, so each case ends with exactly
        // one control point instead of counting up across cases.
        choose(ToolMode::Point);
        canvas.reset();
        canvasPress(ctx, 0, 0);
        std::vector<Op> ops;
        for (const auto& call : canvas.calls) ops.push_back(call.op);
        EXPECT_EQ(ops, c.ops);
        EXPECT_EQ(state.controlCount, 1);
        if (c.style == PointStyle::Cross)
            expectLines(canvas.lines(), {{-1, 0, 1, 0}, {0, -1, 0, 1}}, kWhite);
        for (const auto& call : canvas.only(Op::Circle)) EXPECT_EQ(call.radius, 1.0f);
    }
}

// The same refusal as for the figure list, but for control points and with the control-list
// message.
TEST_F(MouseInputTest, PointToolRefusesPoint10001) {
    choose(ToolMode::Point);
    for (int i = 0; i < kListCapacity; ++i) ASSERT_TRUE(state.addControlPoint(0, 0));
    canvasPress(ctx, 1, 1);
    EXPECT_EQ(state.controlCount, kListCapacity);
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{texts::kControlListFull.source});
}

// The press only records the centre, and the release draws the circle. Its radius is the distance
// from (1, 1) to (4, 5), which is sqrt(9 + 16) = 5. A click without moving gives radius 0, and the
// circle tool adds no figure vertices.
TEST_F(MouseInputTest, CircleFromPressToReleaseAndAClickGivesRadiusZero) {
    choose(ToolMode::Circle);
    canvasPress(ctx, 1, 1);
    EXPECT_TRUE(canvas.calls.empty());
    canvasRelease(ctx, 4, 5);
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(canvas.calls[0].op, Op::Circle);
    EXPECT_EQ(canvas.calls[0].x1, 1.0f);
    EXPECT_FLOAT_EQ(canvas.calls[0].radius, 5.0f);
    click(7, 7);
    EXPECT_EQ(canvas.calls.back().radius, 0.0f);
    EXPECT_EQ(state.figureCount, 0);
}

// The release writes the corners as (x1,y1), (x2,y1), (x2,y2), (x1,y2), here (0,0), (20,0),
// (20,10), (0,10). It draws the closing edge 4 to 1 first, then each edge from vertex i back to
// vertex i-1.
TEST_F(MouseInputTest, RectanglePressAndReleaseStoreFourCornersAndDrawInOrder) {
    choose(ToolMode::Rectangle);
    canvasPress(ctx, 0, 0);
    EXPECT_TRUE(canvas.calls.empty());
    canvasRelease(ctx, 20, 10);
    EXPECT_EQ(state.figureCount, 4);
    EXPECT_TRUE(state.figureClosed);
    // Index 0 of both arrays is padding so they line up with the 1-based list.
    const float xs[] = {0, 0, 20, 20, 0}, ys[] = {0, 0, 0, 10, 10};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(state.figureX[i], xs[i]);
        EXPECT_EQ(state.figureY[i], ys[i]);
    }
    expectLines(canvas.lines(), {{0, 10, 0, 0}, {20, 0, 0, 0}, {20, 10, 20, 0}, {0, 10, 20, 10}},
                kWhite);
}

// A count of 4 is overwritten rather than appended to. The first rectangle's four lines stay on
// the canvas because nothing is erased, hence eight lines.
TEST_F(MouseInputTest, ASecondRectangleReplacesTheFirstInTheList) {
    choose(ToolMode::Rectangle);
    canvasPress(ctx, 0, 0);
    canvasRelease(ctx, 1, 1);
    canvasPress(ctx, 5, 5);
    canvasRelease(ctx, 6, 7);
    EXPECT_EQ(state.figureCount, 4);
    EXPECT_EQ(state.figureX[1], 5.0f);
    EXPECT_EQ(canvas.lines().size(), 8u);
}

// With seven vertices the press adds no corner, and the release appends three entries to reach 10.
// The eighth entry is (9, 0), its y coming from the existing list rather than the press at (50,
// 50). The four drawn edges join the old vertices 1 to 4.
TEST_F(MouseInputTest, RectangleOverALongerListAppendsAndDrawsVertices1To4) {
    choose(ToolMode::Rectangle);
    setFigure({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}});
    canvasPress(ctx, 50, 50);
    EXPECT_EQ(state.figureCount, 7);
    canvasRelease(ctx, 9, 9);
    EXPECT_EQ(state.figureCount, 10);
    EXPECT_EQ(state.figureX[8], 9.0f);
    EXPECT_EQ(state.figureY[8], 0.0f);
    expectLines(canvas.lines(), {{3, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 1, 0}, {3, 0, 2, 0}}, kWhite);
}

// The corner is stored as integers: 12.5 becomes 12 and 13.5 becomes 14, halves going to the even
// neighbour. The frame lines keep the unrounded coordinates.
TEST_F(MouseInputTest, WindowCornersByTwoClicks) {
    state.toolMode = ToolMode::WindowCorners;
    canvas.setEnabled(true);
    canvasPress(ctx, 12.5f, 13.5f);
    EXPECT_EQ(state.windowLeft, 12);
    EXPECT_EQ(state.windowTop, 14);
    EXPECT_EQ(state.windowClickCount, 1);
    EXPECT_TRUE(canvas.calls.empty());
    canvasRelease(ctx, 12.5f, 13.5f);  // the first release draws the frame of A and A
    expectLines(canvas.lines(),
                {{12.5f, 13.5f, 12.5f, 13.5f},
                 {12.5f, 13.5f, 12.5f, 13.5f},
                 {12.5f, 13.5f, 12.5f, 13.5f},
                 {12.5f, 13.5f, 12.5f, 13.5f}},
                kWhite);
    EXPECT_TRUE(canvas.enabled());
    canvas.reset();
    // The second corner ends the window. It draws the frame from A to B edge by edge and disables
    // the canvas. It leaves windowClickCount at 1, so later points replace this corner.
    canvasPress(ctx, -12.5f, -3);
    EXPECT_EQ(state.windowRight, -12);
    EXPECT_EQ(state.windowBottom, -3);
    expectLines(canvas.lines(),
                {{12.5f, 13.5f, -12.5f, 13.5f},
                 {-12.5f, 13.5f, -12.5f, -3},
                 {-12.5f, -3, 12.5f, -3},
                 {12.5f, -3, 12.5f, 13.5f}},
                kWhite);
    EXPECT_FALSE(canvas.enabled());
    EXPECT_EQ(state.windowClickCount, 1);
}

// 40000 does not fit a 16-bit signed integer, so the corner is refused with a message and the
// click count stays 0.
TEST_F(MouseInputTest, WindowCornerBeyond16BitsIsRefused) {
    state.toolMode = ToolMode::WindowCorners;
    canvas.setEnabled(true);
    canvasPress(ctx, 40000, 0);
    EXPECT_EQ(state.windowClickCount, 0);
    EXPECT_EQ(dialogs.messages().size(), 1u);
    // This press is accepted as the first corner, but with no release no frame is drawn.
    canvasPress(ctx, 1, 1);
    canvasPress(ctx, 1, -40000);  // a refused second corner ends nothing either
    EXPECT_EQ(dialogs.messages().size(), 2u);
    EXPECT_TRUE(canvas.enabled());
    EXPECT_TRUE(canvas.calls.empty());
}

// The key reset empties the list between press and release, so the release starts from a count of
// 0 and ends with 3 entries while still drawing the four-edge outline.
TEST_F(MouseInputTest, AKeyDuringARectangleDragLeavesTheReleaseSafe) {
    choose(ToolMode::Rectangle);
    canvasPress(ctx, 5, 5);
    canvasKeyReset(state);  // the press gave the canvas the focus
    canvasRelease(ctx, 9, 9);
    EXPECT_EQ(state.figureCount, 3);
    EXPECT_EQ(canvas.lines().size(), 4u);  // the outline of entries 1..4, the emptied ones at 0
}

// The press sets the canvas current position to the clicked point and opens one text dialog.
TEST_F(MouseInputTest, TextToolMovesTheCurrentPositionAndOpensTheDialog) {
    choose(ToolMode::Text);
    canvasPress(ctx, 3, 4);
    EXPECT_EQ(canvas.currentX(), 3.0f);
    EXPECT_EQ(canvas.currentY(), 4.0f);
    EXPECT_EQ(dialogs.texts("text").size(), 1u);
}

// Setting figureClosed beforehand shows the reset leaves that flag as it was.
TEST_F(MouseInputTest, KeyResetZeroesControlsAndEmptiesBothLists) {
    setFigure({{1, 1}, {2, 2}});
    setControls({{5, 6}, {7, 8}});
    state.figureClosed = true;
    canvasKeyReset(state);
    EXPECT_EQ(state.figureCount, 0);
    EXPECT_EQ(state.controlCount, 0);
    EXPECT_EQ(state.controlX[1], 0.0f);
    EXPECT_EQ(state.controlY[2], 0.0f);
    EXPECT_TRUE(state.figureClosed);
    EXPECT_TRUE(canvas.calls.empty());
}

// Emptying the figure list makes the next click a first vertex again. It is drawn as a single
// point, not as an edge from (5, 0).
TEST_F(MouseInputTest, AfterKeyResetTheLineToolStartsANewPolylineWithADot) {
    choose(ToolMode::Line);
    click(0, 0);
    click(5, 0);
    canvasKeyReset(state);
    canvas.reset();
    click(9, 9);
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(canvas.calls[0].op, Op::Point);
}

// The readout drops trailing zeros, and whole numbers lose the decimal point, so -130.0 prints as
// -130.
TEST(PointerReadout, FormatsLikeTheBoxesShowIt) {
    EXPECT_EQ(pointerReadout(12.5f), "12.5");
    EXPECT_EQ(pointerReadout(-0.25f), "-0.25");
    EXPECT_EQ(pointerReadout(-130.0f), "-130");
}

}  // namespace
}  // namespace moyan
