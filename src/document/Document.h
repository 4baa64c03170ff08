// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "canvas/Canvas.h"
#include "dialogs/Dialogs.h"
#include "document/CommandContext.h"
#include "document/UndoHistory.h"
#include "model/DrawingState.h"
#include "model/Settings.h"

namespace moyan {

// The drawing: its state, its settings, the canvas it is drawn on with the canvas's record, the
// steps that can be undone, and the file it belongs to. It runs each user command as one step, so
// whatever shows it (the main window, a test, a fuzzer) gets the same undo.
class Document {
  public:
    // `canvas` is the surface the drawing is painted on; `settings` the program-wide settings
    // record, or the document's own when none is given.
    explicit Document(std::unique_ptr<Canvas> canvas, ProgramSettings* settings = nullptr);

    DrawingState& state() { return state_; }
    const DrawingState& state() const { return state_; }
    Canvas& canvas() { return *canvas_; }
    const Canvas& canvas() const { return *canvas_; }
    ProgramSettings& settings() { return *settings_; }
    const ProgramSettings& settings() const { return *settings_; }
    const UndoHistory& history() const { return history_; }
    CommandContext context(Dialogs& dialogs) { return {state_, *canvas_, dialogs, *settings_}; }

    // The file the drawing belongs to; empty until it has one.
    const std::string& filePath() const { return filePath_; }
    void setFilePath(std::string path) { filePath_ = std::move(path); }

    // Whether a file holds the drawing as it is now: true from a save until something changes,
    // and again after undoing back to what was saved. A drawing never saved is not saved. The
    // state's pictureSaved follows it after every command, undo and redo.
    bool isSaved() const;
    // The drawing the program started with, unchanged: nothing to offer for saving before it
    // is replaced.
    bool isUntouched() const;
    // A file now holds the drawing as it is (or, during a command, as the command leaves it).
    void markSaved();

    // Writes the drawing file `path`, which the drawing then belongs to, and marks it saved.
    // Returns why it could not, for the one who tells the user to translate; nothing changes
    // then.
    std::optional<Text> saveAs(const std::string& path);
    // Replaces the drawing with the one in the file `path`, which it then belongs to: the
    // same picture, state and settings, saved, with an empty history. A file that is not a
    // whole drawing changes nothing; the reason is returned, to be translated where it is shown.
    std::optional<Message> open(const std::string& path);
    // The drawing as it now stands becomes a new one: no file, no history, not saved (a DXF
    // drawing just read in).
    void startAfresh();
    // Replaces the drawing with an autosave's: it belongs to the file it belonged to then, and
    // no file holds it.
    std::optional<Message> recover(const std::string& autosavePath);

    // What an autosave writes, taken on this thread and written on another: the drawing as it
    // stands after the last completed command.
    struct Snapshot {
        DrawingState state;
        ProgramSettings settings;
        CanvasSnapshot canvas;
        std::string belongsTo;
    };
    Snapshot snapshotForWriting();
    // Names the drawing's present moment: it changes with every step taken, undone or redone.
    std::uint64_t position() const { return history_.position(); }

    // Whether a command ends the undo step it belongs to. A canvas press leaves it open, so the
    // press and its release are undone together.
    enum class StepEnd { Close, KeepOpen };

    // Runs one user command. A command that changed anything but the saved mark becomes one undo
    // step. A command run from within another (from a dialog's event loop) belongs to the outer
    // one's step; for it this returns false, true for a command of its own.
    bool runCommand(const std::function<void()>& command, StepEnd end = StepEnd::Close);
    bool commandRunning() const { return commandDepth_ > 0; }

    // Put back the moment before the last step, or after the step last undone. Run as commands
    // of their own, they are no steps themselves.
    void undo();
    void redo();

    // Runs before every command: the window's own painting may leave the processor in a state
    // that slows the command's floating-point work, and only the Qt side knows how to clear it.
    void setBeforeCommand(std::function<void()> hook) { beforeCommand_ = std::move(hook); }

  private:
    void followSaved() { state_.pictureSaved = isSaved(); }
    std::optional<Message> replaceWith(const std::string& path, bool recovering);

    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<ProgramSettings> ownSettings_;
    ProgramSettings* settings_;
    DrawingState state_;
    std::string filePath_;

    UndoHistory history_;
    std::optional<DrawingMoment> openStep_;  // the moment before the step being taken
    bool historyMoved_ = false;
    int commandDepth_ = 0;
    std::optional<std::uint64_t> savedAt_;  // the history position a file holds
    bool savedAtCommandEnd_ = false;
    std::function<void()> beforeCommand_;
};

}  // namespace moyan
