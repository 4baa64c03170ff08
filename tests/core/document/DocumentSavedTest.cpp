// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "document/Document.h"
#include "support/PixelCanvas.h"

namespace moyan {
namespace {

namespace fs = std::filesystem;

struct DocumentSavedTest : ::testing::Test {
    Document doc{std::make_unique<testing::PixelCanvas>()};
    fs::path file =
        fs::temp_directory_path() / ("moyan-saved-" + std::to_string(::getpid()) + ".moyan");
    void TearDown() override { fs::remove(file); }

    void draw(float x) {
        doc.runCommand([&] {
            doc.canvas().drawLine(0, 0, x, x);
            ASSERT_TRUE(doc.state().addFigureVertex(x, x));
        });
    }
    void save() {
        doc.runCommand([&] { ASSERT_EQ(doc.saveAs(file.string()), std::nullopt); });
    }
    // The saved mark the window and the exit question read follows the document.
    void expectSaved(bool saved) {
        EXPECT_EQ(doc.isSaved(), saved);
        EXPECT_EQ(doc.state().pictureSaved, saved);
    }
};

TEST_F(DocumentSavedTest, ANewDrawingIsUnsavedUntilAFileHoldsIt) {
    expectSaved(false);
    draw(1);
    expectSaved(false);
    save();
    expectSaved(true);
    // A command that changes nothing keeps it saved; one that does, does not.
    doc.runCommand([] {});
    expectSaved(true);
    draw(2);
    expectSaved(false);
}

TEST_F(DocumentSavedTest, UndoingBackToTheSavedMomentCountsAsSavedAndNothingElseDoes) {
    draw(1);  // A
    save();
    draw(2);  // B
    save();
    expectSaved(true);
    doc.undo();  // the screen shows A, the file holds A and B
    expectSaved(false);
    doc.redo();
    expectSaved(true);
    doc.undo();
    doc.undo();
    expectSaved(false);
    doc.redo();
    doc.redo();
    expectSaved(true);
    // Reaching the saved figure again by other commands is a different moment.
    doc.undo();
    draw(2);
    expectSaved(false);
}

TEST_F(DocumentSavedTest, ASaveAfterUndoMovesTheSavedMomentThere) {
    draw(1);
    draw(2);
    save();
    doc.undo();
    save();
    expectSaved(true);
    doc.redo();
    expectSaved(false);
    doc.undo();
    expectSaved(true);
}

TEST_F(DocumentSavedTest, MarkingSavedOutsideACommandAndAPressStillOpen) {
    draw(1);
    doc.markSaved();
    expectSaved(true);
    // A press whose release has not come yet already changed the drawing.
    doc.runCommand([&] { doc.canvas().drawLine(5, 5, 6, 6); }, Document::StepEnd::KeepOpen);
    expectSaved(false);
    doc.markSaved();
    expectSaved(true);
    doc.undo();
    expectSaved(false);
}

TEST_F(DocumentSavedTest, AnOpenedDrawingIsSavedWithNothingToUndo) {
    draw(1);
    save();
    draw(2);
    Document other{std::make_unique<testing::PixelCanvas>()};
    other.runCommand([&] { other.canvas().drawLine(9, 9, 8, 8); });
    ASSERT_EQ(other.open(file.string()), std::nullopt);
    EXPECT_TRUE(other.isSaved());
    EXPECT_TRUE(other.state().pictureSaved);
    EXPECT_FALSE(other.history().canUndo());
    EXPECT_EQ(other.state().figureCount, 1);
    other.runCommand([&] { other.canvas().drawLine(1, 1, 2, 2); });
    EXPECT_FALSE(other.isSaved());
    other.undo();
    EXPECT_TRUE(other.isSaved());
}

}  // namespace
}  // namespace moyan
