// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <string>
#include <vector>

#include "fillwindow/FillWindowTexts.h"
#include "fillwindow/HatchFill.h"
#include "model/ModelTexts.h"
#include "support/CoreFixture.h"

namespace moyan {
namespace {

using testing::CoreFixture;
using testing::expectLines;
using testing::Seg;

// Sorts entries 1..n in place and leaves entry 0 and every entry past n untouched. With n of 0 or
// 1 nothing moves. Negative values are ordered by value, so -1e30 comes before -2.5.
TEST(SortAscending, SortsEntriesOneToNOnly) {
    const struct {
        std::vector<float> list;
        int n;
        std::vector<float> sorted;
    } cases[] = {
        {{99, 3, 1, 2}, 3, {99, 1, 2, 3}},
        {{99, 5, -1, 5, 0, 7}, 4, {99, -1, 0, 5, 5, 7}},  // entry 5 lies beyond n
        {{99, 2, 2, 1}, 3, {99, 1, 2, 2}},
        {{99, 4}, 1, {99, 4}},
        {{99}, 0, {99}},
        {{0, -0.5f, -2.5f, 1e30f, -1e30f}, 4, {0, -1e30f, -2.5f, -0.5f, 1e30f}},
    };
    for (auto c : cases) {
        sortAscending(c.list, c.n);
        EXPECT_EQ(c.list, c.sorted) << "n = " << c.n;
    }
}

// Equal inputs give that same value.
TEST(LowerOf, GivesTheSmallerOfTwo) {
    EXPECT_EQ(lowerOf(1, 2), 1);
    EXPECT_EQ(lowerOf(2, 1), 1);
    EXPECT_EQ(lowerOf(-3, -3), -3);
    EXPECT_EQ(lowerOf(-0.5f, 0.25f), -0.5f);
}

TEST(HatchSlope, TakesPiAs314159) {
    // With the exact pi, 45 degrees would give 1 and 90 degrees no finite slope at all.
    EXPECT_NEAR(hatchSlope(45), 0.9999987f, 1e-7f);
    EXPECT_NE(hatchSlope(45), 1.0f);
    // With the shortened pi, 90 degrees lands just short of a right angle, so a vertical hatch
    // gets a huge but finite slope.
    EXPECT_NEAR(hatchSlope(90), 753696.0f, 1.0f);
    // 0 degrees gives level lines with a slope of exactly 0.
    EXPECT_EQ(hatchSlope(0), 0.0f);
    EXPECT_NEAR(hatchSlope(-45), -0.9999987f, 1e-7f);
}

// Runs hatchLineCrossings for the single line y = k·x + c on the current figure and returns its
// crossings.
struct HatchFillTest : CoreFixture {
    std::vector<HatchPoint> crossings(float k, float c) {
        std::vector<HatchPoint> out;
        hatchLineCrossings(state, vertexIntercepts(state, k), k, c, out);
        return out;
    }
};

TEST_F(HatchFillTest, CrossingsOfOneLineCountVerticesByTheirIntercepts) {
    const struct {
        const char* what;
        std::vector<std::pair<float, float>> figure;
        float k, c;
        std::vector<HatchPoint> expected;
    } cases[] = {
        {"crossing through two side vertices counts each once",
         {{0, -5}, {5, 0}, {0, 5}, {-5, 0}},
         0,
         0,
         {{-5, 0}, {5, 0}}},
        {"a peak vertex counts twice", {{0, -5}, {5, 0}, {0, 5}, {-5, 0}}, 0, 5, {{0, 5}, {0, 5}}},
        {"the lowest vertex counts not at all", {{0, -5}, {5, 0}, {0, 5}, {-5, 0}}, 0, -5, {}},
        {"a notch vertex counts not at all",
         {{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}},
         0,
         5,
         {{0, 5}, {10, 5}}},
        {"above the notch the line meets four edges",
         {{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}},
         0,
         7,
         {{0, 7}, {3, 7}, {7, 7}, {10, 7}}},
        {"an edge lying on the line adds nothing, its neighbours give its ends",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
         0,
         10,
         {{0, 10}, {10, 10}}},
        {"crossings are sorted by X whatever the edge order",
         {{10, 0}, {10, 10}, {0, 10}, {0, 0}},
         1,
         -5,
         {{5, 0}, {10, 5}}},
        // This edge's slope is exactly k while its intercepts differ in the last bit.
        {"a parallel edge whose intercepts differ by rounding adds nothing",
         {{5.25f, -0.5f}, {17.75f, 0.75f}, {10, 20}},
         0.1f,
         -1.02499998f,
         {{5.25f, -0.5f}}},
    };
    for (const auto& tc : cases) {
        // The figure is emptied before each case's vertices are added.
        state.setFigureCount(0);
        for (auto [x, y] : tc.figure) ASSERT_TRUE(state.addFigureVertex(x, y));
        const auto got = crossings(tc.k, tc.c);
        ASSERT_EQ(got.size(), tc.expected.size()) << tc.what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            // The 2e-3 tolerance allows for the 0.0001 nudge of vertical edges and for float
            // rounding.
            EXPECT_NEAR(got[i].x, tc.expected[i].x, 2e-3f) << tc.what << ", crossing " << i;
            EXPECT_NEAR(got[i].y, tc.expected[i].y, 2e-3f) << tc.what << ", crossing " << i;
        }
    }
}

TEST_F(HatchFillTest, SquareAt45DegreesGetsNineLinesFromSideToSide) {
    setFigure({{0, 0}, {10, 0}, {10, 10}, {0, 10}});  // never closed: hatched as if it were
    // hatchSlope(45) is just below 1, so the intercepts span about 19.99999. floor(19.99999 / 2)
    // gives 9 lines, not 10, and the line that would touch only corner (0, 10) is not drawn.
    EXPECT_EQ(hatchFigure(ctx, 2, 45), HatchOutcome::Drawn);
    // c = -8, -6, ..., 8: below the diagonal from the bottom side to the right side, above it
    // from the left side to the top side.
    expectLines(canvas.lines(),
                {{8, 0, 10, 2},
                 {6, 0, 10, 4},
                 {4, 0, 10, 6},
                 {2, 0, 10, 8},
                 {0, 0, 10, 10},
                 {0, 2, 8, 10},
                 {0, 4, 6, 10},
                 {0, 6, 4, 10},
                 {0, 8, 2, 10}},
                kWhite, 2e-3f);
}

// Edges 2→3 and 4→1 are vertical, so their first vertices, 2 and 4, keep the 0.0001 nudge after a
// Drawn outcome. Vertices 1 and 3, the Y values, the count and the open figure are left as they
// were.
TEST_F(HatchFillTest, FirstVertexOfEachVerticalEdgeStaysNudged) {
    setFigure({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    hatchFigure(ctx, 2, 45);
    EXPECT_EQ(state.figureX[1], 0.0f);
    EXPECT_EQ(state.figureX[2], static_cast<float>(10.0 + 0.0001));
    EXPECT_EQ(state.figureX[3], 10.0f);
    EXPECT_EQ(state.figureX[4], static_cast<float>(0.0001));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(state.figureY[i], i <= 2 ? 0.0f : 10.0f);
    EXPECT_EQ(state.figureCount, 4);
    EXPECT_FALSE(state.figureClosed);
}

TEST_F(HatchFillTest, ConcaveFigureIsHatchedInPiecesAndPeaksGiveZeroLengthPieces) {
    setFigure({{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}});
    state.drawColor = 0x0000FF;
    hatchFigure(ctx, 2.5f, 0);
    expectLines(canvas.lines(),
                {{0, 2.5f, 10, 2.5f},
                 {0, 5, 10, 5},  // through the notch vertex as if it were not there
                 {0, 7.5f, 2.5f, 7.5f},
                 {7.5f, 7.5f, 10, 7.5f},
                 {0, 10, 0, 10},  // the line through both peaks
                 {10, 10, 10, 10}},
                0x0000FF, 2e-3f);
}

// The intercepts span 10. d = 3 gives 3 lines, 2.5 gives 4, 10 gives 1 (at y = 10), 10.5 gives
// none, and -2 gives a negative count, still reported as Drawn. No line lies at y = 0.
TEST_F(HatchFillTest, LineCountIsTheFloorAndTheLowestInterceptIsNotDrawn) {
    const struct {
        float d;
        std::size_t lines;
    } cases[] = {{3, 3}, {2.5f, 4}, {10, 1}, {10.5f, 0}, {-2, 0}};
    for (const auto& c : cases) {
        setFigure({{0, 0}, {4, 0}, {4, 10}, {0, 10}});
        canvas.reset();
        EXPECT_EQ(hatchFigure(ctx, c.d, 0), HatchOutcome::Drawn) << c.d;
        EXPECT_EQ(canvas.lines().size(), c.lines) << c.d;
        for (const auto& l : canvas.lines()) EXPECT_GT(l.y1, 0.0f) << c.d;
    }
}

// A range of 10000 with d = 1 is exactly kMaxHatchLines and is drawn; 10001 is refused.
TEST_F(HatchFillTest, TenThousandLinesAreDrawnAndOneMoreIsRefused) {
    setFigure({{0, 0}, {1, 0}, {1, 10000}, {0, 10000}});
    EXPECT_EQ(hatchFigure(ctx, 1, 0), HatchOutcome::Drawn);
    EXPECT_EQ(canvas.lines().size(), 10000u);

    setFigure({{0, 0}, {1, 0}, {1, 10001}, {0, 10001}});
    canvas.reset();
    EXPECT_EQ(hatchFigure(ctx, 1, 0), HatchOutcome::TooManyLines);
    EXPECT_TRUE(canvas.calls.empty());
    // The count is checked before the line loop, so edge 2→3 never nudges vertex 2.
    EXPECT_EQ(state.figureX[2], 1.0f);  // refused before any vertex was nudged
}

// An empty figure and a single vertex (intercept range 0, so no lines) both end as Drawn with
// nothing drawn.
TEST_F(HatchFillTest, NothingToDrawForAnEmptyFigureOrOneVertex) {
    EXPECT_EQ(hatchFigure(ctx, 1, 30), HatchOutcome::Drawn);
    setFigure({{3, 4}});
    EXPECT_EQ(hatchFigure(ctx, 1, 30), HatchOutcome::Drawn);
    EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(HatchFillTest, CoordinatesTooLargeForAnyLineCountAreRefused) {
    setFigure({{0, -3e38f}, {1, 0}, {0, 3e38f}});
    // The intercept range of 6e38 overflows float to infinity, so the infinite line count is
    // refused.
    EXPECT_EQ(hatchFigure(ctx, 1, 0), HatchOutcome::TooManyLines);
    EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(HatchFillTest, FarFromTheOriginAVerticalEdgeStillGivesItsCrossing) {
    // At X = 5000 the 0.0001 nudge is below the spacing of single-precision numbers.
    setFigure({{5000, 0}, {5010, 0}, {5010, 10}, {5000, 10}});
    hatchFigure(ctx, 5, 0);
    // At c = 10 the top edge lies on the line and adds nothing. Its neighbours, the two vertical
    // edges, give its ends, at their un-nudged X values.
    expectLines(canvas.lines(), {{5000, 5, 5010, 5}, {5000, 10, 5010, 10}}, kWhite, 1e-3f);
}

// Each test starts again from the 10×10 square. In answer, an empty optional cancels that prompt.
struct HatchCommandTest : HatchFillTest {
    void SetUp() override { setFigure({{0, 0}, {10, 0}, {10, 10}, {0, 10}}); }
    void answer(std::initializer_list<std::optional<std::string>> answers) {
        dialogs.inputs.assign(answers.begin(), answers.end());
    }
};

// With increment 2 and angle 45, the command draws the same 9 lines as the direct 45-degree hatch
// of this square.
TEST_F(HatchCommandTest, AsksIncrementThenAngleAndHatches) {
    answer({"2", "45"});
    hatchFillCommand(ctx);
    EXPECT_EQ(dialogs.prompts(),
              (std::vector<std::string>{"请输入晕线的截距增量d", "请输入晕线的角度"}));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(canvas.lines().size(), 9u);
    EXPECT_EQ(dialogs.shown[0].title, "");
}

// A non-number, or a value beyond single precision, is asked again. A zero increment, one that
// rounds to zero in float (1e-50), or too many lines ends with its message. A cancel at either
// prompt ends silently.
TEST_F(HatchCommandTest, AnswersThatEndTheCommandOrAreAskedAgain) {
    const struct {
        const char* what;
        std::vector<std::optional<std::string>> answers;
        std::vector<std::string> messages;
        std::size_t lines;
    } cases[] = {
        {"cancel the increment", {std::nullopt}, {}, 0},
        {"cancel the angle", {"2", std::nullopt}, {}, 0},
        {"not a number, then a number",
         {"abc", "2", "", "45"},
         {texts::kNotANumber.source, texts::kNotANumber.source},
         9},
        {"too large for single precision",
         {"1e39", "2", "45"},
         {texts::kValueOutOfRange.source},
         9},
        {"zero increment", {"0", "45"}, {texts::kHatchIncrementZero.source}, 0},
        {"an increment that rounds to zero",
         {"1e-50", "45"},
         {texts::kHatchIncrementZero.source},
         0},
        {"too many lines", {"0.001", "45"}, {texts::kTooManyHatchLines.source}, 0},
        {"a negative increment draws nothing, silently", {"-2", "45"}, {}, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        canvas.reset();
        dialogs.shown.clear();
        dialogs.inputs.assign(c.answers.begin(), c.answers.end());
        hatchFillCommand(ctx);
        EXPECT_TRUE(dialogs.inputs.empty()) << c.what;
        EXPECT_EQ(dialogs.messages(), c.messages) << c.what;
        EXPECT_EQ(canvas.lines().size(), c.lines) << c.what;
        // When nothing is drawn, vertex 2 is still un-nudged, which also holds for the negative
        // increment whose line loop never runs.
        if (c.lines == 0) {
            EXPECT_EQ(state.figureX[2], 10.0f) << c.what;
        }
    }
}

}  // namespace
}  // namespace moyan
