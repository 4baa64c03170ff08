// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Document.h"

#include "canvas/CanvasMapping.h"
#include "document/DrawingFile.h"

namespace moyan {

namespace {

// What one kept picture of the canvas takes, as the undo history counts it.
constexpr std::size_t kPictureBytes =
    std::size_t{CanvasMapping::kWidthPx} * CanvasMapping::kHeightPx * 4;

}  // namespace

// history_ is given the size of one kept picture, kWidthPx × kHeightPx × 4 bytes, to count by.
// Without settings the document makes and owns its own. settings_ points at whichever is in use,
// and every member reaches settings only through it.
Document::Document(std::unique_ptr<Canvas> canvas, ProgramSettings* settings)
    : canvas_(std::move(canvas)), history_(kPictureBytes) {
    if (settings) {
        settings_ = settings;
    } else {
        ownSettings_ = std::make_unique<ProgramSettings>();
        settings_ = ownSettings_.get();
    }
}

// A nested command runs bare: the outer call owns the depth, the open step and the saved mark. The
// moment before is captured only when no step is open, so a press kept open and its release share
// one before-moment and become one step.
bool Document::runCommand(const std::function<void()>& command, StepEnd end) {
    if (commandDepth_ > 0) {
        command();
        return false;
    }
    if (!openStep_) openStep_ = captureMoment(state_, *settings_, *canvas_);
    // Undo, redo, open, recover and startAfresh set historyMoved_ if they run during the command.
    // The captured before-moment then belongs to a history that has moved, so it is dropped rather
    // than pushed.
    historyMoved_ = false;
    ++commandDepth_;
    if (beforeCommand_) beforeCommand_();
    command();
    --commandDepth_;
    if (historyMoved_) {
        openStep_.reset();
    } else if (end == StepEnd::Close) {
        // A command that leaves everything as it found it pushes no step.
        if (momentChanged(*openStep_, state_, *settings_, *canvas_))
            history_.push(std::move(*openStep_), captureMoment(state_, *settings_, *canvas_));
        openStep_.reset();
    }
    // markSaved during a command only set this flag. The saved position is taken here, after the
    // command's step is pushed, so it names the moment the file holds.
    if (savedAtCommandEnd_) {
        savedAtCommandEnd_ = false;
        // A step still open (a press awaiting its release) is part of what was written.
        if (openStep_ && momentChanged(*openStep_, state_, *settings_, *canvas_)) {
            history_.push(std::move(*openStep_), captureMoment(state_, *settings_, *canvas_));
            openStep_.reset();
        }
        savedAt_ = history_.position();
    }
    followSaved();
    return true;
}

// A drawing never saved has no savedAt_ and is never saved. Otherwise the history must stand at
// the saved position, with no change waiting in an open step.
bool Document::isSaved() const {
    if (!savedAt_ || *savedAt_ != history_.position()) return false;
    return !(openStep_ && momentChanged(*openStep_, state_, *settings_, *canvas_));
}

bool Document::isUntouched() const {
    // Position 0 is the first moment of a document that has opened no file.
    return history_.position() == 0 && filePath_.empty() &&
           !(openStep_ && momentChanged(*openStep_, state_, *settings_, *canvas_));
}

// Inside a command, the mark waits until runCommand ends. Outside one, an open step that changed
// something is pushed first, so the saved position lies after it.
void Document::markSaved() {
    if (commandDepth_ > 0) {
        savedAtCommandEnd_ = true;
        return;
    }
    if (openStep_ && momentChanged(*openStep_, state_, *settings_, *canvas_))
        history_.push(std::move(*openStep_), captureMoment(state_, *settings_, *canvas_));
    openStep_.reset();
    savedAt_ = history_.position();
    followSaved();
}

// The canvas snapshot is written before anything is changed. On failure the path and the saved
// mark stay as they were.
std::optional<Text> Document::saveAs(const std::string& path) {
    if (auto failure = writeDrawingFile(path, state_, *settings_, canvas_->snapshot()))
        return failure;
    filePath_ = path;
    markSaved();
    return std::nullopt;
}

std::optional<Message> Document::open(const std::string& path) { return replaceWith(path, false); }

std::optional<Message> Document::recover(const std::string& autosavePath) {
    return replaceWith(autosavePath, true);
}

// historyMoved_ makes a command now running drop the moment it captured, since the history it
// belonged to is gone.
void Document::startAfresh() {
    history_.clear();
    openStep_.reset();
    historyMoved_ = true;
    savedAtCommandEnd_ = false;
    savedAt_.reset();
    filePath_.clear();
    followSaved();
}

Document::Snapshot Document::snapshotForWriting() {
    return {state_, *settings_, canvas_->snapshotForReading(), filePath_};
}

// Nothing in the document changes until the file has been read whole. An opened file becomes the
// saved position of the emptied history. A recovered one stays unsaved and takes the path it was
// an autosave of, which is empty when it had none.
std::optional<Message> Document::replaceWith(const std::string& path, bool recovering) {
    auto read = readDrawingFile(path);
    if (auto* why = std::get_if<Message>(&read)) return *why;
    DrawingContents& c = std::get<DrawingContents>(read);
    state_ = std::move(c.state);
    *settings_ = c.settings;
    canvas_->load(c.canvas, c.record, c.pixels);
    history_.clear();
    openStep_.reset();
    historyMoved_ = true;
    savedAtCommandEnd_ = false;
    if (recovering) {
        savedAt_.reset();
        filePath_ = c.belongsTo;
    } else {
        savedAt_ = history_.position();
        filePath_ = path;
    }
    followSaved();
    return std::nullopt;
}

// historyMoved_ tells a surrounding command not to push a step of its own afterwards.
void Document::undo() {
    historyMoved_ = true;
    // A press whose release never came still did something: that is the step to undo.
    if (openStep_ && momentChanged(*openStep_, state_, *settings_, *canvas_))
        history_.push(std::move(*openStep_), captureMoment(state_, *settings_, *canvas_));
    openStep_.reset();
    if (const DrawingMoment* m = history_.undo()) applyMoment(*m, state_, *settings_, *canvas_);
    followSaved();
}

void Document::redo() {
    historyMoved_ = true;
    // When nothing was undone, redo gives null and the drawing stays as it is.
    if (const DrawingMoment* m = history_.redo()) applyMoment(*m, state_, *settings_, *canvas_);
    followSaved();
}

}  // namespace moyan
