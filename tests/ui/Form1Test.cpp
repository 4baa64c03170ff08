// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QTimer>

#include "support/FormFixture.h"
#include "ui/mainwindow/Form1.h"
#include "ui/mainwindow/Form1Layout.h"

namespace moyan {
namespace {

using testing::FormFixture;

struct Form1Test : FormFixture {};

TEST_F(Form1Test, WindowCaptionClientAreaAndStartState) {
    EXPECT_EQ(form->windowTitle(), QString("墨砚画板"));
    // The client area below the menu is 1016 by 692 pixels.
    EXPECT_EQ(form->centralWidget()->size(), QSize(1016, 692));
    EXPECT_FALSE(form->canvas().enabled());
    EXPECT_EQ(form->canvas().drawWidth(), 1);
    EXPECT_FALSE(form->windowIcon().isNull());
    for (const char* name : {"Text1", "Text2", "Text5", "Text6"})
        EXPECT_TRUE(find<QLineEdit>(name)->text().isEmpty());
    // At start the caret is in Text5.
    EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>("Text5"));
}

TEST_F(Form1Test, EveryControlHasItsCaptionAndPlace) {
    auto* client = form->centralWidget();
    for (const auto& b : layout::kPanels) {
        auto* panel = find<QGroupBox>(b.name);
        EXPECT_EQ(panel->title(), QString::fromUtf8(b.caption)) << b.name;
        // The layout tables hold values 15 times the widget geometry in pixels; integer division
        // truncates each one.
        EXPECT_EQ(panel->geometry(), QRect(b.left / 15, b.top / 15, b.width / 15, b.height / 15))
            << b.name;
        EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(128, 255, 255));
    }
    for (const auto& b : layout::kButtons) {
        auto* button = find<QPushButton>(b.name);
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption)) << b.name;
        EXPECT_EQ(button->parentWidget()->objectName(), QString(b.panel)) << b.name;
        // Buttons are children of their panels, so their position is mapped into the client area
        // before it is compared with the table.
        const QRect inWindow(button->mapTo(client, QPoint(0, 0)), button->size());
        EXPECT_EQ(inWindow, QRect(b.left / 15, b.top / 15, b.width / 15, b.height / 15)) << b.name;
    }
    for (const auto& b : layout::kTextBoxes) {
        auto* box = find<QLineEdit>(b.name);
        EXPECT_EQ(QRect(box->mapTo(client, QPoint(0, 0)), box->size()),
                  QRect(b.left / 15, b.top / 15, b.width / 15, b.height / 15));
    }
    // The caption of "cut" includes a trailing space.
    EXPECT_EQ(find<QPushButton>("cut")->text(), QString("直线 "));
    auto* canvas = find<QWidget>("Picture1");
    EXPECT_EQ(canvas->geometry(), QRect(40, 48, 977, 633));
}

TEST_F(Form1Test, MenuTreeWithDisabledItems) {
    QStringList top;
    for (QAction* a : form->menuBar()->actions()) top << a->text();
    EXPECT_EQ(top, QStringList({"文件", "外观", "绘图", "修改", "运算", "帮助", "视图"}));
    // These actions exist but start disabled; the next list must start enabled.
    for (const char* name : {"ytqx", "xxcz", "qmcz", "zxeccz", "bbbzzz", "juz"})
        EXPECT_FALSE(find<QAction>(name)->isEnabled()) << name;
    for (const char* name : {"he", "zhzhi", "xchen", "qiuni", "dxwz", "bzer", "daijiyid", "jlcz"})
        EXPECT_TRUE(find<QAction>(name)->isEnabled()) << name;
    auto* wenzi = find<QMenu>("wenzhii");
    ASSERT_EQ(wenzi->actions().size(), 1);
    EXPECT_EQ(wenzi->actions()[0]->objectName(), QString("dxwz"));
    EXPECT_EQ(find<QAction>("dbxbh")->text(), QString("多边行闭合"));
}

TEST_F(Form1Test, ToolButtonsAndMenuItemsChooseTheToolAndPutTheCaretInText5) {
    const struct {
        const char* control;
        bool isMenu;
        ToolMode tool;
    } cases[] = {
        {"pointinput", false, ToolMode::Point}, {"dian", true, ToolMode::Point},
        {"cut", false, ToolMode::Line},         {"zhixian", true, ToolMode::Line},
        {"cmdyuan", false, ToolMode::Circle},   {"yuan", true, ToolMode::Circle},
        {"cmdjx", false, ToolMode::Rectangle},  {"jjxx", true, ToolMode::Rectangle},
        {"weizhi", false, ToolMode::Text},      {"dxwz", true, ToolMode::Text},
        {"daijiyid", true, ToolMode::Move},     {"bdaijiud", true, ToolMode::Move},
    };
    for (const auto& c : cases) {
        // Each case first disables the canvas and moves focus to "clean", so the enabled canvas
        // and the caret in Text5 must come from the control itself.
        form->canvas().setEnabled(false);
        find<QPushButton>("clean")->setFocus();
        if (c.isMenu)
            trigger(c.control);
        else
            clickButton(c.control);
        EXPECT_EQ(form->state().toolMode, c.tool) << c.control;
        EXPECT_TRUE(form->canvas().enabled()) << c.control;
        EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>("Text5")) << c.control;
    }
    // Both actions choose the Move tool and differ only in moveWithBasePoint.
    trigger("daijiyid");
    EXPECT_TRUE(form->state().moveWithBasePoint);
    trigger("bdaijiud");
    EXPECT_FALSE(form->state().moveWithBasePoint);
}

TEST_F(Form1Test, MoveButtonAsksAfterChoosingTheTool) {
    // Yes to the question sets moveWithBasePoint; the question comes after the tool is chosen.
    dialogs->messageAnswers.push_back(MessageAnswer::Yes);
    clickButton("yidong");
    EXPECT_EQ(form->state().toolMode, ToolMode::Move);
    EXPECT_TRUE(form->state().moveWithBasePoint);
    EXPECT_EQ(dialogs->messages(), std::vector<std::string>{"是否带基点移动"});
}

TEST_F(Form1Test, DrawingAPolylineWithTheMouseAndClosingIt) {
    clickButton("cut");
    clickCanvas(0, 0);
    clickCanvas(20, 0);
    clickCanvas(20, 20);
    EXPECT_EQ(form->state().figureCount, 3);
    // The mouse position is converted to drawing units, so a tolerance of 0.3 is allowed.
    EXPECT_NEAR(form->state().figureX[2], 20.0f, 0.3f);
    EXPECT_EQ(pixelAt(10, 0), qRgb(255, 255, 255));
    clickButton("close");
    EXPECT_FALSE(form->canvas().enabled());
    EXPECT_TRUE(form->state().figureClosed);
    EXPECT_EQ(pixelAt(10, 10), qRgb(255, 255, 255));
    clickCanvas(-50, -50);  // disabled: ignored
    EXPECT_EQ(form->state().figureCount, 3);
}

TEST_F(Form1Test, PressAtTheTopLeftCornerReportsTheCanvasOrigin) {
    clickButton("cut");
    // A press just inside the view's border maps to the canvas origin at (-130, 83) and takes
    // focus to the view.
    QTest::mousePress(&form->canvasView(), Qt::LeftButton, {},
                      QPoint(CanvasView::kBorder, CanvasView::kBorder));
    EXPECT_NEAR(form->state().figureX[1], -130.0f, 0.01f);
    EXPECT_NEAR(form->state().figureY[1], 83.0f, 0.01f);
    EXPECT_EQ(QApplication::focusWidget(), &form->canvasView());
}

TEST_F(Form1Test, AClickOnTheDisabledCanvasLeavesTheCaretInText5) {
    ASSERT_EQ(QApplication::focusWidget(), find<QLineEdit>("Text5"));
    clickCanvas(0, 0);
    EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>("Text5"));
}

TEST_F(Form1Test, DrawingReachesTheScreenEvenWhenAnotherPaintComesFirst) {
    struct PaintLog : QObject {
        QRegion painted;
        // Every paint's region is collected; returning false lets the view still handle the event.
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } log;
    // Pending events are processed before the filter is installed, so only paints after the draw
    // are recorded.
    QApplication::processEvents();
    form->canvasView().installEventFilter(&log);
    form->canvas().drawLine(50, 50, 60, 50, kWhite);
    form->canvasView().repaint(QRect(5, 5, 10, 10));  // an expose before the queued repaint
    // Repaints arrive through the window system's update requests, a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.painted.contains(widgetPos(55, 50)); }, 1000));
}

TEST_F(Form1Test, PointerReadoutShowsMillimetres) {
    clickButton("cut");
    QTest::mouseMove(&form->canvasView(), QPoint(CanvasView::kBorder, CanvasView::kBorder));
    // The same corner as the press test reads -130 and 83 in the two boxes.
    EXPECT_EQ(find<QLineEdit>("Text1")->text(), QString("-130"));
    EXPECT_EQ(find<QLineEdit>("Text2")->text(), QString("83"));
}

TEST_F(Form1Test, DisablingDuringAPressSwallowsTheRelease) {
    // The state is set by hand to just before the second window corner, without going through
    // "load".
    form->state().toolMode = ToolMode::WindowCorners;
    form->canvas().setEnabled(true);
    form->state().windowClickCount = 1;
    pressCanvas(10, 10);  // second corner: frame drawn, canvas disabled
    EXPECT_FALSE(form->canvas().enabled());
    // A sentinel value: if the release reached the canvas it would overwrite corner 2.
    form->state().windowCornerX[2] = 99;  // a delivered release would overwrite this
    releaseCanvas(30, 30);
    EXPECT_EQ(form->state().windowCornerX[2], 99.0f);
}

TEST_F(Form1Test, TypedInputWithEnterKeys) {
    clickButton("cut");
    auto* t5 = find<QLineEdit>("Text5");
    auto* t6 = find<QLineEdit>("Text6");
    // Text5 gets "12,5" and Text6 gets "1 2.5"; the checks below require these to be read as x =
    // 12 and y = 12.5.
    QTest::keyClicks(t5, "12,5");
    QTest::keyClick(t5, Qt::Key_Return);
    // Return in Text5 moves the caret to Text6. Return in Text6 enters the point, clears both
    // boxes and sends the caret back to Text5.
    EXPECT_EQ(QApplication::focusWidget(), t6);
    QTest::keyClicks(t6, "1 2.5");
    QTest::keyClick(t6, Qt::Key_Return);
    EXPECT_EQ(form->state().figureCount, 1);
    EXPECT_EQ(form->state().figureX[1], 12.0f);
    EXPECT_EQ(form->state().figureY[1], 12.5f);
    EXPECT_TRUE(t5->text().isEmpty());
    EXPECT_TRUE(t6->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), t5);
}

TEST_F(Form1Test, TypedPointsWorkWhileTheCanvasIsDisabled) {
    clickButton("clean");
    clickButton("cmdjx");
    // "close" disables the canvas, yet points typed into the boxes must still be entered.
    clickButton("close");
    EXPECT_FALSE(form->canvas().enabled());
    typePoint("0", "0");
    typePoint("20", "10");
    // The two typed corners become four vertices, and the rectangle's top edge passes through (10,
    // 10).
    EXPECT_EQ(form->state().figureCount, 4);
    EXPECT_EQ(pixelAt(10, 10), qRgb(255, 255, 255));
}

TEST_F(Form1Test, AKeyOnTheCanvasEmptiesTheLists) {
    clickButton("pointinput");
    clickCanvas(1, 1);
    clickButton("cut");
    clickCanvas(2, 2);
    // The point click went to the control list and the line click to the figure list.
    EXPECT_EQ(form->state().controlCount, 1);
    // A on the canvas empties both lists.
    QTest::keyClick(&form->canvasView(), Qt::Key_A);
    EXPECT_EQ(form->state().figureCount, 0);
    EXPECT_EQ(form->state().controlCount, 0);
}

TEST_F(Form1Test, ClearWipesTheCanvasAndDisablesIt) {
    clickButton("cut");
    clickCanvas(0, 0);
    clickCanvas(20, 0);
    clickButton("clean");
    // After clean the line's pixel is back to the black background.
    EXPECT_EQ(pixelAt(10, 0), qRgb(0, 0, 0));
    EXPECT_FALSE(form->canvas().enabled());
    EXPECT_EQ(form->state().figureCount, 0);
}

TEST(QtTranslation, StandardButtonsReadInChinese) {
    // These Chinese captions appear only if Qt's own translation is in effect in the test process.
    QMessageBox box(QMessageBox::NoIcon, "t", "x", QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QString("确定"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString("取消"));
}

}  // namespace
}  // namespace moyan
