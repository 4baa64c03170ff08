// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/fsuid.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include "render/PictureSaving.h"
#include "shell/SaveAndExit.h"
#include "shell/ShellTexts.h"
#include "support/CoreFixture.h"
#include "support/FormFixture.h"
#include "ui/ShellTestHelpers.h"

namespace moyan {
namespace {

using testing::CoreFixture;
using testing::FormFixture;

// A writer that records the paths it was given and fails with `failure` when one is set.
struct FakeWriter {
    // Every path handed to the writer, in call order; the tests clear it between cases and check
    // whether, or how often, a write was attempted.
    std::vector<std::string> paths;
    // Returned unchanged by every write: an empty optional counts as success, and a value is the
    // reason that ends up appended to the failure message.
    std::optional<std::string> failure;
    // The lambda captures this, so the FakeWriter must outlive every call of the returned writer;
    // keeping it as a fixture member gives it the test's lifetime.
    PictureWriter writer() {
        return [this](const std::string& path) {
            paths.push_back(path);
            return failure;
        };
    }
};

// exitProgram and closeProgram take a pair of writers, bitmap first; only disk's paths are read by
// these tests, and drawingDisk is handed over so the pair is complete.
struct SaveAndExitTest : CoreFixture {
    FakeWriter disk;         // bitmaps
    FakeWriter drawingDisk;  // drawing files
};

// For a save box the dialogs record keeps the dialog's object name in text and its filter in
// title, so both are pinned here; the path chosen reaches the writer exactly, with nothing
// appended.
TEST_F(SaveAndExitTest, SaveAsksWithTheBitmapDialogAndWritesToThePathChosen) {
    dialogs.files.push_back("/some/where/picture");
    EXPECT_EQ(savePicture(dialogs, disk.writer(), texts::kSaveFailed), SaveOutcome::Saved);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "save");
    EXPECT_EQ(dialogs.shown[0].text, "CommonDialog1");
    EXPECT_EQ(dialogs.shown[0].title, "(*.bmp)|*.bmp");
    EXPECT_EQ(disk.paths, std::vector<std::string>{"/some/where/picture"});
}

// A nullopt queued as the file is a cancelled dialog: no write and no message. With a failure set,
// the outcome is Failed and the one message is the kSaveFailed text followed directly by the
// reason.
TEST_F(SaveAndExitTest, CancelledSaveIsSilentAndAFailedOneSaysWhy) {
    dialogs.files.push_back(std::nullopt);
    EXPECT_EQ(savePicture(dialogs, disk.writer(), texts::kSaveFailed), SaveOutcome::Cancelled);
    EXPECT_TRUE(disk.paths.empty());
    EXPECT_TRUE(dialogs.messages().empty());

    disk.failure = "磁盘已满";
    dialogs.files.push_back("/full/disk.bmp");
    EXPECT_EQ(savePicture(dialogs, disk.writer(), texts::kSaveFailed), SaveOutcome::Failed);
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"图形没有保存：磁盘已满"});
}

TEST_F(SaveAndExitTest, ExitPaths) {
    // Each row scripts what the user answers, then gives the expected outcome, the kinds of boxes
    // shown in order, and whether the bitmap writer was called at all.
    const struct {
        const char* what;
        bool saved;
        std::optional<MessageAnswer> answer;  // to the save question
        std::optional<std::string> file;      // from the save dialog, when it is shown
        std::optional<std::string> failure;   // of the write
        ExitOutcome outcome;
        std::vector<std::string> kinds;  // the boxes shown, in order
        bool written;
    } cases[] = {
        {"already saved", true, {}, {}, {}, ExitOutcome::EndProgram, {"message"}, false},
        {"answer cancel",
         false,
         MessageAnswer::Cancel,
         {},
         {},
         ExitOutcome::EndProgram,
         {"message", "message"},
         false},
        {"save it",
         false,
         MessageAnswer::Ok,
         "/p.bmp",
         {},
         ExitOutcome::EndProgram,
         {"message", "save"},
         true},
        {"dialog cancelled: back to the drawing",
         false,
         MessageAnswer::Ok,
         std::nullopt,
         {},
         ExitOutcome::StayOpen,
         {"message", "save"},
         false},
        {"write fails",
         false,
         MessageAnswer::Ok,
         "/p.bmp",
         "只读",
         ExitOutcome::StayOpen,
         {"message", "save", "message"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is shared by all rows, so every record a row reads is reset first; queues
        // are not cleared because each row consumes what it pushes.
        dialogs.shown.clear();
        disk.paths.clear();
        disk.failure = c.failure;
        state.pictureSaved = c.saved;
        // Only an unsaved picture asks the question, and only the Ok answer opens the save dialog,
        // so the file is queued just for that answer.
        if (c.answer) dialogs.messageAnswers.push_back(*c.answer);
        if (c.answer == MessageAnswer::Ok) dialogs.files.push_back(c.file);
        // 99 marks a hook that never ran; when it runs it stores how many boxes were shown so far,
        // which on the Ok path is 1, the question alone.
        std::size_t shownBeforeHook = 99;
        const auto outcome =
            exitProgram(ctx, {disk.writer(), drawingDisk.writer()},
                        [&] { shownBeforeHook = dialogs.shown.size(); });

        EXPECT_EQ(outcome, c.outcome);
        std::vector<std::string> kinds;
        for (const auto& s : dialogs.shown) kinds.push_back(s.kind);
        EXPECT_EQ(kinds, c.kinds);
        // Compares only whether the writer was reached; in the write-fails row it was reached and
        // returned the failure.
        EXPECT_EQ(!disk.paths.empty(), c.written);
        // The hook runs after the question and before the save dialog, and only on that path.
        EXPECT_EQ(shownBeforeHook, c.answer == MessageAnswer::Ok ? 1u : 99u);
        // Unsaved rows open with the question; the exit command asks with Ok and Cancel, unlike
        // the close box below.
        if (!c.saved) {
            EXPECT_EQ(dialogs.shown[0].text, "文件还未保存，要现在保存吗？");
            EXPECT_EQ(dialogs.shown[0].title, "文件保存");
            EXPECT_EQ(dialogs.shown[0].buttons, MessageButtons::OkCancel);
        }
        // On rows that did not answer Ok the last box is the farewell, with an empty title and a
        // single Ok button; in the already-saved row it is also the only box.
        const auto& last = dialogs.shown.back();
        if (c.answer != MessageAnswer::Ok) {
            EXPECT_EQ(last.text, "感谢使用我的墨砚程序");
            EXPECT_EQ(last.title, "");
            EXPECT_EQ(last.buttons, MessageButtons::Ok);
        }
        // The failure box on exit carries its own wording, saying the program did not exit, with
        // the writer's reason appended at the end.
        if (c.failure) {
            EXPECT_EQ(last.text, "图形没有保存，程序没有退出：只读");
        }
    }
}

// Unlike exitProgram: a saved picture closes with no box at all, Cancel keeps the program open,
// Discard ends it without writing, and no row shows a farewell.
TEST_F(SaveAndExitTest, CloseBoxPaths) {
    const struct {
        const char* what;
        bool saved;
        std::optional<MessageAnswer> answer;  // to the save question
        std::optional<std::string> file;      // from the save dialog, when it is shown
        std::optional<std::string> failure;   // of the write
        ExitOutcome outcome;
        std::vector<std::string> kinds;  // the boxes shown, in order
    } cases[] = {
        {"already saved: no question, no farewell", true, {}, {}, {}, ExitOutcome::EndProgram, {}},
        {"cancel", false, MessageAnswer::Cancel, {}, {}, ExitOutcome::StayOpen, {"message"}},
        {"discard", false, MessageAnswer::Discard, {}, {}, ExitOutcome::EndProgram, {"message"}},
        {"save it",
         false,
         MessageAnswer::Save,
         "/p.bmp",
         {},
         ExitOutcome::EndProgram,
         {"message", "save"}},
        {"save dialog cancelled",
         false,
         MessageAnswer::Save,
         std::nullopt,
         {},
         ExitOutcome::StayOpen,
         {"message", "save"}},
        {"write fails",
         false,
         MessageAnswer::Save,
         "/p.bmp",
         "只读",
         ExitOutcome::StayOpen,
         {"message", "save", "message"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.shown.clear();
        disk.paths.clear();
        disk.failure = c.failure;
        state.pictureSaved = c.saved;
        if (c.answer) dialogs.messageAnswers.push_back(*c.answer);
        if (c.answer == MessageAnswer::Save) dialogs.files.push_back(c.file);

        EXPECT_EQ(closeProgram(ctx, {disk.writer(), drawingDisk.writer()}), c.outcome);
        std::vector<std::string> kinds;
        for (const auto& s : dialogs.shown) kinds.push_back(s.kind);
        EXPECT_EQ(kinds, c.kinds);
        // Exactly one write when a file was chosen, which these rows only do after answering Save.
        EXPECT_EQ(disk.paths.size(), c.file ? 1u : 0u);
        // pictureSaved is unchanged in every row, including a successful save, so closeProgram
        // leaves the saved flag alone.
        EXPECT_EQ(state.pictureSaved, c.saved);
        if (!c.saved) {
            EXPECT_EQ(dialogs.shown[0].text, "文件还未保存，要现在保存吗？");
            EXPECT_EQ(dialogs.shown[0].title, "文件保存");
            // The close box asks with three buttons, where the exit command uses OkCancel.
            EXPECT_EQ(dialogs.shown[0].buttons, MessageButtons::SaveDiscardCancel);
        }
        if (c.failure) {
            EXPECT_EQ(dialogs.shown.back().text, "图形没有保存，程序没有退出：只读");
        }
        // Both queues are empty afterwards, so each row consumed exactly what it queued and
        // nothing carries into the next row.
        EXPECT_TRUE(dialogs.messageAnswers.empty());
        EXPECT_TRUE(dialogs.files.empty());
    }
}

// --- Writing the bitmap ---------------------------------------------------------------------

QImage sampleImage() {
    // The same size as the form's canvas, which the ImageMagick test reads back as 973 by 629; at
    // 24 bits a row is 2919 bytes, not a multiple of four, so row padding is exercised.
    QImage image(973, 629, QImage::Format_RGB32);
    // A background unlike any of the marked pixels, so a swapped channel or shifted row changes
    // the comparison.
    image.fill(QColor(1, 2, 3));
    // Colours that a palette or a 16-bit bitmap would not keep.
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 1), qRgb(17, 34, 251),
                            qRgb(254, 254, 253)};
    // The four colours sit side by side at (10, 20) through (13, 20).
    for (int i = 0; i < 4; ++i) image.setPixel(10 + i, 20, colours[i]);
    // The very last pixel, so a dropped or mirrored last row or column shows up in the comparison.
    image.setPixel(972, 628, qRgb(200, 100, 50));
    return image;
}

QByteArray contentOf(const QString& path) {
    QFile f(path);
    // An empty array when the file cannot be opened, so a missing file never equals expected
    // content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A failed ASSERT in a void helper only returns from the helper; the calling test goes on, but
    // the failure is still recorded.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct WriteBitmapTest : ::testing::Test {
    QTemporaryDir dir;
    // Every file lives in the temporary directory, which is removed with the fixture.
    QString path(const char* name) const { return dir.filePath(name); }
};

TEST_F(WriteBitmapTest, WritesATrueColourBitmapUnderExactlyTheNameGiven) {
    const QImage image = sampleImage();
    // An empty optional is success.
    EXPECT_EQ(writeBitmap(image, path("picture")), std::nullopt);
    // Exactly the name given: no extension added and no temporary file left next to it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"picture"});

    const QByteArray bytes = contentOf(path("picture"));
    // 54 bytes is the standard bitmap file header of 14 plus the 40-byte info header; byte 28 is
    // the info header's bit count.
    ASSERT_GT(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    const int bitsPerPixel = static_cast<unsigned char>(bytes[28]);
    EXPECT_TRUE(bitsPerPixel == 24 || bitsPerPixel == 32) << bitsPerPixel;

    QImage back(path("picture"), "BMP");
    ASSERT_EQ(back.size(), QSize(973, 629));
    // Full pixel equality after conversion, so every colour in sampleImage must survive the round
    // trip exactly.
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image);
}

// The old content is replaced in place: the file reads as the new bitmap and no second entry
// appears.
TEST_F(WriteBitmapTest, ReplacesAnExistingFile) {
    writeFile(path("old.bmp"), "not a picture");
    EXPECT_EQ(writeBitmap(sampleImage(), path("old.bmp")), std::nullopt);
    EXPECT_EQ(QImage(path("old.bmp"), "BMP").size(), QSize(973, 629));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.bmp"});
}

TEST_F(WriteBitmapTest, FailuresSayWhyAndLeaveNothingBehind) {
    // A directory whose name looks like a bitmap file, holding a file whose content must survive.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.bmp"));
    writeFile(path("folder.bmp/inside.txt"), "keep me");
    // A plain file, used below as if it were a folder.
    writeFile(path("plain"), "a file, not a folder");
    const struct {
        const char* target;
        const char* reason;
    } cases[] = {
        {"folder.bmp", "这个名字是一个文件夹，不能用作文件名。"},
        {"missing/picture.bmp", "文件所在的文件夹不存在。"},
        {"plain/picture.bmp", "文件所在的文件夹不存在。"},
    };
    for (const auto& c : cases) {
        const auto failure = writeBitmap(sampleImage(), path(c.target));
        ASSERT_TRUE(failure.has_value()) << c.target;
        // rfind with position 0 is a prefix check: the message must start with the reason and may
        // go on with more detail.
        EXPECT_EQ(failure->rfind(c.reason, 0), 0u) << *failure;
    }
    EXPECT_EQ(contentOf(path("folder.bmp/inside.txt")), QByteArray("keep me"));
    EXPECT_EQ(contentOf(path("plain")), QByteArray("a file, not a folder"));
    // After all three failures the directory holds only what the test made, so no attempt left a
    // partial or temporary file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"folder.bmp", "plain"}));
}

// Root may write anywhere; for the length of a save it takes an ordinary user's file rights, so a
// read-only folder is read-only for the test as well.
struct AsOrdinaryUser {
    // Decided once at construction; the constructor and destructor both act only when it is true,
    // so a non-root run changes no ids.
    const bool root = geteuid() == 0;
    AsOrdinaryUser() {
        if (!root) return;
        // Changes only the ids used for file access, to 65534; the destructor undoes the two
        // changes in reverse order.
        setfsgid(65534);
        setfsuid(65534);
    }
    ~AsOrdinaryUser() {
        if (!root) return;
        setfsuid(0);
        setfsgid(0);
    }
};

TEST_F(WriteBitmapTest, AReadOnlyFolderKeepsTheOldFileIntact) {
    const auto readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    // Others get read and search rights on the temporary directory so the path stays reachable
    // after the switch to another user id; only the missing write right should stop the save.
    QFile::setPermissions(dir.path(), readable | QFile::WriteOwner);
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    writeFile(path("locked/old.bmp"), "the old picture");
    // Write is removed after old.bmp exists, leaving the owner only read and search.
    QFile::setPermissions(path("locked"), readable);
    std::optional<std::string> failure;
    {
        AsOrdinaryUser user;
        failure = writeBitmap(sampleImage(), path("locked/old.bmp"));
    }
    // Write comes back so the temporary directory can be removed when the fixture ends.
    QFile::setPermissions(path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->rfind("不能在这个文件夹中写入文件", 0), 0u) << *failure;
    EXPECT_EQ(contentOf(path("locked/old.bmp")), QByteArray("the old picture"));
    // Hidden is included so a leftover dot-named temporary file would also be caught.
    EXPECT_EQ(
        QDir(path("locked")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{"old.bmp"});
}

TEST_F(WriteBitmapTest, AReadOnlyFileIsNotReplaced) {
    // Without AsOrdinaryUser, root's rights ignore the file's mode, so the check has no meaning
    // there.
    if (getuid() == 0) GTEST_SKIP() << "root may replace any file";
    writeFile(path("old.bmp"), "the old picture");
    QFile::setPermissions(path("old.bmp"), QFile::ReadOwner);
    const auto failure = writeBitmap(sampleImage(), path("old.bmp"));
    ASSERT_TRUE(failure.has_value());
    // An exact match here, unlike the prefix checks elsewhere.
    EXPECT_EQ(*failure, "原有的文件是只读的，不能替换。");
    EXPECT_EQ(contentOf(path("old.bmp")), QByteArray("the old picture"));
}

// --- The commands behind the buttons and menu items -------------------------------------------

struct ShellSaveExitTest : FormFixture {
    QTemporaryDir dir;
    // Counts calls of the program ender that SetUp installs, so tests can see an ending without
    // the application quitting.
    int ended = 0;
    void SetUp() override {
        FormFixture::SetUp();
        form->setProgramEnder([this] { ++ended; });
    }
    // Some lines in colours of their own, so the saved picture has something to lose.
    void drawSomething() {
        form->state().drawColor = rgb(255, 0, 0);
        // The cut tool joins successive clicks, so this draws a red segment from (-50, 0) to (50,
        // 0), then a green one on to (50, 40).
        clickButton("cut");
        clickCanvas(-50, 0);
        clickCanvas(50, 0);
        form->state().drawColor = rgb(12, 200, 77);
        clickCanvas(50, 40);
    }
    void expectSavedPictureIsTheCanvas(const QString& file) {
        const QImage back(file, "BMP");
        ASSERT_FALSE(back.isNull()) << file.toStdString();
        // The whole saved image must equal the canvas pixel for pixel.
        EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), form->canvas().image());
    }
    void expectTheProgramEndsBy(const std::function<void()>& leave,
                                const std::vector<std::string>& messages);
};

TEST_F(ShellSaveExitTest, TheSaveButtonWritesTheCanvasAndMarksThePictureSaved) {
    drawSomething();
    EXPECT_FALSE(form->state().pictureSaved);
    const QString file = dir.filePath("drawing");
    dialogs->files.push_back(file.toStdString());
    clickButton("save");
    EXPECT_TRUE(form->state().pictureSaved);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"drawing"});
    expectSavedPictureIsTheCanvas(file);
    // The canvas origin lies on the red segment, so the colour is checked in the saved file
    // itself.
    EXPECT_EQ(QImage(file, "BMP")
                  .pixel(qRound(CanvasMapping::toPixelX(0)), qRound(CanvasMapping::toPixelY(0))),
              qRgb(255, 0, 0));
}

// The baoc menu item writes the file but leaves pictureSaved false; exit then still asks, and
// Cancel on that question still ends with the farewell.
TEST_F(ShellSaveExitTest, TheMenuItemSavesWithoutMarkingAndExitThenStillAsks) {
    drawSomething();
    const QString file = dir.filePath("menu.bmp");
    dialogs->files.push_back(file.toStdString());
    trigger("baoc");
    expectSavedPictureIsTheCanvas(file);
    EXPECT_FALSE(form->state().pictureSaved);

    dialogs->messageAnswers.push_back(MessageAnswer::Cancel);
    clickButton("exit");
    EXPECT_EQ(dialogs->messages(),
              std::vector<std::string>({"文件还未保存，要现在保存吗？", "感谢使用我的墨砚程序"}));
    EXPECT_EQ(ended, 1);
}

TEST_F(ShellSaveExitTest, AFailedSaveSaysSoAndLeavesThePictureUnsaved) {
    for (const char* control : {"save", "baoc"}) {
        dialogs->shown.clear();
        // A directory as the chosen name makes the write fail with the folder reason.
        dialogs->files.push_back(dir.path().toStdString());  // a folder
        // save is a button and baoc a menu action, so each goes through its own helper.
        if (qstrcmp(control, "save") == 0)
            clickButton(control);
        else
            trigger(control);
        EXPECT_FALSE(form->state().pictureSaved) << control;
        ASSERT_EQ(dialogs->messages().size(), 1u) << control;
        EXPECT_EQ(dialogs->messages()[0].rfind("图形没有保存：这个名字是一个文件夹", 0), 0u)
            << dialogs->messages()[0];
    }
}

// The save button marks the picture saved, so exit skips the question and shows only the farewell.
TEST_F(ShellSaveExitTest, SavedWithTheButtonExitSaysGoodbyeAtOnce) {
    dialogs->files.push_back(dir.filePath("a.bmp").toStdString());
    clickButton("save");
    clickButton("exit");
    EXPECT_EQ(dialogs->messages(), std::vector<std::string>{"感谢使用我的墨砚程序"});
    EXPECT_EQ(ended, 1);
}

// Saving on exit ends the program after the question alone, with no farewell box.
TEST_F(ShellSaveExitTest, ExitingWithASaveWritesTheFileAndEndsWithoutGoodbye) {
    drawSomething();
    const QString file = dir.filePath("last");
    dialogs->messageAnswers.push_back(MessageAnswer::Ok);
    dialogs->files.push_back(file.toStdString());
    trigger("tuic");
    expectSavedPictureIsTheCanvas(file);
    EXPECT_EQ(dialogs->messages(), std::vector<std::string>{"文件还未保存，要现在保存吗？"});
    EXPECT_EQ(ended, 1);
    // The menu item moved the focus to the save button before the save dialog.
    EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>("save"));
}

// A failed write on exit keeps the form open and unsaved, and its second message names the missing
// folder.
TEST_F(ShellSaveExitTest, AFailedSaveOnExitKeepsTheProgramRunning) {
    drawSomething();
    dialogs->messageAnswers.push_back(MessageAnswer::Ok);
    dialogs->files.push_back(dir.filePath("no/such/folder.bmp").toStdString());
    clickButton("exit");
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(dialogs->messages().size(), 2u);
    EXPECT_EQ(dialogs->messages()[1], "图形没有保存，程序没有退出：文件所在的文件夹不存在。");
    EXPECT_FALSE(form->state().pictureSaved);
}

// A cancelled save dialog leaves the focus on the exit button; the tuic menu item, by contrast,
// moves it to save.
TEST_F(ShellSaveExitTest, ExitButtonLeavesTheFocusWhereItWas) {
    dialogs->messageAnswers.push_back(MessageAnswer::Ok);
    dialogs->files.push_back(std::nullopt);
    clickButton("exit");
    EXPECT_EQ(ended, 0);  // a cancelled save dialog goes back to the drawing
    EXPECT_EQ(dialogs->messages().size(), 1u);  // and says no goodbye
    EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>("exit"));
}

// The answers that keep the program running, then a save that ends it, each through a close
// request as the window system sends it.
TEST_F(ShellSaveExitTest, TheCloseBoxCanBeTakenBackOrEndsWithoutAFarewell) {
    // Each row is tried on the same drawing, in order, until one ends the program.
    const struct {
        const char* what;
        MessageAnswer answer;
        std::optional<const char*> file;  // typed in the save dialog, when it is shown
        bool ends;
        std::vector<std::string> messages;
    } cases[] = {
        {"cancel", MessageAnswer::Cancel, {}, false, {"文件还未保存，要现在保存吗？"}},
        {"save, dialog cancelled",
         MessageAnswer::Save,
         nullptr,
         false,
         {"文件还未保存，要现在保存吗？"}},
        {"save, write fails",
         MessageAnswer::Save,
         "no/such/folder.bmp",
         false,
         {"文件还未保存，要现在保存吗？", "图形没有保存，程序没有退出：文件所在的文件夹不存在。"}},
        {"save", MessageAnswer::Save, "closing.bmp", true, {"文件还未保存，要现在保存吗？"}},
    };
    drawSomething();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->shown.clear();
        dialogs->messageAnswers.push_back(c.answer);
        // An empty optional queues no file because Save was not chosen; nullptr queues nullopt, a
        // cancelled dialog; a name queues its path in the temporary directory.
        if (c.file)
            dialogs->files.push_back(*c.file ? std::optional(dir.filePath(*c.file).toStdString())
                                             : std::nullopt);
        // Snapshots taken before the close, to show that a close that was taken back changed
        // nothing.
        const QImage before = form->canvas().image();
        const auto figure = form->state().figureCount;

        // QWindow::close returns whether the window actually closed, which here must match whether
        // the row ends the program.
        EXPECT_EQ(form->windowHandle()->close(), c.ends);
        EXPECT_EQ(ended, c.ends ? 1 : 0);
        EXPECT_EQ(form->isVisible(), !c.ends);
        EXPECT_EQ(dialogs->messages(), c.messages);
        // Every row opens with the three-button question; shown was cleared at the top of the row.
        EXPECT_EQ(dialogs->shown[0].buttons, MessageButtons::SaveDiscardCancel);
        // Taken back, the program goes on exactly where it was.
        EXPECT_EQ(form->canvas().image(), before);
        EXPECT_EQ(form->state().figureCount, figure);
        EXPECT_FALSE(form->state().pictureSaved);
        // Once the program has ended the form is gone, so later rows would have nothing to close.
        if (c.ends) break;
    }
    // The failed row left no file, so closing.bmp is the only entry.
    expectSavedPictureIsTheCanvas(dir.filePath("closing.bmp"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"closing.bmp"});
}

TEST_F(ShellSaveExitTest, TheCloseBoxDiscardsWithoutWriting) {
    drawSomething();
    dialogs->messageAnswers.push_back(MessageAnswer::Discard);
    EXPECT_TRUE(form->close());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(dialogs->messages(), std::vector<std::string>{"文件还未保存，要现在保存吗？"});
    // Discard writes nothing: no save dialog was recorded at all.
    EXPECT_TRUE(dialogs->texts("save").empty());
}

TEST_F(ShellSaveExitTest, TheCloseBoxClosesASavedPictureAtOnce) {
    dialogs->files.push_back(dir.filePath("a.bmp").toStdString());
    clickButton("save");
    dialogs->shown.clear();
    // Already saved by the button, so the close box ends at once and shows no box.
    EXPECT_TRUE(form->close());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(dialogs->shown.empty());
}

// Leaves the picture saved, opens a settings dialog and the About box, runs `leave` inside the
// real event loop with the real ending, and checks that every window went and the loop stopped.
void ShellSaveExitTest::expectTheProgramEndsBy(const std::function<void()>& leave,
                                               const std::vector<std::string>& messages) {
    // Clearing the counting ender lets the form's own ending run.
    form->setProgramEnder(nullptr);
    // Marked saved so neither way of leaving asks the question.
    form->document().markSaved();
    // xtkd opens the line-width dialog and help opens the About box; both must be gone once the
    // program ends.
    trigger("xtkd");
    clickButton("help");
    QPointer<QWidget> widthDialog = form->findChild<QWidget*>("frxiantiao");
    QPointer<QWidget> about = form->findChild<QWidget*>("frmAbout");
    ASSERT_TRUE(widthDialog && widthDialog->isVisible());
    ASSERT_TRUE(about && about->isVisible());

    // Only the ending may stop the loop here, not the last window going away.
    QApplication::setQuitOnLastWindowClosed(false);
    // Queued so leave runs once exec has started the loop, since exec blocks until something stops
    // it.
    QTimer::singleShot(0, form.get(), leave);
    QTimer safety;  // stops the loop should the ending not, and dies with the test
    safety.setSingleShot(true);
    // Exit code 7 separates a timeout from the 0 the ending gives.
    QObject::connect(&safety, &QTimer::timeout, [] { QApplication::exit(7); });
    safety.start(5000);
    const int code = QApplication::exec();
    QApplication::setQuitOnLastWindowClosed(true);

    EXPECT_EQ(code, 0);
    EXPECT_FALSE(form->isVisible());
    // Each QPointer is null if its window was deleted, so gone or hidden both pass.
    EXPECT_TRUE(!widthDialog || !widthDialog->isVisible());
    EXPECT_TRUE(!about || !about->isVisible());
    EXPECT_EQ(dialogs->messages(), messages);
}

TEST_F(ShellSaveExitTest, TheExitButtonEndsTheProgramWithEveryWindow) {
    // The exit button shows the farewell on the way out.
    expectTheProgramEndsBy([this] { clickButton("exit"); }, {"感谢使用我的墨砚程序"});
}

TEST_F(ShellSaveExitTest, TheCloseBoxEndsTheProgramWithEveryWindow) {
    // A close request as the window system sends it when the frame's close box is pressed.
    expectTheProgramEndsBy([this] { form->windowHandle()->close(); }, {});
}

// The real file dialog, as the program shows it.
TEST(ShellRealSaveDialog, SavesUnderTheNameTypedWithoutAddingAnExtension) {
    QTemporaryDir dir;
    Form1 form;
    form.show();
    // Waits until the window is on screen, so the simulated click reaches the button.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QString file = dir.filePath("plain name");
    // answerModal runs the first lambda and answers the modal dialog that opens with the second.
    testing::answerModal<QFileDialog>(
        [&] { QTest::mouseClick(form.findChild<QPushButton*>("save"), Qt::LeftButton); },
        [&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), QString("CommonDialog1"));
            // Only the first filter is pinned; the real dialog also lists the drawing filter after
            // it.
            EXPECT_TRUE(dialog.nameFilters().join(";").startsWith("(*.bmp)"))
                << dialog.nameFilters().join(";").toStdString();
            dialog.selectFile(file);
            static_cast<QDialog&>(dialog).accept();  // QFileDialog's own accept() is protected
        });
    EXPECT_TRUE(form.state().pictureSaved);
    // The name is kept as typed, space included and with no extension added.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"plain name"});
    EXPECT_EQ(QImage(file, "BMP").convertToFormat(QImage::Format_RGB32), form.canvas().image());
}

// The real boxes: the question with its title, then the file dialog, then the end.
TEST(ShellRealExitDialogs, QuestionTitleFileDialogAndFarewell) {
    Form1 form;
    int ended = 0;
    form.setProgramEnder([&] { ++ended; });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* exit = form.findChild<QPushButton*>("exit");

    bool fileDialogShown = false;
    testing::answerModal<QMessageBox>(
        [&] { QTest::mouseClick(exit, Qt::LeftButton); },
        [&](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), QString("文件保存"));
            EXPECT_EQ(box.text(), QString("文件还未保存，要现在保存吗？"));
            ASSERT_NE(box.button(QMessageBox::Cancel), nullptr);
            // The file dialog opens inside the click on Ok and runs its own event loop, where this
            // queued check fires.
            QTimer::singleShot(0, [&] {
                auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(d, nullptr);
                fileDialogShown = true;
                // The bitmap first, as ever, then the drawing.
                EXPECT_EQ(d->nameFilters(), QStringList({"(*.bmp)", "墨砚绘图 (*.moyan)"}));
                d->reject();
            });
            // Ok starts the save, which opens the file dialog that the queued check then cancels.
            box.button(QMessageBox::Ok)->click();
        });
    EXPECT_TRUE(fileDialogShown);
    EXPECT_EQ(ended, 0);  // a cancelled save dialog goes back to the drawing

    // Once saved, exit shows only the farewell, and its Ok ends the program through the counting
    // ender.
    form.document().markSaved();
    testing::answerModal<QMessageBox>([&] { QTest::mouseClick(exit, Qt::LeftButton); },
                                      [](QMessageBox& box) {
                                          EXPECT_EQ(box.windowTitle(), QString("墨砚画板"));
                                          EXPECT_EQ(box.text(), QString("感谢使用我的墨砚程序"));
                                          box.button(QMessageBox::Ok)->click();
                                      });
    EXPECT_EQ(ended, 1);
}

// The real close question: Qt's Save, Discard and Cancel, read in Chinese. Closing the box, 取消
// and a cancelled save dialog keep the program running; 不保存 ends it.
TEST(ShellRealExitDialogs, TheCloseBoxAsksWithSaveDiscardAndCancel) {
    Form1 form;
    int ended = 0;
    form.setProgramEnder([&] { ++ended; });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Closes the form's window while answering the box with answer, and returns QWindow::close's
    // result; the initial true is always overwritten by that call.
    const auto closeAnswering = [&](const std::function<void(QMessageBox&)>& answer) {
        bool closed = true;
        testing::answerModal<QMessageBox>([&] { closed = form.windowHandle()->close(); }, answer);
        return closed;
    };

    EXPECT_FALSE(closeAnswering([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), QString("文件保存"));
        EXPECT_EQ(box.text(), QString("文件还未保存，要现在保存吗？"));
        EXPECT_EQ(box.buttons().size(), 3);
        const std::pair<QMessageBox::StandardButton, const char*> buttons[] = {
            {QMessageBox::Save, "保存"},
            {QMessageBox::Discard, "不保存"},
            {QMessageBox::Cancel, "取消"}};
        for (const auto& [button, text] : buttons) {
            ASSERT_NE(box.button(button), nullptr) << text;
            EXPECT_EQ(box.button(button)->text(), QString(text));
        }
        box.close();  // the question box's own close box
    }));
    // Cancel keeps the program running.
    EXPECT_FALSE(
        closeAnswering([](QMessageBox& box) { box.button(QMessageBox::Cancel)->click(); }));
    bool fileDialogShown = false;
    // Save opens the file dialog; the queued check rejects it, and the program keeps running.
    EXPECT_FALSE(closeAnswering([&](QMessageBox& box) {
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            fileDialogShown = true;
            d->reject();
        });
        box.button(QMessageBox::Save)->click();
    }));
    EXPECT_TRUE(fileDialogShown);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(form.isVisible());

    // Discard ends the program and hides the form.
    EXPECT_TRUE(
        closeAnswering([](QMessageBox& box) { box.button(QMessageBox::Discard)->click(); }));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(form.isVisible());
}

// A program of its own reads the bitmap back: the file is a standard bitmap, not just one Qt reads.
TEST_F(ShellSaveExitTest, ImageMagickReadsTheSavedPictureWithItsColours) {
    // An empty path when no convert is found among the executable paths, so the test skips instead
    // of failing.
    const QString convert = QStandardPaths::findExecutable("convert");
    if (convert.isEmpty()) GTEST_SKIP() << "ImageMagick is not installed";
    drawSomething();
    const QString file = dir.filePath("check.bmp");
    dialogs->files.push_back(file.toStdString());
    clickButton("save");

    QProcess magick;
    // Asks convert for an 8-bit binary PPM on standard output.
    magick.start(convert, {file, "-depth", "8", "ppm:-"});
    ASSERT_TRUE(magick.waitForFinished(20000));
    const QByteArray ppm = magick.readAllStandardOutput();
    // A P6 header: magic, width and height, then the largest sample value.
    const QByteArray header = "P6\n973 629\n255\n";
    ASSERT_TRUE(ppm.startsWith(header)) << ppm.left(20).toStdString();
    const QImage& canvas = form->canvas().image();
    // Exactly three bytes per pixel after the header, with nothing extra.
    ASSERT_EQ(ppm.size(), header.size() + 973 * 629 * 3);
    int differing = 0;
    for (int y = 0; y < 629; ++y) {
        for (int x = 0; x < 973; ++x) {
            // PPM pixels are row-major RGB, so pixel (x, y) starts at 3 × (y × 973 + x) past the
            // header.
            const char* p = ppm.constData() + header.size() + 3 * (y * 973 + x);
            const QRgb c = canvas.pixel(x, y);
            if (static_cast<unsigned char>(p[0]) != qRed(c) ||
                static_cast<unsigned char>(p[1]) != qGreen(c) ||
                static_cast<unsigned char>(p[2]) != qBlue(c))
                ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
    // (50, 20) lies on the green segment drawSomething drew, so that colour is confirmed on the
    // canvas as well.
    EXPECT_EQ(
        canvas.pixel(qRound(CanvasMapping::toPixelX(50)), qRound(CanvasMapping::toPixelY(20))),
        qRgb(12, 200, 77));
}

}  // namespace
}  // namespace moyan
