// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/UndoHistory.h"

#include <unordered_map>
#include <unordered_set>

namespace moyan {

// Copies the state and settings, takes the canvas's snapshot, and stamps the canvas's picture
// version at that moment. momentChanged uses the stamp to skip the picture comparison when nothing
// has drawn since.
DrawingMoment captureMoment(const DrawingState& state, const ProgramSettings& settings,
                            const Canvas& canvas) {
    return {state, settings, canvas.snapshot(), canvas.pictureVersion()};
}

// All three parts are put back together. Restoring the snapshot also brings back the canvas's
// picture and record, not only its properties.
void applyMoment(const DrawingMoment& m, DrawingState& state, ProgramSettings& settings,
                 Canvas& canvas) {
    state = m.state;
    settings = m.settings;
    canvas.restore(m.canvas);
}

bool momentChanged(const DrawingMoment& before, const DrawingState& state,
                   const ProgramSettings& settings, const Canvas& canvas) {
    // A moved picture version is not enough on its own. If the canvas still shows the snapshot
    // taken before, as after a restore, the picture counts as unchanged.
    if (canvas.pictureVersion() != before.pictureVersion && !canvas.showsSnapshot(before.canvas))
        return true;
    if (!(settings == before.settings) || !(canvas.properties() == before.canvas.properties))
        return true;
    // Only the saved mark differs or not: the state is compared on a copy that carries the old
    // mark. A save alone then makes no step.
    if (state.pictureSaved == before.state.pictureSaved) return !(state == before.state);
    DrawingState same = state;
    same.pictureSaved = before.state.pictureSaved;
    return !(same == before.state);
}

void UndoHistory::push(DrawingMoment before, DrawingMoment after) {
    // A new step after an undo discards every step from the cursor on, so they can no longer be
    // redone.
    steps_.resize(cursor_);
    steps_.push_back({std::move(before), std::move(after), nextId_++});
    // The newest step is never dropped, even alone over budget. Each dropped step's id becomes
    // baseId_, because its `after` is the `before` of the new oldest step.
    while (steps_.size() > 1 && (steps_.size() > kMaxSteps || bytes() > budget_)) {
        baseId_ = steps_.front().id;
        steps_.pop_front();
    }
    // The cursor is set after trimming, because dropping old steps shrinks the deque under it.
    cursor_ = steps_.size();
}

void UndoHistory::clear() {
    steps_.clear();
    cursor_ = 0;
    // A fresh id, so position() after a clear matches no moment named before it.
    baseId_ = nextId_++;
}

const DrawingMoment* UndoHistory::undo() {
    if (!canUndo()) return nullptr;
    // Undo moves the cursor back one and returns that step's `before`. A redo of the same step
    // then returns its `after`.
    return &steps_[--cursor_].before;
}

const DrawingMoment* UndoHistory::redo() {
    if (!canRedo()) return nullptr;
    return &steps_[cursor_++].after;
}

std::size_t UndoHistory::bytes() const {
    std::unordered_set<const void*> pictures;
    std::unordered_map<const void*, std::size_t> records;
    std::size_t n = 0;
    const auto count = [&](const DrawingMoment& m) {
        // Moments that share one surface count its picture bytes once. Adjacent moments where
        // nothing drew add nothing for the picture.
        if (pictures.insert(m.canvas.surface.get()).second) n += pictureBytes_;
        // Moments sharing one record storage count only the largest byte size seen for it, added
        // once after the loop.
        std::size_t& r = records[m.canvas.record.storageId()];
        if (m.canvas.record.bytes() > r) r = m.canvas.record.bytes();
        // Each moment also counts its own struct size plus the float capacity of its four
        // coordinate vectors.
        n += sizeof(DrawingMoment) +
             sizeof(float) * (m.state.figureX.capacity() + m.state.figureY.capacity() +
                              m.state.controlX.capacity() + m.state.controlY.capacity());
    };
    for (const Step& s : steps_) {
        count(s.before);
        count(s.after);
    }
    for (const auto& [id, b] : records) n += b;
    return n;
}

}  // namespace moyan
