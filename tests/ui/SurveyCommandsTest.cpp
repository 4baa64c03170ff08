// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/FormFixture.h"

namespace moyan {
namespace {

using testing::FormFixture;

// The hand-made data files of the survey core tests.
QByteArray fixtureBytes(const char* name) {
    // The path is built from this source file's own directory via __FILE__, so it holds only while
    // the sources stay where they were compiled.
    QFile f(QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + "/../core/survey/fixtures/" +
            name);
    // EXPECT rather than ASSERT, since the helper returns a value; a missing file is reported and
    // the test goes on.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

struct SurveyCommandsTest : FormFixture {
    QTemporaryDir dir;

    // A copy of a hand-made data file under a Chinese name, to carry a non-ASCII path through.
    std::string copyOfFixture(const char* name) {
        // Every call writes the same name in the same directory, so a second call overwrites the
        // first copy.
        const QString path = dir.filePath("数据.txt");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(fixtureBytes(name));
        return path.toStdString();
    }
};

TEST_F(SurveyCommandsTest, PolygonButtonLoadsAndDrawsTheSquare) {
    clickButton("cut");
    // The queued path answers the file dialog that the polygon command opens.
    dialogs->files.push_back(copyOfFixture("square.txt"));
    clickButton("polygon");
    EXPECT_EQ(form->state().figureCount, 4);
    EXPECT_EQ(form->state().figureX[3], 10.0f);
    EXPECT_TRUE(form->state().figureClosed);
    // Loading the polygon ends the cut tool chosen just before and disables the canvas.
    EXPECT_EQ(form->state().toolMode, ToolMode::None);
    EXPECT_FALSE(form->canvas().enabled());
    // The middles of the four sides are white and the centre is black: an outline is drawn, not a
    // filled shape.
    for (auto [x, y] : {std::pair{5.0f, 0.0f}, {10.0f, 5.0f}, {5.0f, 10.0f}, {0.0f, 5.0f}})
        EXPECT_EQ(pixelAt(x, y), qRgb(255, 255, 255)) << x << "," << y;
    EXPECT_EQ(pixelAt(5, 5), qRgb(0, 0, 0));
}

TEST_F(SurveyCommandsTest, NodeElevationButtonAndMenuItemWriteTheSameFile) {
    for (const char* control : {"hight", "jlcz"}) {
        const QString target = dir.filePath(QString(control) + ".txt");
        // The first queued path answers the file to read and the second where to write, in that
        // order. Each control gets its own target file.
        dialogs->files = {copyOfFixture("points.txt"), target.toStdString()};
        if (std::string(control) == "hight")
            clickButton(control);
        else
            trigger(control);
        QFile written(target);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << control;
        // Both controls must produce the same bytes as the expected fixture.
        EXPECT_EQ(written.readAll(), fixtureBytes("nodes-expected.txt")) << control;
    }
    // The picture is checked once, after both runs.
    EXPECT_EQ(pixelAt(-45, 50), qRgb(255, 255, 255));  // a grid line
    EXPECT_EQ(pixelAt(-45, 45), qRgb(0, 0, 0));        // inside a cell
    EXPECT_FALSE(form->canvas().enabled());
}

TEST_F(SurveyCommandsTest, SurfaceInterpolationItemDoesNothing) {
    // The item is disabled. Activating it anyway shows no dialog and leaves the picture unchanged.
    EXPECT_FALSE(find<QAction>("qmcz")->isEnabled());
    const QImage before = form->canvas().image();
    find<QAction>("qmcz")->activate(QAction::Trigger);
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_EQ(form->canvas().image(), before);
}

}  // namespace
}  // namespace moyan
