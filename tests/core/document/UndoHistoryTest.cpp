// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "document/UndoHistory.h"
#include "support/RecordingCanvas.h"

namespace moyan {
namespace {

using testing::RecordingCanvas;

// Fixture holding one recording canvas, drawing state and settings, which captureMoment snapshots
// together and applyMoment writes back, so a test can walk an UndoHistory and watch the whole
// drawing roll back and forward. step captures the moment before a change, draws one line, adds
// one figure vertex, then pushes that before moment with the one after, so each pushed step adds
// exactly one canvas call and one vertex.
struct UndoHistoryTest : ::testing::Test {
    RecordingCanvas canvas;
    DrawingState state;
    ProgramSettings settings;

    DrawingMoment now() { return captureMoment(state, settings, canvas); }
    // One step that draws a line and adds a vertex.
    void step(UndoHistory& h, float x) {
        DrawingMoment before = now();
        canvas.drawLine(0, 0, x, x);
        ASSERT_TRUE(state.addFigureVertex(x, x));
        h.push(std::move(before), now());
    }
};

TEST_F(UndoHistoryTest, UndoAndRedoWalkTheStepsAndANewStepDropsTheRedoSide) {
    UndoHistory h(1000);
    EXPECT_FALSE(h.canUndo());
    for (float x : {1.0f, 2.0f, 3.0f}) step(h, x);
    // Undoing steps 3 and then 2 leaves only step 1's vertex and its one recorded line.
    applyMoment(*h.undo(), state, settings, canvas);
    applyMoment(*h.undo(), state, settings, canvas);
    EXPECT_EQ(state.figureCount, 1);
    EXPECT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(canvas.record().operationCount(), 1u);
    applyMoment(*h.redo(), state, settings, canvas);
    EXPECT_EQ(state.figureCount, 2);
    EXPECT_TRUE(h.canRedo());
    step(h, 9.0f);
    EXPECT_FALSE(h.canRedo());
    // Steps 1, 2 and 9 remain: step 3 was still on the redo side when step 9 was pushed, so it was
    // dropped.
    EXPECT_EQ(h.stepCount(), 3u);
    EXPECT_EQ(h.redo(), nullptr);
}

TEST_F(UndoHistoryTest, TheOldestStepsGoFirstAtTheStepCapAndTheByteBudget) {
    UndoHistory many(1000);
    for (int i = 0; i < 150; ++i) step(many, float(i));
    // 150 steps pass the step cap, so the oldest were dropped; exactly kMaxSteps remain and each
    // can be undone.
    EXPECT_EQ(many.stepCount(), UndoHistory::kMaxSteps);
    for (std::size_t i = 0; i < UndoHistory::kMaxSteps; ++i) ASSERT_NE(many.undo(), nullptr);
    EXPECT_EQ(many.undo(), nullptr);
    state = DrawingState();
    canvas.clearCanvas();

    // Pictures of 10 MB against a 35 MB budget: each step keeps two pictures, neighbours share.
    UndoHistory big(10u << 20, 35u << 20);
    for (int i = 0; i < 10; ++i) step(big, float(i));
    // Each step holds a 10 MB picture before and after, but neighbours share one, so two steps
    // hold three pictures (30 MB) and three would hold four (40 MB), past the 35 MB budget.
    EXPECT_EQ(big.stepCount(), 2u);
    EXPECT_LE(big.bytes(), std::size_t{35} << 20);
    // One 100 MB picture alone is already past the 35 MB budget.
    UndoHistory huge(100u << 20, 35u << 20);
    step(huge, 1.0f);
    step(huge, 2.0f);
    EXPECT_EQ(huge.stepCount(), 1u);  // the newest stays whatever it takes
}

TEST_F(UndoHistoryTest, OnlyTheSavedMarkChangingIsNoChange) {
    const DrawingMoment before = now();
    EXPECT_FALSE(momentChanged(before, state, settings, canvas));
    state.pictureSaved = true;
    EXPECT_FALSE(momentChanged(before, state, settings, canvas));
    state.toolMode = ToolMode::Line;
    EXPECT_TRUE(momentChanged(before, state, settings, canvas));
    state = before.state;
    settings.lineWidth = 3;
    EXPECT_TRUE(momentChanged(before, state, settings, canvas));
    settings = before.settings;
    canvas.setCurrentPosition(5, 5);
    EXPECT_TRUE(momentChanged(before, state, settings, canvas));
    // Back at the old position the moment compares equal again, so momentChanged compares values,
    // not whether anything was touched.
    canvas.setCurrentPosition(0, 0);
    EXPECT_FALSE(momentChanged(before, state, settings, canvas));
    canvas.plotPoint(0, 0, kWhite);
    canvas.setCurrentPosition(0, 0);
    EXPECT_TRUE(momentChanged(before, state, settings, canvas));  // the picture changed
}

}  // namespace
}  // namespace moyan
