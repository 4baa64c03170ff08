#pragma once

#include <QMainWindow>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <type_traits>

#include "canvas/RasterCanvas.h"
#include "model/CommandContext.h"
#include "record/UndoHistory.h"

class QLineEdit;

namespace moyan {

class CanvasView;

// The main window. It lays out the controls, owns the drawing state, the canvas and the
// dialogs, and maps every button and menu item to a command; the commands themselves live in
// the subsystem folders and in ui/commands.
class Form1 : public QMainWindow {
    Q_OBJECT
  public:
    // `dialogs` replaces the real Qt dialogs (tests script their answers); `settings` is the
    // program-wide settings record, or the window's own when none is given.
    explicit Form1(std::unique_ptr<Dialogs> dialogs = nullptr, ProgramSettings* settings = nullptr,
                   QWidget* parent = nullptr);
    ~Form1() override;

    CommandContext context() { return {state_, canvas_, *dialogs_, *settings_}; }
    DrawingState& state() { return state_; }
    RasterCanvas& canvas() { return canvas_; }
    Dialogs& dialogs() { return *dialogs_; }
    ProgramSettings& settings() { return *settings_; }
    CanvasView& canvasView() { return *canvasView_; }
    QLineEdit& textBox(const char* name);

    // Runs `command` when the button or menu item of that object name is clicked or chosen.
    void bind(const char* objectName, std::function<void()> command);

    // Whether a command ends the undo step it belongs to. A canvas press leaves it open, so the
    // press and its release are undone together.
    enum class StepEnd { Close, KeepOpen };

    // Runs one user command. Every button, menu item, canvas press or release and typed point
    // goes through here, so whatever must follow every command hangs on commandRan. A command
    // that changed anything but the saved mark becomes one undo step.
    void runCommand(const std::function<void()>& command, StepEnd end = StepEnd::Close);

    // Put back the state before the last step, or after the step last undone. They run as
    // commands of their own (bound to 撤销 and 重做) and are no steps themselves.
    void undo();
    void redo();
    const UndoHistory& history() const { return history_; }

    // Runs a subsystem command with this window's context from each named control; a command
    // that returns a FocusRequest has it applied.
    template <class Command>
    void bindCommand(std::initializer_list<const char*> objectNames, Command command) {
        for (const char* name : objectNames) {
            bind(name, [this, command] {
                auto ctx = context();
                if constexpr (std::is_same_v<std::invoke_result_t<Command, CommandContext&>,
                                             FocusRequest>)
                    applyFocus(command(ctx));
                else
                    command(ctx);
            });
        }
    }

    // Where the text tool's modeless text dialog comes from (the real program's dialog).
    void setTextDialogOpener(std::function<void()> opener);

    void applyFocus(FocusRequest request);

    // What the frame's close box asks before the window closes; true lets it close.
    void setCloseQuestion(std::function<bool()> question);

    // Ends the program: every window closes and the event loop stops; nothing runs after it.
    // Tests replace the ending so their own process goes on.
    void endProgram();
    void setProgramEnder(std::function<void()> ender);

  signals:
    void commandRan();

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void buildControls(QWidget* client);
    void buildMenus();
    void load();
    void updateHistoryActions();

    DrawingState state_;
    RasterCanvas canvas_;
    std::unique_ptr<Dialogs> dialogs_;
    std::unique_ptr<ProgramSettings> ownSettings_;
    ProgramSettings* settings_;
    CanvasView* canvasView_ = nullptr;
    std::function<void()> textDialogOpener_;
    std::function<bool()> closeQuestion_;
    std::function<void()> programEnder_;
    bool ending_ = false;
    bool centred_ = false;

    UndoHistory history_;
    std::optional<DrawingMoment> openStep_;  // the moment before the step being taken
    bool historyMoved_ = false;
    int commandDepth_ = 0;
};

}  // namespace moyan
