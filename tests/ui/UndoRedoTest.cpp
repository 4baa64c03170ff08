// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QPointer>
#include <QTemporaryDir>
#include <functional>

#include "render/PictureSaving.h"
#include "support/FormFixture.h"
#include "transform/FigureRoutines.h"
#include "ui/settingsdialogs/TextDialog.h"

namespace moyan {
namespace {

using testing::FormFixture;

// What undo must put back, with the picture as the saved bitmap's bytes.
struct Everything {
    DrawingState state;
    ProgramSettings settings;
    CanvasProperties canvas;
    QByteArray bitmap;
};

struct UndoRedoTest : FormFixture {
    QTemporaryDir dir;

    Everything now() {
        // Every snapshot overwrites the same non-ASCII file name.
        const QString path = dir.filePath("图.bmp");
        // writeBitmap returns an optional. No value is taken as a successful write.
        EXPECT_FALSE(writeBitmap(form->canvas().image(), path).has_value());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // The picture is compared as saved bitmap bytes, so any pixel difference makes two
        // snapshots unequal.
        return {form->state(), form->settings(), form->canvas().properties(), f.readAll()};
    }
    // Each part is checked on its own, so a failure shows which part differs; `when` names the
    // moment.
    void expectSame(const Everything& a, const Everything& b, const char* when) {
        EXPECT_TRUE(a.state == b.state) << when;
        EXPECT_TRUE(a.settings == b.settings) << when;
        EXPECT_TRUE(a.canvas == b.canvas) << when;
        EXPECT_TRUE(a.bitmap == b.bitmap) << when;
    }
    // A square figure about the origin, drawn, with the canvas enabled.
    void drawSquare() {
        DrawingState& s = form->state();
        s.setFigureCount(0);
        for (auto [x, y] :
             {std::pair{-20.0f, -20.0f}, {20.0f, -20.0f}, {20.0f, 20.0f}, {-20.0f, 20.0f}})
            ASSERT_TRUE(s.addFigureVertex(x, y));
        auto ctx = form->context();
        drawFigureOutline(ctx, s.drawColor);
        form->canvas().setEnabled(true);
    }
    // Copies the square fixture to a non-ASCII name. Every call writes the same path.
    std::string polygonFile() {
        QFile in(QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() +
                 "/../core/survey/fixtures/square.txt");
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        const QString path = dir.filePath("多边形.txt");
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(in.readAll());
        return path.toStdString();
    }
    QAction* undoItem() { return find<QAction>("chexiao"); }
    QAction* redoItem() { return find<QAction>("chongzuo"); }
};

TEST_F(UndoRedoTest, EachCommandIsUndoneAndRedoneByteForByte) {
    const struct {
        const char* name;
        std::function<void(UndoRedoTest&)> prepare;
        std::function<void(UndoRedoTest&)> command;
    } cases[] = {
        {"rectangle press and release", [](UndoRedoTest& t) { t.clickButton("cmdjx"); },
         [](UndoRedoTest& t) {
             t.pressCanvas(-30, -10);
             t.releaseCanvas(25, 15);
         }},
        {"circle press and release", [](UndoRedoTest& t) { t.clickButton("cmdyuan"); },
         [](UndoRedoTest& t) {
             t.pressCanvas(0, 0);
             t.releaseCanvas(15, 0);
         }},
        {"typed point",
         [](UndoRedoTest& t) {
             t.clickButton("cut");
             t.typePoint("-40", "-10");
         },
         [](UndoRedoTest& t) { t.typePoint("30", "20"); }},
        {"transformation",
         [](UndoRedoTest& t) {
             t.drawSquare();
             t.dialogs->inputs = {std::string("2")};
         },
         [](UndoRedoTest& t) { t.trigger("dbibianh"); }},
        {"array",
         [](UndoRedoTest& t) {
             t.drawSquare();
             t.dialogs->inputs = {std::string("45"), std::string("0"), std::string("0"),
                                  std::string("1")};
             t.dialogs->messageAnswers = {MessageAnswer::No};
         },
         [](UndoRedoTest& t) { t.trigger("hxzlie"); }},
        {"hatch",
         [](UndoRedoTest& t) {
             t.drawSquare();
             t.dialogs->inputs = {std::string("5"), std::string("30")};
         },
         [](UndoRedoTest& t) { t.clickButton("fillin"); }},
        {"clip",
         [](UndoRedoTest& t) {
             t.drawSquare();
             t.dialogs->messageAnswers = {MessageAnswer::Cancel};
             t.dialogs->inputs = {std::string("-5"), std::string("5"), std::string("5"),
                                  std::string("-5")};
             t.clickButton("load");
         },
         [](UndoRedoTest& t) { t.clickButton("open"); }},
        {"curve",
         [](UndoRedoTest& t) {
             t.clickButton("pointinput");
             for (auto [x, y] : {std::pair{"-40", "0"}, {"-10", "30"}, {"10", "-30"}, {"40", "0"}})
                 t.typePoint(x, y);
         },
         [](UndoRedoTest& t) { t.clickButton("curve"); }},
        {"polygon load",
         [](UndoRedoTest& t) {
             t.clickButton("cut");
             t.dialogs->files = {t.polygonFile()};
         },
         [](UndoRedoTest& t) { t.clickButton("polygon"); }},
        {"move",
         [](UndoRedoTest& t) {
             t.drawSquare();
             t.trigger("daijiyid");
         },
         [](UndoRedoTest& t) {
             t.pressCanvas(30, 10);
             t.releaseCanvas(30, 10);
         }},
        {"close figure",
         [](UndoRedoTest& t) {
             t.clickButton("cut");
             for (auto [x, y] : {std::pair{"-40", "0"}, {"-10", "30"}, {"10", "-30"}})
                 t.typePoint(x, y);
         },
         [](UndoRedoTest& t) { t.clickButton("close"); }},
        {"clear", [](UndoRedoTest& t) { t.drawSquare(); },
         [](UndoRedoTest& t) { t.clickButton("clean"); }},
        {"background colour",
         [](UndoRedoTest& t) {
             t.drawSquare();
             t.dialogs->colors = {rgb(0, 0, 128)};
         },
         [](UndoRedoTest& t) { t.clickButton("pbc"); }},
        {"foreground colour", [](UndoRedoTest& t) { t.dialogs->colors = {rgb(255, 0, 0)}; },
         [](UndoRedoTest& t) { t.trigger("xtys"); }},
        {"tool choice after a figure",
         [](UndoRedoTest& t) {
             t.clickButton("cut");
             t.typePoint("-40", "0");
             t.typePoint("10", "10");
         },
         [](UndoRedoTest& t) { t.clickButton("cmdjx"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A picture with a little on it and a wider pen, so there is something to put back.
        form->canvas().setDrawWidth(2);
        form->settings().lineWidth = 2;
        form->canvas().drawCircle(50, 40, 10, rgb(0, 255, 0));
        c.prepare(*this);
        const Everything before = now();
        // Steps are counted after prepare, so any steps prepare adds are not counted against the
        // command.
        const std::size_t steps = form->history().undoableCount();

        c.command(*this);
        const Everything after = now();
        ASSERT_EQ(form->history().undoableCount(), steps + 1);
        // The command must change the state, the picture or the canvas properties. Settings are
        // left out of this check.
        EXPECT_FALSE(after.state == before.state && after.bitmap == before.bitmap &&
                     after.canvas == before.canvas);
        // Every queued input, colour and file must have been used by the command.
        EXPECT_TRUE(dialogs->inputs.empty() && dialogs->colors.empty() && dialogs->files.empty());

        ASSERT_TRUE(undoItem()->isEnabled());
        trigger("chexiao");
        // Undo must restore everything, including settings and the bitmap bytes.
        expectSame(now(), before, "after undo");
        EXPECT_TRUE(redoItem()->isEnabled());
        trigger("chongzuo");
        expectSame(now(), after, "after redo");
        // After redo there is nothing left to redo.
        EXPECT_FALSE(redoItem()->isEnabled());

        trigger("chexiao");
        // The case ends with undo followed by clean, so the next case starts from the picture
        // after clean.
        clickButton("clean");  // a new step drops what could have been redone
        EXPECT_FALSE(redoItem()->isEnabled());
        // Answers queued by prepare (the clip case's Cancel, for example) are dropped, so none
        // reaches the next case.
        dialogs->messageAnswers.clear();
    }
}

TEST_F(UndoRedoTest, MenuItemsAreDisabledUntilThereIsSomethingToUndoOrRedo) {
    EXPECT_EQ(undoItem()->text(), QString("撤销"));
    EXPECT_EQ(redoItem()->text(), QString("重做"));
    EXPECT_EQ(undoItem()->parent()->objectName(), QString("xiugai"));
    EXPECT_EQ(undoItem()->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(redoItem()->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    EXPECT_FALSE(undoItem()->isEnabled());
    EXPECT_FALSE(redoItem()->isEnabled());

    // Undo and redo run as commands (others hang on commandRan) without becoming steps.
    int ran = 0;
    QObject::connect(form.get(), &Form1::commandRan, [&] { ++ran; });
    clickButton("cut");
    EXPECT_TRUE(undoItem()->isEnabled());
    trigger("chexiao");
    // The cut click and the undo each emitted commandRan once.
    EXPECT_EQ(ran, 2);
    EXPECT_FALSE(undoItem()->isEnabled());
    EXPECT_TRUE(redoItem()->isEnabled());
    // The undone step is kept for redo, and the undo itself adds no step.
    EXPECT_EQ(form->history().stepCount(), 1u);
    EXPECT_EQ(form->state().toolMode, ToolMode::None);
    EXPECT_FALSE(form->canvas().enabled());
}

TEST_F(UndoRedoTest, TheKeysWorkWhileACoordinateBoxHasTheCaret) {
    clickButton("cmdyuan");
    // Choosing the circle tool puts the caret in Text5.
    ASSERT_EQ(QApplication::focusWidget(), find<QLineEdit>("Text5"));
    find<QLineEdit>("Text5")->setText("12");
    // Ctrl+Z undoes the tool choice and Ctrl+Y redoes it. Then Ctrl+Z followed by Ctrl+Shift+Z,
    // the second redo shortcut, leaves the circle tool current again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->state().toolMode, ToolMode::None);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(form->state().toolMode, ToolMode::Circle);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->state().toolMode, ToolMode::Circle);
    // The text typed into the box survives all four key presses.
    EXPECT_EQ(find<QLineEdit>("Text5")->text(), QString("12"));
}

TEST_F(UndoRedoTest, SavingIsNoStepAndUndoBringsBackTheUnsavedMark) {
    clickButton("cut");
    typePoint("0", "0");
    typePoint("10", "10");
    const std::size_t steps = form->history().undoableCount();
    dialogs->files = {dir.filePath("a.bmp").toStdString()};
    clickButton("save");
    // Saving sets pictureSaved but adds no step.
    ASSERT_TRUE(form->state().pictureSaved);
    EXPECT_EQ(form->history().undoableCount(), steps);
    trigger("chexiao");  // the last typed point
    // Undoing the second typed point also clears pictureSaved and leaves one figure vertex.
    EXPECT_FALSE(form->state().pictureSaved);
    EXPECT_EQ(form->state().figureCount, 1);
}

TEST_F(UndoRedoTest, APressIsUndoneWithItsRelease) {
    clickButton("cmdjx");
    const Everything before = now();
    const std::size_t steps = form->history().undoableCount();
    pressCanvas(-10, -10);
    // A press alone adds no step; the step comes with the release.
    EXPECT_EQ(form->history().undoableCount(), steps);
    releaseCanvas(10, 10);
    EXPECT_EQ(form->history().undoableCount(), steps + 1);
    trigger("chexiao");
    expectSame(now(), before, "after undo");
}

// The text dialog's 确定 is the step of writing the text (real dialogs: the text dialog is
// the program's own).
TEST(UndoText, ConfirmingTheTextDialogIsOneStep) {
    // A real Form1 without the fixture, so the text dialog that opens is the real one.
    Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.findChild<QPushButton*>("weizhi"), Qt::LeftButton);
    // widgetPos maps drawing coordinates to a position in the canvas view.
    const QPoint at = FormFixture::widgetPos(-20, 0);
    QTest::mousePress(&form.canvasView(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(&form.canvasView(), Qt::LeftButton, {}, at);
    // A QPointer goes null if the dialog is deleted, rather than dangling. It is dereferenced only
    // before the click.
    QPointer<QDialog> dialog = form.findChild<QDialog*>("wzhi");
    ASSERT_TRUE(dialog);
    dialog->findChild<QLineEdit*>("Text1")->setText("墨砚");
    // A deep copy taken before the click, to compare the picture against after undo.
    const QImage before = form.canvas().image().copy();
    const std::size_t steps = form.history().undoableCount();
    QTest::mouseClick(dialog->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    ASSERT_NE(form.canvas().image(), before);
    EXPECT_EQ(form.history().undoableCount(), steps + 1);
    // The undo is called directly on the form, not through the menu item.
    form.undo();
    EXPECT_EQ(form.canvas().image(), before);
}

}  // namespace
}  // namespace moyan
