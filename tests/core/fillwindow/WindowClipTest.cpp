// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include "fillwindow/FillWindowTexts.h"
#include "fillwindow/WindowClip.h"
#include "support/CoreFixture.h"

namespace moyan {
namespace {

using testing::CoreFixture;
using testing::expectLines;
using testing::Seg;

// Bounds are in the order left, top, right, bottom, with top above bottom.
constexpr WindowBounds kWindow{-5, 5, 5, -5};  // left, top, right, bottom

// The figure and the expected polygon after each pass, in the order the passes are applied.
struct PassByPass {
    const char* what;
    ClipPolygon figure;
    ClipPolygon left, right, top, bottom;
};

// Each pass takes the previous pass's output. A pass starts its output at the end of edge 1→2, so
// an untouched polygon comes out shifted by one place. A crossing is clamped into the window's
// other range: the square's left crossings at y = ±10 become (-5, ±5). A single point is an edge
// to itself, so a point inside the window survives every pass.
TEST(ClipPass, EachPassOfTheWorkedExamples) {
    const PassByPass cases[] = {
        {"the square around the window",
         {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}},
         {{-5, -5}, {10, -10}, {10, 10}, {-5, 5}},
         {{5, -5}, {5, 5}, {-5, 5}, {-5, -5}},
         {{5, 5}, {-5, 5}, {-5, -5}, {5, -5}},
         {{-5, 5}, {-5, -5}, {5, -5}, {5, 5}}},
        {"a square with one corner inside",
         {{0, 0}, {20, 0}, {20, 20}, {0, 20}},
         {{20, 0}, {20, 20}, {0, 20}, {0, 0}},
         {{5, 5}, {0, 20}, {0, 0}, {5, 0}},
         {{5, 5}, {0, 5}, {0, 0}, {5, 0}, {5, 5}},
         {{0, 5}, {0, 0}, {5, 0}, {5, 5}, {5, 5}}},
        {"a concave U whose arms leave through the top",
         {{-4, -2}, {4, -2}, {4, 10}, {2, 10}, {2, 0}, {-2, 0}, {-2, 10}, {-4, 10}},
         {{4, -2}, {4, 10}, {2, 10}, {2, 0}, {-2, 0}, {-2, 10}, {-4, 10}, {-4, -2}},
         {{4, 10}, {2, 10}, {2, 0}, {-2, 0}, {-2, 10}, {-4, 10}, {-4, -2}, {4, -2}},
         {{2, 5}, {2, 0}, {-2, 0}, {-2, 5}, {-4, 5}, {-4, -2}, {4, -2}, {4, 5}},
         {{2, 0}, {-2, 0}, {-2, 5}, {-4, 5}, {-4, -2}, {4, -2}, {4, 5}, {2, 5}}},
        {"an arrow with a notch, cut on the left",
         {{-10, 0}, {0, -3}, {-2, 0}, {0, 3}},
         {{-5, -1.5f}, {0, -3}, {-2, 0}, {0, 3}, {-5, 1.5f}},
         {{0, -3}, {-2, 0}, {0, 3}, {-5, 1.5f}, {-5, -1.5f}},
         {{-2, 0}, {0, 3}, {-5, 1.5f}, {-5, -1.5f}, {0, -3}},
         {{0, 3}, {-5, 1.5f}, {-5, -1.5f}, {0, -3}, {-2, 0}}},
        {"a single point inside", {{1, 2}}, {{1, 2}}, {{1, 2}}, {{1, 2}}, {{1, 2}}},
        {"a single point outside", {{9, 2}}, {{9, 2}}, {}, {}, {}},
        {"nothing", {}, {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        const ClipPolygon left = clipPass(c.figure, WindowSide::Left, kWindow);
        const ClipPolygon right = clipPass(left, WindowSide::Right, kWindow);
        const ClipPolygon top = clipPass(right, WindowSide::Top, kWindow);
        const ClipPolygon bottom = clipPass(top, WindowSide::Bottom, kWindow);
        EXPECT_EQ(left, c.left) << c.what;
        EXPECT_EQ(right, c.right) << c.what;
        EXPECT_EQ(top, c.top) << c.what;
        EXPECT_EQ(bottom, c.bottom) << c.what;
    }
}

TEST(ClipPass, RulesForEdgesTouchingTheBoundary) {
    // Against the left side x = -5; a two-point polygon is the edge there and back again.
    const struct {
        const char* what;
        ClipPolygon in;
        ClipPolygon out;
    } cases[] = {
        {"inside to on the line: the crossing; back: the crossing and the end",
         {{0, 0}, {-5, 1}},
         {{-5, 1}, {-5, 1}, {0, 0}}},
        {"outside to on the line: the crossing and the end; back: the crossing",
         {{-7, 0}, {-5, 1}},
         {{-5, 1}, {-5, 1}, {-5, 1}}},
        {"along the line: nothing either way", {{-5, 1}, {-5, 2}}, {}},
        {"both outside: nothing", {{-7, 1}, {-6, 2}}, {}},
        {"both inside: each end", {{0, 1}, {2, 2}}, {{2, 2}, {0, 1}}},
        // The crossing of the line x = -5 lies at y = 20 both ways: it is moved to the top bound.
        {"a crossing beyond the window is clamped",
         {{-10, 30}, {0, 10}},
         {{-5, 5}, {0, 10}, {-5, 5}}},
        {"and below it too", {{-10, -30}, {0, -10}}, {{-5, -5}, {0, -10}, {-5, -5}}},
    };
    // Each edge is a two-point polygon, giving edge 1→2 and then edge 2→1.
    for (const auto& c : cases)
        EXPECT_EQ(clipPass(c.in, WindowSide::Left, kWindow), c.out) << c.what;
}

TEST(ClipPass, CrossingIsComputedThroughTheEndPointInDoublePrecision) {
    // S = (-7, 0.1), E = (1, 0.3): y = (0.1 - 0.3) * (-5 - 1) / (-7 - 1) + 0.3 in double.
    const ClipPoint s{-7, 0.1f}, e{1, 0.3f};
    const double y = (static_cast<double>(0.1f) - 0.3f) * (-5.0 - 1) / (-7.0 - 1) + 0.3f;
    const ClipPolygon got = clipPass({s, e}, WindowSide::Left, kWindow);
    ASSERT_EQ(got.size(), 3u);
    // The comparison is exact, so a crossing computed through S, or in single precision, would
    // fail it if it differed in the last bit.
    EXPECT_EQ(got[0], (ClipPoint{-5, static_cast<float>(y)}));
    EXPECT_EQ(got[1], e);
}

// Sets the whole bounds and the float corners 1 and 2 to the same window. The distinct background
// colour lets erasing lines be told apart from drawn white ones.
struct WindowClipTest : CoreFixture {
    void setWindow(WindowBounds w) {
        state.windowLeft = w.left;
        state.windowTop = w.top;
        state.windowRight = w.right;
        state.windowBottom = w.bottom;
        state.windowCornerX = {0, static_cast<float>(w.left), static_cast<float>(w.right)};
        state.windowCornerY = {0, static_cast<float>(w.top), static_cast<float>(w.bottom)};
    }
    // Reads entries 1..figureCount as a polygon.
    ClipPolygon figure() const {
        ClipPolygon p;
        for (int i = 1; i <= state.figureCount; ++i)
            p.push_back({state.figureX[i], state.figureY[i]});
        return p;
    }
    // Drawn lines of one colour, in drawing order.
    std::vector<testing::RecordingCanvas::Call> linesIn(Color c) const {
        std::vector<testing::RecordingCanvas::Call> out;
        for (const auto& l : canvas.lines())
            if (l.color == c) out.push_back(l);
        return out;
    }
    void SetUp() override {
        state.backColor = 0x112233;
        setWindow(kWindow);
        // The clipping command resets this count to 0.
        state.windowClickCount = 1;
    }
};

// 12 lines: four erase the old outline, four erase the frame and four draw the result. The first
// white line runs from the last vertex (5, 5) to vertex 1 (-5, 5).
TEST_F(WindowClipTest, SquareAroundTheWindowIsErasedClippedAndDrawn) {
    setFigure({{-10, -10}, {10, -10}, {10, 10}, {-10, 10}});
    clipFigureToWindow(ctx);
    EXPECT_TRUE(dialogs.shown.empty());
    // In the background colour the outline edge by edge from vertex 1, then the frame as it
    // was drawn; then the result in the drawing colour from its last vertex round.
    ASSERT_EQ(canvas.lines().size(), 12u);
    expectLines(linesIn(state.backColor),
                {{-10, -10, 10, -10},
                 {10, -10, 10, 10},
                 {10, 10, -10, 10},
                 {-10, 10, -10, -10},
                 {-5, 5, 5, 5},
                 {5, 5, 5, -5},
                 {5, -5, -5, -5},
                 {-5, -5, -5, 5}},
                state.backColor, 0);
    expectLines(linesIn(kWhite), {{5, 5, -5, 5}, {-5, 5, -5, -5}, {-5, -5, 5, -5}, {5, -5, 5, 5}},
                kWhite, 0);
    // Every erasing line comes before every drawn line.
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(canvas.lines()[i].color, i < 8 ? state.backColor : kWhite) << i;
    EXPECT_EQ(figure(), (ClipPolygon{{-5, 5}, {-5, -5}, {5, -5}, {5, 5}}));
    EXPECT_EQ(state.windowClickCount, 0);
}

// The figure is closed and Line is the current tool, so the test can show that clipping leaves
// both as they are.
TEST_F(WindowClipTest, SquareWithACornerOnTheOriginWarnsAndClipsToFiveVertices) {
    setFigure({{0, 0}, {20, 0}, {20, 20}, {0, 20}});
    state.figureClosed = true;
    state.toolMode = ToolMode::Line;
    canvas.setEnabled(true);
    state.pictureSaved = true;
    clipFigureToWindow(ctx);
    // The warning is shown and clipping still goes ahead.
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"请现在图中输入多边形"});
    // The repeated (5, 5) comes from the top pass, where a crossing clamped to the corner meets an
    // existing corner point.
    EXPECT_EQ(figure(), (ClipPolygon{{0, 5}, {0, 0}, {5, 0}, {5, 5}, {5, 5}}));
    expectLines(linesIn(kWhite),
                {{5, 5, 0, 5}, {0, 5, 0, 0}, {0, 0, 5, 0}, {5, 0, 5, 5}, {5, 5, 5, 5}}, kWhite, 0);
    // Nothing beyond the figure list, the window's click count and the canvas changes.
    EXPECT_TRUE(state.figureClosed);
    EXPECT_EQ(state.toolMode, ToolMode::Line);
    EXPECT_TRUE(canvas.enabled());
    EXPECT_TRUE(state.pictureSaved);
}

// Each of the four diamond tips is cut off. The clamped crossings pile up at the window's corners,
// giving 10 vertices.
TEST_F(WindowClipTest, DiamondGivesTheWindowsSquareWithRepeatedVertices) {
    setFigure({{-10, 0}, {0, -10}, {10, 0}, {0, 10}});
    clipFigureToWindow(ctx);
    ASSERT_EQ(state.figureCount, 10);
    for (const ClipPoint& p : figure()) {
        EXPECT_TRUE(p.x == -5 || p.x == 5) << p.x;
        EXPECT_TRUE(p.y == -5 || p.y == 5) << p.y;
    }
}

// Each of the four passes shifts the polygon one place. For a triangle that is a shift of 4 mod 3
// = 1, so it starts at (3, 1). For the square, 4 mod 4 = 0, so it comes back unchanged.
TEST_F(WindowClipTest, FigureInsideTheWindowStartsFourPlacesFurtherOn) {
    setFigure({{1, 1}, {3, 1}, {2, 4}});
    clipFigureToWindow(ctx);
    EXPECT_EQ(figure(), (ClipPolygon{{3, 1}, {2, 4}, {1, 1}}));
    expectLines(linesIn(kWhite), {{1, 1, 3, 1}, {3, 1, 2, 4}, {2, 4, 1, 1}}, kWhite, 0);

    setFigure({{1, 1}, {3, 1}, {3, 3}, {1, 3}});
    clipFigureToWindow(ctx);
    EXPECT_EQ(figure(), (ClipPolygon{{1, 1}, {3, 1}, {3, 3}, {1, 3}}));
}

// A figure outside the window, or a window with left beyond right or bottom above top, leaves no
// vertices. The old outline and the frame are still erased.
TEST_F(WindowClipTest, NothingIsLeftOutsideOrOfAReversedWindow) {
    const struct {
        const char* what;
        WindowBounds window;
        std::vector<std::pair<float, float>> figure;
    } cases[] = {
        {"outside", kWindow, {{10, 10}, {20, 10}, {20, 20}}},
        {"left beyond right", {5, 5, -5, -5}, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},
        {"bottom above top", {-5, -5, 5, 5}, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},
    };
    for (const auto& c : cases) {
        setWindow(c.window);
        state.setFigureCount(0);
        for (auto [x, y] : c.figure) ASSERT_TRUE(state.addFigureVertex(x, y));
        canvas.reset();
        clipFigureToWindow(ctx);
        EXPECT_EQ(state.figureCount, 0) << c.what;
        EXPECT_TRUE(linesIn(kWhite).empty()) << c.what;
        EXPECT_EQ(linesIn(state.backColor).size(), c.figure.size() + 4) << c.what;
    }
}

// Even with no figure, the frame is erased in the background colour and the click count is reset.
TEST_F(WindowClipTest, EmptyFigureWarnsErasesTheFrameAndDrawsNothing) {
    clipFigureToWindow(ctx);
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{texts::kNoPolygon.source});
    expectLines(canvas.lines(), {{-5, 5, 5, 5}, {5, 5, 5, -5}, {5, -5, -5, -5}, {-5, -5, -5, 5}},
                0x112233);
    EXPECT_EQ(state.figureCount, 0);
    EXPECT_EQ(state.windowClickCount, 0);
}

TEST_F(WindowClipTest, EntriesPastTheResultKeepTheRightPassPoints) {
    // A triangle above the window: the left and right passes keep it, each starting one place
    // further on, and the top pass leaves nothing. Entry 1 then holds the right pass's first
    // point, whose X of 0 brings the reminder at the next clipping.
    setFigure({{-1, 7}, {1, 7}, {0, 9}});
    clipFigureToWindow(ctx);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(state.figureCount, 0);
    // The count is 0, yet entries 1 to 3 still hold the right pass's output: (0, 9), (-1, 7) and
    // (1, 7).
    EXPECT_EQ(state.figureX[1], 0.0f);
    EXPECT_EQ(state.figureY[1], 9.0f);
    EXPECT_EQ(state.figureX[3], 1.0f);

    // Clipping again with the emptied figure brings the warning.
    clipFigureToWindow(ctx);
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{texts::kNoPolygon.source});
}

// 9000 vertices give 15000 points after the left pass. The refusal changes nothing: no drawing,
// the figure stays at 9000 vertices and the click count stays 1.
TEST_F(WindowClipTest, ResultTooLargeForTheFigureListIsRefusedWithNothingChanged) {
    // Runs of outside, on-the-line and inside vertices: every three edges give five points in
    // the left pass, which the right pass passes on unchanged.
    state.setFigureCount(0);
    for (int i = 0; i < 3000; ++i)
        for (float x : {-6.0f, -5.0f, -4.0f}) ASSERT_TRUE(state.addFigureVertex(x, 0));
    clipFigureToWindow(ctx);
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{texts::kClippedFigureTooLarge.source});
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_EQ(state.figureCount, 9000);
    EXPECT_EQ(state.figureX[1], -6.0f);
    EXPECT_EQ(state.windowClickCount, 1);
}

TEST_F(WindowClipTest, OnlyTheResultMustFitTheFigureList) {
    // 5 500 vertices above the window, which the top pass drops, then 1 500 runs across the
    // left side, which give 7 500 points: 13 000 after the left and right passes.
    state.setFigureCount(0);
    for (int i = 0; i < 5500; ++i)
        ASSERT_TRUE(state.addFigureVertex(-4 + 8 * static_cast<float>(i) / 5499, 10));
    for (int i = 0; i < 1500; ++i)
        for (float x : {-6.0f, -5.0f, -4.0f}) ASSERT_TRUE(state.addFigureVertex(x, 0));
    clipFigureToWindow(ctx);
    EXPECT_TRUE(dialogs.shown.empty());
    // About 7500 points are left from the runs, plus the few points the top pass adds.
    EXPECT_GE(state.figureCount, 7500);
    EXPECT_LT(state.figureCount, 7510);
    for (const ClipPoint& p : figure()) {
        EXPECT_TRUE(p.x >= -5 && p.x <= 5 && p.y >= -5 && p.y <= 5) << p.x << ", " << p.y;
    }
    // The erased outline has one edge per input vertex (5500 + 4500 = 10000), plus the four frame
    // sides.
    EXPECT_EQ(linesIn(state.backColor).size(), 10000u + 4);
}

TEST_F(WindowClipTest, ScratchListHasNoHundredPointLimit) {
    // 150 teeth crossing the left side give 300 crossings in the left pass alone.
    state.setFigureCount(0);
    for (int i = 0; i < 150; ++i) {
        const float y = -4.5f + 0.06f * static_cast<float>(i);
        ASSERT_TRUE(state.addFigureVertex(-8, y));
        ASSERT_TRUE(state.addFigureVertex(0, y + 0.03f));
    }
    // The closing vertex lies inside the window, so the last edge back to the first tooth also
    // crosses the left side.
    ASSERT_TRUE(state.addFigureVertex(0, -4.9f));
    clipFigureToWindow(ctx);
    EXPECT_GT(state.figureCount, 300);
    for (const ClipPoint& p : figure()) {
        EXPECT_GE(p.x, -5.0f);
        EXPECT_LE(p.x, 5.0f);
        EXPECT_GE(p.y, -5.0f);
        EXPECT_LE(p.y, 5.0f);
    }
}

}  // namespace
}  // namespace moyan
