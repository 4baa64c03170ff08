// SPDX-License-Identifier: GPL-3.0-or-later
// A long command on the real window, cancelled from Qt's progress dialog: the figure list and
// the picture are as they were before the command.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <memory>

#include "support/FormFixture.h"
#include "transform/FigureRoutines.h"
#include "ui/qtdialogs/QtDialogs.h"

namespace moyan {
namespace {

// Scripted boxes, but the program's own progress dialog.
class ScriptedBoxesRealProgress : public testing::ScriptedDialogs {
  public:
    std::unique_ptr<Progress> startProgress(std::string_view label, int total) override {
        return real_.startProgress(label, total);
    }

  private:
    QtDialogs real_{nullptr};
};

struct LongCommandCancelTest : ::testing::Test {
    ScriptedBoxesRealProgress* dialogs = nullptr;
    std::unique_ptr<Form1> form;
    void SetUp() override {
        auto d = std::make_unique<ScriptedBoxesRealProgress>();
        dialogs = d.get();
        form = std::make_unique<Form1>(std::move(d));
        form->setProgramEnder([] {});
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    // A 10,000-vertex circle of radius 40 mm, drawn.
    void drawBigFigure() {
        DrawingState& s = form->state();
        s.setFigureCount(0);
        for (int i = 0; i < 10000; ++i) {
            const double a = 2 * 3.14159265358979 * i / 10000;
            ASSERT_TRUE(s.addFigureVertex(static_cast<float>(40 * std::cos(a)),
                                          static_cast<float>(40 * std::sin(a))));
        }
        auto ctx = form->context();
        drawFigureOutline(ctx, s.drawColor);
    }
};

// Presses 取消 once the progress dialog shows; counts how often it saw one.
struct CancelWhenShown {
    int seen = 0;
    QTimer timer;
    CancelWhenShown() {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* p = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (!p || !p->isVisible()) return;
            ++seen;
            for (QPushButton* b : p->findChildren<QPushButton*>())
                if (b->text() == QString("取消")) b->click();
        });
        timer.start();
    }
};

TEST_F(LongCommandCancelTest, CancelledArraysLeaveTheFigureAndThePictureAsTheyWere) {
    const struct {
        const char* button;
        std::vector<std::optional<std::string>> inputs;
        std::vector<MessageAnswer> answers;
    } cases[] = {
        // 环型阵列: 0.01 degree steps, 32,767 copies about the origin.
        {"Command1", {"0.01", "0", "0", "32767"}, {MessageAnswer::No}},
        // 比例阵列: 32,767 copies at 0.9999.
        {"Command2", {"0.9999", "32767"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        drawBigFigure();
        form->canvas().setEnabled(true);
        const DrawingState before = form->state();
        const QImage picture = form->canvas().image().copy();
        const std::size_t steps = form->history().stepCount();
        dialogs->inputs.assign(c.inputs.begin(), c.inputs.end());
        dialogs->messageAnswers.assign(c.answers.begin(), c.answers.end());

        CancelWhenShown canceller;
        QTest::mouseClick(form->findChild<QPushButton*>(c.button), Qt::LeftButton);

        EXPECT_GE(canceller.seen, 1);
        EXPECT_TRUE(dialogs->messages().size() <= 1);  // at most the full-circle question
        const DrawingState& after = form->state();
        ASSERT_EQ(after.figureCount, before.figureCount);
        for (int i = 1; i <= after.figureCount; ++i) {
            ASSERT_EQ(after.figureX[i], before.figureX[i]) << i;
            ASSERT_EQ(after.figureY[i], before.figureY[i]) << i;
        }
        EXPECT_TRUE(form->canvas().image() == picture);
        // Nothing changed, so there is nothing to undo.
        EXPECT_EQ(form->history().stepCount(), steps);
        dialogs->shown.clear();
    }
}

// An export of a large picture shows the same progress dialog; after 取消 there is no file, no
// temporary one beside it, an old file is as it was, and nothing more is said.
TEST_F(LongCommandCancelTest, CancelledExportsLeaveNoFileAndNoTemporary) {
    // Enough lines, and texts (which the vector files lay out one by one), that each of these
    // exports takes well over half a second here.
    for (int i = 0; i < 600000; ++i)
        form->canvas().drawLine(static_cast<float>(i % 240 - 120), -60, static_cast<float>(i % 7),
                                60, kWhite);
    for (int i = 0; i < 40000; ++i) {
        form->canvas().setCurrentPosition(static_cast<float>(i % 200 - 120),
                                          static_cast<float>(i % 150 - 75));
        form->canvas().printText("墨砚画板 ABC 墨砚画板 ABC 墨砚画板 ABC 墨砚画板 ABC");
    }
    QTemporaryDir dir;
    {
        QFile old(dir.filePath("old"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old picture");
    }
    const struct {
        const char* item;
        std::optional<std::string> scale;
    } cases[] = {{"dcsvg", {}}, {"dcpdf", {}}, {"dcpng", "2"}, {"dcpng", "4"}};
    for (const auto& c : cases) {
        for (const char* name : {"new", "old"}) {
            SCOPED_TRACE(std::string(c.item) + " " + c.scale.value_or("") + " to " + name);
            dialogs->shown.clear();
            if (c.scale) dialogs->inputs = {c.scale};
            dialogs->files = {dir.filePath(name).toStdString()};
            CancelWhenShown canceller;
            form->findChild<QAction*>(c.item)->trigger();
            EXPECT_GE(canceller.seen, 1);
            EXPECT_TRUE(dialogs->messages().empty());
            EXPECT_EQ(QDir(dir.path())
                          .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                     QDir::System),
                      QStringList{"old"});
            QFile old(dir.filePath("old"));
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            EXPECT_EQ(old.readAll(), QByteArray("the old picture"));
        }
    }
}

}  // namespace
}  // namespace moyan
