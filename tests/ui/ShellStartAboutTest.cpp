// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDialog>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <set>

#include "render/RasterCanvas.h"
#include "support/FormFixture.h"
#include "ui/ShellTestHelpers.h"
#include "ui/intro/AboutBox.h"
#include "ui/intro/SplashWindow.h"
#include "ui/intro/StartTicker.h"
#include "ui/intro/StartWindow.h"
#include "ui/startup/StartUp.h"

namespace moyan {
namespace {

using testing::FormFixture;

using testing::becomesActive;
using testing::flushDeletes;

// --- The start window's clock-work ---------------------------------------------------------------

TEST(StartTicker, TheLabelScrollsLeftAndReentersFromTheRight) {
    // Each tick moves the label 150 twips left from its start at 3360: tick 1 gives 3210, tick 52
    // gives 3360 − 52·150 = −4440, and tick 53 jumps back to 5000 instead of −4590. From there it
    // falls again, so tick 100 is 5000 − 47·150 = −2050.
    const struct {
        int tick;
        int left;
    } cases[] = {{1, 3210}, {2, 3060}, {52, -4440}, {53, 5000}, {54, 4850}, {100, -2050}};
    StartTicker ticker;
    EXPECT_EQ(ticker.labelLeft(), 3360);
    // The cases are in rising tick order, so one ticker is advanced just far enough to reach each
    // checked tick in turn.
    int done = 0;
    for (const auto& c : cases) {
        while (done < c.tick) {
            ticker.tick();
            ++done;
        }
        EXPECT_EQ(ticker.labelLeft(), c.left) << "tick " << c.tick;
    }
}

TEST(StartTicker, TheHundredthTickIsTheLast) {
    StartTicker ticker;
    // tick() returns true only on the hundredth call; every earlier call must return false.
    for (int i = 1; i < 100; ++i) ASSERT_FALSE(ticker.tick()) << "tick " << i;
    EXPECT_TRUE(ticker.tick());
    EXPECT_EQ(ticker.ticks(), 100);
}

TEST(StartTicker, EveryStartShowsTheSameFlickeringColours) {
    // Two tickers built separately must give the same colour on each tick, so the colour sequence
    // is fixed rather than random.
    StartTicker a, b;
    std::set<Color> seen;
    for (int i = 0; i < 100; ++i) {
        a.tick();
        b.tick();
        ASSERT_EQ(a.background(), b.background()) << "tick " << i;
        // The high byte of every colour stays zero.
        EXPECT_EQ(a.background() & 0xFF000000u, 0u);
        seen.insert(a.background());
    }
    // At least 91 distinct colours across the 100 ticks.
    EXPECT_GT(seen.size(), 90u);  // it flickers, it does not sit on one colour
}

// --- The start window
// ------------------------------------------------------------------------------

struct StartWindowTest : ::testing::Test {
    // Built with false, the window's timer is not started, so the test drives it by calling
    // tick(); the QPointer turns null if the window deletes itself, which keeps TearDown's delete
    // harmless.
    QPointer<StartWindow> window = new StartWindow(false);  // the test is the clock
    void SetUp() override {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    void TearDown() override { delete window.data(); }
    // A point well inside the stroke of the first letter, found on the outline itself.
    QPoint insideLetter() const {
        // Scans a 60 by 60 area for the first point whose whole 6 by 6 square lies inside the
        // outline, so a click there is not on an edge; {-1, -1} means none was found and callers
        // assert against it.
        const QPainterPath outline = StartWindow::letterOutline();
        for (int y = 60; y < 120; ++y)
            for (int x = 0; x < 60; ++x)
                if (outline.contains(QRectF(x - 3, y - 3, 6, 6))) return {x, y};
        return {-1, -1};
    }
};

TEST_F(StartWindowTest, TheWindowIsCutToTheLettersOfDerez) {
    const QPainterPath outline = StartWindow::letterOutline();
    const QRectF bounds = outline.boundingRect();
    // The letters must fit the 180 px cell, with half a pixel allowed for antialiased outline
    // coordinates.
    EXPECT_GE(bounds.top(), -0.5);
    EXPECT_LE(bounds.bottom(), 180.5);
    EXPECT_GT(bounds.height(), 100);  // capitals fill most of the cell
    // Five capitals, each somewhat wider than the 70 px average of the whole font.
    EXPECT_GT(bounds.width(), 5 * 70);
    EXPECT_LT(bounds.width(), 5 * 70 * 1.6);
    EXPECT_EQ(window->height(), 180);

    // The window's mask is the outline turned into a region; points off the letters must fall
    // outside it.
    const QRegion shape = window->mask();
    const QPoint inside = insideLetter();
    ASSERT_NE(inside, QPoint(-1, -1));
    EXPECT_TRUE(shape.contains(inside));
    EXPECT_FALSE(shape.contains(QPoint(2, 178)));  // below the slanted D, left of its foot
    EXPECT_FALSE(shape.contains(QPoint(window->width() - 2, 2)));
    // Less than half of the window's rectangle remains.
    qint64 area = 0;
    // A QRegion is a set of non-overlapping rectangles, so summing their areas gives the area the
    // mask covers.
    for (const QRect& r : shape) area += qint64(r.width()) * r.height();
    EXPECT_LT(area, qint64(window->width()) * window->height() / 2);

    const QFontInfo font(StartWindow::letterFont());
    EXPECT_TRUE(font.italic());
    EXPECT_GE(font.weight(), QFont::Bold);
}

TEST_F(StartWindowTest, TheLabelAndTimerAreSetUp) {
    auto* label = window->findChild<QLabel*>("Label1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString("我的墨砚画板"));
    // The left edge of 224 px matches the ticker's starting 3360 twips at 15 twips per pixel.
    EXPECT_EQ(label->geometry(), QRect(224, 56, 313, 41));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 26.25);
    auto* timer = window->findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 20);
    EXPECT_FALSE(timer->isActive());  // this one is driven by the test

    // A window built with the default argument starts its own timer, unlike the fixture's.
    StartWindow running;
    EXPECT_TRUE(running.findChild<QTimer*>("Timer1")->isActive());
}

TEST_F(StartWindowTest, TicksMoveTheLabelColourTheWindowAndTheHundredthCloses) {
    QSignalSpy finished(window.data(), &StartWindow::finished);
    auto* label = window->findChild<QLabel*>("Label1");
    for (int i = 1; i <= 52; ++i) window->tick();
    // At 15 twips per pixel, −4440 / 15 = −296 px.
    EXPECT_EQ(label->x(), -296);  // -4440 twips
    window->tick();
    // 5000 / 15 = 333.3, truncated to 333.
    EXPECT_EQ(label->x(), 333);  // re-entered at 5000 twips
    // The window background follows the ticker's current colour after each tick.
    EXPECT_EQ(window->palette().color(QPalette::Window), toQColor(window->ticker().background()));
    for (int i = 54; i < 100; ++i) window->tick();
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(window->isVisible());
    window->tick();
    EXPECT_EQ(finished.count(), 1);
    // The window is gone once pending deletions are processed, so the QPointer turns null.
    flushDeletes();
    EXPECT_TRUE(window.isNull());
}

TEST_F(StartWindowTest, AClickOnTheLettersEndsItAtOnceButNotOnTheLabelOrBesideThem) {
    QSignalSpy finished(window.data(), &StartWindow::finished);
    // On the label where it lies over a letter: the label keeps the click to itself.
    auto* label = window->findChild<QLabel*>("Label1");
    QPoint overLetter(-1, -1);
    // Finds the first label pixel whose position, mapped into window coordinates, falls inside the
    // mask. The break only leaves the inner loop; the outer loop's condition stops once a point is
    // found.
    for (int y = 0; y < label->height() && overLetter.x() < 0; ++y)
        for (int x = 0; x < label->width(); ++x)
            if (window->mask().contains(label->mapTo(window.data(), QPoint(x, y)))) {
                overLetter = QPoint(x, y);
                break;
            }
    ASSERT_NE(overLetter, QPoint(-1, -1));
    // Neither this click on the label nor the click off the letters at (2, 178) may end the
    // window.
    QTest::mouseClick(label, Qt::LeftButton, {}, overLetter);
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(2, 178));
    EXPECT_EQ(finished.count(), 0);
    // Ten ticks first, so the click that follows happens partway through the run rather than right
    // at the start.
    for (int i = 0; i < 10; ++i) window->tick();
    QTest::mouseClick(window, Qt::LeftButton, {}, insideLetter());
    EXPECT_EQ(finished.count(), 1);
    // After the click, the window must be either deleted or hidden.
    EXPECT_FALSE(window && window->isVisible());
}

// --- The splash
// -----------------------------------------------------------------------------------

struct SplashTest : ::testing::Test {
    // The same QPointer pattern as the start window: TearDown's delete does nothing if the splash
    // has already deleted itself.
    QPointer<SplashWindow> splash = new SplashWindow;
    void SetUp() override {
        splash->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(splash));
    }
    void TearDown() override { delete splash.data(); }
    QLabel* label(const char* name) { return splash->findChild<QLabel*>(name); }
};

TEST_F(SplashTest, ShowsNameVersionMottoLogoAndCredits) {
    EXPECT_EQ(splash->windowTitle(), QString("绘卷功课"));
    EXPECT_EQ(label("lblProductName")->text(), QString("我的墨砚画板"));
    EXPECT_DOUBLE_EQ(label("lblProductName")->font().pointSizeF(), 21.75);
    EXPECT_TRUE(label("lblProductName")->font().bold());
    EXPECT_EQ(label("lblVersion")->text(), QString("版本 1.0.0"));
    EXPECT_EQ(label("lblWarning")->text(),
              QString("言力所能及之言，做力所难及之事，思力所不及之思"));
    EXPECT_EQ(label("imgLogo")->pixmap().size(), QSize(80, 60));
    for (int i = 1; i <= 8; ++i) {
        auto* credit = label(qPrintable(QString("lblCredit%1").arg(i)));
        ASSERT_NE(credit, nullptr) << i;
        EXPECT_FALSE(credit->text().isEmpty()) << i;
    }
    EXPECT_NE(splash->findChild<QWidget*>("Frame1"), nullptr);
}

TEST_F(SplashTest, StaysUntilAKey) {
    QSignalSpy finished(splash.data(), &SplashWindow::finished);
    // Waits 50 ms to show that the splash does not close itself on a timer.
    QTest::qWait(50);
    EXPECT_TRUE(splash->isVisible());
    QTest::keyClick(splash, Qt::Key_Space);
    EXPECT_EQ(finished.count(), 1);
    flushDeletes();
    EXPECT_TRUE(splash.isNull());
}

// Closing the splash reports finished, the same signal a key press gives.
TEST_F(SplashTest, ItsCloseBoxAlsoGoesOnRatherThanEndingTheProgram) {
    QSignalSpy finished(splash.data(), &SplashWindow::finished);
    splash->close();
    EXPECT_EQ(finished.count(), 1);
}

TEST(SplashClicks, WhichPartsGoOnToTheMainWindow) {
    const struct {
        const char* part;
        bool goesOn;
    } cases[] = {
        {"frmSplash", true},      {"Frame1", true},      {"imgLogo", true},
        {"lblProductName", true}, {"lblWarning", true},  {"lblCredit1", true},
        {"lblCredit5", true},     {"lblVersion", false}, {"lblCredit6", false},
        {"lblCredit7", false},    {"lblCredit8", false},
    };
    for (const auto& c : cases) {
        QPointer<SplashWindow> splash = new SplashWindow;
        splash->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(splash));
        QSignalSpy finished(splash.data(), &SplashWindow::finished);
        QWidget* part =
            qstrcmp(c.part, "frmSplash") == 0 ? splash.data() : splash->findChild<QWidget*>(c.part);
        ASSERT_NE(part, nullptr) << c.part;
        // The click lands at (3, 3) in the part's own coordinates.
        QTest::mouseClick(part, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(finished.count(), c.goesOn ? 1 : 0) << c.part;
        // A fresh splash is built for each case, so a click that ended one case cannot affect the
        // next.
        delete splash.data();
    }
}

// --- The opening as a whole ----------------------------------------------------------------------

TEST(StartProgram, StartWindowThenSplashThenMainWindow) {
    int mainShown = 0;
    // The callback counts how often the main window would be shown; the test calls tick() itself
    // instead of waiting for a timer.
    startProgram([&] { ++mainShown; }, false);
    QPointer<StartWindow> start;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<StartWindow*>(w)) start = s;
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->isVisible());
    for (int i = 0; i < 99; ++i) start->tick();
    QPointer<SplashWindow> splash;
    // Only a visible SplashWindow counts, so a splash that exists but is hidden is not picked up.
    auto findSplash = [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<SplashWindow*>(w); s && s->isVisible()) splash = s;
    };
    findSplash();
    // After 99 ticks the start window is still up and no splash is shown; the 100th tick brings
    // the splash.
    EXPECT_FALSE(splash);
    start->tick();
    findSplash();
    ASSERT_TRUE(splash);
    flushDeletes();
    EXPECT_TRUE(start.isNull());
    // The main window callback runs only after a key is pressed on the splash.
    EXPECT_EQ(mainShown, 0);
    QTest::keyClick(splash, Qt::Key_Return);
    EXPECT_EQ(mainShown, 1);
    flushDeletes();
    EXPECT_TRUE(splash.isNull());
}

// --- The About box
// --------------------------------------------------------------------------------

struct AboutTest : FormFixture {
    // The About dialog is looked up by name among the main form's children; it is nullptr when
    // none exists.
    QDialog* about() { return form->findChild<QDialog*>("frmAbout"); }
    QLabel* label(const char* name) { return about()->findChild<QLabel*>(name); }
};

TEST_F(AboutTest, ShowsTitleVersionAndDescription) {
    clickButton("help");
    ASSERT_NE(about(), nullptr);
    EXPECT_TRUE(about()->isVisible());
    EXPECT_FALSE(about()->isModal());
    EXPECT_EQ(about()->windowTitle(), QString("关于 墨砚画板"));
    EXPECT_EQ(label("lblVersion")->text(), QString("版本 1.0.0"));
    EXPECT_EQ(label("lblTitle")->text(), QString("墨砚画板"));
    EXPECT_EQ(label("lblDisclaimer")->text(), QString());
    EXPECT_FALSE(label("picIcon")->pixmap().isNull());
    EXPECT_NE(about()->findChild<QWidget*>("Line1"), nullptr);
    EXPECT_NE(about()->findChild<QWidget*>("Line2"), nullptr);
    EXPECT_EQ(about()->findChild<QPushButton*>("cmdOK")->text(), QString("确定"));
    EXPECT_EQ(about()->findChild<QPushButton*>("cmdSysInfo")->text(), QString("系统信息(&S)..."));
    EXPECT_EQ(label("lblDescription")->text(),
              QString::fromStdString(aboutDescription()).replace("\r\n", "\n"));
}

TEST(AboutDescription, TheFixedSentenceFollowsTheCreditsAndSevenBreaks) {
    const QStringList lines = QString::fromStdString(aboutDescription()).split("\r\n");
    ASSERT_GE(lines.size(), 10);
    EXPECT_FALSE(lines[0].isEmpty());
    EXPECT_EQ(lines[1],
              QString("    通过本程序可以绘制一些精美的几何图案，请在使用后提出宝贵的建议。"));
    for (int i = 2; i < 8; ++i) EXPECT_TRUE(lines[i].isEmpty()) << i;
    EXPECT_FALSE(lines[8].isEmpty());
    // Every LF must come right after a CR.
    EXPECT_FALSE(
        QString::fromStdString(aboutDescription()).contains(QRegularExpression("[^\r]\n")));
}

// The About box signs with the release date the build gives the AppStream release and the
// changelog, as year and month.
TEST(AboutDescription, EndsWithTheReleaseDateOfTheBuild) {
    const QString date = MOYAN_RELEASE_DATE;
    const QStringList parts = date.split('-');
    ASSERT_EQ(parts.size(), 3) << date.toStdString();
    // toInt drops leading zeros, so a month part of 03 is shown as 3.
    const QString expected = QString("%1 年 %2 月").arg(parts[0].toInt()).arg(parts[1].toInt());
    EXPECT_EQ(QString::fromStdString(aboutDescription()).split("\r\n").last(), expected);
}

// Linux is the one platform the program is built and tested on; the windows claim no other.
TEST_F(AboutTest, TheWindowsNameOnlyThePlatformThatIsBuiltAndTested) {
    clickButton("help");
    QStringList shown;
    // Texts from every label of both the About box and a fresh splash are gathered into one
    // string.
    for (QLabel* l : about()->findChildren<QLabel*>()) shown << l->text();
    SplashWindow splash;
    for (QLabel* l : splash.findChildren<QLabel*>()) shown << l->text();
    const QString all = shown.join('\n');
    EXPECT_TRUE(all.contains("Linux")) << all.toStdString();
    for (const char* other : {"Windows", "macOS", "Mac OS", "Android"})
        EXPECT_FALSE(all.contains(other, Qt::CaseInsensitive)) << other;
    // The longer credits line still leaves the whole description inside its label.
    QLabel* description = label("lblDescription");
    // heightForWidth gives the height the wrapped text needs at the label's current width; that
    // height must not exceed the label's height.
    EXPECT_LE(description->heightForWidth(description->width()), description->height());
}

TEST_F(AboutTest, ButtonAndMenuItemShowOneBoxAndOkReturnsToTheMainWindow) {
    clickButton("help");
    QPointer<QDialog> first = about();
    form->activateWindow();
    ASSERT_TRUE(becomesActive(form.get()));
    // The menu item must bring back the dialog the button opened, not open a second one.
    trigger("gyu");
    EXPECT_EQ(form->findChildren<QDialog*>("frmAbout").size(), 1);
    EXPECT_EQ(about(), first.data());
    // The dialog that was already open is activated again.
    EXPECT_TRUE(becomesActive(first));
    // OK deletes the dialog and hands activation back to the main form.
    QTest::mouseClick(first->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    flushDeletes();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(becomesActive(form.get()));

    // Once the first box is deleted, the menu item builds a new one.
    trigger("gyu");  // made anew
    ASSERT_NE(about(), nullptr);
    about()->close();  // through the frame: only closes
    flushDeletes();
    EXPECT_EQ(about(), nullptr);
}

// The tool is looked up on the PATH; the test puts its own PATH in place.
struct SysInfoTest : AboutTest {
    QTemporaryDir bin;
    // PATH is captured when the fixture is constructed, before SetUp replaces it, so TearDown can
    // restore it.
    QByteArray savedPath = qgetenv("PATH");
    void SetUp() override {
        AboutTest::SetUp();
        // The base SetUp runs first, then PATH is set to the empty temporary directory, so no tool
        // can be found unless a test writes one there.
        qputenv("PATH", bin.path().toLocal8Bit());
    }
    void TearDown() override {
        qputenv("PATH", savedPath);
        AboutTest::TearDown();
    }
    void clickSysInfo() {
        clickButton("help");
        QTest::mouseClick(about()->findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);
    }
};

TEST_F(SysInfoTest, WithoutAToolSaysItIsNotAvailable) {
    clickSysInfo();
    // The user-facing message goes through the fixture's dialogs object, which records it.
    EXPECT_EQ(dialogs->messages(), std::vector<std::string>{"此时系统信息不可用"});
}

TEST_F(SysInfoTest, StartsAToolFoundOnThePath) {
    const QString tool = bin.filePath("hardinfo");
    {
        QFile script(tool);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script writes a marker file next to itself, named after its own path plus .ran. The
        // inner scope closes the file so its content is written before the script runs.
        script.write("#!/bin/sh\necho started > \"$0.ran\"\n");
    }
    // The owner gets execute permission so the script can be started from PATH.
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    clickSysInfo();
    EXPECT_TRUE(dialogs->messages().empty());
    // The tool is started without waiting for it, so the test polls up to 5 seconds for the marker
    // file.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(tool + ".ran"); }, 5000));
}

}  // namespace
}  // namespace moyan
