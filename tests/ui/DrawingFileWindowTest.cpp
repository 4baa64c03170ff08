// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "document/DocumentTexts.h"
#include "shell/ShellTexts.h"
#include "support/FormFixture.h"
#include "ui/mainwindow/RecentDrawings.h"
#include "ui/widgets/ProgramSettingsStore.h"

namespace moyan {
namespace {

using testing::FormFixture;

// A QTemporaryDir removes its folder when the fixture is destroyed, so files saved by one test
// never reach another. The helpers queue dialog answers before the command that will consume them.
struct DrawingFileWindowTest : FormFixture {
    QTemporaryDir dir;

    void SetUp() override {
        // Each test starts with no recent drawings.
        programSettings().clear();
        // Settings are cleared before the base SetUp, so anything that SetUp reads from the
        // program settings already sees them empty.
        FormFixture::SetUp();
    }
    // Every path lies inside the temporary folder and is returned as std::string, the type the
    // scripted file dialog and the document's filePath use.
    std::string file(const char* name) const { return dir.filePath(name).toStdString(); }

    // A closed triangle drawn with the line tool.
    void drawTriangle() {
        clickButton("cut");
        clickCanvas(-40, -20);
        clickCanvas(40, -20);
        clickCanvas(0, 30);
        clickButton("close");
    }
    void hatch() {
        // The two answers are consumed in order by the prompts "fillin" raises; after a full run
        // of the command the queue is empty.
        dialogs->inputs = {std::string("3"), std::string("30")};
        clickButton("fillin");
    }
    void rotate() {
        // Three answers are queued, one for each prompt "xuazhuann" raises.
        dialogs->inputs = {std::string("45"), std::string("0"), std::string("0")};
        trigger("xuazhuann");
    }
    void saveDrawingAs(const std::string& path) {
        // The path is queued before the trigger because the file dialog takes its answer from
        // dialogs->files when it is shown.
        dialogs->files.push_back(path);
        trigger("htlcw");
    }
    void askedToSave(std::size_t messagesBefore, const char* what) {
        // The message at index messagesBefore is the first one shown after the command, so
        // questions from earlier saves cannot satisfy the check; ASSERT_GT keeps that index in
        // range.
        const auto m = dialogs->messages();
        ASSERT_GT(m.size(), messagesBefore) << what;
        EXPECT_EQ(m[messagesBefore], texts::kSaveQuestion.source) << what;
    }
};

// Lost-work path 1: the user asked to save, then changed their mind in the save dialog.
TEST_F(DrawingFileWindowTest, CancellingTheSaveDialogOnExitGoesBackWithNothingChanged) {
    drawTriangle();
    // Both exits are checked in turn. The snapshots are retaken on each pass, so the second pass
    // is compared with the window as the first pass left it.
    for (const char* control : {"exit", "tuic"}) {
        const QImage before = form->canvas().image().copy();
        const DrawingState state = form->state();
        dialogs->shown.clear();
        // Ok to the save question followed by nullopt from the file dialog is the cancelled save
        // dialog; the window must stay open and unchanged.
        dialogs->messageAnswers.push_back(MessageAnswer::Ok);
        dialogs->files.push_back(std::nullopt);
        if (std::string(control) == "exit")
            clickButton(control);
        else
            trigger(control);
        EXPECT_EQ(programEnded, 0) << control;
        EXPECT_TRUE(form->isVisible()) << control;
        EXPECT_EQ(form->canvas().image(), before) << control;
        EXPECT_TRUE(form->state() == state) << control;
        // Exactly two dialogs are expected: the question and then the save dialog, whose title is
        // kLeavingFilter.
        ASSERT_EQ(dialogs->shown.size(), 2u) << control;
        EXPECT_EQ(dialogs->shown[1].kind, "save");
        EXPECT_EQ(dialogs->shown[1].title, texts::kLeavingFilter.source);
    }
}

// Lost-work path 2: commands without a press on the canvas change the picture too.
TEST_F(DrawingFileWindowTest, AfterSavingEveryCommandThatChangesTheDrawingMakesExitAsk) {
    drawTriangle();
    // None of these commands needs a press on the canvas. Each pass first saves to picture.bmp, so
    // pictureSaved is true just before the command runs.
    const std::function<void()> commands[] = {[this] { hatch(); }, [this] { rotate(); },
                                              [this] { trigger("jjxx"); }};
    for (const auto& command : commands) {
        dialogs->files.push_back(file("picture.bmp"));
        clickButton("save");
        ASSERT_TRUE(form->state().pictureSaved);
        const std::size_t before = dialogs->messages().size();
        command();
        EXPECT_FALSE(form->state().pictureSaved);
        dialogs->messageAnswers.push_back(MessageAnswer::Ok);
        dialogs->files.push_back(std::nullopt);  // and back to the drawing
        // Exit must ask again even though the loop saved earlier, because the command came after
        // that save.
        clickButton("exit");
        askedToSave(before, "after a command");
        EXPECT_EQ(programEnded, 0);
    }
}

// The sequence that lost A: draw A, save, draw B, save to the same file, undo.
TEST_F(DrawingFileWindowTest, UndoingPastTheSavedMomentMakesTheCloseBoxAsk) {
    drawTriangle();  // A
    dialogs->files.push_back(file("same.bmp"));
    clickButton("save");
    hatch();  // B
    dialogs->files.push_back(file("same.bmp"));
    clickButton("save");
    trigger("chexiao");  // the screen shows A, the file holds B
    EXPECT_FALSE(form->state().pictureSaved);
    dialogs->messageAnswers.push_back(MessageAnswer::Cancel);
    // close() returns false because the queued Cancel keeps the window open.
    EXPECT_FALSE(form->close());
    askedToSave(0, "close box");
    EXPECT_EQ(dialogs->shown.back().buttons, MessageButtons::SaveDiscardCancel);
    // Redoing back to what the file holds is saved again: the close box closes at once.
    trigger("chongzuo");
    // The test requires pictureSaved to follow whether the history stands where the last save was,
    // not merely whether anything changed since saving.
    EXPECT_TRUE(form->state().pictureSaved);
    dialogs->shown.clear();
    EXPECT_TRUE(form->close());
    // An empty shown list proves the close happened without any dialog.
    EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(DrawingFileWindowTest, SaveReopenShowsTheSamePixelsAndTheTitleFollowsTheFile) {
    // A window that has no file yet shows only the program name as its title.
    EXPECT_EQ(form->windowTitle(), QString("墨砚画板"));
    drawTriangle();
    hatch();
    saveDrawingAs(file("first"));  // no extension: the drawing's is added
    ASSERT_TRUE(QFileInfo::exists(dir.filePath("first.moyan")));
    EXPECT_EQ(form->document().filePath(), file("first.moyan"));
    // "[*]" is Qt's window-title placeholder for the modified mark, which isWindowModified
    // controls.
    EXPECT_EQ(form->windowTitle(), QString("first.moyan[*] - 墨砚画板"));
    EXPECT_FALSE(form->isWindowModified());
    const QImage saved = form->canvas().image().copy();
    const DrawingState savedState = form->state();

    // After a change following the save, the window is modified, which the next open must act on.
    rotate();
    EXPECT_TRUE(form->isWindowModified());
    // Opening offers the changed drawing for saving first; 取消 keeps it.
    dialogs->messageAnswers.push_back(MessageAnswer::Cancel);
    trigger("dkht");
    EXPECT_EQ(dialogs->shown.back().buttons, MessageButtons::SaveDiscardCancel);
    // Cancel keeps the rotated picture, so it still differs from the saved image.
    EXPECT_NE(form->canvas().image(), saved);
    // 不保存, then the file.
    dialogs->messageAnswers.push_back(MessageAnswer::Discard);
    dialogs->files.push_back(file("first.moyan"));
    trigger("dkht");
    EXPECT_EQ(form->canvas().image(), saved);
    EXPECT_TRUE(form->state() == savedState);
    // Opening starts a fresh history: undo cannot return to the picture that was shown before
    // opening.
    EXPECT_FALSE(form->history().canUndo());
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_TRUE(form->state().pictureSaved);

    // 保存绘图 writes to the drawing's own file without asking.
    rotate();
    const std::size_t shown = dialogs->shown.size();
    // "bcht" writes to the document's own path, so the count of shown dialogs stays the same.
    trigger("bcht");
    EXPECT_EQ(dialogs->shown.size(), shown);
    EXPECT_FALSE(form->isWindowModified());
}

TEST_F(DrawingFileWindowTest, GoingOnAfterOpeningDrawsWhatGoingOnWithoutItDraws) {
    drawTriangle();
    hatch();
    saveDrawingAs(file("go-on.moyan"));
    // A reference is kept before the unique_ptr moves into the second window, so its answers can
    // still be scripted after Form1 owns it.
    auto scripted = std::make_unique<testing::ScriptedDialogs>();
    testing::ScriptedDialogs& other = *scripted;
    Form1 reopened(std::move(scripted));
    reopened.setProgramEnder([] {});
    reopened.openFile(dir.filePath("go-on.moyan"));
    ASSERT_EQ(reopened.canvas().image(), form->canvas().image());
    // Both windows get the same rotate and hatch answers in turn. Equal state and pixels
    // afterwards show that opening restores what later commands build on, not only the picture.
    for (auto [w, d] : {std::pair{form.get(), dialogs}, std::pair{&reopened, &other}}) {
        d->inputs = {std::string("30"), std::string("5"), std::string("5")};
        w->findChild<QAction*>("xuazhuann")->trigger();
        d->inputs = {std::string("2"), std::string("60")};
        QTest::mouseClick(w->findChild<QPushButton*>("fillin"), Qt::LeftButton);
    }
    EXPECT_TRUE(reopened.state() == form->state());
    EXPECT_EQ(reopened.canvas().image(), form->canvas().image());
}

TEST_F(DrawingFileWindowTest, ABadFileIsNamedWithItsReasonAndTheDrawingStays) {
    drawTriangle();
    const QImage before = form->canvas().image().copy();
    QFile bad(dir.filePath("bad.moyan"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a drawing at all, just text");
    bad.close();
    // Discard answers the save question for the unsaved triangle, so the open goes on to the bad
    // file.
    dialogs->messageAnswers.push_back(MessageAnswer::Discard);
    dialogs->files.push_back(file("bad.moyan"));
    trigger("dkht");
    EXPECT_EQ(dialogs->messages().back(),
              "不能打开绘图“" + file("bad.moyan") + "”：" + texts::kDrawingFileForeign.source);
    EXPECT_EQ(form->canvas().image(), before);
    // The triangle's history survives the failed open, so it can still be undone.
    EXPECT_TRUE(form->history().canUndo());
    EXPECT_EQ(form->windowTitle(), QString("墨砚画板"));
}

TEST_F(DrawingFileWindowTest, RecentDrawingsListTheNewestFirstAndForgetMissingFiles) {
    auto* menu = find<QMenu>("zjdk");
    // With no recent drawings the menu holds a single disabled entry.
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_FALSE(menu->actions()[0]->isEnabled());  // （无）
    drawTriangle();
    saveDrawingAs(file("a.moyan"));
    hatch();
    saveDrawingAs(file("b.moyan"));
    // b.moyan was saved last, so it comes first.
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->data().toString(), dir.filePath("b.moyan"));
    EXPECT_EQ(menu->actions()[1]->data().toString(), dir.filePath("a.moyan"));

    // The list outlives the window.
    EXPECT_EQ(RecentDrawings().paths(),
              QStringList({dir.filePath("b.moyan"), dir.filePath("a.moyan")}));

    menu->actions()[1]->trigger();  // a.moyan, while b.moyan is saved: no question
    EXPECT_EQ(form->document().filePath(), file("a.moyan"));
    // Opening a.moyan moves it to the front of the list.
    EXPECT_EQ(menu->actions()[0]->data().toString(), dir.filePath("a.moyan"));

    ASSERT_TRUE(QFile::remove(dir.filePath("b.moyan")));
    const QImage before = form->canvas().image().copy();
    // Index 1 is now b.moyan, deleted above. Its entry is dropped with a message, and the picture
    // is left alone.
    menu->actions()[1]->trigger();
    EXPECT_EQ(dialogs->messages().back(),
              "绘图“" + file("b.moyan") + "”已经不存在，已从最近打开的绘图中移除。");
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(form->canvas().image(), before);

    // Twelve adds exceed kMax, so the list stays capped at kMax with the newest, n11, in front.
    for (int i = 0; i < 12; ++i) RecentDrawings().add(dir.filePath(QString("n%1.moyan").arg(i)));
    EXPECT_EQ(RecentDrawings().paths().size(), RecentDrawings::kMax);
    EXPECT_EQ(RecentDrawings().paths().front(), dir.filePath("n11.moyan"));
}

TEST_F(DrawingFileWindowTest, TheFileMenuKeepsItsItemsAndAddsTheDrawingOnesAfterThem) {
    QStringList names;
    for (QAction* a : find<QMenu>("fiel")->actions()) names << a->objectName();
    // QStringList equality checks order too, so the drawing items must follow the existing ones in
    // exactly this sequence.
    const QStringList expected = {"baoc", "tuic", "dcsvg", "dcpdf", "dcpng", "dcdxf",
                                  "dkht", "bcht", "htlcw", "zjdk",  "dayin"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(find<QAction>("dkht")->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(find<QAction>("bcht")->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(find<QAction>("htlcw")->shortcut(), QKeySequence("Ctrl+Shift+S"));
}

TEST_F(DrawingFileWindowTest, SavingAsADrawingOnExitWritesADrawingFile) {
    drawTriangle();
    // Ok to the question and then a path: leaving writes the drawing to kept.moyan before the
    // program ends once.
    dialogs->messageAnswers.push_back(MessageAnswer::Ok);
    dialogs->files.push_back(file("kept.moyan"));
    clickButton("exit");
    EXPECT_EQ(programEnded, 1);
    // A fresh window that reads the file must show the pixels of the window that wrote it.
    Form1 reopened(std::make_unique<testing::ScriptedDialogs>());
    reopened.openFile(dir.filePath("kept.moyan"));
    EXPECT_EQ(reopened.canvas().image(), form->canvas().image());
}

// A DXF drawing opens as a new drawing: its picture, no file of ours, nothing to undo, and the
// question before leaving; what the file held that was not drawn is named.
TEST_F(DrawingFileWindowTest, ADxfDrawingOpensAsANewUnsavedDrawing) {
    const std::string dxf = file("图纸.DXF");
    {
        QFile out(QString::fromStdString(dxf));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The file holds one LINE and one HATCH. The test expects one drawn operation and a
        // message that names HATCH.
        out.write(
            "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n-40\n20\n-20\n11\n40\n21\n30\n"
            "0\nHATCH\n8\n0\n0\nENDSEC\n0\nEOF\n");
    }
    drawTriangle();
    // Saving first gives the window a file path, so the empty path after opening shows the DXF did
    // not become the document's file.
    saveDrawingAs(file("旧.moyan"));
    dialogs->files.push_back(dxf);
    trigger("dkht");
    EXPECT_EQ(form->canvas().record().operationCount(), 1u);
    EXPECT_EQ(form->state().figureCount, 0);
    EXPECT_EQ(form->document().filePath(), "");
    EXPECT_FALSE(form->history().canUndo());
    EXPECT_EQ(form->windowTitle(), QString("墨砚画板"));
    ASSERT_FALSE(dialogs->messages().empty());
    EXPECT_NE(dialogs->messages().back().find("HATCH"), std::string::npos);

    const std::size_t before = dialogs->messages().size();
    // Leaving after a DXF open must ask, because the opened picture counts as unsaved.
    dialogs->messageAnswers.push_back(MessageAnswer::Cancel);
    clickButton("exit");
    askedToSave(before, "exit after opening a DXF drawing");
}

TEST_F(DrawingFileWindowTest, ABadDxfFileIsNamedAndTheDrawingStays) {
    const std::string dxf = file("坏.dxf");
    {
        QFile out(QString::fromStdString(dxf));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The LINE's coordinate value is "abc" and the file ends there, so reading cannot succeed.
        out.write("0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nabc\n");
    }
    drawTriangle();
    const QImage picture = form->canvas().image().copy();
    const DrawingState state = form->state();
    dialogs->messageAnswers.push_back(MessageAnswer::Discard);
    dialogs->files.push_back(dxf);
    trigger("dkht");
    ASSERT_FALSE(dialogs->messages().empty());
    EXPECT_NE(dialogs->messages().back().find("坏.dxf"), std::string::npos);
    // Discard answered the save question first; the failed read still leaves picture and state as
    // they were.
    EXPECT_TRUE(form->canvas().image() == picture);
    EXPECT_TRUE(form->state() == state);
}

// However often drawings were opened and saved, 打印… shows one preview.
TEST_F(DrawingFileWindowTest, PrintShowsOnePreview) {
    drawTriangle();
    saveDrawingAs(file("一.moyan"));
    saveDrawingAs(file("二.moyan"));
    int previews = 0;
    // A modal preview runs its own event loop and trigger("dayin") does not return until it
    // closes, so a timer is needed to find and reject it from inside that loop.
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* p = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            ++previews;
            // Rejecting closes the preview; a second preview opened afterwards would be caught by
            // a later tick and raise the count to 2.
            p->reject();
        }
    });
    closer.start();
    trigger("dayin");
    closer.stop();
    EXPECT_EQ(previews, 1);
}

}  // namespace
}  // namespace moyan
