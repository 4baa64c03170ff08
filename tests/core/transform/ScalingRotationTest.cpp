// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>
#include <string>
#include <vector>

#include "model/ModelTexts.h"
#include "support/CoreFixture.h"
#include "transform/ScalingRotation.h"
#include "transform/TransformTexts.h"

namespace moyan {
namespace {

using testing::CoreFixture;
using testing::expectLines;
using Answers = std::vector<std::optional<std::string>>;
using Command = void (*)(CommandContext&);

// The two colours differ so that linesIn can split the recorded lines into erase strokes, drawn in
// the background colour, and strokes of the new outline, drawn in the draw colour.
constexpr Color kBack = rgb(1, 2, 3);
constexpr Color kDraw = rgb(200, 100, 50);

struct ScalingRotationTest : CoreFixture {
    void SetUp() override {
        // Scaling about the vertex mean (2, 1) takes vertex 2 from (6, 0) to (2 + 2·4, 1 + 2·(−1))
        // = (10, −1) with factor 2, and to (10, 0.5) with factors 2 and 0.5. A half turn about (2,
        // 1) takes it to (2·2 − 6, 2·1 − 0) = (−2, 2). These are the x2, y2 values in the table
        // below.
        setFigure({{0, 0}, {6, 0}, {0, 3}});  // vertex mean (2, 1)
        state.backColor = kBack;
        state.drawColor = kDraw;
    }
    // The answers are loaded as the queue the scripted dialogs take from in order. Checking that
    // the queue is empty afterwards means a command that asks fewer boxes than scripted fails
    // here, not silently.
    void run(Command command, const Answers& answers) {
        dialogs.inputs.assign(answers.begin(), answers.end());
        command(ctx);
        EXPECT_TRUE(dialogs.inputs.empty()) << "unused answers";
    }
    // Vertices are read at indices 1 to 3. Only vertex 2 and vertex 3's y are checked; any
    // transform tested here with a factor other than one would move them.
    void expectFigureUnchanged() {
        ASSERT_EQ(state.figureCount, 3);
        EXPECT_EQ(state.figureX[2], 6.0f);
        EXPECT_EQ(state.figureY[2], 0.0f);
        EXPECT_EQ(state.figureY[3], 3.0f);
    }
    // Keeps the canvas's recording order, so the position of each erase or draw stroke within its
    // colour can be compared.
    std::vector<testing::RecordingCanvas::Call> linesIn(Color c) const {
        std::vector<testing::RecordingCanvas::Call> out;
        for (const auto& l : canvas.lines())
            if (l.color == c) out.push_back(l);
        return out;
    }
};

// The erases flag is false for the two non-uniform paths. They draw the new outline without
// background-colour strokes, so only three lines are recorded instead of six.
TEST_F(ScalingRotationTest, EachPathAsksItsBoxesThenErasesAndDrawsInOrder) {
    using namespace texts;
    const struct {
        const char* name;
        Command command;
        Answers answers;
        std::vector<std::string> prompts;
        bool erases;
        float x2, y2;  // vertex 2 afterwards
    } cases[] = {
        {"code 1",
         combinedTransformation,
         {"1", "2"},
         {kTransformCodePrompt.source, kScaleFactorPrompt.source},
         true,
         10,
         -1},
        {"dbibianh", uniformScaling, {"2"}, {kScaleFactorPrompt.source}, true, 10, -1},
        {"code 2",
         combinedTransformation,
         {"2", "2", "0.5"},
         {kTransformCodePrompt.source, kScaleXPrompt.source, kScaleYPrompt.source},
         false,
         10,
         0.5f},
        {"fdblbh",
         nonUniformScaling,
         {"2", "0.5"},
         {kScaleXPrompt.source, kScaleYPrompt.source},
         false,
         10,
         0.5f},
        {"code 3",
         combinedTransformation,
         {"3", "180", "2", "1"},
         {kTransformCodePrompt.source, kRotationAnglePrompt.source, kCentreXPrompt.source,
          kCentreYPrompt.source},
         true,
         -2,
         2},
        {"xuazhuann",
         rotation,
         {"180", "2", "1"},
         {kRotationAnglePrompt.source, kCentreXPrompt.source, kCentreYPrompt.source},
         true,
         -2,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is built once per TEST_F, so SetUp is called again to restore the figure and
        // colours that the previous case transformed.
        SetUp();
        state.figureClosed = false;  // an open chain: its closing edge shows afterwards anyway
        state.toolMode = ToolMode::Line;
        canvas.setEnabled(true);
        // Clears calls from earlier cases; setEnabled comes first so drawing is recorded at all.
        canvas.reset();
        dialogs.shown.clear();

        run(c.command, c.answers);

        EXPECT_EQ(dialogs.prompts(), c.prompts);
        EXPECT_TRUE(dialogs.messages().empty());
        EXPECT_NEAR(state.figureX[2], c.x2, 1e-4f);
        EXPECT_NEAR(state.figureY[2], c.y2, 1e-4f);
        // Vertices 1 and 3 are read after the run, so the expected outline follows whatever the
        // transform made of them; only vertex 2 is checked against worked numbers.
        const float x1 = state.figureX[1], y1 = state.figureY[1], x3 = state.figureX[3],
                    y3 = state.figureY[3];
        const auto drawn = canvas.lines();
        ASSERT_EQ(drawn.size(), c.erases ? 6u : 3u);
        if (c.erases)
            expectLines(linesIn(kBack), {{0, 3, 0, 0}, {0, 0, 6, 0}, {6, 0, 0, 3}}, kBack);
        EXPECT_TRUE(c.erases || linesIn(kBack).empty());
        // the new outline comes after the erase, closing edge first
        expectLines(linesIn(kDraw), {{x3, y3, x1, y1}, {x1, y1, c.x2, c.y2}, {c.x2, c.y2, x3, y3}},
                    kDraw);
        // The last stroke is in the draw colour, so nothing erases part of the new outline after
        // it is drawn.
        EXPECT_EQ(drawn.back().color, kDraw);
        EXPECT_EQ(state.figureCount, 3);
        // The command keeps the figure open, the tool unchanged and the canvas enabled.
        EXPECT_FALSE(state.figureClosed);
        EXPECT_EQ(state.toolMode, ToolMode::Line);
        EXPECT_TRUE(canvas.enabled());
    }
}

TEST_F(ScalingRotationTest, CodesOtherThanOneToThreeEndAfterTheCodeBox) {
    // Codes are rounded to the nearest integer before checking, so 0.5 gives 0 and 3.5 gives 4,
    // both outside 1 to 3. Out-of-range values such as 40000 and −1E+300 also end the command
    // silently, with no message.
    for (const char* code : {"0", "4", "-1", "0.5", "3.5", "40000", "-1E+300"}) {
        SCOPED_TRACE(code);
        dialogs.shown.clear();
        run(combinedTransformation, {code});
        EXPECT_EQ(dialogs.prompts(), std::vector<std::string>{texts::kTransformCodePrompt.source});
        EXPECT_TRUE(dialogs.messages().empty());
        EXPECT_TRUE(canvas.calls.empty());
        expectFigureUnchanged();
    }
}

TEST_F(ScalingRotationTest, HalvesRoundToEvenSoOneAndAHalfAndTwoAndAHalfBothSelectCodeTwo) {
    for (const char* code : {"1.5", "2.5"}) {
        dialogs.shown.clear();
        // The null answer cancels the X-factor box. Only which box the code led to is checked.
        run(combinedTransformation, {code, std::nullopt});
        EXPECT_EQ(dialogs.prompts(), (std::vector<std::string>{texts::kTransformCodePrompt.source,
                                                               texts::kScaleXPrompt.source}))
            << code;
    }
}

TEST_F(ScalingRotationTest, CancelAtAnyBoxEndsWithNothingChangedOrDrawn) {
    const struct {
        Command command;
        Answers answers;
    } cases[] = {
        {combinedTransformation, {std::nullopt}},
        {combinedTransformation, {"1", std::nullopt}},
        {uniformScaling, {std::nullopt}},
        {nonUniformScaling, {std::nullopt}},
        {nonUniformScaling, {"2", std::nullopt}},
        {rotation, {std::nullopt}},
        {rotation, {"90", std::nullopt}},
        {rotation, {"90", "1", std::nullopt}},
        {combinedTransformation, {"3", "90", "1", std::nullopt}},
    };
    for (const auto& c : cases) {
        // The cancelling null answer is always last, so size − 1 counts the answers given before
        // it.
        SCOPED_TRACE(::testing::Message() << "after " << c.answers.size() - 1 << " answers");
        run(c.command, c.answers);
        EXPECT_TRUE(canvas.calls.empty());
        EXPECT_TRUE(dialogs.messages().empty());
        expectFigureUnchanged();
    }
}

TEST_F(ScalingRotationTest, AnswersThatAreNoNumberOrTooLargeGetAMessageAndTheSameBox) {
    // "" and "two" are not numbers, and 1E+39 is beyond float range, so each brings back the X
    // box. The final 2 and 1 make vertex 2's x equal to 2 + 2·4 = 10.
    run(nonUniformScaling, {"", "two", "1E+39", "2", "1"});
    EXPECT_EQ(dialogs.prompts(),
              (std::vector<std::string>{texts::kScaleXPrompt.source, texts::kScaleXPrompt.source,
                                        texts::kScaleXPrompt.source, texts::kScaleXPrompt.source,
                                        texts::kScaleYPrompt.source}));
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{texts::kNotANumber.source, texts::kNotANumber.source,
                                        texts::kValueOutOfRange.source}));
    EXPECT_EQ(state.figureX[2], 10.0f);
}

// The transformed figure is checked before any erase stroke. A result past the float maximum gives
// one message and leaves the canvas empty.
TEST_F(ScalingRotationTest, ResultsBeyondSinglePrecisionAreRefusedBeforeAnythingIsErased) {
    const struct {
        Command command;
        Answers answers;
    } cases[] = {
        {uniformScaling, {"1E+38"}},                // 6 * 1E+38
        {nonUniformScaling, {"1", "-3E+38"}},       // 3 * -3E+38
        {rotation, {"180", "3E+38", "0"}},          // 2 * 3E+38 - x
        {combinedTransformation, {"1", "-1E+38"}},  // through the code box too
    };
    for (const auto& c : cases) {
        dialogs.shown.clear();
        run(c.command, c.answers);
        EXPECT_EQ(dialogs.messages(), std::vector<std::string>{texts::kFigureOutOfRange.source});
        EXPECT_TRUE(canvas.calls.empty());
        expectFigureUnchanged();
    }
}

TEST_F(ScalingRotationTest, AnEmptyFigureStillAsksEveryBoxAndDrawsNothing) {
    setFigure({});
    // With no vertices, all four boxes (code, angle, centre x, centre y) are still asked.
    run(combinedTransformation, {"3", "45", "1", "1"});
    EXPECT_EQ(dialogs.prompts().size(), 4u);
    // A factor of 0 on an empty figure still draws nothing, not even an erase.
    run(uniformScaling, {"0"});
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_EQ(state.figureCount, 0);
}

// A factor of one still erases and redraws the same three edges, rather than skipping the redraw.
TEST_F(ScalingRotationTest, FactorOneRedrawsInPlaceAfterErasing) {
    run(uniformScaling, {"1"});
    expectLines(linesIn(kBack), {{0, 3, 0, 0}, {0, 0, 6, 0}, {6, 0, 0, 3}}, kBack);
    expectLines(linesIn(kDraw), {{0, 3, 0, 0}, {0, 0, 6, 0}, {6, 0, 0, 3}}, kDraw);
    std::vector<Color> order;
    for (const auto& l : canvas.lines()) order.push_back(l.color);
    EXPECT_EQ(order, (std::vector<Color>{kBack, kBack, kBack, kDraw, kDraw,
                                         kDraw}));  // erase wholly first
}

}  // namespace
}  // namespace moyan
