// SPDX-License-Identifier: GPL-3.0-or-later
// The document runs user commands as undo steps, without any window: what a step is, what undo
// and redo put back, and what is no step at all.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "document/Document.h"
#include "fillwindow/HatchFill.h"
#include "input/MouseInput.h"
#include "input/Tools.h"
#include "input/TypedInput.h"
#include "shell/SettingsCommands.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedDialogs.h"
#include "transform/Arrays.h"
#include "transform/FigureRoutines.h"

namespace moyan {
namespace {

using testing::RecordingCanvas;
using testing::ScriptedDialogs;

// Everything a step may change, with the picture as the canvas's drawing calls.
struct Everything {
    // The document's drawing state as it stands after a step.
    DrawingState state;
    ProgramSettings settings;
    // The canvas properties, kept apart from the drawing calls in calls.
    CanvasProperties canvas;
    std::vector<RecordingCanvas::Call> calls;
    // The record's operation count, so a step that adds an operation is seen even when the calls
    // look alike.
    std::size_t operations;

    // Each call is compared by op, the four coordinates, radius, colour and text only; other
    // members of a call take no part in equality.
    bool operator==(const Everything& o) const {
        // The call counts are checked first, so the loop below can index o.calls at every i of
        // calls.
        if (!(state == o.state && settings == o.settings && canvas == o.canvas &&
              operations == o.operations && calls.size() == o.calls.size()))
            return false;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            const auto &a = calls[i], &b = o.calls[i];
            if (a.op != b.op || a.x1 != b.x1 || a.y1 != b.y1 || a.x2 != b.x2 || a.y2 != b.y2 ||
                a.radius != b.radius || a.color != b.color || a.text != b.text)
                return false;
        }
        return true;
    }
};

// One document on a recording canvas, with scripted dialogs that answer the prompts the commands
// ask, in order.
struct DocumentTest : ::testing::Test {
    Document doc{std::make_unique<RecordingCanvas>()};
    // The static_cast holds because doc was built with a RecordingCanvas, and the reference lasts
    // as long as doc owns that canvas.
    RecordingCanvas& canvas = static_cast<RecordingCanvas&>(doc.canvas());
    ScriptedDialogs dialogs;

    // Copies everything at once, so a snapshot stays fixed while the document goes on changing.
    Everything now() {
        return {doc.state(), doc.settings(), canvas.properties(), canvas.calls,
                canvas.record().operationCount()};
    }
    // The context is made inside the step, so every change the command makes through it belongs to
    // that step; StepEnd::KeepOpen leaves the step open for a later release.
    void run(const std::function<void(CommandContext&)>& command,
             Document::StepEnd end = Document::StepEnd::Close) {
        doc.runCommand(
            [&] {
                auto ctx = doc.context(dialogs);
                command(ctx);
            },
            end);
    }
    // A drawn square about the origin, taken as one step, with the line tool chosen.
    void drawSquare() {
        // The tool choice and all five points are one step; the fifth point repeats the first, so
        // the outline ends where it began.
        run([](CommandContext& ctx) {
            selectTool(ctx, ToolMode::Line);
            for (auto [x, y] : {std::pair{-20, -20}, {20, -20}, {20, 20}, {-20, 20}, {-20, -20}})
                commitTypedPoint(ctx, std::to_string(x), std::to_string(y));
        });
    }
};

// For each command, undo must restore the exact snapshot taken before it and redo the exact one
// taken after, with exactly one more undoable step in between.
TEST_F(DocumentTest, EachCommandIsOneStepThatUndoAndRedoTakeBackAndGiveBackExactly) {
    const struct {
        const char* name;
        std::function<void(ScriptedDialogs&)> answers;
        std::function<void(CommandContext&)> command;
    } cases[] = {
        {"typed point", [](ScriptedDialogs&) {},
         [](CommandContext& ctx) { commitTypedPoint(ctx, "30", "40"); }},
        {"hatch",
         [](ScriptedDialogs& d) {
             // Two answers for the hatch prompts, taken in order.
             d.inputs = {"2", "30"};
         },
         hatchFillCommand},
        {"circular array",
         [](ScriptedDialogs& d) {
             d.inputs = {"30", "0", "0"};
             // The Yes answers the one question the circular array asks.
             d.messageAnswers = {MessageAnswer::Yes};
         },
         circularArray},
        {"scale array",
         [](ScriptedDialogs& d) {
             d.inputs = {"0.5", "3"};
         },
         [](CommandContext& ctx) { scaleArray(ctx); }},
        {"foreground colour", [](ScriptedDialogs& d) { d.colors = {rgb(255, 0, 0)}; },
         chooseForeColor},
        {"background colour", [](ScriptedDialogs& d) { d.colors = {rgb(0, 0, 128)}; },
         chooseBackgroundColor},
        {"clear", [](ScriptedDialogs&) {}, clearDrawing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh square before each case gives every command a figure to work on, whatever the
        // earlier cases left.
        drawSquare();
        const std::size_t steps = doc.history().undoableCount();
        const Everything before = now();
        c.answers(dialogs);
        run(c.command);
        const Everything after = now();
        // ASSERT, not EXPECT: a command that changed nothing would make the undo and redo checks
        // pass without testing anything.
        ASSERT_FALSE(after == before);
        EXPECT_EQ(doc.history().undoableCount(), steps + 1);

        doc.undo();
        EXPECT_TRUE(now() == before);
        doc.redo();
        EXPECT_TRUE(now() == after);
        // Every scripted input and colour must be used up, so no leftover answer leaks into the
        // next case.
        EXPECT_TRUE(dialogs.inputs.empty() && dialogs.colors.empty());
    }
}

// The cases run one after another on the same drawing, and each must leave both the snapshot and
// the step count as they were.
TEST_F(DocumentTest, ACommandThatChangesNothingIsNoStep) {
    drawSquare();
    const std::size_t steps = doc.history().stepCount();
    const Everything before = now();
    const struct {
        const char* name;
        std::function<void(ScriptedDialogs&)> answers;
        std::function<void(CommandContext&)> command;
    } cases[] = {
        {"cancelled hatch", [](ScriptedDialogs& d) { d.inputs = {std::nullopt}; },
         hatchFillCommand},
        {"array cancelled in its progress",
         [](ScriptedDialogs& d) {
             d.inputs = {"30", "0", "0"};
             d.messageAnswers = {MessageAnswer::Yes};
             // The progress dialog cancels at its fourth step, after the array has started.
             d.cancelAtStep = 4;
         },
         circularArray},
        {"scale array cancelled in its progress",
         [](ScriptedDialogs& d) {
             d.inputs = {"0.5", "20"};
             d.cancelAtStep = 2;
         },
         [](CommandContext& ctx) {
             // The canvas is touched only when scaleArray returns true.
             if (scaleArray(ctx)) ctx.canvas.setEnabled(false);
         }},
        {"cancelled colour dialog", [](ScriptedDialogs& d) { d.colors = {std::nullopt}; },
         chooseForeColor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.answers(dialogs);
        run(c.command);
        // Cleared here so the cancel meant for this case cannot stop a later one.
        dialogs.cancelAtStep.reset();
        EXPECT_TRUE(now() == before);
        EXPECT_EQ(doc.history().stepCount(), steps);
    }
}

// The colour dialog remembers the last colour confirmed in it; that memory is part of the
// drawing, so an undone choice does not come back through a later cancel.
TEST_F(DocumentTest, UndoTakesBackTheColourTheColourDialogRemembers) {
    dialogs.colors = {rgb(255, 0, 0)};
    run(chooseForeColor);
    ASSERT_EQ(doc.state().drawColor, rgb(255, 0, 0));
    doc.undo();
    // White is what the document starts with before any colour is chosen.
    ASSERT_EQ(doc.state().drawColor, kWhite);

    dialogs.colors = {std::nullopt};
    run(chooseForeColor);
    // colorStarts records the colour each dialog opened on; after the undo it must open on white,
    // not on the red that was undone.
    EXPECT_EQ(dialogs.colorStarts.back(), kWhite);
    EXPECT_EQ(doc.state().drawColor, kWhite);
    EXPECT_EQ(canvas.foreColor(), kWhite);
}

// The tool choice is a step of its own, taken before the before snapshot.
TEST_F(DocumentTest, APressAndItsReleaseAreOneStepAndAnUnfinishedPressIsUndoneToo) {
    run([](CommandContext& ctx) {
        selectTool(ctx, ToolMode::Circle);
        ctx.canvas.setEnabled(true);
    });
    const Everything before = now();
    // KeepOpen leaves the press's step open, and the release below closes it, so each press and
    // release is one step.
    run([](CommandContext& ctx) { canvasPress(ctx, 0, 0); }, Document::StepEnd::KeepOpen);
    run([](CommandContext& ctx) { canvasRelease(ctx, 0, 0); });
    run([](CommandContext& ctx) { canvasPress(ctx, 10, 0); }, Document::StepEnd::KeepOpen);
    run([](CommandContext& ctx) { canvasRelease(ctx, 10, 0); });
    ASSERT_FALSE(canvas.only(RecordingCanvas::Op::Circle).empty());
    ASSERT_EQ(doc.history().stepCount(), 3u);  // the tool, then two clicks
    const Everything circle = now();

    // A press whose release never comes is still a step of its own.
    run([](CommandContext& ctx) { canvasPress(ctx, 30, 30); }, Document::StepEnd::KeepOpen);
    // The first undo takes back only the unfinished press, leaving the finished circle.
    doc.undo();
    EXPECT_TRUE(now() == circle);
    // Two more undos remove both clicks and return to the drawing just after the tool was chosen.
    doc.undo();
    doc.undo();
    EXPECT_TRUE(now() == before);
}

TEST_F(DocumentTest, ACommandRunFromWithinAnotherBelongsToItsStep) {
    bool inner = true;
    doc.runCommand([&] {
        auto ctx = doc.context(dialogs);
        commitTypedPoint(ctx, "1", "1");
        // The inner runCommand returns false, because a step is already open and its changes go
        // into that step.
        inner = doc.runCommand([&] { canvas.drawLine(0, 0, 5, 5); });
    });
    EXPECT_FALSE(inner);
    EXPECT_EQ(doc.history().stepCount(), 1u);
    doc.undo();
    // After one undo there are no drawing calls and no figure, so both the typed point and the
    // inner line were in the same step.
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_EQ(doc.state().figureCount, 0);
}

TEST_F(DocumentTest, UndoAndRedoAreNoStepsOfTheirOwn) {
    drawSquare();
    dialogs.inputs = {"2", "30"};
    run(hatchFillCommand);
    ASSERT_EQ(doc.history().stepCount(), 2u);
    // An undo or redo run inside runCommand opens no step, so the step count stays at two while
    // only the position in the history moves.
    doc.runCommand([&] { doc.undo(); });
    doc.runCommand([&] { doc.undo(); });
    doc.runCommand([&] { doc.redo(); });
    EXPECT_EQ(doc.history().stepCount(), 2u);
    EXPECT_EQ(doc.history().undoableCount(), 1u);
}

}  // namespace
}  // namespace moyan
