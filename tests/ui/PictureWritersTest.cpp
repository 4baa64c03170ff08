// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture writer against what can go wrong on the disk: a full disk, a pipe or a device
// chosen as the target, and the user stopping the export. Each goes through the program's one
// file writer, so each must behave the same: the old file byte for byte, the reason for the
// user, and nothing left beside.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "document/DrawingFile.h"
#include "files/FileTexts.h"
#include "render/PictureExport.h"
#include "render/PictureSaving.h"
#include "render/RasterCanvas.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedDialogs.h"
#include "support/SmallDisk.h"
#include "support/WrittenTexts.h"
#include "survey/NodeElevation.h"

namespace moyan {
namespace {

using Failure = std::optional<std::string>;
using Write = std::function<Failure(RasterCanvas&, const QString&, const KeepGoing&)>;

struct PictureWriter {
    const char* name;
    Write write;
};

// Every writer of a picture the program has, the drawing file's included.
std::vector<PictureWriter> pictureWriters() {
    return {
        {"BMP", [](RasterCanvas& c, const QString& path,
                   const KeepGoing&) { return writeBitmap(c.image(), path); }},
        {"SVG", [](RasterCanvas& c, const QString& path,
                   const KeepGoing& k) { return writeSvg(c.record(), path, k); }},
        {"PDF", [](RasterCanvas& c, const QString& path,
                   const KeepGoing& k) { return writePdf(c.record(), path, k); }},
        {"PNG x1", [](RasterCanvas& c, const QString& path,
                      const KeepGoing& k) { return writePng(c.image(), c.record(), 1, path, k); }},
        {"PNG x2", [](RasterCanvas& c, const QString& path,
                      const KeepGoing& k) { return writePng(c.image(), c.record(), 2, path, k); }},
        {"PNG x4", [](RasterCanvas& c, const QString& path,
                      const KeepGoing& k) { return writePng(c.image(), c.record(), 4, path, k); }},
        {"DXF", [](RasterCanvas& c, const QString& path,
                   const KeepGoing& k) { return writeDxf(c.record(), path, k); }},
        {"drawing",
         [](RasterCanvas& c, const QString& path, const KeepGoing&) {
             return testing::written(writeDrawingFile(path.toStdString(), DrawingState{},
                                                      ProgramSettings{}, c.snapshot(), {}));
         }},
    };
}

// Lines and circles in many colours all over the picture: no writer can squeeze it into a few
// kilobytes.
void drawBusyPicture(RasterCanvas& c) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-125, 125), y(-80, 80);
    for (int i = 0; i < 1500; ++i) {
        const Color colour = rgb(rng() % 256, rng() % 256, rng() % 256);
        if (i % 10 == 0)
            c.drawCircle(x(rng), y(rng), 3 + i % 20, colour);
        else
            c.drawLine(x(rng), y(rng), x(rng), y(rng), colour);
    }
}

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QStringList entriesOf(const QString& dir) {
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// An old file with bytes no writer makes, a NUL among them.
constexpr char kOldBytes[] = "the old picture\0\x01\x02, byte for byte\n";
const QByteArray kOldFile(kOldBytes, sizeof kOldBytes - 1);

struct PictureWritersTest : ::testing::Test {
    QTemporaryDir dir;
    RasterCanvas canvas;
    void SetUp() override { drawBusyPicture(canvas); }
    QString path(const QString& name) const { return dir.filePath(name); }
};

// The fault this guards against: Qt's own saving renamed an empty or cut file over the old one
// after a failed flush on a full disk, and said nothing.
TEST_F(PictureWritersTest, AFullDiskKeepsTheOldFileByteForByteAndSaysWhy) {
    const QString disk = path("disk");
    ASSERT_TRUE(QDir(dir.path()).mkdir("disk"));
    testing::SmallDisk small(QFile::encodeName(disk).toStdString());
    if (const auto why = small.mount("size=24m"); !why.empty()) GTEST_SKIP() << why;
    for (const auto& w : pictureWriters()) {
        SCOPED_TRACE(w.name);
        const QString target = disk + "/picture";
        writeFile(target, kOldFile);
        // As on the disk that was measured: 8 KB free.
        small.fillLeaving(8192);
        EXPECT_EQ(w.write(canvas, target, {}), Failure(texts::kDiskFull.source));
        EXPECT_EQ(contentOf(target), kOldFile);
        EXPECT_EQ(entriesOf(disk), (QStringList{"filler", "picture"}));
        // With room, the same writer writes a file larger than the room there was.
        ASSERT_TRUE(QFile::remove(disk + "/filler"));
        EXPECT_EQ(w.write(canvas, target, {}), std::nullopt);
        EXPECT_GT(QFileInfo(target).size(), 8192);
        ASSERT_TRUE(QFile::remove(target));
    }
}

// Renaming a file over a pipe or a device replaces what some other program reads or the system
// provides with a plain file.
TEST_F(PictureWritersTest, APipeOrADeviceIsRefusedWithTheReason) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    QStringList targets{"pipe"};
    // Only root can make a device node; the one made is the null device.
    if (::geteuid() == 0 &&
        ::mknod(QFile::encodeName(path("device")).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0)
        targets << "device";
    for (const auto& w : pictureWriters()) {
        for (const QString& t : targets) {
            SCOPED_TRACE(std::string(w.name) + " to " + t.toStdString());
            EXPECT_EQ(w.write(canvas, path(t), {}), Failure(texts::kTargetNotAFile.source));
        }
    }
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path("pipe")).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    if (targets.size() > 1) {
        ASSERT_EQ(::stat(QFile::encodeName(path("device")).constData(), &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode));
    }
    EXPECT_EQ(entriesOf(dir.path()),
              targets.size() > 1 ? QStringList({"device", "pipe"}) : QStringList({"pipe"}));
}

// Told to stop at its first word of progress, every export ends with nothing written: no new
// file, no temporary one, and an old file as it was.
TEST_F(PictureWritersTest, StoppedExportsLeaveNoFileAndNoTemporary) {
    writeFile(path("old"), kOldFile);
    for (const auto& w : pictureWriters()) {
        // Saves, quick and without progress.
        if (std::string(w.name) == "BMP" || std::string(w.name) == "drawing") continue;
        SCOPED_TRACE(w.name);
        for (const QString name : {"new", "old"}) {
            int asked = 0;
            const auto failure = w.write(canvas, path(name), [&](double done) {
                ++asked;
                EXPECT_GE(done, 0.0);
                EXPECT_LE(done, 1.0);
                return false;
            });
            EXPECT_TRUE(failure.has_value());
            EXPECT_GE(asked, 1);
        }
        EXPECT_EQ(entriesOf(dir.path()), QStringList{"old"});
        EXPECT_EQ(contentOf(path("old")), kOldFile);
    }
}

// Progress runs from the start to the end and is heard all along a large export.
TEST_F(PictureWritersTest, ProgressIsToldAllAlongAndRisesToTheEnd) {
    for (int i = 0; i < 15000; ++i)
        canvas.drawLine(static_cast<float>(i % 200 - 100), -50, 0, 50, kWhite);
    for (const auto& w : pictureWriters()) {
        if (std::string(w.name) == "BMP" || std::string(w.name) == "PNG x1" ||
            std::string(w.name) == "drawing")
            continue;
        SCOPED_TRACE(w.name);
        std::vector<double> heard;
        EXPECT_EQ(w.write(canvas, path("a"),
                          [&](double done) {
                              heard.push_back(done);
                              return true;
                          }),
                  std::nullopt);
        ASSERT_GE(heard.size(), 5u);
        EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
        EXPECT_LT(heard.front(), 0.2);
        EXPECT_GE(heard.back(), 0.85);
    }
}

// One file from every writer, the node file's included, in a folder whose name the check that
// runs this test under strace looks for (tests/ui/check_writers_sync.sh): each file must be
// synced before its rename and its folder after it.
TEST_F(PictureWritersTest, EveryWriterWritesItsFile) {
    QTemporaryDir traced(QDir::tempPath() + "/moyan-writers-XXXXXX");
    ASSERT_TRUE(traced.isValid());
    for (const auto& w : pictureWriters()) {
        SCOPED_TRACE(w.name);
        const QString target = traced.filePath(QString(w.name).remove(' ') + ".out");
        writeFile(target, kOldFile);
        EXPECT_EQ(w.write(canvas, target, {}), std::nullopt);
        EXPECT_GT(QFileInfo(target).size(), kOldFile.size());
    }
    // The node elevation command, from its discrete points to its saved file.
    const QString points = traced.filePath("points.in");
    writeFile(points, "4\r\n-50,50,0\r\n40,-40,10\r\n12.5,-3.25,-0.75\r\n-7.1,33,1234.5\r\n");
    const QString nodes = traced.filePath("nodes.out");
    DrawingState state;
    testing::RecordingCanvas recording;
    testing::ScriptedDialogs dialogs;
    ProgramSettings settings;
    CommandContext ctx{state, recording, dialogs, settings};
    dialogs.files = {points.toStdString(), nodes.toStdString()};
    computeNodeElevations(ctx);
    EXPECT_GT(QFileInfo(nodes).size(), 1000);
    EXPECT_EQ(QDir(traced.path()).entryList(QDir::Files | QDir::Hidden).size(),
              static_cast<qsizetype>(pictureWriters().size() + 2));
}

}  // namespace
}  // namespace moyan
