// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "model/DrawingState.h"
#include "record/PictureRecord.h"
#include "view/RecordIndex.h"

namespace moyan {

enum class SnapKind { Vertex, LineEnd, Grid };

struct SnapTarget {
    float x, y;
    SnapKind kind;
    bool operator==(const SnapTarget&) const = default;
};

struct SnapOptions {
    // Millimetres within which a vertex or a line's end catches the pointer (a few view pixels
    // at the current zoom).
    double reachMm = 0.0;
    // The grid's spacing; 0 snaps to no grid.
    double gridMm = 0.0;
};

// Where a press at (x, y) lands with snapping on: the nearest of the current figure's vertices
// and the ends of the recorded lines within reach (a vertex before a line's end at the same
// distance); failing that, the nearest grid node when a grid is given; nothing otherwise.
// With an index that covers the record, the line ends are read only where its boxes come within
// reach, with the same answer.
std::optional<SnapTarget> snapTarget(float x, float y, const SnapOptions& options,
                                     const DrawingState& state, const PictureRecord& record,
                                     const RecordIndex* index = nullptr);

}  // namespace moyan
