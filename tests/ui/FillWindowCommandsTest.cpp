// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "fillwindow/FillWindowTexts.h"
#include "support/FormFixture.h"

namespace moyan {
namespace {

using testing::FormFixture;

// Drawn pixels are white on a black canvas; these are the two values the checks compare against.
const QRgb kWhitePixel = qRgb(255, 255, 255);
const QRgb kBlackPixel = qRgb(0, 0, 0);

struct FillWindowCommandsTest : FormFixture {
    void setFigure(std::initializer_list<std::pair<float, float>> pts) {
        DrawingState& s = form->state();
        // The figure list is emptied first so that only the given vertices make up the figure;
        // ASSERT_TRUE stops the test if a vertex is refused.
        s.setFigureCount(0);
        for (auto [x, y] : pts) ASSERT_TRUE(s.addFigureVertex(x, y));
    }
    void typeWindow(std::vector<std::string> bounds) {
        // Cancel to the entry question chooses typed bounds, and the bounds are queued as input
        // answers in order.
        dialogs->messageAnswers.push_back(MessageAnswer::Cancel);
        for (auto& b : bounds) dialogs->inputs.push_back(std::move(b));
        clickButton("load");
    }
};

TEST_F(FillWindowCommandsTest, LoadWithOkLeavesTheFocusAndTakesCornersFromTheMouse) {
    auto* text6 = find<QLineEdit>("Text6");
    text6->setFocus();
    // Ok to the same question chooses taking the corners from the mouse instead.
    dialogs->messageAnswers.push_back(MessageAnswer::Ok);
    find<QPushButton>("load")->click();
    EXPECT_EQ(dialogs->messages(), std::vector<std::string>{texts::kWindowEntryQuestion.source});
    EXPECT_EQ(form->state().toolMode, ToolMode::WindowCorners);
    EXPECT_TRUE(form->canvas().enabled());
    EXPECT_EQ(QApplication::focusWidget(), text6);

    clickCanvas(-20, 10);
    // The second corner ends the mode: the corners are stored, the frame is drawn and the canvas
    // is disabled.
    clickCanvas(20, -10);
    const DrawingState& s = form->state();
    EXPECT_EQ(s.windowLeft, -20);
    EXPECT_EQ(s.windowTop, 10);
    EXPECT_EQ(s.windowRight, 20);
    EXPECT_EQ(s.windowBottom, -10);
    EXPECT_FALSE(form->canvas().enabled());
    EXPECT_EQ(pixelAt(0, 10), kWhitePixel);
    EXPECT_EQ(pixelAt(20, 0), kWhitePixel);
    EXPECT_EQ(pixelAt(0, 0), kBlackPixel);
}

TEST_F(FillWindowCommandsTest, LoadWithCancelTakesTypedBoundsAndDrawsTheFrame) {
    // Fractions come out whole, each at its even neighbour: 12.5 becomes 12 and -7.5 becomes -8.
    typeWindow({"-10", "8", "12.5", "-7.5"});
    const DrawingState& s = form->state();
    EXPECT_EQ(s.windowLeft, -10);
    EXPECT_EQ(s.windowTop, 8);
    EXPECT_EQ(s.windowRight, 12);
    EXPECT_EQ(s.windowBottom, -8);
    for (auto [x, y] : {std::pair{0.0f, 8.0f}, {12, 0}, {0, -8}, {-10, 0}})
        EXPECT_EQ(pixelAt(x, y), kWhitePixel);
    EXPECT_EQ(pixelAt(0, 0), kBlackPixel);
    EXPECT_EQ(s.toolMode, ToolMode::None);
    EXPECT_FALSE(form->canvas().enabled());
}

TEST_F(FillWindowCommandsTest, LoadCancelledAtABoundChangesNothing) {
    const QImage before = form->canvas().image().copy();
    dialogs->messageAnswers.push_back(MessageAnswer::Cancel);
    // nullopt cancels at the second bound. The window keeps its default left of 0, the picture is
    // unchanged, and both queued answers have been used.
    dialogs->inputs = {std::string("-10"), std::nullopt};
    clickButton("load");
    EXPECT_EQ(form->canvas().image(), before);
    EXPECT_EQ(form->state().windowLeft, 0);
    EXPECT_TRUE(dialogs->inputs.empty());
}

TEST_F(FillWindowCommandsTest, FillButtonAndMenuItemBothHatchTheFigure) {
    for (const bool fromMenu : {false, true}) {
        form->canvas().clearCanvas();
        setFigure({{-20, -20}, {20, -20}, {20, 20}, {-20, 20}});
        dialogs->inputs = {std::string("10"), std::string("0")};
        if (fromMenu)
            trigger("tianchong");
        else
            clickButton("fillin");
        EXPECT_TRUE(dialogs->inputs.empty()) << fromMenu;
        // Horizontal lines at y = -10, 0, 10 and 20; the outline itself is not drawn.
        for (float y : {-10.0f, 0.0f, 10.0f})
            EXPECT_EQ(pixelAt(0, y), kWhitePixel) << fromMenu << " " << y;
        // (0, 5) lies between the lines at 0 and 10, so it stays black.
        EXPECT_EQ(pixelAt(0, 5), kBlackPixel) << fromMenu;
        // x = -20 is on the square's outline, which hatching does not draw.
        EXPECT_EQ(pixelAt(-20, 5), kBlackPixel) << fromMenu;
    }
}

TEST_F(FillWindowCommandsTest, OpenErasesOutlineAndFrameAndDrawsTheClippedFigure) {
    setFigure({{-10, -10}, {10, -10}, {10, 10}, {-10, 10}});
    for (int i = 1; i <= 4; ++i) {
        // j wraps 4 back to 1 so the four lines close the square; the figure arrays are indexed
        // from 1.
        const int j = i % 4 + 1;
        const DrawingState& s = form->state();
        form->canvas().drawLine(s.figureX[i], s.figureY[i], s.figureX[j], s.figureY[j], kWhite);
    }
    typeWindow({"-5", "5", "5", "-5"});
    clickButton("open");
    // The outline outside the window is erased. The frame edges at ±5 stay white, and the figure
    // keeps four vertices clipped to the window.
    EXPECT_EQ(pixelAt(0, -10), kBlackPixel);
    EXPECT_EQ(pixelAt(-10, 0), kBlackPixel);
    for (auto [x, y] : {std::pair{0.0f, 5.0f}, {5, 0}, {0, -5}, {-5, 0}})
        EXPECT_EQ(pixelAt(x, y), kWhitePixel);
    EXPECT_EQ(form->state().figureCount, 4);
    EXPECT_EQ(form->state().figureX[1], -5.0f);
}

}  // namespace
}  // namespace moyan
