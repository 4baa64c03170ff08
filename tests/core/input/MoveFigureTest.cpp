// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <limits>

#include "input/InputTexts.h"
#include "input/MoveFigure.h"
#include "input/Tools.h"
#include "input/TypedInput.h"
#include "support/CoreFixture.h"

namespace moyan {
namespace {

using testing::CoreFixture;
using testing::expectLines;

// Checks moveFigureTo, which shifts every figure vertex by the offset between a target point and
// the mean of the vertices. When moveWithBasePoint is set it first erases the old outline in the
// background colour, then redraws the outline in the draw colour. The fixture's triangle has mean
// (2, 1) and a distinct background colour, so inColor can separate erasing lines from drawn ones.
// EraseOrder picks the order in which old edges are erased, and a move that would leave single
// precision is refused before anything changes.
struct MoveFigureTest : CoreFixture {
    void SetUp() override {
        setFigure({{0, 0}, {6, 0}, {0, 3}});  // mean (2, 1)
        canvas.setBackgroundColor(rgb(1, 2, 3));
        canvas.reset();
    }
    std::vector<testing::RecordingCanvas::Call> inColor(Color c) const {
        std::vector<testing::RecordingCanvas::Call> out;
        for (const auto& l : canvas.lines())
            if (l.color == c) out.push_back(l);
        return out;
    }
};

// Target (12, 11) minus mean (2, 1) gives a shift of (10, 10), so (0,0), (6,0), (0,3) become
// (10,10), (16,10), (10,13). The erase starts with the closing edge 3 to 1, while the redraw of
// the closed figure puts the closing edge last.
TEST_F(MoveFigureTest, MouseOrderErasesClosingEdgeFirst) {
    state.moveWithBasePoint = true;
    state.figureClosed = true;
    moveFigureTo(ctx, 12, 11, EraseOrder::Mouse);
    expectLines(inColor(rgb(1, 2, 3)), {{0, 3, 0, 0}, {6, 0, 0, 0}, {0, 3, 6, 0}}, rgb(1, 2, 3));
    expectLines(inColor(kWhite), {{16, 10, 10, 10}, {10, 13, 16, 10}, {10, 13, 10, 10}}, kWhite);
    EXPECT_EQ(state.figureX[1], 10.0f);
    EXPECT_EQ(state.figureY[3], 13.0f);
}

// Moving to the mean is a zero shift. Typed order erases edges 1 to 2, then 2 to 3, then the
// closing edge, which is erased even though the figure is open.
TEST_F(MoveFigureTest, TypedOrderErasesClosingEdgeLast) {
    state.moveWithBasePoint = true;
    moveFigureTo(ctx, 2, 1, EraseOrder::Typed);
    expectLines(inColor(rgb(1, 2, 3)), {{0, 0, 6, 0}, {6, 0, 0, 3}, {0, 3, 0, 0}}, rgb(1, 2, 3));
    // open figure: redrawn without the closing edge
    expectLines(inColor(kWhite), {{6, 0, 0, 0}, {0, 3, 6, 0}}, kWhite);
}

// Only the three redraw lines appear, and none is in the background colour.
TEST_F(MoveFigureTest, WithoutBasePointNothingIsErased) {
    state.moveWithBasePoint = false;
    state.figureClosed = true;
    moveFigureTo(ctx, 0, 0, EraseOrder::Mouse);
    EXPECT_EQ(canvas.lines().size(), 3u);
    EXPECT_TRUE(inColor(rgb(1, 2, 3)).empty());
}

// With one vertex the mean is the vertex itself, so the shift is (2, 3). The erase is a
// zero-length edge from the vertex to itself, and no outline is redrawn.
TEST_F(MoveFigureTest, OneVertexErasesAZeroEdgeAndDrawsNothing) {
    setFigure({{3, 3}});
    state.moveWithBasePoint = true;
    moveFigureTo(ctx, 5, 6, EraseOrder::Mouse);
    expectLines(canvas.lines(), {{3, 3, 3, 3}}, rgb(1, 2, 3));
    EXPECT_EQ(state.figureX[1], 5.0f);
    EXPECT_EQ(state.figureY[1], 6.0f);
}

TEST_F(MoveFigureTest, EmptyFigureDoesNothing) {
    setFigure({});
    state.moveWithBasePoint = true;
    moveFigureTo(ctx, 5, 6, EraseOrder::Typed);
    EXPECT_TRUE(canvas.calls.empty());
}

// The expected value repeats the per-vertex 0.1/3 + 0.2/3 + 0.3/3 in float, because summing first
// and dividing once could round differently and break the exact comparison.
TEST_F(MoveFigureTest, MeanIsSummedVertexByVertexInSinglePrecision) {
    setFigure({{0.1f, 0}, {0.2f, 0}, {0.3f, 0}});
    float mx = 0;
    for (float v : {0.1f, 0.2f, 0.3f}) mx += v / 3.0f;
    moveFigureTo(ctx, 0, 0, EraseOrder::Mouse);
    EXPECT_EQ(state.figureX[1], 0.1f + (0.0f - mx));
}

// A vertex pushed beyond single precision used to become infinite without a word, and every
// later command then worked on infinities and NaNs.
TEST_F(MoveFigureTest, AMoveBeyondSinglePrecisionChangesAndDrawsNothing) {
    constexpr float kMax = std::numeric_limits<float>::max();
    // In the first case the mean is 0 and the shift 3e38, so the vertex at 3e38 would reach 6e38.
    // In the last case the mean x is about 1e38 and the shift about 2e38, so the far vertex would
    // reach about 5e38. Both are above the float maximum of about 3.4e38.
    const struct {
        const char* name;
        std::vector<std::pair<float, float>> figure;
        float x, y;
    } cases[] = {
        {"a vertex would pass the largest single", {{3e38f, 0}, {-3e38f, 0}}, 3e38f, 0},
        {"the same downwards", {{0, -3e38f}, {0, 3e38f}}, 0, -3e38f},
        {"the shift itself is too long", {{kMax, 0}}, -kMax, 0},
        {"one far vertex of many", {{1, 1}, {2, 2}, {3e38f, 3}}, 3e38f, 0},
    };
    for (const auto& c : cases) {
        state.setFigureCount(0);
        for (auto [x, y] : c.figure) ASSERT_TRUE(state.addFigureVertex(x, y));
        state.figureClosed = true;
        state.moveWithBasePoint = true;
        // A full copy of the state lets the checks compare the coordinate vectors after each
        // refused move.
        const DrawingState before = state;
        canvas.reset();
        dialogs.shown.clear();
        // Both orders must refuse in the same way, each showing its own message, hence two
        // messages per case.
        for (EraseOrder order : {EraseOrder::Mouse, EraseOrder::Typed}) {
            EXPECT_FALSE(moveFigureTo(ctx, c.x, c.y, order)) << c.name;
            EXPECT_EQ(state.figureX, before.figureX) << c.name;
            EXPECT_EQ(state.figureY, before.figureY) << c.name;
        }
        EXPECT_TRUE(canvas.calls.empty()) << c.name;  // not even erased
        EXPECT_EQ(dialogs.messages(), std::vector<std::string>(2, texts::kMoveOutOfRange.source))
            << c.name;
    }
}

// Mean (1, 0) gives a shift of (kMax - 1, -kMax), and kMax - 1 rounds to kMax in float. Vertex 1
// therefore lands exactly on kMax with no overflow.
TEST_F(MoveFigureTest, AMoveUpToTheLargestSingleIsAllowed) {
    constexpr float kMax = std::numeric_limits<float>::max();
    setFigure({{0, 0}, {2, 0}});
    EXPECT_TRUE(moveFigureTo(ctx, kMax, -kMax, EraseOrder::Mouse));
    EXPECT_EQ(state.figureX[1], kMax);
    EXPECT_EQ(state.figureY[2], -kMax);
    EXPECT_TRUE(dialogs.messages().empty());
}

// The steps of the report, through the typed boxes: after the refusal the figure still moves.
TEST_F(MoveFigureTest, TypedFarMoveIsRefusedAndTheFigureMovesLater) {
    selectTool(ctx, ToolMode::Line);
    ASSERT_TRUE(commitTypedPoint(ctx, "3e38", "0"));
    ASSERT_TRUE(commitTypedPoint(ctx, "-3e38", "0"));
    selectTool(ctx, ToolMode::Move);
    canvas.reset();
    ASSERT_TRUE(commitTypedPoint(ctx, "3e38", "0"));
    EXPECT_EQ(state.figureX[1], 3e38f);
    EXPECT_EQ(state.figureX[2], -3e38f);
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{texts::kMoveOutOfRange.source});
    ASSERT_TRUE(commitTypedPoint(ctx, "10", "5"));
    EXPECT_EQ(state.figureX[1], 3e38f + 10.0f);
    EXPECT_EQ(state.figureY[2], 5.0f);
    for (const auto& call : canvas.calls)
        EXPECT_TRUE(std::isfinite(call.x1) && std::isfinite(call.x2));
}

}  // namespace
}  // namespace moyan
