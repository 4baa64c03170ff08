// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "input/MouseInput.h"
#include "input/Tools.h"
#include "input/TypedInput.h"
#include "ui/mainwindow/CanvasView.h"
#include "ui/mainwindow/Commands.h"
#include "ui/mainwindow/Form1.h"
#include "ui/widgets/QtText.h"

namespace moyan {

namespace {

// Runs inside the command that bind wraps around it. The caret returns to Text5 so the next typed
// coordinate goes there, and Space panning works from that box too.
void chooseTool(Form1& w, ToolMode tool) {
    auto ctx = w.context();
    selectTool(ctx, tool);
    w.applyFocus(FocusRequest::Text5);
}

// The boxes are emptied only when commitTypedPoint accepts the text, so a rejected entry stays in
// place to be corrected; in both cases the caret goes back to Text5.
void commitTyped(Form1& w) {
    QLineEdit& xBox = w.textBox("Text5");
    QLineEdit& yBox = w.textBox("Text6");
    auto ctx = w.context();
    if (commitTypedPoint(ctx, xBox.text().toStdString(), yBox.text().toStdString())) {
        xBox.clear();
        yBox.clear();
    }
    w.applyFocus(FocusRequest::Text5);
}

// A button and a menu item that choose the same tool; both are checked and unchecked together.
struct ToolControls {
    const char* button;
    const char* menuItem;
    ToolMode tool;
};

// Move is handled apart from these tools because it has its base-point and no-base-point variants.
constexpr ToolControls kTools[] = {
    {"pointinput", "dian", ToolMode::Point}, {"cut", "zhixian", ToolMode::Line},
    {"cmdyuan", "yuan", ToolMode::Circle},   {"cmdjx", "jjxx", ToolMode::Rectangle},
    {"weizhi", "dxwz", ToolMode::Text},
};

// A tool is current only while the canvas takes its input: every command that finishes a
// drawing step (clear, close, the curves, the arrays, ...) disables the canvas and so ends it.
void showCurrentTool(Form1& w) {
    const DrawingState& s = w.state();
    const bool taking = w.canvas().enabled();
    auto show = [&w](const char* name, bool on) {
        if (auto* button = w.findChild<QPushButton*>(name)) button->setChecked(on);
        if (auto* action = w.findChild<QAction*>(name)) action->setChecked(on);
    };
    for (const auto& t : kTools) {
        show(t.button, taking && s.toolMode == t.tool);
        show(t.menuItem, taking && s.toolMode == t.tool);
    }
    // While moving, 移动 is checked along with whichever submenu item matches moveWithBasePoint.
    const bool moving = taking && s.toolMode == ToolMode::Move;
    show("yidong", moving);
    show("daijiyid", moving && s.moveWithBasePoint);
    show("bdaijiud", moving && !s.moveWithBasePoint);
    w.canvasView().showInputState();
}

// On the canvas every typed key, Esc among them, empties the lists; the window's Esc, which ends
// the tool, must not take it from there.
class CanvasKeepsEscape : public QObject {
  public:
    // Parented to the canvas view, so it is deleted along with the view.
    explicit CanvasKeepsEscape(Form1& w) : QObject(&w.canvasView()), w_(w) {}

  protected:
    // Accepting the ShortcutOverride makes Qt hand Esc to the canvas instead of firing the
    // window's end-tool shortcut. This happens only while the canvas takes input; when the canvas
    // is disabled, Esc ends the tool.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::ShortcutOverride ||
            static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape || !w_.canvas().enabled())
            return false;
        e->accept();
        return true;
    }

  private:
    Form1& w_;
};

void makeCheckable(Form1& w, const char* name) {
    if (auto* button = w.findChild<QPushButton*>(name)) button->setCheckable(true);
    if (auto* action = w.findChild<QAction*>(name)) action->setCheckable(true);
}

}  // namespace

void bindInputCommands(Form1& w) {
    for (const auto& t : kTools) {
        const ToolMode tool = t.tool;
        w.bind(t.button, [&w, tool] { chooseTool(w, tool); });
        w.bind(t.menuItem, [&w, tool] { chooseTool(w, tool); });
    }
    // Both steps run inside one command: the tool is chosen first, then the user is asked about
    // the base point.
    w.bind("yidong", [&w] {
        chooseTool(w, ToolMode::Move);
        auto ctx = w.context();
        askMoveWithBasePoint(ctx);
    });
    // The flag is set before chooseTool so the tool starts in the variant that was picked.
    for (const bool withBase : {true, false}) {
        w.bind(withBase ? "daijiyid" : "bdaijiud", [&w, withBase] {
            w.state().moveWithBasePoint = withBase;
            chooseTool(w, ToolMode::Move);
        });
    }
    // Esc ends the tool, as the commands that finish a drawing step do.
    auto* endToolAction = new QAction(&w);
    // The object name lets bindCommand find this action. Adding it to the window makes Esc work
    // wherever the focus lies within the window.
    endToolAction->setObjectName("jieshugongju");
    endToolAction->setShortcut(QKeySequence(Qt::Key_Escape));
    w.addAction(endToolAction);
    w.bindCommand({"jieshugongju"}, endTool);
    w.canvasView().installEventFilter(new CanvasKeepsEscape(w));
    w.bindCommand({"clean"}, clearDrawing);
    w.bindCommand({"close", "dbxbh"}, closeFigure);

    w.bind("input", [&w] { commitTyped(w); });
    // Return in Text5 moves on to Text6. Return in Text6 commits the point as a command step, the
    // same as the 输入 button.
    QObject::connect(&w.textBox("Text5"), &QLineEdit::returnPressed, &w,
                     [&w] { w.textBox("Text6").setFocus(Qt::OtherFocusReason); });
    QObject::connect(&w.textBox("Text6"), &QLineEdit::returnPressed, &w,
                     [&w] { w.runCommand([&w] { commitTyped(w); }); });

    CanvasView& view = w.canvasView();
    // The press leaves the document's step open; the release that follows runs with the default
    // Close and ends it.
    QObject::connect(&view, &CanvasView::pressed, &w, [&w](float x, float y) {
        w.runCommand(
            [&w, x, y] {
                auto ctx = w.context();
                canvasPress(ctx, x, y);
            },
            Form1::StepEnd::KeepOpen);
    });
    QObject::connect(&view, &CanvasView::released, &w, [&w](float x, float y) {
        w.runCommand([&w, x, y] {
            auto ctx = w.context();
            canvasRelease(ctx, x, y);
        });
    });
    // Only the readout changes, so no command runs: no step is made and commandRan is not emitted.
    QObject::connect(&view, &CanvasView::moved, &w, [&w](float x, float y) {
        w.textBox("Text1").setText(toQString(pointerReadout(x)));
        w.textBox("Text2").setText(toQString(pointerReadout(y)));
    });
    QObject::connect(&view, &CanvasView::keyTyped, &w,
                     [&w] { w.runCommand([&w] { canvasKeyReset(w.state()); }); });

    for (const auto& t : kTools) {
        makeCheckable(w, t.button);
        makeCheckable(w, t.menuItem);
    }
    for (const char* name : {"yidong", "daijiyid", "bdaijiud"}) makeCheckable(w, name);
    // The checked states are refreshed after every command, and once now for the starting state.
    QObject::connect(&w, &Form1::commandRan, &w, [&w] { showCurrentTool(w); });
    showCurrentTool(w);
}

}  // namespace moyan
