// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "support/CoreFixture.h"
#include "transform/Arrays.h"
#include "transform/TransformTexts.h"

namespace moyan {
namespace {

using testing::CoreFixture;
using Answers = std::vector<std::optional<std::string>>;

// The back and draw colours are distinct, so a line drawn in the back colour fails the colour
// checks.
constexpr Color kBack = rgb(1, 2, 3);
constexpr Color kDraw = rgb(200, 100, 50);
// This is the same short pi as the code under test, so the expected positions agree within 1e-3.
constexpr double kRadiansPerDegree = 3.14159 / 180;

struct ArraysTest : CoreFixture {
    void SetUp() override {
        state.backColor = kBack;
        state.drawColor = kDraw;
    }
    // Each call clears what earlier rounds showed and drew, then queues the answers. std::nullopt
    // stands for a box that is cancelled.
    void answer(const Answers& inputs, std::vector<MessageAnswer> messages = {}) {
        dialogs.shown.clear();
        canvas.reset();
        dialogs.inputs.assign(inputs.begin(), inputs.end());
        dialogs.messageAnswers.assign(messages.begin(), messages.end());
    }
    // Empty queues show the command asked exactly as many boxes and questions as were answered.
    void expectAllAnswersUsed() {
        EXPECT_TRUE(dialogs.inputs.empty());
        EXPECT_TRUE(dialogs.messageAnswers.empty());
    }
};

// Turning (10, 0), (20, 0), (10, 5) about the origin: each copy is three lines, the first of
// which ends on the copy's vertex 1.
struct CircularArrayTest : ArraysTest {
    void SetUp() override {
        ArraysTest::SetUp();
        setFigure({{10, 0}, {20, 0}, {10, 5}});
    }
};

TEST_F(CircularArrayTest, CopyCountsAndAngles) {
    const struct {
        const char* angle;
        bool fullCircle;
        const char* count;  // typed when not a full circle
        int copies;
        double step;  // degrees between copies
    } cases[] = {
        {"30", true, nullptr, 12, 30},   {"45", true, nullptr, 8, 45},
        {"7", true, nullptr, 51, 7},     {"7.5", true, nullptr, 45, 7.5},   // 360 \ 8
        {"8.4", true, nullptr, 45, 8.4}, {"2.5", true, nullptr, 180, 2.5},  // 360 \ 2
        {"360", true, nullptr, 1, 360},  {"-30", true, nullptr, 0, -30},    // 360 \ -30 = -12
        {"400", true, nullptr, 0, 400},  {"-30", false, "12", 12, -30},     // clockwise
        {"20", false, "2.5", 2, 20},     {"20", false, "0", 0, 20},
        {"20", false, "-3", 0, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.angle << (c.fullCircle ? " full circle" : " count ")
                                          << (c.count ? c.count : ""));
        SetUp();
        Answers inputs{c.angle, "0", "0"};
        // The count box appears only after the full-circle question is answered No.
        if (c.count) inputs.push_back(c.count);
        answer(inputs, {c.fullCircle ? MessageAnswer::Yes : MessageAnswer::No});

        circularArray(ctx);

        expectAllAnswersUsed();
        const auto lines = canvas.lines();
        // Only the copies are drawn, three lines each; the original figure is not drawn.
        ASSERT_EQ(lines.size(), 3u * c.copies);
        for (int copy = 1; copy <= c.copies; ++copy) {
            // Each copy turns the one before it, so copy c sits c steps from the start.
            const double t = copy * c.step * kRadiansPerDegree;
            const auto& first = lines[3 * (copy - 1)];
            EXPECT_NEAR(first.x2, 10 * std::cos(t), 1e-3) << "copy " << copy;
            EXPECT_NEAR(first.y2, 10 * std::sin(t), 1e-3) << "copy " << copy;
            EXPECT_EQ(first.color, kDraw);
        }
        for (const auto& l : lines) EXPECT_EQ(l.color, kDraw);
        const double last = c.copies * c.step * kRadiansPerDegree;
        // The figure is left at the last copy. With no copies it stays at (10, 0).
        EXPECT_NEAR(state.figureX[1], c.copies ? 10 * std::cos(last) : 10.0, 1e-3);
        EXPECT_NEAR(state.figureY[1], c.copies ? 10 * std::sin(last) : 0.0, 1e-3);
        EXPECT_EQ(state.figureCount, 3);
    }
}

// The angle 90 with 3 copies about (1, 2) turns the figure three quarter turns in all.
TEST_F(CircularArrayTest, AsksAngleCentreAndTheYesNoQuestionInOrder) {
    answer({"90", "1", "2", "3"}, {MessageAnswer::No});
    circularArray(ctx);
    ASSERT_EQ(dialogs.shown.size(), 5u);
    EXPECT_EQ(dialogs.shown[0].text, texts::kArrayAnglePrompt.source);
    EXPECT_EQ(dialogs.shown[1].text, texts::kCentreXPrompt.source);
    EXPECT_EQ(dialogs.shown[2].text, texts::kCentreYPrompt.source);
    EXPECT_EQ(dialogs.shown[3].kind, "message");
    EXPECT_EQ(dialogs.shown[3].text, texts::kFullCircleQuestion.source);
    EXPECT_EQ(dialogs.shown[3].title, texts::kCircularArrayTitle.source);
    EXPECT_EQ(dialogs.shown[3].buttons, MessageButtons::YesNo);
    EXPECT_EQ(dialogs.shown[4].text, texts::kArrayCountPrompt.source);
    // three quarter turns about (1, 2): (10, 0) ends at (1 - 2, 2 - 9)
    EXPECT_NEAR(state.figureX[1], -1.0f, 1e-3f);
    EXPECT_NEAR(state.figureY[1], -7.0f, 1e-3f);
}

// Each of these angles rounds to 0, including 0.5 and -0.5, which would make a zero step count.
// The command reports this and leaves the figure and canvas untouched.
TEST_F(CircularArrayTest, AnAngleThatRoundsToZeroOnAFullCircleIsReported) {
    for (const char* angle : {"0", "0.5", "-0.5", "0.0001"}) {
        answer({angle, "0", "0"}, {MessageAnswer::Yes});
        circularArray(ctx);
        EXPECT_EQ(dialogs.messages().back(), texts::kAngleRoundsToZero.source) << angle;
        EXPECT_TRUE(canvas.calls.empty());
        EXPECT_EQ(state.figureX[1], 10.0f);
    }
}

// Each case answers one more box before cancelling. The last case cancels the count box after the
// question was answered No.
TEST_F(CircularArrayTest, CancelAtAnyBoxEndsWithNothingDrawn) {
    const Answers cases[] = {{std::nullopt},
                             {"30", std::nullopt},
                             {"30", "0", std::nullopt},
                             {"30", "0", "0", std::nullopt}};
    for (const auto& inputs : cases) {
        // Only the case that cancels the count box gets as far as the question.
        const bool reachesQuestion = inputs.size() == 4;
        answer(inputs,
               reachesQuestion ? std::vector{MessageAnswer::No} : std::vector<MessageAnswer>{});
        circularArray(ctx);
        expectAllAnswersUsed();
        EXPECT_TRUE(canvas.calls.empty());
        EXPECT_EQ(state.figureX[1], 10.0f);
        EXPECT_EQ(state.figureY[1], 0.0f);
    }
}

// A half turn about (3E+38, 0) sends the vertices to about 6E+38, beyond float. The whole array is
// refused before the first copy is drawn.
TEST_F(CircularArrayTest, CopiesThatWouldOverflowAreRefusedBeforeTheFirstIsDrawn) {
    answer({"180", "3E+38", "0", "2"}, {MessageAnswer::No});
    circularArray(ctx);
    EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{texts::kFullCircleQuestion.source,
                                                            texts::kFigureOutOfRange.source}));
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_EQ(state.figureX[2], 20.0f);
}

// The boxes and the question are still asked for an empty figure, but there is nothing to draw.
TEST_F(CircularArrayTest, AnEmptyFigureIsAskedForButNothingIsDrawn) {
    setFigure({});
    answer({"30", "0", "0"}, {MessageAnswer::Yes});
    circularArray(ctx);
    expectAllAnswersUsed();
    EXPECT_TRUE(canvas.calls.empty());
}

// The square (8, 8)..(12, 12) has its vertex mean at (10, 10); copy c is the square of half-side
// 2 k^c about it. Each copy is four lines, the first from vertex 4 to vertex 1.
struct ScaleArrayTest : ArraysTest {
    // The vertex mean of this square is (10, 10), which the scaling keeps fixed.
    void SetUp() override {
        ArraysTest::SetUp();
        setFigure({{8, 8}, {12, 8}, {12, 12}, {8, 12}});
    }
};

// Factor -1 flips the square through its mean, and factor 0 collapses it to a point. A count of
// 2.5 gives 2 copies; 0 or a negative count gives none.
TEST_F(ScaleArrayTest, NestedCopiesAboutTheVertexMean) {
    const struct {
        const char* factor;
        const char* count;
        int copies;
        double k;
    } cases[] = {
        {"0.5", "3", 3, 0.5}, {"2", "2", 2, 2},   {"1", "3", 3, 1}, {"-1", "2", 2, -1},
        {"0", "2", 2, 0},     {"3", "2.5", 2, 3}, {"2", "0", 0, 2}, {"2", "-4", 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "k " << c.factor << " count " << c.count);
        SetUp();
        // Scaling asks no question, only the factor and the count.
        answer({c.factor, c.count});

        EXPECT_TRUE(scaleArray(ctx));

        expectAllAnswersUsed();
        EXPECT_EQ(dialogs.prompts(),
                  (std::vector<std::string>{texts::kScaleArrayFactorPrompt.source,
                                            texts::kScaleArrayCountPrompt.source}));
        const auto lines = canvas.lines();
        ASSERT_EQ(lines.size(), 4u * c.copies);
        double half = 2;
        for (int copy = 1; copy <= c.copies; ++copy) {
            // Copy c has half-side 2·k^c. A negative k makes half negative, which swaps the
            // corners the checks below expect.
            half *= c.k;
            const auto& first = lines[4 * (copy - 1)];
            // Vertex 4 of the square sits at (10 - half, 10 + half) and vertex 1 at (10 - half, 10
            // - half).
            EXPECT_NEAR(first.x1, 10 - half, 1e-4) << "copy " << copy;
            EXPECT_NEAR(first.y1, 10 + half, 1e-4) << "copy " << copy;
            EXPECT_NEAR(first.x2, 10 - half, 1e-4) << "copy " << copy;
            EXPECT_NEAR(first.y2, 10 - half, 1e-4) << "copy " << copy;
        }
        for (const auto& l : lines) EXPECT_EQ(l.color, kDraw);
        // The figure is left at the last copy, or unchanged when no copy was made.
        EXPECT_NEAR(state.figureX[1], 10 - half, 1e-4);
        EXPECT_NEAR(state.figureY[3], 10 + half, 1e-4);
    }
}

TEST_F(ScaleArrayTest, CancelEndsWithNothingDrawnAndReportsItDidNotRun) {
    for (const Answers& inputs : {Answers{std::nullopt}, Answers{"2", std::nullopt}}) {
        answer(inputs);
        // false reports that the command did not run because a box was cancelled.
        EXPECT_FALSE(scaleArray(ctx));
        EXPECT_TRUE(canvas.calls.empty());
        EXPECT_EQ(state.figureX[1], 8.0f);
    }
}

TEST_F(ScaleArrayTest, ALaterCopyThatWouldOverflowRefusesTheWholeArray) {
    setFigure({{1e35f, 0}, {-1e35f, 0}, {0, 1}});
    // 1E+35 times 10^4 is 1E+39, above the float limit, so the whole array is refused.
    answer({"10", "5"});           // the fourth copy would reach 1E+39
    EXPECT_TRUE(scaleArray(ctx));  // every box was answered: the button still ends its step
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{texts::kFigureOutOfRange.source});
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_EQ(state.figureX[1], 1e35f);
    // Three copies reach 1E+38, which fits, and they are drawn as 3 × 3 = 9 lines.
    answer({"10", "3"});  // 1E+38 still fits
    EXPECT_TRUE(scaleArray(ctx));
    EXPECT_EQ(canvas.lines().size(), 9u);
}

TEST_F(ScaleArrayTest, AnEmptyFigureIsAskedForButNothingIsDrawn) {
    setFigure({});
    answer({"2", "3"});
    EXPECT_TRUE(scaleArray(ctx));
    expectAllAnswersUsed();
    EXPECT_TRUE(canvas.calls.empty());
}

}  // namespace
}  // namespace moyan
