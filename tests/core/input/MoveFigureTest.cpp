#include "input/MoveFigure.h"

#include "support/CoreFixture.h"

namespace moyan {
namespace {

using testing::CoreFixture;
using testing::expectLines;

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

TEST_F(MoveFigureTest, MouseOrderErasesClosingEdgeFirst) {
    state.moveWithBasePoint = true;
    state.figureClosed = true;
    moveFigureTo(ctx, 12, 11, EraseOrder::Mouse);
    expectLines(inColor(rgb(1, 2, 3)), {{0, 3, 0, 0}, {6, 0, 0, 0}, {0, 3, 6, 0}}, rgb(1, 2, 3));
    expectLines(inColor(kWhite), {{16, 10, 10, 10}, {10, 13, 16, 10}, {10, 13, 10, 10}}, kWhite);
    EXPECT_EQ(state.figureX[1], 10.0f);
    EXPECT_EQ(state.figureY[3], 13.0f);
}

TEST_F(MoveFigureTest, TypedOrderErasesClosingEdgeLast) {
    state.moveWithBasePoint = true;
    moveFigureTo(ctx, 2, 1, EraseOrder::Typed);
    expectLines(inColor(rgb(1, 2, 3)), {{0, 0, 6, 0}, {6, 0, 0, 3}, {0, 3, 0, 0}}, rgb(1, 2, 3));
    // open figure: redrawn without the closing edge
    expectLines(inColor(kWhite), {{6, 0, 0, 0}, {0, 3, 6, 0}}, kWhite);
}

TEST_F(MoveFigureTest, WithoutBasePointNothingIsErased) {
    state.moveWithBasePoint = false;
    state.figureClosed = true;
    moveFigureTo(ctx, 0, 0, EraseOrder::Mouse);
    EXPECT_EQ(canvas.lines().size(), 3u);
    EXPECT_TRUE(inColor(rgb(1, 2, 3)).empty());
}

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

TEST_F(MoveFigureTest, MeanIsSummedVertexByVertexInSinglePrecision) {
    setFigure({{0.1f, 0}, {0.2f, 0}, {0.3f, 0}});
    float mx = 0;
    for (float v : {0.1f, 0.2f, 0.3f}) mx += v / 3.0f;
    moveFigureTo(ctx, 0, 0, EraseOrder::Mouse);
    EXPECT_EQ(state.figureX[1], 0.1f + (0.0f - mx));
}

}  // namespace
}  // namespace moyan
