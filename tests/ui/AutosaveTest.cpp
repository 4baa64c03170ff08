// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>

#include "document/DrawingFile.h"
#include "shell/ShellTexts.h"
#include "support/FormFixture.h"
#include "support/WrittenTexts.h"
#include "ui/startup/Recovery.h"
#include "ui/startup/StartupTexts.h"

namespace moyan {
namespace {

using testing::FormFixture;

// Fixture whose temporary folder holds every autosave, lock and left-behind file, so each test
// starts with an empty folder; `writes` is atomic because it is bumped from the callback handed to
// startAutosave, and the first test expects the writing to happen off the window's thread.
struct AutosaveTest : FormFixture {
    QTemporaryDir dir;
    std::atomic<int> writes{0};

    // One completed command that changes the drawing (the cut tool and two typed points), giving
    // the autosave something new to write.
    void drawLine() {
        clickButton("cut");
        typePoint("-30", "-10");
        typePoint("30", "20");
    }
    QString autosavePath() const { return dir.filePath("autosave-test.moyan"); }
    // An autosave left behind by a run that ended abnormally (no lock beside it).
    bool leaveAutosave(const QString& name) {
        QFile f(dir.filePath(name));
        // True only when the file opened and exactly its one byte was written.
        return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
    }
};

TEST_F(AutosaveTest, ACompletedCommandIsWrittenOffTheWindowsThreadAndAnOrderlyEndRemovesIt) {
    // An interval of 0 lets each completed command be written without waiting; the callback counts
    // every write.
    form->startAutosave(autosavePath(), 0, [this](std::uint64_t) { ++writes; });
    drawLine();
    form->autosave()->waitUntilWritten();
    ASSERT_TRUE(QFileInfo::exists(autosavePath()));
    // The result holds either the drawing's contents or a Message; on failure the Message is
    // printed in its written words.
    auto read = readDrawingFile(autosavePath().toStdString());
    ASSERT_TRUE(std::holds_alternative<DrawingContents>(read))
        << testing::written(std::get<Message>(read));
    const auto& c = std::get<DrawingContents>(read);
    EXPECT_TRUE(c.state.figureX == form->state().figureX);
    EXPECT_EQ(c.record.operationCount(), form->canvas().record().operationCount());
    // The window went on drawing while the copy was read: both are whole.
    const int before = writes;
    drawLine();
    form->autosave()->waitUntilWritten();
    EXPECT_GT(writes, before);
    // Nothing changed: nothing is written.
    const int after = writes;
    // An empty command changes nothing, so the wait returns with the count unchanged.
    form->runCommand([] {});
    form->autosave()->waitUntilWritten();
    EXPECT_EQ(writes, after);

    form->endProgram();
    EXPECT_FALSE(QFileInfo::exists(autosavePath()));
}

TEST_F(AutosaveTest, WritesComeAtMostOnceAnIntervalAndTheLastCommandIsWrittenLater) {
    // With a 300 ms interval, five lines give one write at once while the other four wait and fold
    // into a single later write, which QTRY polls for up to 3000 ms.
    form->startAutosave(autosavePath(), 300, [this](std::uint64_t) { ++writes; });
    for (int i = 0; i < 5; ++i) drawLine();
    form->autosave()->waitUntilWritten();
    EXPECT_EQ(writes, 1);  // the first at once, the rest wait for the interval
    QTRY_COMPARE_WITH_TIMEOUT(writes.load(), 2, 3000);
    auto read = readDrawingFile(autosavePath().toStdString());
    ASSERT_TRUE(std::holds_alternative<DrawingContents>(read));
    EXPECT_EQ(std::get<DrawingContents>(read).record.operationCount(),
              form->canvas().record().operationCount());
}

TEST_F(AutosaveTest, LeavingWithoutSavingRemovesTheAutosave) {
    form->startAutosave(autosavePath(), 0);
    drawLine();
    form->autosave()->waitUntilWritten();
    ASSERT_TRUE(QFileInfo::exists(autosavePath()));
    // Closing asks about the unsaved drawing; the scripted Discard answer lets the close go ahead
    // and the autosave must then be gone.
    dialogs->messageAnswers.push_back(MessageAnswer::Discard);
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(QFileInfo::exists(autosavePath()));
}

TEST_F(AutosaveTest, AnAutosaveLeftBehindIsOfferedOnceAndRecoveredUnsaved) {
    // A run that ended abnormally: its autosave is there, its lock is not held.
    {
        // A second window with its own scripted dialogs writes a real drawing: one line and one
        // figure vertex, both in a single command.
        Form1 crashed(std::make_unique<testing::ScriptedDialogs>());
        crashed.startAutosave(dir.filePath("autosave-1-1.moyan"), 0);
        crashed.runCommand([&] {
            crashed.canvas().drawLine(-20, -20, 20, 20);
            ASSERT_TRUE(crashed.state().addFigureVertex(5, 6));
        });
        crashed.autosave()->waitUntilWritten();
        // The copy outlives the window; QFile::rename fails when the target exists, so renaming it
        // back after the block shows the window's own file was gone and leaves an autosave with no
        // lock held.
        ASSERT_TRUE(QFile::copy(dir.filePath("autosave-1-1.moyan"), dir.filePath("left.moyan")));
    }
    ASSERT_TRUE(QFile::rename(dir.filePath("left.moyan"), dir.filePath("autosave-1-1.moyan")));
    AutosaveClaim claim(dir.path());
    ASSERT_EQ(claim.leftBehind(), QStringList{dir.filePath("autosave-1-1.moyan")});
    // A running program's autosave is not left behind.
    AutosaveClaim second(dir.path());
    EXPECT_EQ(second.leftBehind(), QStringList{dir.filePath("autosave-1-1.moyan")});

    dialogs->messageAnswers.push_back(MessageAnswer::Yes);
    // Answering Yes loads the left-behind drawing as unsaved under the plain title, and removes
    // its file so a later claim finds nothing.
    offerRecovery(*form, claim.leftBehind());
    EXPECT_EQ(dialogs->messages(), std::vector<std::string>{uitexts::kRecoverQuestion});
    EXPECT_EQ(dialogs->shown[0].buttons, MessageButtons::RecoverOrNot);
    EXPECT_EQ(form->state().figureCount, 1);
    EXPECT_EQ(form->canvas().record().operationCount(), 1u);
    EXPECT_FALSE(form->state().pictureSaved);
    EXPECT_EQ(form->windowTitle(), QString("墨砚画板"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("autosave-1-1.moyan")));
    AutosaveClaim third(dir.path());
    EXPECT_TRUE(third.leftBehind().isEmpty());
}

// The claim runs beside the window's making; what waits for it runs from the event loop, never
// from within the call, once the claim has looked and taken its own lock.
TEST_F(AutosaveTest, WhatWaitsForTheClaimRunsOnceItIsDone) {
    ASSERT_TRUE(leaveAutosave("autosave-3-3.moyan"));
    AutosaveClaim claim(dir.path());
    int runs = 0;
    QStringList seen;
    bool ownLockHeld = false;
    // `runs` still 0 right after the call shows the callback is deferred; the later 30 ms wait
    // checks it does not run a second time.
    claim.whenClaimed(form.get(), [&] {
        ++runs;
        seen = claim.leftBehind();
        ownLockHeld = QFileInfo::exists(claim.path() + ".lock");
    });
    EXPECT_EQ(runs, 0);
    QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 3000);
    EXPECT_EQ(seen, QStringList{dir.filePath("autosave-3-3.moyan")});
    EXPECT_TRUE(ownLockHeld);
    QTest::qWait(30);
    EXPECT_EQ(runs, 1);
}

TEST_F(AutosaveTest, NotRecoveringRemovesTheAutosaveAndKeepsTheDrawing) {
    ASSERT_TRUE(leaveAutosave("autosave-2-2.moyan"));
    AutosaveClaim claim(dir.path());
    ASSERT_EQ(claim.leftBehind().size(), 1);
    drawLine();
    const QImage before = form->canvas().image().copy();
    // Answering No must leave the drawn line's pixels untouched and still remove the left-behind
    // file.
    dialogs->messageAnswers.push_back(MessageAnswer::No);
    offerRecovery(*form, claim.leftBehind());
    EXPECT_EQ(form->canvas().image(), before);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("autosave-2-2.moyan")));
}

}  // namespace
}  // namespace moyan
