// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QGroupBox>
#include <QMap>
#include <functional>
#include <set>

#include "support/FormFixture.h"

namespace moyan {
namespace {

using testing::FormFixture;

// Each tool's button and menu items; the move tool has one button and two menu items.
const struct {
    const char* chooser;  // the control that chooses the tool in the test
    // Decides whether choose() triggers a menu item or clicks a button.
    bool isMenu;
    std::vector<const char*> shownOn;  // the controls that must show it as current
} kTools[] = {
    {"pointinput", false, {"pointinput", "dian"}},
    {"dian", true, {"pointinput", "dian"}},
    {"cut", false, {"cut", "zhixian"}},
    {"zhixian", true, {"cut", "zhixian"}},
    {"cmdyuan", false, {"cmdyuan", "yuan"}},
    {"yuan", true, {"cmdyuan", "yuan"}},
    {"cmdjx", false, {"cmdjx", "jjxx"}},
    {"jjxx", true, {"cmdjx", "jjxx"}},
    {"weizhi", false, {"weizhi", "dxwz"}},
    {"dxwz", true, {"weizhi", "dxwz"}},
    {"daijiyid", true, {"yidong", "daijiyid"}},
    {"bdaijiud", true, {"yidong", "bdaijiud"}},
};

// Every control that can show a tool as current. The start test requires each to be checkable.
const char* const kIndicators[] = {"pointinput", "dian",     "cut",     "zhixian", "cmdyuan",
                                   "yuan",       "cmdjx",    "jjxx",    "weizhi",  "dxwz",
                                   "yidong",     "daijiyid", "bdaijiud"};

struct ToolStateTest : FormFixture {
    // Menu items are triggered and buttons clicked, the same path a user takes.
    void choose(const char* control, bool isMenu) {
        if (isMenu)
            trigger(control);
        else
            clickButton(control);
    }
    // The names of the buttons and menu items that show as checked.
    std::set<std::string> checked() {
        // Buttons and menu items are gathered into one set by object name. An unnamed checked
        // control would add an empty name and break the comparisons.
        std::set<std::string> on;
        for (QPushButton* b : form->findChildren<QPushButton*>())
            if (b->isChecked()) on.insert(b->objectName().toStdString());
        for (QAction* a : form->findChildren<QAction*>())
            if (a->isChecked()) on.insert(a->objectName().toStdString());
        return on;
    }
    // The canvas view's cursor is the cross while a tool is current and the arrow otherwise.
    Qt::CursorShape pointer() { return form->canvasView().cursor().shape(); }
    QMap<QString, QRect> geometries() {
        QMap<QString, QRect> g;
        for (QWidget* w : form->findChildren<QWidget*>())
            if (!w->objectName().isEmpty()) g.insert(w->objectName(), w->geometry());
        // findChildren returns only descendants, so the form's own geometry is added under
        // "Form1".
        g.insert("Form1", form->geometry());
        return g;
    }
};

TEST_F(ToolStateTest, NoToolShowsAtStartAndThePointerIsTheArrow) {
    EXPECT_TRUE(checked().empty());
    EXPECT_EQ(pointer(), Qt::ArrowCursor);
    for (const char* name : kIndicators) {
        const auto* button = form->findChild<QPushButton*>(name);
        const auto* action = form->findChild<QAction*>(name);
        // The button is looked up first; a name with no button is taken as a menu item.
        EXPECT_TRUE(button ? button->isCheckable() : action->isCheckable()) << name;
    }
}

TEST_F(ToolStateTest, TheCurrentToolShowsOnItsButtonAndMenuItemOnly) {
    for (const auto& t : kTools) {
        // Tools are chosen one after another without ending any, so each choice must also uncheck
        // the previous tool's controls.
        choose(t.chooser, t.isMenu);
        EXPECT_EQ(checked(), std::set<std::string>(t.shownOn.begin(), t.shownOn.end()))
            << t.chooser;
        EXPECT_EQ(pointer(), Qt::CrossCursor) << t.chooser;
    }
    // A second press on the current tool's button keeps it current (the button would toggle).
    clickButton("cut");
    clickButton("cut");
    // After two presses on "cut", only cut's own button and menu item show.
    EXPECT_EQ(checked(), (std::set<std::string>{"cut", "zhixian"}));
}

TEST_F(ToolStateTest, TheMoveButtonShowsWhichMoveWasAnswered) {
    // The move button asks a question. No leads to the bdaijiud move and Yes to daijiyid, each
    // shown together with the yidong button.
    dialogs->messageAnswers = {MessageAnswer::No};
    clickButton("yidong");
    EXPECT_EQ(checked(), (std::set<std::string>{"yidong", "bdaijiud"}));
    dialogs->messageAnswers = {MessageAnswer::Yes};
    clickButton("yidong");
    EXPECT_EQ(checked(), (std::set<std::string>{"yidong", "daijiyid"}));
}

TEST_F(ToolStateTest, CommandsThatEndTheToolClearTheIndicatorsAndTheCross) {
    const struct {
        const char* what;
        std::function<void(ToolStateTest&)> run;
    } enders[] = {
        {"clear", [](ToolStateTest& t) { t.clickButton("clean"); }},
        {"close", [](ToolStateTest& t) { t.clickButton("close"); }},
        {"polygon close menu", [](ToolStateTest& t) { t.trigger("dbxbh"); }},
        {"Bezier button", [](ToolStateTest& t) { t.clickButton("curve"); }},
        {"five-point curve", [](ToolStateTest& t) { t.clickButton("ph"); }},
        {"scale array",
         [](ToolStateTest& t) {
             t.dialogs->inputs = {"1.5", "2"};
             t.clickButton("Command2");
         }},
        {"second window corner",
         [](ToolStateTest& t) {
             // Answered OK, the display-window button chooses the window-corner tool.
             t.dialogs->messageAnswers = {MessageAnswer::Ok};
             // The two canvas clicks give the window's corners, and the second one ends the tool.
             t.clickButton("load");
             t.clickCanvas(-20, 20);
             t.clickCanvas(20, -20);
         }},
    };
    for (const auto& e : enders) {
        SCOPED_TRACE(e.what);
        // Leftover answers are cleared, so none from the previous ender answers this round's
        // dialogs.
        dialogs->messageAnswers.clear();
        dialogs->inputs.clear();
        // Every ender starts from the same setup: four typed points with point input, then the cut
        // tool with three canvas clicks.
        clickButton("pointinput");
        for (auto [x, y] : {std::pair{"-30", "0"}, {"-10", "10"}, {"10", "-5"}, {"30", "5"}})
            typePoint(x, y);
        clickButton("cut");
        clickCanvas(0, 0);
        clickCanvas(10, 0);
        clickCanvas(10, 10);
        // ASSERT stops the test at the first round whose setup didn't reach the cut tool, since
        // the ender would prove nothing there.
        ASSERT_EQ(checked(), (std::set<std::string>{"cut", "zhixian"}));
        ASSERT_EQ(pointer(), Qt::CrossCursor);
        e.run(*this);
        // Every ender must also disable the canvas.
        ASSERT_FALSE(form->canvas().enabled());
        EXPECT_TRUE(checked().empty());
        EXPECT_EQ(pointer(), Qt::ArrowCursor);
    }
}

TEST_F(ToolStateTest, ShowingTheStateMovesAndResizesNothing) {
    const auto before = geometries();
    // Pending events, such as layout, run before each comparison, so a resize caused by a checked
    // state would show up.
    QApplication::processEvents();
    // Every tool is chosen in turn, then cut is left current before the first check.
    for (const auto& t : kTools) choose(t.chooser, t.isMenu);
    clickButton("cut");
    QApplication::processEvents();
    EXPECT_EQ(geometries(), before);
    clickButton("clean");
    QApplication::processEvents();
    EXPECT_EQ(geometries(), before);
}

}  // namespace
}  // namespace moyan
