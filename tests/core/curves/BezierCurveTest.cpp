// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <vector>

#include "curves/BezierCurve.h"
#include "curves/CurveTexts.h"
#include "support/CoreFixture.h"

namespace moyan {
namespace {

using testing::CoreFixture;
using testing::RecordingCanvas;
using Op = RecordingCanvas::Op;

// Red is set as the draw colour and blue as the back colour, so in the recorded calls blue marks
// the control points and red the curve pieces.
constexpr Color kRed = rgb(255, 0, 0);
constexpr Color kBlue = rgb(0, 0, 255);

// The Bernstein form, in double: a different way to the same curve than the power form drawn.
double bernstein(const std::array<float, 4>& p, double t) {
    // Expands (s + t)^3 with s = 1 − t, weighting the four coordinates by s³, 3s²t, 3st² and t³; t
    // = 0 gives p[0] and t = 1 gives p[3], and double keeps it well clear of the float rounding
    // being checked.
    const double s = 1.0 - t;
    return s * s * s * p[0] + 3 * s * s * t * p[1] + 3 * s * t * t * p[2] + t * t * t * p[3];
}

// Compares the two call lists entry by entry with exact float equality on both end points and the
// colour, stopping at the first difference and printing its index; a size mismatch stops before
// any entry is compared.
void expectSameCalls(const std::vector<RecordingCanvas::Call>& got,
                     const std::vector<RecordingCanvas::Call>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        const auto &g = got[i], &w = want[i];
        ASSERT_TRUE(g.op == w.op && g.x1 == w.x1 && g.y1 == w.y1 && g.x2 == w.x2 && g.y2 == w.y2 &&
                    g.color == w.color)
            << "call " << i << ": (" << g.x1 << ", " << g.y1 << ") - (" << g.x2 << ", " << g.y2
            << ") instead of (" << w.x1 << ", " << w.y1 << ") - (" << w.x2 << ", " << w.y2 << ")";
    }
}

TEST(DrawBezierSegmentTest, PiecesFollowTheCurveAndStopAHairShortOfTheEnd) {
    RecordingCanvas canvas;
    // P0 = (0, 0), P1 = (0, 100), P2 = (100, 100), P3 = (100, 0): x runs from 0 to 100 while y
    // rises and comes back to 0, so the final y shows how far short of P3 the drawing stops.
    const BezierPoints p{{0, 0, 100, 100}, {0, 100, 100, 0}};
    drawBezierSegment(canvas, p, kBezierSteps, kRed);
    const auto lines = canvas.lines();
    // Exactly 1000 pieces, so this also holds kBezierSteps to 1000.
    ASSERT_EQ(lines.size(), 1000u);
    EXPECT_EQ(lines[0].x1, 0.0f);
    EXPECT_EQ(lines[0].y1, 0.0f);
    float t = 0.0f;  // the parameter, accumulated as the drawing does
    for (std::size_t j = 0; j < lines.size(); ++j) {
        // Adding 0.001f a thousand times reproduces the drawing's own rounding of t; computing (j
        // + 1) / 1000 instead would put the last t on 1 and miss the drawn end by about 0.003, far
        // beyond the 1e-4 tolerance.
        t += 0.001f;
        EXPECT_NEAR(lines[j].x2, bernstein(p.x, t), 1e-4) << "piece " << j;
        EXPECT_NEAR(lines[j].y2, bernstein(p.y, t), 1e-4) << "piece " << j;
        EXPECT_EQ(lines[j].color, kRed);
        // Each piece starts exactly where the previous one ended, so the pieces form one unbroken
        // polyline.
        if (j > 0) {
            EXPECT_EQ(lines[j].x1, lines[j - 1].x2);
            EXPECT_EQ(lines[j].y1, lines[j - 1].y2);
        }
    }
    // The parameter ends about 1e-5 below 1; the curve leaves P3 at 300 mm per unit of t here,
    // so the last piece ends about 0.003 mm above it.
    EXPECT_GT(lines.back().y2, 0.001f);
    EXPECT_LT(lines.back().y2, 0.01f);
}

TEST(DrawBezierSegmentTest, StepCountSetsThePieces_AndTheArraysAreLeftAlone) {
    // With 1 step t goes 0 to 1, with 4 steps through 0.25, 0.5 and 0.75, all exact in float; 0
    // steps must draw nothing at all.
    for (const std::int16_t steps : {std::int16_t{1}, std::int16_t{4}, std::int16_t{0}}) {
        RecordingCanvas canvas;
        const BezierPoints p{{1, 2, 5, 9}, {-3, 4, 4, -3}};
        // The copy is compared after drawing to show the control arrays come out unchanged.
        const BezierPoints copy = p;
        drawBezierSegment(canvas, p, steps, kBlue);
        const auto lines = canvas.lines();
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(steps));
        EXPECT_EQ(p.x, copy.x);
        EXPECT_EQ(p.y, copy.y);
        if (steps == 0) continue;
        // 1 and 1/4 add up exactly, so these end on P3.
        EXPECT_FLOAT_EQ(lines.back().x2, 9.0f);
        EXPECT_FLOAT_EQ(lines.back().y2, -3.0f);
    }
}

TEST(DrawBezierSegmentTest, ControlPointsAtTheEndOfTheFloatRangeStillGiveAFiniteCurve) {
    RecordingCanvas canvas;
    // Differences such as P1 − P0 = 6e38 lie beyond the float maximum of about 3.4e38, yet every
    // drawn end point must stay finite; x itself stays between −3e38 and 3e38.
    const BezierPoints p{{-3e38f, 3e38f, -3e38f, 3e38f}, {0, 3e38f, -3e38f, 0}};
    drawBezierSegment(canvas, p, kBezierSteps, kRed);
    const auto lines = canvas.lines();
    ASSERT_EQ(lines.size(), 1000u);
    for (const auto& l : lines)
        ASSERT_TRUE(std::isfinite(l.x2) && std::isfinite(l.y2)) << l.x2 << ", " << l.y2;
    // Piece 499 ends at t ≈ 0.5, where the weights 1/8, 3/8, 3/8, 1/8 cancel the alternating ±3e38
    // to 0; dividing by 3e38 makes the tolerance relative, so |x| must stay below about 3e35.
    EXPECT_NEAR(lines[499].x2 / 3e38f, bernstein(p.x, 0.5) / 3e38, 1e-3);
}

// Each test fills the control list with setZigzag, runs a command through ctx and reads the result
// back from the fixture's state, canvas and dialogs.
struct BezierCurveTest : CoreFixture {
    // P(i) = (10 i, a zigzag): whole numbers, so every midpoint is exact.
    static float px(int i) { return 10.0f * i; }
    // Odd i give y = i and even i give y = 20 + i, e.g. P1 = (10, 1), P2 = (20, 22), P3 = (30, 3),
    // so the points alternate low and high.
    static float py(int i) { return (i % 2 ? 0.0f : 20.0f) + i; }
    void setZigzag(int n) {
        // Emptying the list first lets one test call this again with another count; the ASSERT
        // stops the test if the list refuses a point.
        state.setControlCount(0);
        for (int i = 1; i <= n; ++i) ASSERT_TRUE(state.addControlPoint(px(i), py(i)));
    }
    // Distinct draw and back colours let the expected calls tell curve pieces from control point
    // marks.
    void SetUp() override {
        state.drawColor = kRed;
        state.backColor = kBlue;
    }
};

// A point of a segment: P(a) when a == b, otherwise the midpoint of P(a) and P(b).
struct Ref {
    // a and b are control point numbers counted from 1, as state.controlX is.
    int a, b;
    float x() const { return (px(a) + px(b)) / 2; }
    float y() const { return (py(a) + py(b)) / 2; }
    static float px(int i) { return BezierCurveTest::px(i); }
    static float py(int i) { return BezierCurveTest::py(i); }
};
using SegmentRefs = std::array<Ref, 4>;

TEST_F(BezierCurveTest, SegmentsOfOneToEightControlPoints) {
    const Ref p1{1, 1}, p2{2, 2}, p3{3, 3}, p4{4, 4}, p5{5, 5}, p6{6, 6}, p7{7, 7}, p8{8, 8};
    // m34 and m56 are the joins between consecutive segments.
    const Ref m34{3, 4}, m56{5, 6};
    // Below 3 points nothing is drawn; otherwise there are (n − 1) div 2 segments, chained through
    // the midpoint of P(2s − 1) and P(2s), and an odd n ends on P(n) doubled, e.g. n = 5 gives
    // m34, P4, P5, P5 as its second segment.
    const struct {
        int n;
        std::vector<SegmentRefs> segments;
    } cases[] = {
        {1, {}},
        {2, {}},
        {3, {{p1, p2, p3, p3}}},
        {4, {{p1, p2, p3, p4}}},
        {5, {{p1, p2, p3, m34}, {m34, p4, p5, p5}}},
        {6, {{p1, p2, p3, m34}, {m34, p4, p5, p6}}},
        {7, {{p1, p2, p3, m34}, {m34, p4, p5, m56}, {m56, p6, p7, p7}}},
        {8, {{p1, p2, p3, m34}, {m34, p4, p5, m56}, {m56, p6, p7, p8}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "n = " << c.n);
        setZigzag(c.n);
        // Clears the calls of the previous case; setZigzag has just refilled the control list.
        canvas.reset();
        EXPECT_EQ(drawBezierCurve(ctx), FocusRequest::Unchanged);

        // The expected calls are built separately: one back-colour plotPoint per control point,
        // then each segment through drawBezierSegment on a recorder of its own.
        RecordingCanvas want;
        for (int i = 1; i <= c.n; ++i) want.plotPoint(px(i), py(i), kBlue);
        for (const auto& refs : c.segments) {
            BezierPoints seg;
            for (int k = 0; k < 4; ++k) {
                seg.x[k] = refs[k].x();
                seg.y[k] = refs[k].y();
            }
            drawBezierSegment(want, seg, kBezierSteps, kRed);
        }
        // Exact comparison of the whole sequence: all control point marks come first, then the
        // pieces of each segment in order.
        expectSameCalls(canvas.calls, want.calls);
        EXPECT_TRUE(dialogs.shown.empty());
        // Drawing leaves the control count as it was.
        EXPECT_EQ(state.controlCount, c.n);
    }
}

// The command uses up no state: after clearing the recorder a second run records the same calls
// and the points stay in place.
TEST_F(BezierCurveTest, RunningAgainPaintsOverAndDrawsTheSameCurve) {
    setZigzag(5);
    drawBezierCurve(ctx);
    const auto first = canvas.calls;
    canvas.reset();
    drawBezierCurve(ctx);
    expectSameCalls(canvas.calls, first);
    ASSERT_EQ(state.controlCount, 5);
    // controlX is indexed from 1, matching px(i).
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(state.controlX[i], px(i));
}

TEST_F(BezierCurveTest, ChainsLongerThanTheOldListOfTwoHundredStillWork) {
    // 301 is odd, so the last segment ends on P301 doubled.
    setZigzag(301);
    drawBezierCurve(ctx);
    const auto lines = canvas.lines();
    ASSERT_EQ(lines.size(), 150u * 1000u);  // (301 - 1) div 2 segments
    // Segment s (from 1) has its pieces at indices (s − 1)·1000 onward, which is how the checks
    // below find segment 100.
    EXPECT_EQ(lines.front().x1, px(1));
    // The 1e-2 tolerance allows for t stopping just short of 1, as the first test shows.
    EXPECT_NEAR(lines.back().x2, px(301), 1e-2);
    EXPECT_NEAR(lines.back().y2, py(301), 1e-2);
    // Segment 100 starts at the midpoint of P199 and P200.
    EXPECT_EQ(lines[99 * 1000].x1, (px(199) + px(200)) / 2);
    EXPECT_EQ(lines[99 * 1000].y1, (py(199) + py(200)) / 2);
}

TEST_F(BezierCurveTest, NoControlPointsAsksForThemAndSendsTheFocusToThePointTool) {
    // Each case gives the enabled state before the command and the one expected after:
    // drawBezierCurve leaves it as it was, drawBezierCurveAndFinish disables it even when it only
    // shows the message.
    const struct {
        FocusRequest (*command)(CommandContext&);
        bool enabledBefore, enabledAfter;
    } cases[] = {
        {drawBezierCurve, true, true},
        {drawBezierCurve, false, false},
        {drawBezierCurveAndFinish, true, false},
        {drawBezierCurveAndFinish, false, false},
    };
    for (const auto& c : cases) {
        // Cleared per case so the size check counts only this command's message.
        dialogs.shown.clear();
        canvas.setEnabled(c.enabledBefore);
        // PointInput asks the caller to move the focus to point entry; nothing is drawn.
        EXPECT_EQ(c.command(ctx), FocusRequest::PointInput);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, texts::kEnterBasePointsFirst.source);
        EXPECT_EQ(dialogs.shown[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(canvas.enabled(), c.enabledAfter);
        EXPECT_TRUE(canvas.calls.empty());
    }
}

TEST_F(BezierCurveTest, OnlyTheButtonDisablesTheCanvasAfterDrawing) {
    for (auto command : {drawBezierCurve, drawBezierCurveAndFinish}) {
        // Four points make exactly one segment, hence 1000 lines.
        setZigzag(4);
        canvas.reset();
        canvas.setEnabled(true);
        EXPECT_EQ(command(ctx), FocusRequest::Unchanged);
        EXPECT_EQ(canvas.lines().size(), 1000u);
        // After a successful draw only drawBezierCurveAndFinish disables the canvas;
        // drawBezierCurve leaves it enabled.
        EXPECT_EQ(canvas.enabled(), command == drawBezierCurve);
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace moyan
