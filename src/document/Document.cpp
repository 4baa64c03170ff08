#include "document/Document.h"

#include "canvas/CanvasMapping.h"

namespace moyan {

namespace {

// What one kept picture of the canvas takes, as the undo history counts it.
constexpr std::size_t kPictureBytes =
    std::size_t{CanvasMapping::kWidthPx} * CanvasMapping::kHeightPx * 4;

}  // namespace

Document::Document(std::unique_ptr<Canvas> canvas, ProgramSettings* settings)
    : canvas_(std::move(canvas)), history_(kPictureBytes) {
    if (settings) {
        settings_ = settings;
    } else {
        ownSettings_ = std::make_unique<ProgramSettings>();
        settings_ = ownSettings_.get();
    }
}

bool Document::runCommand(const std::function<void()>& command, StepEnd end) {
    if (commandDepth_ > 0) {
        command();
        return false;
    }
    if (!openStep_) openStep_ = captureMoment(state_, *settings_, *canvas_);
    historyMoved_ = false;
    ++commandDepth_;
    if (beforeCommand_) beforeCommand_();
    command();
    --commandDepth_;
    if (historyMoved_) {
        openStep_.reset();
    } else if (end == StepEnd::Close) {
        if (momentChanged(*openStep_, state_, *settings_, *canvas_))
            history_.push(std::move(*openStep_), captureMoment(state_, *settings_, *canvas_));
        openStep_.reset();
    }
    return true;
}

void Document::undo() {
    historyMoved_ = true;
    // A press whose release never came still did something: that is the step to undo.
    if (openStep_ && momentChanged(*openStep_, state_, *settings_, *canvas_))
        history_.push(std::move(*openStep_), captureMoment(state_, *settings_, *canvas_));
    openStep_.reset();
    if (const DrawingMoment* m = history_.undo()) applyMoment(*m, state_, *settings_, *canvas_);
}

void Document::redo() {
    historyMoved_ = true;
    if (const DrawingMoment* m = history_.redo()) applyMoment(*m, state_, *settings_, *canvas_);
}

}  // namespace moyan
