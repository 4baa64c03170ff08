// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "record/PictureRecord.h"

namespace moyan {

// Where the record's lines lie, in groups of consecutive segments: for each run of lines (a
// polyline or a set of separate lines) a box, a length and its longest step for every chunk of
// kChunk segments, and a box for every block of kBlock chunks. A view asks it which parts of a
// run reach what it shows and how densely they are drawn, and snapping which line ends lie near
// the pointer, without reading every value.
//
// Kept up to date as the record grows: update() reads only what was appended since the last
// call (a record that does not extend the last one is read afresh), so the work follows what a
// command adds, and nothing is done until a view asks.
class RecordIndex {
  public:
    static constexpr std::size_t kChunk = 8;
    static constexpr std::size_t kBlock = 64;

    struct Box {
        float left = 0, bottom = 0, right = 0, top = 0;
        bool empty() const { return !(left <= right); }
    };
    struct Chunk {
        Box box;
        // The sum of the segments' lengths, and the largest extent of one segment along either
        // axis; millimetres. Segments with values that are not finite leave the box alone and
        // make the longest step infinite, so such a chunk never counts as dense.
        float length = 0;
        float longestStep = 0;
    };
    // The largest values among a block's chunks, so that a view can tell at once that every
    // chunk of it is drawn the same way: the longest step, the longest chunk, the largest
    // square of a chunk's box's diagonal (mm^2), and whether every chunk holds kChunk segments.
    struct BlockLimits {
        float longestStep = 0;
        float longestChunk = 0;
        float widestChunk = 0;
        bool whole = false;
    };
    struct RunEntry {
        std::size_t start = 0;     // the run's first value in the record
        std::size_t segments = 0;  // indexed so far
        RecordKind kind = RecordKind::Polyline;
        std::size_t firstChunk = 0;  // into chunks()
        std::size_t firstBlock = 0;  // into blocks()
    };

    // Brings the index up to `record`.
    void update(const PictureRecord& record);
    // Whether the index describes `record` as it is.
    bool covers(const PictureRecord& record) const {
        return any_ && record.extends(indexed_) && record.valueEnd() == indexed_.valueEnd();
    }

    // The entry of the run of lines holding value position `value`, if any.
    const RunEntry* runAt(std::size_t value) const;
    const std::vector<RunEntry>& runs() const { return runs_; }
    const std::vector<Chunk>& chunks() const { return chunks_; }
    const std::vector<Box>& blocks() const { return blocks_; }
    const std::vector<BlockLimits>& blockLimits() const { return limits_; }
    // The values one segment of `kind` advances by.
    static std::size_t stepOf(RecordKind kind) { return kind == RecordKind::Polyline ? 2 : 4; }

    // The nearest end of a recorded line within `reach` millimetres of (x, y), read only from
    // the blocks and chunks whose boxes come within reach. On a tie the line end met first in
    // the record wins, as a scan of the whole record would choose.
    std::optional<std::pair<float, float>> nearestLineEnd(const PictureRecord& record, float x,
                                                          float y, double reach) const;

  private:
    void indexRun(const PictureRecord& record, std::size_t runIndex, std::size_t end);

    PictureRecord indexed_;
    bool any_ = false;
    std::vector<RunEntry> runs_;
    // Record run number -> entry in runs_, or kNone for runs that hold no lines.
    std::vector<std::uint32_t> entryOfRun_;
    std::vector<Chunk> chunks_;
    std::vector<Box> blocks_;
    std::vector<BlockLimits> limits_;  // one for each of blocks_
    static constexpr std::uint32_t kNone = ~std::uint32_t{0};
};

}  // namespace moyan
