// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include "fillwindow/DisplayWindow.h"
#include "fillwindow/FillWindowTexts.h"
#include "input/MouseInput.h"
#include "input/Tools.h"
#include "model/ModelTexts.h"
#include "support/CoreFixture.h"

namespace moyan {
namespace {

using testing::CoreFixture;
using testing::expectLines;

// The prompts the typed path shows, one per bound, in the order the bounds are asked; a rejected
// answer brings the same bound's prompt again.
const std::vector<std::string> kBoundPrompts = {"请输入左上角X的坐标", "请输入左上角Y的坐标",
                                                "请输入右下角X的坐标", "请输入右下角Y的坐标"};

// Gives every test a window that is already set, so each test can tell what the command sets from
// what it leaves alone.
struct DisplayWindowTest : CoreFixture {
    // An earlier window, so that what the command leaves alone can be seen.
    void SetUp() override {
        // The corner lists are read from index 1, so entry 0 is never checked. The corners are not
        // whole numbers, so a test can tell whether a frame uses the stored float corners or the
        // rounded whole bounds.
        state.windowLeft = 1;
        state.windowTop = 2;
        state.windowRight = 3;
        state.windowBottom = 4;
        state.windowCornerX = {0, 1.25f, 3.25f};
        state.windowCornerY = {0, 2.25f, 4.25f};
        // A count of 1 means one corner is already placed. The mouse test relies on this so that
        // its first press is taken as a second corner.
        state.windowClickCount = 1;
        // Text is the tool that the mouse path must replace and the typed path must keep.
        state.toolMode = ToolMode::Text;
    }
    // Checks only a sample of the earlier window: the four whole bounds, one X corner, one Y
    // corner and the click count. The argument labels each failure.
    void expectEarlierWindow(const char* what) {
        EXPECT_EQ(state.windowLeft, 1) << what;
        EXPECT_EQ(state.windowTop, 2) << what;
        EXPECT_EQ(state.windowRight, 3) << what;
        EXPECT_EQ(state.windowBottom, 4) << what;
        EXPECT_EQ(state.windowCornerX[1], 1.25f) << what;
        EXPECT_EQ(state.windowCornerY[2], 4.25f) << what;
        EXPECT_EQ(state.windowClickCount, 1) << what;
    }
};

// Ok chooses the mouse. The question must be the only dialog shown before the choice, with
// OK/Cancel buttons and an empty title.
TEST_F(DisplayWindowTest, AsksMouseOrTypedWithOkCancel) {
    dialogs.messageAnswers = {MessageAnswer::Ok};
    defineDisplayWindow(ctx);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "如果你想用鼠标输入请选择:确定\r\n用坐标值输入选择:取消");
    EXPECT_EQ(dialogs.shown[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(dialogs.shown[0].title, "");
}

// Choosing the mouse only switches the tool to WindowCorners and enables the canvas. Bounds,
// corners and the count keep their SetUp values, and nothing is drawn until a press.
TEST_F(DisplayWindowTest, MouseEntryHandsOverToTheCornerToolWithoutResettingAnything) {
    dialogs.messageAnswers = {MessageAnswer::Ok};
    defineDisplayWindow(ctx);
    EXPECT_EQ(state.toolMode, ToolMode::WindowCorners);
    EXPECT_TRUE(canvas.enabled());
    EXPECT_TRUE(canvas.calls.empty());
    expectEarlierWindow("after choosing the mouse");

    // windowClickCount is still 1, so the very first press is a second corner: the new window
    // keeps the earlier first corner, its frame is drawn and the canvas is disabled.
    canvasPress(ctx, 20.5f, -7.5f);
    // Left stays 1 from the earlier first corner. The press is rounded half to even, so 20.5 gives
    // 20 and -7.5 gives -8.
    EXPECT_EQ(state.windowLeft, 1);
    EXPECT_EQ(state.windowRight, 20);
    EXPECT_EQ(state.windowBottom, -8);
    // The frame runs from the stored float corner (1.25, 2.25), not from the rounded bound 1, to
    // the exact pressed point. It goes along the top edge, then down the right side, back along
    // the bottom and up the left side.
    expectLines(canvas.lines(),
                {{1.25f, 2.25f, 20.5f, 2.25f},
                 {20.5f, 2.25f, 20.5f, -7.5f},
                 {20.5f, -7.5f, 1.25f, -7.5f},
                 {1.25f, -7.5f, 1.25f, 2.25f}},
                kWhite);
    // Disabling the canvas after the second corner ends mouse entry.
    EXPECT_FALSE(canvas.enabled());
}

// Cancel on the question chooses typed entry. Each answer is read as a number and rounded half to
// even: 12.5 gives 12, 13.5 gives 14, -2.5 gives -2 and 0.5 gives 0. Surrounding spaces and an
// exponent such as 1.5E1 (15) are accepted, and both ends of -32768..32767 are allowed.
TEST_F(DisplayWindowTest, TypedBoundsAreRoundedHalvesToEvenAndFramed) {
    const struct {
        std::vector<std::string> answers;
        WindowBounds bounds;
    } cases[] = {
        {{"-10", "8", "12.5", "-7.5"}, {-10, 8, 12, -8}},
        {{"13.5", "-2.5", "0.5", "2.5"}, {14, -2, 0, 2}},  // reversed bounds are kept as typed
        {{" -32768 ", "32767", "1.5E1", "-0.49"}, {-32768, 32767, 15, 0}},
    };
    // SetUp restores the earlier window and the records are cleared, so each case's checks see
    // only its own run.
    for (const auto& c : cases) {
        SetUp();
        canvas.reset();
        dialogs.shown.clear();
        dialogs.messageAnswers = {MessageAnswer::Cancel};
        for (const auto& a : c.answers) dialogs.inputs.push_back(a);
        defineDisplayWindow(ctx);

        EXPECT_EQ(dialogs.prompts(), kBoundPrompts);
        const WindowBounds& w = c.bounds;
        EXPECT_EQ(state.windowLeft, w.left);
        EXPECT_EQ(state.windowTop, w.top);
        EXPECT_EQ(state.windowRight, w.right);
        EXPECT_EQ(state.windowBottom, w.bottom);
        // On this path the frame and the corners both come from the rounded whole bounds turned
        // back into floats.
        const float l = w.left, t = w.top, r = w.right, b = w.bottom;
        expectLines(canvas.lines(), {{l, t, r, t}, {r, t, r, b}, {r, b, l, b}, {l, b, l, t}},
                    kWhite);
        // Corner 1 becomes (left, top) and corner 2 becomes (right, bottom), replacing the
        // fractional corners set by SetUp.
        EXPECT_EQ(state.windowCornerX[1], l);
        EXPECT_EQ(state.windowCornerY[1], t);
        EXPECT_EQ(state.windowCornerX[2], r);
        EXPECT_EQ(state.windowCornerY[2], b);
        // The typed path leaves the tool, the canvas and the corner count alone.
        EXPECT_EQ(state.toolMode, ToolMode::Text);
        EXPECT_FALSE(canvas.enabled());
        // The count stays 1, so by the mouse test's rule a later press would still be taken as a
        // second corner.
        EXPECT_EQ(state.windowClickCount, 1);
    }
}

// The typed frame takes its colour from state.drawColor, not from a fixed colour.
TEST_F(DisplayWindowTest, TypedFrameUsesTheDrawingColour) {
    state.drawColor = 0x00FF00;
    dialogs.messageAnswers = {MessageAnswer::Cancel};
    dialogs.inputs = {"-5", "5", "5", "-5"};
    defineDisplayWindow(ctx);
    ASSERT_EQ(canvas.lines().size(), 4u);
    for (const auto& l : canvas.lines()) EXPECT_EQ(l.color, 0x00FF00u);
}

// An empty optional cancels the input dialog. cancelAt is the number of bounds answered before the
// cancel, so each of the four prompts is tried in turn.
TEST_F(DisplayWindowTest, CancelOnAnyBoundLeavesTheEarlierWindow) {
    for (int cancelAt = 0; cancelAt < 4; ++cancelAt) {
        SetUp();
        canvas.reset();
        dialogs.messageAnswers = {MessageAnswer::Cancel};
        for (int i = 0; i < cancelAt; ++i) dialogs.inputs.push_back("9");
        dialogs.inputs.push_back(std::nullopt);
        defineDisplayWindow(ctx);
        // Every queued answer, including the cancel, must have been taken.
        EXPECT_TRUE(dialogs.inputs.empty()) << cancelAt;
        // Nothing is drawn, and bounds answered before the cancel are not stored, so the whole
        // earlier window remains.
        EXPECT_TRUE(canvas.calls.empty()) << cancelAt;
        expectEarlierWindow("cancelled");
    }
}

// A text that is not a number, or an empty answer, brings kNotANumber. A whole number outside
// -32768..32767 brings kWholeNumberOutOfRange. In both cases the same bound is asked again.
TEST_F(DisplayWindowTest, NonNumbersAndOutOfRangeBoundsAreAskedAgain) {
    dialogs.messageAnswers = {MessageAnswer::Cancel};
    dialogs.inputs = {"左", "-10", "", "8", "40000", "12", "-32769", "-8"};
    defineDisplayWindow(ctx);
    // The entry question comes first, then one message for each rejected answer, in the order the
    // answers were given.
    EXPECT_EQ(
        dialogs.messages(),
        (std::vector<std::string>{texts::kWindowEntryQuestion.source, texts::kNotANumber.source,
                                  texts::kNotANumber.source, texts::kWholeNumberOutOfRange.source,
                                  texts::kWholeNumberOutOfRange.source}));
    // Each bound's prompt appears twice: once for the rejected answer and once for the accepted
    // one.
    EXPECT_EQ(dialogs.prompts(),
              (std::vector<std::string>{kBoundPrompts[0], kBoundPrompts[0], kBoundPrompts[1],
                                        kBoundPrompts[1], kBoundPrompts[2], kBoundPrompts[2],
                                        kBoundPrompts[3], kBoundPrompts[3]}));
    // Only the accepted answers reach the bounds.
    EXPECT_EQ(state.windowLeft, -10);
    EXPECT_EQ(state.windowTop, 8);
    EXPECT_EQ(state.windowRight, 12);
    EXPECT_EQ(state.windowBottom, -8);
    EXPECT_EQ(canvas.lines().size(), 4u);
}

}  // namespace
}  // namespace moyan
