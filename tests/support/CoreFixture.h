// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "document/CommandContext.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedDialogs.h"

namespace moyan::testing {

// A drawing state with a recording canvas and scripted dialogs, as a command sees them.
struct CoreFixture : ::testing::Test {
    DrawingState state;
    RecordingCanvas canvas;
    ScriptedDialogs dialogs;
    ProgramSettings settings;
    // Members are built in declaration order, so ctx comes after the four objects it refers to;
    // declaring it above them would bind it to objects not yet constructed.
    CommandContext ctx{state, canvas, dialogs, settings};

    // Starts from an empty figure and adds each pair in order; ASSERT_TRUE leaves only this helper
    // at the first refused vertex, so the pairs after it are never added.
    void setFigure(std::initializer_list<std::pair<float, float>> pts) {
        state.setFigureCount(0);
        for (auto [x, y] : pts) ASSERT_TRUE(state.addFigureVertex(x, y));
    }
    void setControls(std::initializer_list<std::pair<float, float>> pts) {
        state.setControlCount(0);
        for (auto [x, y] : pts) ASSERT_TRUE(state.addControlPoint(x, y));
    }
};

// One expected segment, for comparing against RecordingCanvas lines.
struct Seg {
    float x1, y1, x2, y2;
};

inline void expectLines(const std::vector<RecordingCanvas::Call>& lines, std::initializer_list<Seg> expected,
                        Color color, float tolerance = 1e-4f) {
    // The count is asserted first, so the loop below never indexes past the recorded lines.
    ASSERT_EQ(lines.size(), expected.size());
    std::size_t i = 0;
    // Lines must match in order and direction, within tolerance, and the colour must match
    // exactly; for example, a line (0,0)-(10,0.00005) matches {0,0,10,0}, but (10,0)-(0,0) does
    // not.
    for (const Seg& e : expected) {
        const auto& l = lines[i];
        EXPECT_NEAR(l.x1, e.x1, tolerance) << "line " << i;
        EXPECT_NEAR(l.y1, e.y1, tolerance) << "line " << i;
        EXPECT_NEAR(l.x2, e.x2, tolerance) << "line " << i;
        EXPECT_NEAR(l.y2, e.y2, tolerance) << "line " << i;
        EXPECT_EQ(l.color, color) << "line " << i;
        ++i;
    }
}

}  // namespace moyan::testing
