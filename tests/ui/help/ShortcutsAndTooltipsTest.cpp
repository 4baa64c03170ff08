// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "shell/ShellTexts.h"
#include "support/FormFixture.h"
#include "ui/help/HelpSetup.h"
#include "ui/help/Tooltips.h"
#include "ui/mainwindow/Form1Layout.h"

namespace moyan {
namespace {

using testing::FormFixture;
using ShortcutsTest = FormFixture;
using TooltipsTest = FormFixture;

// Every action of the menu bar, submenus included, in menu order.
void forEachMenuAction(QMenu* menu, const std::function<void(QAction*)>& f) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        f(a);
        if (a->menu()) forEachMenuAction(a->menu(), f);
    }
}
std::vector<QAction*> menuActions(QMainWindow& w) {
    std::vector<QAction*> out;
    for (QAction* top : w.menuBar()->actions()) {
        out.push_back(top);
        if (top->menu()) forEachMenuAction(top->menu(), [&](QAction* a) { out.push_back(a); });
    }
    return out;
}

// A tooltip of its own: QAction falls back on its caption when it has none.
bool hasOwnTooltip(QAction* a) {
    const QString tip = a->toolTip();
    return !tip.trimmed().isEmpty() && tip != QString(a->text()).remove('&').trimmed();
}

TEST_F(TooltipsTest, EveryButtonAndMenuItemSaysWhatItDoes) {
    const auto buttons = form->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), static_cast<qsizetype>(std::size(layout::kButtons)));
    for (QPushButton* b : buttons) {
        EXPECT_FALSE(b->toolTip().trimmed().isEmpty()) << b->objectName().toStdString();
        EXPECT_NE(b->toolTip(), b->text()) << b->objectName().toStdString();
    }
    const auto actions = menuActions(*form);
    ASSERT_GT(actions.size(), std::size(layout::kMenus));
    for (QAction* a : actions) EXPECT_TRUE(hasOwnTooltip(a)) << a->objectName().toStdString();
    // Menus show them.
    for (QMenu* m : form->findChildren<QMenu*>())
        EXPECT_TRUE(m->toolTipsVisible()) << m->objectName().toStdString();
}

TEST_F(TooltipsTest, EveryEntryOfTheTableNamesAControlAndTheJargonIsExplained) {
    // The placeholder of an empty recent-drawings menu is there only while the menu is empty.
    const bool noRecent = form->findChild<QAction*>("zjdkw") != nullptr;
    for (const Tooltip& t : tooltipTable()) {
        if (!noRecent && qstrcmp(t.objectName, "zjdkw") == 0) continue;
        const bool found =
            form->findChild<QPushButton*>(t.objectName) || form->findChild<QAction*>(t.objectName);
        EXPECT_TRUE(found) << t.objectName;
    }
    // The hatch's fixed prompt says "截距增量d": the tooltip says what it is and its unit.
    const QString hatch = find<QPushButton>("fillin")->toolTip();
    EXPECT_TRUE(hatch.contains("间距") && hatch.contains("毫米") && hatch.contains("度"))
        << hatch.toStdString();
    // 确定 and 取消 of the display window stand for the mouse and typed values.
    const QString window = find<QPushButton>("load")->toolTip();
    EXPECT_TRUE(window.contains("“确定”用鼠标") && window.contains("“取消”"))
        << window.toStdString();
}

TEST_F(TooltipsTest, ARebuiltRecentMenuHasItsTooltipWhenShown) {
    form->updateRecentMenu();
    auto* recent = find<QMenu>("zjdk");
    recent->popup(QPoint(0, 0));
    forEachMenuAction(
        recent, [](QAction* a) { EXPECT_TRUE(hasOwnTooltip(a)) << a->objectName().toStdString(); });
    recent->hide();
}

TEST_F(ShortcutsTest, CtrlQRunsTheMenuItemsExit) {
    // Unsaved: the question, OK, and then the save dialog, cancelled. The menu item's way moves
    // the focus to 保存图形 before the dialog, and a save not made keeps the program open.
    dialogs->messageAnswers = {MessageAnswer::Ok};
    dialogs->files = {std::nullopt};
    ASSERT_EQ(QApplication::focusWidget(), find<QLineEdit>("Text5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(dialogs->shown.size(), 2u);
    EXPECT_EQ(dialogs->shown[0].text, texts::kSaveQuestion.source);
    EXPECT_EQ(dialogs->shown[1].kind, "save");
    EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>("save"));
    EXPECT_EQ(programEnded, 0);

    // Cancel to the question: the farewell, and the program ends.
    dialogs->shown.clear();
    dialogs->messageAnswers = {MessageAnswer::Cancel};
    QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(dialogs->messages(),
              (std::vector<std::string>{texts::kSaveQuestion.source, texts::kFarewell.source}));
    EXPECT_EQ(programEnded, 1);
    EXPECT_EQ(find<QAction>("tuic")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

TEST_F(ShortcutsTest, EscEndsTheToolAsOneStep) {
    clickButton("cut");
    typePoint("0", "0");
    typePoint("10", "0");
    ASSERT_EQ(form->state().toolMode, ToolMode::Line);
    ASSERT_TRUE(form->canvas().enabled());
    ASSERT_TRUE(find<QPushButton>("cut")->isChecked());
    const std::size_t steps = form->history().undoableCount();

    ASSERT_EQ(QApplication::focusWidget(), find<QLineEdit>("Text5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(form->state().toolMode, ToolMode::None);
    EXPECT_FALSE(form->canvas().enabled());
    EXPECT_FALSE(find<QPushButton>("cut")->isChecked());
    EXPECT_FALSE(find<QAction>("zhixian")->isChecked());
    // The figure stays for the commands that work on it.
    EXPECT_EQ(form->state().figureCount, 2);
    // A typed point goes to no tool now.
    typePoint("10", "10");
    EXPECT_EQ(form->state().figureCount, 2);

    // One undo step, as choosing a tool is: undone, the line tool is back.
    EXPECT_EQ(form->history().undoableCount(), steps + 1);
    form->undo();
    EXPECT_EQ(form->state().toolMode, ToolMode::Line);
    EXPECT_TRUE(form->canvas().enabled());
}

TEST_F(ShortcutsTest, EscTypedOnTheCanvasStillEmptiesTheListsAndKeepsTheTool) {
    clickButton("cut");
    clickCanvas(0, 0);
    clickCanvas(10, 0);
    ASSERT_EQ(form->state().figureCount, 2);
    ASSERT_EQ(QApplication::focusWidget(), &form->canvasView());
    QTest::keyClick(&form->canvasView(), Qt::Key_Escape);
    EXPECT_EQ(form->state().figureCount, 0);
    EXPECT_EQ(form->state().toolMode, ToolMode::Line);
    EXPECT_TRUE(form->canvas().enabled());
}

TEST_F(ShortcutsTest, AltAndALetterOpenEachMenuAndTheCaptionsStayAsTheyAre) {
    for (const MenuKey& key : kMenuKeys) {
        SCOPED_TRACE(key.menuName);
        auto* menu = find<QMenu>(key.menuName);
        ASSERT_FALSE(menu->isVisible());
        QTest::keyClick(find<QLineEdit>("Text5"), Qt::Key(key.letter), Qt::AltModifier);
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(form->menuBar()->activeAction(), menu->menuAction());
        EXPECT_TRUE(find<QLineEdit>("Text5")->text().isEmpty());
        menu->hide();
        form->menuBar()->setActiveAction(nullptr);
        find<QLineEdit>("Text5")->setFocus();
    }
    // No caption gained a mnemonic.
    for (const auto& item : layout::kMenus) {
        if (item.depth != 0) continue;
        EXPECT_EQ(find<QMenu>(item.name)->title(), QString::fromUtf8(item.caption));
    }
}

// What the coordinate boxes receive from the keyboard is what a plain box receives: no
// character, letters that are shortcuts with Alt or Ctrl among them, is taken by a shortcut.
TEST_F(ShortcutsTest, TheCoordinateBoxesReceiveEveryCharacterTyped) {
    QString typed;
    for (char c = ' '; c <= '~'; ++c) typed += QChar(c);
    typed += "（毫米）１２，５";
    QLineEdit plain;
    plain.show();
    for (const char* name : {"Text5", "Text6"}) {
        SCOPED_TRACE(name);
        auto* box = find<QLineEdit>(name);
        box->clear();
        box->setFocus();
        plain.clear();
        for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(&plain)}) {
            for (const QChar c : typed) {
                if (c.unicode() < 0x80)
                    QTest::keyClick(w, c.toLatin1());
                else
                    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c),
                                        Qt::NoModifier);
            }
        }
        EXPECT_EQ(box->text(), plain.text());
        EXPECT_EQ(box->text(), typed);
    }
}

}  // namespace
}  // namespace moyan
