// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <vector>

#include "curves/CurveTexts.h"
#include "curves/FivePointCurve.h"
#include "support/CoreFixture.h"

namespace moyan {
namespace {

using testing::CoreFixture;
using Line = testing::RecordingCanvas::Call;

constexpr Color kRed = rgb(255, 0, 0);
// Each interval between neighbouring points is drawn as kPieces lines, so the line lists below are
// read in blocks of this size.
constexpr std::size_t kPieces = kFivePointPieces;

// Splits the pairs into the separate x and y arrays fivePointTangents takes; the result has one
// slope per point in the same order.
std::vector<float> tangents(std::vector<std::pair<float, float>> pts) {
    std::vector<float> x, y;
    for (auto [px, py] : pts) {
        x.push_back(px);
        y.push_back(py);
    }
    return fivePointTangents(x, y);
}

// A piece's slope; it differs from the tangent at its end by about a thousandth of the change
// of slope over the interval, hence the tolerance of 5e-3 below.
float pieceSlope(const Line& l) { return (l.y2 - l.y1) / (l.x2 - l.x1); }

TEST(FivePointTangentsTest, WorkedCases) {
    const struct {
        const char* what;
        std::vector<std::pair<float, float>> points;
        std::vector<float> expected;
    } cases[] = {
        {"one point", {{3, 4}}, {0}},
        {"two points: 1.5 and 0.5 times the chord", {{0, 0}, {10, 5}}, {0.75f, 0.25f}},
        {"three points: (3 m1 - m2)/2, (m1 + m2)/2, (3 m2 - m1)/2",
         {{0, 0}, {10, 10}, {20, 0}},
         {2, 0, -2}},
        {"collinear: the slope itself everywhere",
         {{0, 1}, {1, 3}, {2, 5}, {4, 9}, {5, 11}},
         {2, 2, 2, 2, 2}},
        {"a corner: the straight parts keep their slopes",
         {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 2}},
         {1, 1, 0.5f, 0, 0}},
        {"steadily growing slopes: means of the neighbours",
         {{0, 0}, {1, 0}, {2, 1}, {3, 3}, {4, 6}},
         {-0.5f, 0.5f, 1.5f, 2.5f, 3.5f}},
        {"unequal weights", {{0, 0}, {1, 1}, {2, 0}, {3, 0}, {4, 0}}, {2, -1.0f / 3, 0, 0, 0}},
    };
    // For five points the expected values fit the weighted mean (|m4 − m3|·m2 + |m2 − m1|·m3) /
    // (|m4 − m3| + |m2 − m1|) of the four surrounding slopes, with slopes past each end extended
    // linearly (m0 = 2m1 − m2) and the plain mean of m2 and m3 when both weights are 0; in the
    // unequal-weights case point 2 sees 3, 1, −1, 0 and gets (1·1 + 2·(−1)) / 3 = −1/3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto t = tangents(c.points);
        // Exactly one tangent per point, even for a single point.
        ASSERT_EQ(t.size(), c.expected.size());
        for (std::size_t k = 0; k < t.size(); ++k)
            EXPECT_NEAR(t[k], c.expected[k], 1e-6) << "point " << k + 1;
    }
}

// A tangent is dy/dx, which is unchanged when the points are walked the other way, so reversing
// the input only reverses the output order.
TEST(FivePointTangentsTest, EnteredRightToLeftGivesTheSameTangentsInReverse) {
    // Six points with unequal x steps, so the weighting of neighbours is not symmetric by
    // accident.
    const std::vector<std::pair<float, float>> pts{{0, 0},   {10, 8},  {20, 3},
                                                   {30, 12}, {45, 10}, {50, -4}};
    auto reversed = pts;
    std::reverse(reversed.begin(), reversed.end());
    auto forward = tangents(pts);
    const auto backward = tangents(reversed);
    std::reverse(forward.begin(), forward.end());
    ASSERT_EQ(backward.size(), forward.size());
    for (std::size_t k = 0; k < forward.size(); ++k) EXPECT_NEAR(backward[k], forward[k], 1e-5);
}

// The canvas is enabled before each test because a finished five-point curve disables it, which
// several tests check.
struct FivePointCurveTest : CoreFixture {
    void SetUp() override {
        state.drawColor = kRed;
        canvas.setEnabled(true);
    }
    // The pieces of interval k (from 0).
    std::vector<Line> interval(std::size_t k) const {
        // Interval k is the block of kPieces lines starting at k·kPieces; it indexes
        // canvas.lines(), so other kinds of call do not shift the blocks.
        const auto lines = canvas.lines();
        return {lines.begin() + k * kPieces, lines.begin() + (k + 1) * kPieces};
    }
};

TEST_F(FivePointCurveTest, PassesThroughEveryPointInEntryOrderAsOneChain) {
    // Seven points with rising x give six intervals.
    setControls({{-50, 10}, {-30, -5}, {-10, 20}, {0, 0}, {15, 8}, {40, -12}, {60, 5}});
    drawFivePointCurve(ctx);
    const auto lines = canvas.lines();
    ASSERT_EQ(lines.size(), 6 * kPieces);
    EXPECT_EQ(canvas.calls.size(), lines.size());  // the markers are not painted over
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].color, kRed);
        // Inside an interval each piece starts where the previous ended and moves right; across
        // intervals only the end points are checked, below.
        if (i % kPieces != 0) {
            ASSERT_EQ(lines[i].x1, lines[i - 1].x2) << i;
            ASSERT_EQ(lines[i].y1, lines[i - 1].y2) << i;
            ASSERT_GT(lines[i].x2, lines[i].x1) << i;
        }
    }
    for (int k = 1; k <= 6; ++k) {
        const Line& first = lines[(k - 1) * kPieces];
        const Line& last = lines[k * kPieces - 1];
        // The start of an interval is exact, while its end only comes within rounding of the next
        // point.
        EXPECT_EQ(first.x1, state.controlX[k]);
        EXPECT_EQ(first.y1, state.controlY[k]);
        EXPECT_NEAR(last.x2, state.controlX[k + 1], 1e-4);
        EXPECT_NEAR(last.y2, state.controlY[k + 1], 1e-3);
    }
    // A completed curve leaves the canvas disabled and the control count unchanged.
    EXPECT_FALSE(canvas.enabled());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(state.controlCount, 7);
}

TEST_F(FivePointCurveTest, EachIntervalLeavesAndReachesItsPointsAlongTheTangents) {
    // One case per tangent rule: two points, three points and five points.
    const struct {
        std::vector<std::pair<float, float>> points;
    } cases[] = {
        {{{0, 0}, {10, 5}}},            // 0.75 at the start, 0.25 at the end
        {{{0, 0}, {10, 10}, {20, 0}}},  // 2, 0, -2
        {{{0, 0}, {1, 1}, {2, 0}, {3, 0}, {4, 0}}},
    };
    for (const auto& c : cases) {
        canvas.reset();
        state.setControlCount(0);
        for (auto [x, y] : c.points) ASSERT_TRUE(state.addControlPoint(x, y));
        drawFivePointCurve(ctx);
        const auto t = tangents(c.points);
        for (std::size_t k = 0; k + 1 < c.points.size(); ++k) {
            const auto pieces = interval(k);
            // The first and last pieces stand for the curve's slope at the interval's ends;
            // pieceSlope explains the 5e-3 tolerance.
            EXPECT_NEAR(pieceSlope(pieces.front()), t[k], 5e-3) << "interval " << k;
            EXPECT_NEAR(pieceSlope(pieces.back()), t[k + 1], 5e-3) << "interval " << k;
        }
    }
}

TEST_F(FivePointCurveTest, CollinearPointsDrawTheirStraightLine) {
    // All five points lie on y = 0.5x + 1, e.g. (−20, −9) and (25, 13.5), so every tangent is 0.5
    // and each interval is the straight line itself.
    setControls({{-20, -9}, {-10, -4}, {0, 1}, {5, 3.5f}, {25, 13.5f}});
    drawFivePointCurve(ctx);
    const auto lines = canvas.lines();
    ASSERT_EQ(lines.size(), 4 * kPieces);
    for (const auto& l : lines) ASSERT_NEAR(l.y2, 0.5f * l.x2 + 1, 1e-4) << l.x2;
}

TEST_F(FivePointCurveTest, PointsEnteredRightToLeftDrawTheSameShapeLeftwards) {
    // Four points give three intervals; entered reversed, the backward drawing's interval k covers
    // the forward interval 2 − k.
    const std::vector<std::pair<float, float>> pts{{0, 0}, {10, 8}, {20, 3}, {30, 12}};
    for (auto [x, y] : pts) ASSERT_TRUE(state.addControlPoint(x, y));
    drawFivePointCurve(ctx);
    const auto forward = canvas.lines();
    canvas.reset();
    state.setControlCount(0);
    for (auto it = pts.rbegin(); it != pts.rend(); ++it)
        ASSERT_TRUE(state.addControlPoint(it->first, it->second));
    drawFivePointCurve(ctx);
    const auto backward = canvas.lines();
    ASSERT_EQ(backward.size(), forward.size());
    // Every piece moves left: the curve follows entry order, not sorted x.
    for (const auto& l : backward) ASSERT_LT(l.x2, l.x1);
    EXPECT_EQ(backward.front().x1, 30.0f);
    // Halfway along each interval both drawings are at the same place.
    for (std::size_t k = 0; k < 3; ++k) {
        const Line& b = backward[k * kPieces + 499];
        const Line& f = forward[(2 - k) * kPieces + 499];
        EXPECT_NEAR(b.x2, f.x2, 1e-4) << "interval " << k;
        EXPECT_NEAR(b.y2, f.y2, 1e-4) << "interval " << k;
    }
}

TEST_F(FivePointCurveTest, NeighboursWithTheSameXAreJoinedStraightAndEachSideIsACurveOfItsOwn) {
    // P2 and P3 share x = 10, which splits the points into a two-point curve before the vertical
    // step and a three-point curve after it.
    setControls({{0, 0}, {10, 5}, {10, 15}, {20, 20}, {30, 18}});
    drawFivePointCurve(ctx);
    ASSERT_EQ(canvas.lines().size(), 4 * kPieces);
    // Before the step: two points, so 1.5 and 0.5 times the chord's slope of 0.5.
    EXPECT_NEAR(pieceSlope(interval(0).front()), 0.75f, 5e-3);
    EXPECT_NEAR(pieceSlope(interval(0).back()), 0.25f, 5e-3);
    // The step itself goes straight up from (10, 5) to (10, 15).
    const auto step = interval(1);
    EXPECT_EQ(step.front().y1, 5.0f);
    for (const auto& l : step) {
        ASSERT_EQ(l.x1, 10.0f);
        ASSERT_EQ(l.x2, 10.0f);
        ASSERT_GT(l.y2, l.y1);
    }
    EXPECT_EQ(step.back().y2, 15.0f);
    // After it: three points with slopes 0.5 and -0.2.
    const auto after = tangents({{10, 15}, {20, 20}, {30, 18}});
    // The three-point start rule: (3·0.5 − (−0.2)) / 2 = 0.85.
    EXPECT_NEAR(after[0], 0.85f, 1e-6);
    EXPECT_NEAR(pieceSlope(interval(2).front()), after[0], 5e-3);
    EXPECT_NEAR(pieceSlope(interval(3).back()), after[2], 5e-3);
}

TEST_F(FivePointCurveTest, AwkwardPointsNeverPutInfinityOrNaNIntoTheCanvas) {
    // Each case must still draw (n − 1)·kPieces finite pieces, each interval ending on its next
    // point.
    const struct {
        const char* what;
        std::vector<std::pair<float, float>> points;
    } cases[] = {
        {"the same point twice", {{0, 0}, {10, 5}, {10, 5}, {20, 0}}},
        {"all on one vertical", {{5, 0}, {5, 10}, {5, -3}}},
        {"a step at each end", {{0, 0}, {0, 4}, {6, 2}, {9, 7}, {9, 1}}},
        {"too steep for single precision", {{0, 0}, {1e-30f, 3e8f}, {1, 3e8f}}},
        {"slopes that overflow when extrapolated", {{0, 0}, {1e-30f, 3e8f}}},
        {"across the whole float range", {{-3e38f, 0}, {3e38f, 1}, {-3e38f, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        canvas.reset();
        state.setControlCount(0);
        for (auto [x, y] : c.points) ASSERT_TRUE(state.addControlPoint(x, y));
        drawFivePointCurve(ctx);
        const auto lines = canvas.lines();
        ASSERT_EQ(lines.size(), (c.points.size() - 1) * kPieces);
        for (const auto& l : lines)
            ASSERT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) &&
                        std::isfinite(l.y2));
        for (std::size_t k = 0; k + 1 < c.points.size(); ++k) {
            const auto [xb, yb] = c.points[k + 1];
            const Line& end = lines[(k + 1) * kPieces - 1];
            // The tolerance adds 1e-6 of the coordinate to 1e-3, because near 3e38 one float
            // rounding step is far larger than 1e-3.
            EXPECT_NEAR(end.x2, xb, 1e-3 + 1e-6 * std::fabs(xb)) << "interval " << k;
            EXPECT_NEAR(end.y2, yb, 1e-3 + 1e-6 * std::fabs(yb)) << "interval " << k;
        }
    }
}

// Beside the end of the float range, the last piece of an interval overshoots its end point by a
// rounding step, and the height there is beyond single precision: it used to reach the canvas as
// infinity. Now every coordinate goes through the checked conversion and the curve is refused
// whole, with a message, before anything is drawn.
TEST_F(FivePointCurveTest, ACurvePointBeyondSinglePrecisionRefusesTheWholeCurve) {
    // 3.40282347e38 is the largest finite float, used as the height of the last point.
    const struct {
        const char* what;
        std::vector<std::pair<float, float>> points;
    } cases[] = {
        {"as found",
         {{-81.7292633f, -43.2110367f}, {-60.3319016f, 38.6187935f}, {0, 3.40282347e38f}}},
        // The same through the mouse's coordinates, as the command fuzz target's seed has it.
        {"through the mouse",
         {{-82.0f, -44 + 202 / 256.0f},
          {-61 + 75 / 256.0f, 38 + 158 / 256.0f},
          {0, 3.40282347e38f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        canvas.reset();
        dialogs.shown.clear();
        state.setControlCount(0);
        for (auto [x, y] : c.points) ASSERT_TRUE(state.addControlPoint(x, y));
        canvas.setEnabled(true);
        // The curve is refused whole: one kCurveOutOfRange message, no lines at all, and the
        // canvas left enabled, unlike a drawn curve.
        drawFivePointCurve(ctx);
        EXPECT_EQ(dialogs.messages(), std::vector<std::string>{texts::kCurveOutOfRange.source});
        EXPECT_TRUE(canvas.lines().empty());
        EXPECT_TRUE(canvas.enabled());
    }
}

TEST_F(FivePointCurveTest, NoPointsAsksForThemAndOnePointDrawsNothing_BothDisable) {
    // n = 0 shows a message and draws nothing; n = 1 draws nothing without a message; both leave
    // the canvas disabled.
    for (int n : {0, 1}) {
        dialogs.shown.clear();
        // Emptying first means n = 1 holds exactly one point.
        setControls({});
        if (n == 1) setControls({{3, 4}});
        canvas.setEnabled(true);
        drawFivePointCurve(ctx);
        EXPECT_TRUE(canvas.calls.empty());
        EXPECT_FALSE(canvas.enabled());
        if (n == 0) {
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(dialogs.shown[0].text, "请先输入点");
            EXPECT_EQ(dialogs.shown[0].buttons, MessageButtons::Ok);
        } else {
            EXPECT_TRUE(dialogs.shown.empty());
        }
    }
}

}  // namespace
}  // namespace moyan
