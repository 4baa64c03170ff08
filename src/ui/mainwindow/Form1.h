// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <type_traits>

#include "document/Autosave.h"
#include "document/Document.h"
#include "render/PicturePrinting.h"
#include "render/RasterCanvas.h"

class QLineEdit;
class QPrinter;

namespace moyan {

class CanvasView;

// The main window: the view and controller of one document. It lays out the controls, owns the
// dialogs and maps every button and menu item to a command, which the document runs as one undo
// step; the commands themselves live in the subsystem folders.
class Form1 : public QMainWindow {
    Q_OBJECT
  public:
    // `dialogs` replaces the real Qt dialogs (tests script their answers); `settings` is the
    // program-wide settings record, or the window's own when none is given.
    explicit Form1(std::unique_ptr<Dialogs> dialogs = nullptr, ProgramSettings* settings = nullptr,
                   QWidget* parent = nullptr);
    ~Form1() override;

    Document& document() { return document_; }
    CommandContext context() { return document_.context(*dialogs_); }
    DrawingState& state() { return document_.state(); }
    RasterCanvas& canvas() { return canvas_; }
    Dialogs& dialogs() { return *dialogs_; }
    ProgramSettings& settings() { return document_.settings(); }
    CanvasView& canvasView() { return *canvasView_; }
    QLineEdit& textBox(const char* name);

    // Runs `command` when the button or menu item of that object name is clicked or chosen.
    void bind(const char* objectName, std::function<void()> command);

    using StepEnd = Document::StepEnd;

    // Runs one user command as the document's step. Every button, menu item, canvas press or
    // release and typed point goes through here, so whatever must follow every command hangs
    // on commandRan.
    void runCommand(const std::function<void()>& command, StepEnd end = StepEnd::Close);

    // The document's undo and redo, bound to 撤销 and 重做.
    void undo() { document_.undo(); }
    void redo() { document_.redo(); }
    const UndoHistory& history() const { return document_.history(); }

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

    // Opens the drawing file `path` as 打开绘图 would once its file is chosen (the command line's
    // file).
    void openFile(const QString& path);
    void openRecent(const QString& path);
    // 打印…: the platform's print preview, at true scale or fitted to the page.
    void print();
    // Prints the picture, drawn from its record, on `printer`'s pages.
    void printOn(QPrinter& printer, PrintScale scale);
    // Fills 最近打开的绘图 from the list kept between runs.
    void updateRecentMenu();

    // Keeps a copy of the drawing in `path` from now on, written off this thread after completed
    // commands, at most once every `intervalMs`. `written` is called on the writing thread
    // with the moment each file holds. The copy is removed when the program ends in order.
    void startAutosave(const QString& path, int intervalMs = kAutosaveIntervalMs,
                       std::function<void(std::uint64_t)> written = {});
    static constexpr int kAutosaveIntervalMs = 3000;
    Autosave* autosave() { return autosave_.get(); }
    // The user chose to leave the drawing without saving it: no copy is kept either.
    void discardAutosave();

    // Ends the program: every window closes and the event loop stops; nothing runs after it.
    // Tests replace the ending so their own process goes on.
    void endProgram();
    void setProgramEnder(std::function<void()> ender);

    // Places the window on a screen's available area, centred; where the area is smaller than
    // the window, the window shrinks into it (the canvas shrinks, then the client area scrolls),
    // so its title, menus and controls are all within reach. Done once when first shown.
    void fitOnScreen(const QRect& available);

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
    // The drawing's file name and Qt's modified marker once it has a file; the program's title
    // until then.
    void updateTitle();
    void scheduleAutosave();

    Document document_;
    RasterCanvas& canvas_;  // the document's canvas
    std::unique_ptr<Dialogs> dialogs_;
    CanvasView* canvasView_ = nullptr;
    std::function<void()> textDialogOpener_;
    std::function<bool()> closeQuestion_;
    std::function<void()> programEnder_;
    bool ending_ = false;
    std::unique_ptr<Autosave> autosave_;
    QTimer* autosaveTimer_ = nullptr;
    QElapsedTimer sinceAutosave_;
    int autosaveIntervalMs_ = kAutosaveIntervalMs;
    bool centred_ = false;
};

}  // namespace moyan
