// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>
#include <string>
#include <vector>

#include "support/FormFixture.h"
#include "transform/FigureRoutines.h"

namespace moyan {
namespace {

using testing::FormFixture;

// The square (-20, -20)..(20, 20) drawn on the real canvas, about the origin.
struct TransformCommandsTest : FormFixture {
    void drawSquare() {
        // The canvas and the figure are emptied first, so each case starts from the same picture
        // whatever the previous case left.
        form->canvas().clearCanvas();
        DrawingState& s = form->state();
        s.setFigureCount(0);
        for (auto [x, y] :
             {std::pair{-20.0f, -20.0f}, {20.0f, -20.0f}, {20.0f, 20.0f}, {-20.0f, 20.0f}})
            ASSERT_TRUE(s.addFigureVertex(x, y));
        auto ctx = form->context();
        drawFigureOutline(ctx, s.drawColor);
    }
    // Lines are one pixel wide; look at the pixel and its neighbours.
    bool whiteNear(float x, float y) {
        const QImage& img = form->canvas().image();
        const int px = qRound(CanvasMapping::toPixelX(x));
        const int py = qRound(CanvasMapping::toPixelY(y));
        // A 3×3 window around the nearest pixel, so an edge rounded one pixel off still counts.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (img.pixel(px + dx, py + dy) == qRgb(255, 255, 255)) return true;
        return false;
    }
};

TEST_F(TransformCommandsTest, EachButtonAndMenuItemRunsItsCommand) {
    const struct {
        const char* control;
        bool isMenu;
        std::vector<std::optional<std::string>> inputs;
        std::vector<MessageAnswer> answers;
        float x1, y1;          // vertex 1 afterwards
        float newX, newY;      // a point on a drawn copy
        bool oldOutlineStays;  // checked at (0, -20), the middle of the old bottom edge
        bool canvasEnabledAfter;
    } cases[] = {
        {"change", false, {"1", "2"}, {}, -40, -40, 0, -40, false, true},
        {"dbibianh", true, {"2"}, {}, -40, -40, 0, -40, false, true},
        {"fdblbh", true, {"2", "2"}, {}, -40, -40, 0, -40, true, true},
        {"xuazhuann", true, {"45", "0", "0"}, {}, 0, -28.28f, 14.14f, -14.14f, false, true},
        {"Command1",
         false,
         {"45", "0", "0"},
         {MessageAnswer::Yes},
         -20,
         -20,
         14.14f,
         -14.14f,
         true,
         true},
        {"hxzlie",
         true,
         {"45", "0", "0", "1"},
         {MessageAnswer::No},
         0,
         -28.28f,
         14.14f,
         -14.14f,
         true,
         true},
        {"Command2", false, {"2", "1"}, {}, -40, -40, 0, -40, true, false},
        {"bilizl", true, {"2", "1"}, {}, -40, -40, 0, -40, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        drawSquare();
        form->canvas().setEnabled(true);
        // Preconditions: the old bottom edge is drawn and the copy's spot is still dark, so the
        // later checks show a real change.
        ASSERT_TRUE(whiteNear(0, -20));
        ASSERT_FALSE(whiteNear(c.newX, c.newY));
        dialogs->shown.clear();
        dialogs->inputs.assign(c.inputs.begin(), c.inputs.end());
        dialogs->messageAnswers.assign(c.answers.begin(), c.answers.end());

        if (c.isMenu)
            trigger(c.control);
        else
            clickButton(c.control);

        // Both queues must be drained, proving the command consumed every answer the row supplied.
        EXPECT_TRUE(dialogs->inputs.empty());
        EXPECT_TRUE(dialogs->messageAnswers.empty());
        EXPECT_NEAR(form->state().figureX[1], c.x1, 0.01f);
        EXPECT_NEAR(form->state().figureY[1], c.y1, 0.01f);
        EXPECT_TRUE(whiteNear(c.newX, c.newY));
        EXPECT_EQ(whiteNear(0, -20), c.oldOutlineStays);
        // Command2 is the only row that disables the canvas; bilizl, with the same inputs, leaves
        // it enabled.
        EXPECT_EQ(form->canvas().enabled(), c.canvasEnabledAfter);
    }
}

TEST_F(TransformCommandsTest, CancellingTheScaleArrayButtonLeavesTheCanvasEnabled) {
    drawSquare();
    form->canvas().setEnabled(true);
    // std::nullopt answers the second prompt as cancelled.
    dialogs->inputs = {std::string("2"), std::nullopt};
    clickButton("Command2");
    EXPECT_TRUE(form->canvas().enabled());
    // The figure keeps its drawn coordinates after the cancel.
    EXPECT_EQ(form->state().figureX[1], -20.0f);
}

TEST_F(TransformCommandsTest, ARefusedScaleArrayStillEndsTheButtonsDrawingStep) {
    drawSquare();
    form->canvas().setEnabled(true);
    dialogs->inputs = {std::string("1e30"), std::string("3")};  // the third copy overflows
    clickButton("Command2");
    // Exactly one message reports the refusal and the figure is untouched, yet the canvas is
    // disabled, unlike the cancel case.
    EXPECT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(form->state().figureX[1], -20.0f);
    EXPECT_FALSE(form->canvas().enabled());
}

}  // namespace
}  // namespace moyan
