// SPDX-License-Identifier: GPL-3.0-or-later
#include <cfloat>
#include <cmath>

#include "support/CoreFixture.h"
#include "transform/FigureRoutines.h"

namespace moyan {
namespace {

using testing::CoreFixture;
using testing::expectLines;

struct FigureRoutinesTest : CoreFixture {
    // The default tolerance covers float rounding of results that are close to exact.
    void expectVertex(int i, float x, float y, float tolerance = 1e-4f) {
        EXPECT_NEAR(state.figureX[i], x, tolerance) << "vertex " << i;
        EXPECT_NEAR(state.figureY[i], y, tolerance) << "vertex " << i;
    }
};

// The closing edge from the last vertex to the first is drawn first, then the chain runs through
// the vertices in order. The current position ends on the last vertex, (0, 3).
TEST_F(FigureRoutinesTest, OutlineStartsWithTheClosingEdgeThenChainsFromTheCurrentPosition) {
    setFigure({{0, 0}, {6, 0}, {6, 3}, {0, 3}});
    drawFigureOutline(ctx, rgb(9, 8, 7));
    expectLines(canvas.lines(), {{0, 3, 0, 0}, {0, 0, 6, 0}, {6, 0, 6, 3}, {6, 3, 0, 3}},
                rgb(9, 8, 7));
    EXPECT_EQ(canvas.currentX(), 0.0f);
    EXPECT_EQ(canvas.currentY(), 3.0f);
}

// A single vertex closes onto itself as a zero-length line. An empty figure draws nothing.
TEST_F(FigureRoutinesTest, OutlineOfOneVertexIsAZeroEdgeAndOfNoneIsNothing) {
    setFigure({{2, 5}});
    drawFigureOutline(ctx, kWhite);
    expectLines(canvas.lines(), {{2, 5, 2, 5}}, kWhite);
    canvas.reset();
    setFigure({});
    drawFigureOutline(ctx, kWhite);
    EXPECT_TRUE(canvas.calls.empty());
}

// The vertex mean counts (0, 0) twice: ((0 + 6 + 2 + 0) / 4, (0 + 0 + 4 + 0) / 4) = (2, 1). With k
// = 2, vertex (0, 0) goes to (2 + 2·(0 - 2), 1 + 2·(0 - 1)) = (-2, -1).
TEST_F(FigureRoutinesTest, ScalingIsAboutTheVertexMean) {
    // Vertex mean (2, 1); the area centroid would be elsewhere for this quadrilateral.
    const struct {
        float kx, ky;
        std::pair<float, float> first, second;
    } cases[] = {
        {1, 1, {0, 0}, {6, 0}},
        {0, 0, {2, 1}, {2, 1}},
        {-1, -1, {4, 2}, {-2, 2}},
        {2, 2, {-2, -1}, {10, -1}},
        {2, 0.5f, {-2, 0.5f}, {10, 0.5f}},
    };
    for (const auto& c : cases) {
        setFigure({{0, 0}, {6, 0}, {2, 4}, {0, 0}});
        ASSERT_TRUE(scaleFigure(state, c.kx, c.ky));
        SCOPED_TRACE(::testing::Message() << "kx " << c.kx << " ky " << c.ky);
        expectVertex(1, c.first.first, c.first.second);
        expectVertex(2, c.second.first, c.second.second);
    }
    // Scaling only moves the vertices and draws nothing.
    EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(FigureRoutinesTest, ScalingLeavesAOneVertexFigureAndAnEmptyOneAlone) {
    setFigure({{3.5f, -7.25f}});
    ASSERT_TRUE(scaleFigure(state, 5, -2));
    expectVertex(1, 3.5f, -7.25f, 0);
    setFigure({});
    ASSERT_TRUE(scaleFigure(state, 5, -2));
    EXPECT_EQ(state.figureCount, 0);
}

TEST_F(FigureRoutinesTest, VertexMeanIsSummedVertexByVertexInSinglePrecision) {
    // 2E+08 / 10 first, then nine times 9.5 / 10 = 0.95, each below half a unit in the last place
    // of 2E+07: the running single sum stays at 2E+07. The exact mean is 20000008.55, and summing
    // the coordinates before dividing would give 20000014.
    setFigure({{2e8f, 0}});
    for (int i = 2; i <= 10; ++i) ASSERT_TRUE(state.addFigureVertex(9.5f, 0));
    // A factor of 0 moves every vertex onto the mean, so the vertex coordinates show the mean
    // exactly.
    ASSERT_TRUE(scaleFigure(state, 0, 0));
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(state.figureX[i], 2e7f) << i;
}

// The X mean is 0, so 1E+30 × 1E+10 would reach 1E+40 and is refused with the figure unchanged.
TEST_F(FigureRoutinesTest, ScalingThatWouldOverflowLeavesTheFigureAsItWas) {
    setFigure({{1e30f, 0}, {-1e30f, 5}});
    EXPECT_FALSE(scaleFigure(state, 1e10f, 1));
    expectVertex(1, 1e30f, 0, 0);
    expectVertex(2, -1e30f, 5, 0);
    EXPECT_TRUE(scaleFigure(state, 1e8f, 1));  // 1E+38 still fits
}

TEST_F(FigureRoutinesTest, RotationWithPiAsThreePointOneFourOneFiveNine) {
    const double t90 = 90 * 3.14159 / 180;
    const double t180 = 3.14159;
    const struct {
        double degrees;
        float cx, cy;
        float x, y;
        float tolerance = 1e-6f;
    } cases[] = {
        {90, 0, 0, static_cast<float>(10 * std::cos(t90)), 10},     // X about 1.3E-05, not 0
        {180, 0, 0, -10, static_cast<float>(10 * std::sin(t180))},  // Y about 2.7E-05
        {-90, 0, 0, static_cast<float>(10 * std::cos(t90)), -10},   // clockwise
        {90, 5, 5, 10, 10, 1e-4f},  // counter-clockwise about (5, 5), off by the short pi
        {0, 3, 4, 10, 0},
    };
    for (const auto& c : cases) {
        setFigure({{10, 0}});
        ASSERT_TRUE(rotateFigure(state, c.degrees, c.cx, c.cy));
        SCOPED_TRACE(::testing::Message() << c.degrees << " about " << c.cx << ", " << c.cy);
        expectVertex(1, c.x, c.y, c.tolerance);
    }
    // This checks the premise of the cases above: cos of 90 degrees with the short pi is about
    // 1.3E-05.
    EXPECT_NEAR(10 * std::cos(t90), 1.3e-5, 0.05e-5);
}

// 2 × 3.14159 falls about 5.3E-06 short of a full turn. Its sine is about -5.3E-06, which times
// 100 leaves Y near -5.3E-04.
TEST_F(FigureRoutinesTest, AFullTurnFallsShortOfTheStartingPoint) {
    setFigure({{100, 0}});
    ASSERT_TRUE(rotateFigure(state, 360, 0, 0));
    EXPECT_NEAR(state.figureX[1], 100.0f, 1e-4f);
    EXPECT_NEAR(state.figureY[1], -5.3e-4f, 0.1e-4f);
}

TEST_F(FigureRoutinesTest, NewYComesFromTheOldXKeptToSevenDigits) {
    // 16777215 kept to seven digits is 16777220: a quarter turn puts the vertex there on the Y
    // axis.
    setFigure({{16777215.0f, 0}});
    ASSERT_TRUE(rotateFigure(state, 90, 0, 0));
    EXPECT_EQ(state.figureY[1], 16777220.0f);
}

// The 150 vertices are built up from an empty figure.
TEST_F(FigureRoutinesTest, RotationHasNoVertexLimit) {
    state.setFigureCount(0);
    for (int i = 1; i <= 150; ++i) ASSERT_TRUE(state.addFigureVertex(static_cast<float>(i), 0));
    ASSERT_TRUE(rotateFigure(state, 180, 0, 0));
    // The checked vertices include 100 and 101, on either side of a hundred vertices.
    for (int i : {1, 100, 101, 150})
        EXPECT_NEAR(state.figureX[i], -static_cast<float>(i), 1e-3f) << i;
}

// A half turn about (FLT_MAX, 0) sends X to about 2·FLT_MAX. An angle of 1E+308 degrees overflows
// to infinite radians, so its sine is NaN.
TEST_F(FigureRoutinesTest, RotationThatWouldOverflowOrGoNaNLeavesTheFigureAsItWas) {
    const struct {
        double degrees;
        float cx;
    } cases[] = {{180, FLT_MAX}, {1e308, 0}};  // 2 * FLT_MAX; an angle whose radians overflow
    for (const auto& c : cases) {
        setFigure({{1, 2}, {3, 4}});
        EXPECT_FALSE(rotateFigure(state, c.degrees, c.cx, 0)) << c.degrees;
        expectVertex(1, 1, 2, 0);
        expectVertex(2, 3, 4, 0);
    }
}

}  // namespace
}  // namespace moyan
