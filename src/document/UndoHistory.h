// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "canvas/Canvas.h"
#include "model/DrawingState.h"
#include "model/Settings.h"

namespace moyan {

// Everything undo puts back: the drawing state, the shared settings and the canvas with its
// picture and record.
struct DrawingMoment {
    DrawingState state;
    ProgramSettings settings;
    CanvasSnapshot canvas;
    std::uint64_t pictureVersion = 0;  // the canvas's, when taken
};

DrawingMoment captureMoment(const DrawingState& state, const ProgramSettings& settings,
                            const Canvas& canvas);
void applyMoment(const DrawingMoment& m, DrawingState& state, ProgramSettings& settings,
                 Canvas& canvas);
// True when `now` differs from `before` in anything but the saved mark: saving is no step.
bool momentChanged(const DrawingMoment& before, const DrawingState& state,
                   const ProgramSettings& settings, const Canvas& canvas);

// The steps the user can undo and redo, each the moment before a command and the moment after
// it. Taking a step after an undo drops the steps that could have been redone. The oldest steps
// go first once there are kMaxSteps of them or they keep more than the byte budget (each
// distinct picture counts in full, each record storage once); the newest step always stays.
class UndoHistory {
  public:
    static constexpr std::size_t kMaxSteps = 100;
    static constexpr std::size_t kDefaultBudget = std::size_t{256} << 20;

    // `pictureBytes` is what one kept picture takes.
    explicit UndoHistory(std::size_t pictureBytes, std::size_t budget = kDefaultBudget)
        : pictureBytes_(pictureBytes), budget_(budget) {}

    void push(DrawingMoment before, DrawingMoment after);
    bool canUndo() const { return cursor_ > 0; }
    bool canRedo() const { return cursor_ < steps_.size(); }
    // The moment to go back to, or nullptr; moves the cursor.
    const DrawingMoment* undo();
    const DrawingMoment* redo();

    // Names the moment the history stands at: the same after undoing back to it, different
    // for every other moment, even one reached again by other commands. A file holds the
    // moment whose position was current when it was written.
    std::uint64_t position() const { return cursor_ == 0 ? baseId_ : steps_[cursor_ - 1].id; }
    // Forgets every step: the present moment is the first one (a drawing just opened).
    void clear();

    std::size_t stepCount() const { return steps_.size(); }
    std::size_t undoableCount() const { return cursor_; }
    // What the kept steps take, as counted for the budget.
    std::size_t bytes() const;

  private:
    struct Step {
        DrawingMoment before, after;
        std::uint64_t id;  // the position of `after`
    };
    std::deque<Step> steps_;
    std::size_t cursor_ = 0;    // steps_[cursor_ - 1] is the one undo takes back
    std::uint64_t baseId_ = 0;  // the position before the oldest kept step
    std::uint64_t nextId_ = 1;
    std::size_t pictureBytes_;
    std::size_t budget_;
};

}  // namespace moyan
