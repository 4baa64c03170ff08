// SPDX-License-Identifier: GPL-3.0-or-later
// The arrays against their plain form (every copy tried first, the kept X through text), and
// cancelling their progress.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "model/Numbers.h"
#include "support/CoreFixture.h"
#include "transform/Arrays.h"
#include "transform/FigureRoutines.h"
#include "transform/SevenDigits.h"
#include "transform/TransformTexts.h"

namespace moyan {
namespace {

using testing::CoreFixture;
using testing::RecordingCanvas;

// The rotation as it was first written: new coordinates checked, then stored.
bool plainRotate(DrawingState& s, double degrees, float cx, float cy) {
    // Pi is taken as 3.14159, the same short value the rotation tests in FigureRoutinesTest expect
    // of rotateFigure, so the two forms can agree to the last bit.
    const double t = degrees * 3.14159 / 180.0;
    const double c = std::cos(t);
    const double sn = std::sin(t);
    // Vertices run from 1 to figureCount and index 0 is never read, so each buffer needs
    // figureCount + 1 slots.
    std::vector<float> nx(s.figureCount + 1), ny(s.figureCount + 1);
    for (int i = 1; i <= s.figureCount; ++i) {
        const double oldX = s.figureX[i];
        const double oldY = s.figureY[i];
        // This is the turn about (cx, cy), x' = cx + (x - cx)c - (y - cy)s, multiplied out. The
        // new Y below is likewise cy + (x - cx)s + (y - cy)c.
        const double x = oldX * c - oldY * sn + (1.0 - c) * cx + cy * sn;
        // The X in the new Y is not oldX but the old X kept to seven significant digits through
        // text. FigureRoutinesTest shows 16777215 turning into 16777220 this way.
        const double y =
            keptSevenDigitsByText(s.figureX[i]) * sn + oldY * c + (1.0 - c) * cy - cx * sn;
        // No vertex is stored until every vertex has been computed and checked. A single
        // out-of-range coordinate therefore leaves the whole figure as it was.
        if (!fitsFloat(x) || !fitsFloat(y)) return false;
        nx[i] = static_cast<float>(x);
        ny[i] = static_cast<float>(y);
    }
    // This commit loop is reached only after every vertex passed the check.
    for (int i = 1; i <= s.figureCount; ++i) {
        s.figureX[i] = nx[i];
        s.figureY[i] = ny[i];
    }
    return true;
}

// Every copy tried on a copy of the figure, then run again and drawn.
template <class Step>
void plainArray(CommandContext& ctx, int count, Step step) {
    // The first pass runs on a copy. A refusal at any copy shows the out-of-range message and
    // leaves ctx.state and the canvas exactly as they were.
    DrawingState trial = ctx.state;
    for (int c = 1; c <= count; ++c) {
        if (!step(trial)) {
            ctx.dialogs.messageBox(texts::kFigureOutOfRange.source);
            return;
        }
    }
    // The second pass repeats the same deterministic steps from the same start on the real state
    // and draws after each step. Since the trial already passed all count steps, this early return
    // is not expected to be reached.
    for (int c = 1; c <= count; ++c) {
        if (!step(ctx.state)) return;
        drawFigureOutline(ctx, ctx.state.drawColor);
    }
}

// This collects the raw bit patterns of vertices 1..n. Comparing bits tells 0 from -0 and lets
// identical NaNs match, which a float == comparison would not.
std::vector<std::uint32_t> bitsOf(const std::vector<float>& v, int n) {
    std::vector<std::uint32_t> out;
    for (int i = 1; i <= n; ++i) out.push_back(std::bit_cast<std::uint32_t>(v[i]));
    return out;
}

// Sizes are compared first so that indexing b stays in range. Each coordinate is then compared by
// its bits, so a difference in the last place fails the test.
void expectSameCalls(const RecordingCanvas& a, const RecordingCanvas& b) {
    ASSERT_EQ(a.calls.size(), b.calls.size());
    for (std::size_t i = 0; i < a.calls.size(); ++i) {
        const auto& p = a.calls[i];
        const auto& q = b.calls[i];
        ASSERT_EQ(p.op, q.op) << "call " << i;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(p.x1), std::bit_cast<std::uint32_t>(q.x1)) << i;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(p.y1), std::bit_cast<std::uint32_t>(q.y1)) << i;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(p.x2), std::bit_cast<std::uint32_t>(q.x2)) << i;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(p.y2), std::bit_cast<std::uint32_t>(q.y2)) << i;
        ASSERT_EQ(p.color, q.color) << i;
    }
}

// A random polygon of n vertices with coordinates around `size` about (ox, oy).
DrawingState randomFigure(std::mt19937& random, int n, float size, float ox, float oy) {
    // Each vertex is (ox, oy) plus an offset drawn from [-size, size) on each axis. The shared
    // generator makes every figure depend on the seed and on all draws made before it.
    std::uniform_real_distribution<float> u(-size, size);
    DrawingState s;
    s.drawColor = rgb(200, 100, 50);
    // EXPECT_TRUE records a refused vertex but lets the loop go on.
    for (int i = 0; i < n; ++i) EXPECT_TRUE(s.addFigureVertex(ox + u(random), oy + u(random)));
    return s;
}

// Nine significant digits carry any float through text and back unchanged. The command therefore
// reads the same centre that the plain form gets by static_cast.
std::string text(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

// Two independent runs start from the same figure and share only the settings. fast runs the real
// command through scripted dialogs, and plain runs plainArray, so expectSame can compare their
// outcomes.
struct PlainAndFast {
    DrawingState fastState, plainState;
    RecordingCanvas fastCanvas, plainCanvas;
    testing::ScriptedDialogs fastDialogs, plainDialogs;
    ProgramSettings settings;
    // The contexts are declared after the states, canvases and dialogs they are given. Members are
    // constructed in declaration order, so those parts already exist when the contexts are built.
    CommandContext fast{fastState, fastCanvas, fastDialogs, settings};
    CommandContext plain{plainState, plainCanvas, plainDialogs, settings};

    explicit PlainAndFast(const DrawingState& s) : fastState(s), plainState(s) {}

    // The comparison covers the vertex count, every vertex by its bits, every canvas call, and the
    // list of messages shown.
    void expectSame() {
        const int n = fastState.figureCount;
        ASSERT_EQ(n, plainState.figureCount);
        EXPECT_EQ(bitsOf(fastState.figureX, n), bitsOf(plainState.figureX, n));
        EXPECT_EQ(bitsOf(fastState.figureY, n), bitsOf(plainState.figureY, n));
        expectSameCalls(fastCanvas, plainCanvas);
        EXPECT_EQ(fastDialogs.messages(), plainDialogs.messages());
    }
};

// The cases cover tiny, huge and offset figures, 500 vertices, a million-degree angle, a single
// vertex, and a last case that must be refused before anything is drawn.
TEST(ArraysAgainstPlainForm, CircularCopiesAreTheSameBitForBit) {
    std::mt19937 random(11);
    const struct {
        int vertices;
        float size, ox, oy;
        double degrees;
        float cx, cy;
        int count;
    } cases[] = {
        {3, 10, 0, 0, 30, 0, 0, 12},
        {50, 100, 20, -5, 7.25, 3.5f, -2, 60},
        {500, 80, 0, 0, -0.5, 0, 0, 200},
        {20, 1e-3f, 0, 0, 45, 1e-4f, 0, 30},
        {40, 1e6f, 5e6f, 0, 359.99, 1e5f, 2e5f, 25},
        {10, 1e30f, 0, 0, 90, 1e30f, 0, 9},
        {30, 50, 0, 0, 1e6, 0, 0, 40},
        {1, 7, 0, 0, 13, -3, 8, 100},
        {8, 3e37f, 0, 0, 60, 3e38f, 0, 3},  // refused: the first copy leaves the range
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.vertices << " vertices, " << c.degrees << " deg");
        PlainAndFast run(randomFigure(random, c.vertices, c.size, c.ox, c.oy));
        // The answers go in the order the command asks for them: angle, centre X, centre Y, then
        // count. The count is asked only because the full-circle question gets No.
        run.fastDialogs.inputs = {text(c.degrees), text(c.cx), text(c.cy), std::to_string(c.count)};
        run.fastDialogs.messageAnswers = {MessageAnswer::No};
        circularArray(run.fast);
        run.plainDialogs.messageAnswers = {MessageAnswer::No};
        // The plain side shows the full-circle question itself, so both dialog logs list the same
        // messages; its queued No is used up here.
        run.plainDialogs.messageBox(texts::kFullCircleQuestion.source, MessageButtons::YesNo, {});
        plainArray(run.plain, c.count, [&](DrawingState& s) {
            // The centre is narrowed to float, as the command holds it after reading the text.
            return plainRotate(s, c.degrees, static_cast<float>(c.cx), static_cast<float>(c.cy));
        });
        run.expectSame();
    }
}

// The last case, factor 0, collapses the figure onto its vertex mean. The 1E+20 case must be
// refused as a whole, since 1.5^100 overflows.
TEST(ArraysAgainstPlainForm, ScaledCopiesAreTheSameBitForBit) {
    std::mt19937 random(12);
    const struct {
        int vertices;
        float size, ox;
        float k;
        int count;
    } cases[] = {
        {4, 10, 0, 0.9f, 50},  {300, 100, 40, 1.01f, 360}, {50, 1e-2f, 0, -0.5f, 20},
        {7, 5, 1e6f, 2, 30},   {20, 1e20f, 0, 1.5f, 100},  // 1.5^100 overflows: refused
        {9, 1, 0, 1e-3f, 200}, {100, 60, -30, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.vertices << " vertices, k " << c.k);
        PlainAndFast run(randomFigure(random, c.vertices, c.size, c.ox, 0));
        // The answers are the factor, then the count of copies.
        run.fastDialogs.inputs = {text(c.k), std::to_string(c.count)};
        // scaleArray returns true even for the refused case, because every box was answered.
        EXPECT_TRUE(scaleArray(run.fast));
        // The same factor is used on both axes.
        plainArray(run.plain, c.count, [&](DrawingState& s) { return scaleFigure(s, c.k, c.k); });
        run.expectSame();
    }
}

// Where a bound says the trial may be skipped, the trial must indeed pass: random figures,
// factors, angles and counts near the edge of what the bounds accept.
TEST(ArrayRangeBounds, WhatTheyAcceptNeverOverflows) {
    std::mt19937 random(13);
    std::uniform_real_distribution<double> unit(0, 1);
    int accepted = 0;
    for (int round = 0; round < 300; ++round) {
        // Figure sizes fall between 1E+30 and 1E+38, close to the float limit near 3.4E+38, so the
        // bounds are exercised where they are least sure.
        const float size = static_cast<float>(std::pow(10.0, 30 + 8 * unit(random)));
        DrawingState s = randomFigure(random, 6, size, 0, 0);
        const float k = static_cast<float>(0.5 + 2 * unit(random));
        const int count = 1 + static_cast<int>(unit(random) * 60);
        const float cx = static_cast<float>(size * unit(random));
        const double degrees = 360 * unit(random);
        // Whenever a bound says the trial may be skipped, count real steps on a copy must all
        // succeed.
        if (scalingsStayInRange(s, k, k, count)) {
            ++accepted;
            DrawingState t = s;
            for (int c = 0; c < count; ++c) ASSERT_TRUE(scaleFigure(t, k, k)) << round;
        }
        if (rotationsStayInRange(s, degrees, cx, 0, count)) {
            ++accepted;
            DrawingState t = s;
            for (int c = 0; c < count; ++c) ASSERT_TRUE(rotateFigure(t, degrees, cx, 0)) << round;
        }
    }
    // There are 600 checks in all. Needing more than 100 acceptances shows the bounds accepted
    // real cases instead of refusing everything.
    EXPECT_GT(accepted, 100);  // the rounds tested the bounds, not only their refusals
}

TEST(ArrayRangeBounds, LeaveToTheTrialWhatTheyCannotProve) {
    DrawingState s;
    ASSERT_TRUE(s.addFigureVertex(1, 2));
    ASSERT_TRUE(s.addFigureVertex(3e37f, 0));
    // false here means the bound cannot prove the copies stay in range, so it leaves the decision
    // to the trial. A quarter turn of 3E+37 would in fact fit.
    EXPECT_FALSE(rotationsStayInRange(s, 90, 0, 0, 1));
    EXPECT_FALSE(scalingsStayInRange(s, 1, 1, 1));
    // With the far vertex brought back to 3, the remaining refusals come from the angle, the
    // centre or the count alone.
    s.figureX[2] = 3;
    EXPECT_FALSE(rotationsStayInRange(s, 1e308, 0, 0, 1));  // radians overflow: NaN sine
    EXPECT_FALSE(rotationsStayInRange(s, 90, 3e38f, 0, 1));
    EXPECT_FALSE(scalingsStayInRange(s, 2, 2, 200));  // 2^200 leaves the range
    // Halving only shrinks the figure, so even 32767 copies stay in range.
    EXPECT_TRUE(scalingsStayInRange(s, 0.5f, 0.5f, 32767));
    // Turning a small figure about a centre near 1E+06 keeps every copy within about 1.5E+06 of
    // the origin.
    EXPECT_TRUE(rotationsStayInRange(s, 1, 1e6f, -1e6f, 32767));
    // A count of zero makes no copy, so nothing can leave the range.
    EXPECT_TRUE(scalingsStayInRange(s, 2, 2, 0));
}

// SetUp puts a line and a current position on the canvas before any command runs. It snapshots
// both so that a cancelled command can be checked against them.
struct ArrayCancelTest : CoreFixture {
    void SetUp() override {
        state.drawColor = rgb(200, 100, 50);
        setFigure({{10, 0}, {20, 0}, {10, 5}});
        dialogs.shown.clear();
        canvas.reset();
        canvas.drawLine(-5, -5, 5, 5, kWhite);  // a picture from before
        canvas.setCurrentPosition(7, 8);
        // The snapshot is taken after the picture is drawn, so `before` holds exactly that one
        // line.
        before = canvas.calls;
        beforeProperties = canvas.properties();
    }
    void expectNothingChanged() {
        EXPECT_EQ(state.figureCount, 3);
        EXPECT_EQ(state.figureX[1], 10.0f);
        EXPECT_EQ(state.figureX[2], 20.0f);
        EXPECT_EQ(state.figureY[3], 5.0f);
        ASSERT_EQ(canvas.calls.size(), before.size());
        // Comparing one call's endpoint catches a picture that was redrawn differently while
        // keeping the same call count.
        EXPECT_EQ(canvas.calls[0].x2, before[0].x2);
        EXPECT_EQ(canvas.properties(), beforeProperties);
        // The question was asked; nothing was refused.
        EXPECT_EQ(dialogs.messages(), std::vector<std::string>{texts::kFullCircleQuestion.source});
    }
    std::vector<RecordingCanvas::Call> before;
    CanvasProperties beforeProperties;
};

TEST_F(ArrayCancelTest, CircularArrayCancelledWhileDrawingPutsEverythingBack) {
    // Cancelling at steps 1, 5 and 100 covers the first, a middle and the last of the hundred
    // copies.
    for (const int cancelAt : {1, 5, 100}) {
        SCOPED_TRACE(cancelAt);
        // The fixture runs SetUp once per test, so it is run again here to start each round from
        // the same figure and canvas.
        SetUp();
        dialogs.inputs = {"3", "0", "0", "100"};
        dialogs.messageAnswers = {MessageAnswer::No};
        // The scripted progress reports cancellation when it reaches this step.
        dialogs.cancelAtStep = cancelAt;
        circularArray(ctx);
        EXPECT_EQ(dialogs.progressLabel, texts::kCircularArrayProgress.source);
        EXPECT_EQ(dialogs.progressTotal, 100);  // the bound spared the trial run
        // The last step recorded is the one that was cancelled, so the work stopped there.
        EXPECT_EQ(dialogs.progressSteps.back(), cancelAt);
        expectNothingChanged();
    }
}

TEST_F(ArrayCancelTest, ScaleArrayCancelledInTheTrialOrWhileDrawingPutsEverythingBack) {
    // Vertices near 1E+37 leave the bound unsure, so the copies are tried first: steps 1..20
    // are the trial, 21..40 the drawing.
    const DrawingState far = [] {
        // The vertices are near 3E+37. The bound cannot prove a factor of 1 safe for them, so the
        // trial runs.
        DrawingState s;
        EXPECT_TRUE(s.addFigureVertex(3e37f, 0));
        EXPECT_TRUE(s.addFigureVertex(0, 3e37f));
        return s;
    }();
    // Steps 3 and 20 fall in the trial, and steps 21 and 39 fall in the drawing.
    for (const int cancelAt : {3, 20, 21, 39}) {
        SCOPED_TRACE(cancelAt);
        SetUp();
        // The far vertices replace the triangle that SetUp put in place.
        state.figureX = far.figureX;
        state.figureY = far.figureY;
        state.figureCount = far.figureCount;
        // The answers are factor 1 and 20 copies.
        dialogs.inputs = {"1", "20"};
        dialogs.cancelAtStep = cancelAt;
        EXPECT_FALSE(scaleArray(ctx));  // cancelled: as if it had never run
        // The 40 steps are 20 trial steps followed by 20 drawing steps.
        EXPECT_EQ(dialogs.progressTotal, 40);
        EXPECT_EQ(dialogs.progressSteps.back(), cancelAt);
        EXPECT_EQ(state.figureX[1], 3e37f);
        EXPECT_EQ(state.figureY[2], 3e37f);
        EXPECT_EQ(canvas.calls.size(), before.size());
        EXPECT_EQ(canvas.properties(), beforeProperties);
        // Cancelling is not a refusal, so no out-of-range message is shown.
        EXPECT_TRUE(dialogs.messages().empty());
    }
}

TEST_F(ArrayCancelTest, ProgressThatGoesOnDrawsEveryCopy) {
    dialogs.inputs = {"3", "0", "0", "100"};
    dialogs.messageAnswers = {MessageAnswer::No};
    circularArray(ctx);
    // Since the bound spared the trial, there is one progress step per copy.
    EXPECT_EQ(dialogs.progressSteps.size(), 100u);
    // The total is the one line drawn before, plus three edges for each of the 100 copies.
    EXPECT_EQ(canvas.lines().size(), 1u + 3u * 100u);
}

}  // namespace
}  // namespace moyan
