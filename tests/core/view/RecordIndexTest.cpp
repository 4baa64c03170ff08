// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "view/RecordIndex.h"
#include "view/Snapping.h"

namespace moyan {
namespace {

bool sameBox(const RecordIndex::Box& a, const RecordIndex::Box& b) {
    return a.left == b.left && a.bottom == b.bottom && a.right == b.right && a.top == b.top;
}

// Everything an index says, compared field by field with one built afresh from the same record.
void expectSameIndex(const RecordIndex& grown, const PictureRecord& record) {
    RecordIndex fresh;
    fresh.update(record);
    ASSERT_EQ(grown.runs().size(), fresh.runs().size());
    for (std::size_t i = 0; i < fresh.runs().size(); ++i) {
        EXPECT_EQ(grown.runs()[i].start, fresh.runs()[i].start) << i;
        EXPECT_EQ(grown.runs()[i].segments, fresh.runs()[i].segments) << i;
        EXPECT_EQ(grown.runs()[i].kind, fresh.runs()[i].kind) << i;
    }
    ASSERT_EQ(grown.chunks().size(), fresh.chunks().size());
    for (std::size_t i = 0; i < fresh.chunks().size(); ++i) {
        EXPECT_TRUE(sameBox(grown.chunks()[i].box, fresh.chunks()[i].box)) << i;
        EXPECT_EQ(grown.chunks()[i].length, fresh.chunks()[i].length) << i;
        EXPECT_EQ(grown.chunks()[i].longestStep, fresh.chunks()[i].longestStep) << i;
    }
    ASSERT_EQ(grown.blocks().size(), fresh.blocks().size());
    for (std::size_t i = 0; i < fresh.blocks().size(); ++i)
        EXPECT_TRUE(sameBox(grown.blocks()[i], fresh.blocks()[i])) << i;
}

// Every segment of every run of lines lies in its chunk's box and its block's box, and the chunk's
// length and longest step are its segments'.
void expectBoxesHoldTheSegments(const RecordIndex& index, const PictureRecord& record) {
    std::size_t runsOfLines = 0;
    record.forEachRun([&](const PictureRecord::Run& run) {
        if (run.kind != RecordKind::Polyline && run.kind != RecordKind::Lines) return;
        ++runsOfLines;
        const std::size_t start = static_cast<std::size_t>(run.values - record.storedValues());
        const RecordIndex::RunEntry* e = index.runAt(start);
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->start, start);
        const std::size_t step = RecordIndex::stepOf(run.kind);
        const std::size_t segments =
            run.kind == RecordKind::Polyline ? (run.valueCount - 2) / 2 : run.valueCount / 4;
        ASSERT_EQ(e->segments, segments);
        for (std::size_t c = 0; c * RecordIndex::kChunk < segments; ++c) {
            const RecordIndex::Chunk& chunk = index.chunks()[e->firstChunk + c];
            const RecordIndex::Box& block = index.blocks()[e->firstBlock + c / RecordIndex::kBlock];
            double length = 0;
            float longest = 0;
            for (std::size_t s = c * RecordIndex::kChunk;
                 s < std::min(segments, (c + 1) * RecordIndex::kChunk); ++s) {
                const float* v = run.values + s * step;
                for (int k = 0; k < 4; k += 2) {
                    EXPECT_GE(v[k], chunk.box.left);
                    EXPECT_LE(v[k], chunk.box.right);
                    EXPECT_GE(v[k + 1], chunk.box.bottom);
                    EXPECT_LE(v[k + 1], chunk.box.top);
                    EXPECT_GE(v[k], block.left);
                    EXPECT_LE(v[k], block.right);
                    EXPECT_GE(v[k + 1], block.bottom);
                    EXPECT_LE(v[k + 1], block.top);
                }
                length += std::hypot(v[2] - v[0], v[3] - v[1]);
                longest = std::max({longest, std::fabs(v[2] - v[0]), std::fabs(v[3] - v[1])});
            }
            EXPECT_NEAR(chunk.length, length, 1e-4 * (1 + length));
            EXPECT_EQ(chunk.longestStep, longest);
        }
    });
    EXPECT_EQ(index.runs().size(), runsOfLines);
}

// The index grown a step at a time, as commands append, is the index built afresh; and its boxes
// hold what they stand for. Steps: a long polyline, a circle between, separate lines, a one-segment
// polyline that turns into separate lines, a run continued after the index read it mid-chunk.
TEST(RecordIndexTest, GrownStepByStepIsTheIndexBuiltAfresh) {
    PictureRecord record;
    RecordIndex index;
    RecordPen pen, red;
    red.color = 255;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> step(-0.3f, 0.3f);
    float x = 0, y = 0;
    const auto wander = [&](int points, const RecordPen& p) {
        for (int i = 0; i < points; ++i) {
            const float nx = x + step(random), ny = y + step(random);
            record.addLine(x, y, nx, ny, p);
            x = nx;
            y = ny;
        }
    };
    const std::function<void()> steps[] = {
        [&] { wander(1000, pen); },
        [&] { wander(5, pen); },  // the same run, continued mid-chunk
        [&] { record.addCircle(1, 2, 3, pen); },
        [&] {
            for (int i = 0; i < 700; ++i)
                record.addLine(float(i), 0, float(i), 5 + step(random), red);
        },
        [&] { record.addLine(-5, -5, -4, -4, pen); },  // one segment: a polyline so far
        [&] { record.addLine(40, 40, 41, 39, pen); },  // now separate lines
        [&] { wander(3, red); },
        [&] { record.addPoint(9, 9, pen); },
        [&] { wander(4 * int(RecordIndex::kChunk * RecordIndex::kBlock) + 3, red); },
    };
    for (const auto& s : steps) {
        s();
        index.update(record);
        ASSERT_TRUE(index.covers(record));
        expectSameIndex(index, record);
        expectBoxesHoldTheSegments(index, record);
    }
    // A record that does not extend the one indexed (an undo) is read afresh.
    PictureRecord earlier;
    earlier.addLine(0, 0, 1, 1, pen);
    index.update(earlier);
    expectSameIndex(index, earlier);
    EXPECT_FALSE(index.covers(record));
}

// Values that are not finite are no part of a box and keep their chunk from counting as dense.
TEST(RecordIndexTest, ValuesThatAreNotFiniteStayOutOfTheBoxes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        float bad;
    };
    for (const Case c : {Case{"NaN", nan}, Case{"infinity", inf}}) {
        SCOPED_TRACE(c.what);
        PictureRecord record;
        RecordPen pen;
        record.addLine(0, 0, 1, 1, pen);
        record.addLine(1, 1, c.bad, 2, pen);
        record.addLine(c.bad, 2, 3, 3, pen);
        RecordIndex index;
        index.update(record);
        ASSERT_EQ(index.chunks().size(), 1u);
        const RecordIndex::Chunk& chunk = index.chunks()[0];
        EXPECT_EQ(chunk.box.bottom, 0);
        EXPECT_EQ(chunk.box.top, 3);
        if (std::isnan(c.bad)) {
            EXPECT_EQ(chunk.box.left, 0);
            EXPECT_EQ(chunk.box.right, 3);
        }
        EXPECT_EQ(chunk.longestStep, inf);
    }
}

// Snapping through the index gives what the scan of the whole record gives: the same target, of
// the same kind, at many pointers and reaches, with ties between line ends and vertices.
TEST(RecordIndexTest, SnappingThroughTheIndexIsTheScan) {
    PictureRecord record;
    RecordPen pen;
    std::mt19937 random(11);
    std::uniform_real_distribution<float> at(-20, 20);
    // Separate lines, a long polyline and a circle, with ends on a 0.5 mm lattice so that ties
    // happen.
    const auto lattice = [&] { return std::round(at(random) * 2) / 2; };
    for (int i = 0; i < 300; ++i) record.addLine(lattice(), lattice(), lattice(), lattice(), pen);
    float x = 0, y = 0;
    for (int i = 0; i < 3000; ++i) {
        const float nx = x + lattice() / 40, ny = y + lattice() / 40;
        record.addLine(x, y, nx, ny, pen);
        x = nx;
        y = ny;
    }
    record.addCircle(0, 0, 4, pen);
    DrawingState state;
    (void)state.addFigureVertex(1.5f, 1.5f);
    (void)state.addFigureVertex(-3, 2);
    RecordIndex index;
    index.update(record);
    int found = 0;
    for (int i = 0; i < 2000; ++i) {
        const float px = lattice() + (i % 3) * 0.25f, py = lattice() + (i % 5) * 0.25f;
        SnapOptions options;
        options.reachMm = (i % 4 + 1) * 0.3;
        options.gridMm = i % 7 == 0 ? 5.0 : 0.0;
        const auto scanned = snapTarget(px, py, options, state, record);
        const auto indexed = snapTarget(px, py, options, state, record, &index);
        ASSERT_EQ(indexed, scanned) << px << ", " << py << " reach " << options.reachMm;
        if (scanned && scanned->kind == SnapKind::LineEnd) ++found;
    }
    // The table must exercise line ends, not only misses and vertices.
    EXPECT_GT(found, 200);
}

}  // namespace
}  // namespace moyan
