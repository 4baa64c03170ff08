// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/RecordIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace moyan {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

RecordIndex::Box noBox() { return {kInf, kInf, -kInf, -kInf}; }

void widen(RecordIndex::Box& b, const RecordIndex::Box& c) {
    b.left = std::min(b.left, c.left);
    b.right = std::max(b.right, c.right);
    b.bottom = std::min(b.bottom, c.bottom);
    b.top = std::max(b.top, c.top);
}

bool isLines(RecordKind k) { return k == RecordKind::Polyline || k == RecordKind::Lines; }

// Squared distance from (x, y) to the box; 0 inside.
double distance2(const RecordIndex::Box& b, double x, double y) {
    const double dx = x < b.left ? b.left - x : (x > b.right ? x - b.right : 0.0);
    const double dy = y < b.bottom ? b.bottom - y : (y > b.top ? y - b.top : 0.0);
    return dx * dx + dy * dy;
}

}  // namespace

void RecordIndex::update(const PictureRecord& record) {
    const bool grows = any_ && record.extends(indexed_);
    if (grows && record.valueEnd() == indexed_.valueEnd()) return;
    if (!grows) {
        runs_.clear();
        entryOfRun_.clear();
        chunks_.clear();
        blocks_.clear();
        limits_.clear();
    }
    const auto stored = record.storedRuns();
    const std::size_t end = record.valueEnd();
    // The last run indexed may have grown (or, a polyline of one segment, turned into separate
    // lines): it is taken up again from its last whole chunk.
    std::size_t from = entryOfRun_.size();
    if (from > 0) {
        --from;
        const std::uint32_t e = entryOfRun_.back();
        entryOfRun_.pop_back();
        if (e != kNone) {
            RunEntry& r = runs_[e];
            if (stored[from].kind != r.kind) {
                chunks_.resize(r.firstChunk);
                blocks_.resize(r.firstBlock);
                limits_.resize(r.firstBlock);
                runs_.pop_back();
            }
        }
    }
    // Room for a chunk per kChunk points of what was added, so the arrays grow in few steps.
    const std::size_t added = end - (grows ? indexed_.valueEnd() : 0);
    chunks_.reserve(chunks_.size() + added / (2 * kChunk) + stored.size() + 1);
    blocks_.reserve(blocks_.size() + added / (2 * kChunk * kBlock) + stored.size() + 1);
    limits_.reserve(blocks_.capacity());
    for (std::size_t i = from; i < stored.size(); ++i) {
        const std::size_t runEnd = i + 1 < stored.size() ? stored[i + 1].start : end;
        indexRun(record, i, runEnd);
    }
    indexed_ = record;
    any_ = true;
}

void RecordIndex::indexRun(const PictureRecord& record, std::size_t runIndex, std::size_t end) {
    const PictureRecord::StoredRun& run = record.storedRuns()[runIndex];
    if (!isLines(run.kind)) {
        entryOfRun_.push_back(kNone);
        return;
    }
    RunEntry* entry = nullptr;
    if (!runs_.empty() && runs_.back().start == run.start && runs_.back().kind == run.kind) {
        entry = &runs_.back();
        // Drop the last chunk when it is not whole, and the last block when not whole.
        const std::size_t whole = entry->segments / kChunk;
        chunks_.resize(entry->firstChunk + whole);
        blocks_.resize(entry->firstBlock + whole / kBlock);
        limits_.resize(blocks_.size());
        entry->segments = whole * kChunk;
    } else {
        runs_.push_back({run.start, 0, run.kind, chunks_.size(), blocks_.size()});
        entry = &runs_.back();
    }
    entryOfRun_.push_back(static_cast<std::uint32_t>(runs_.size() - 1));

    // A polyline of n points holds n - 1 segments; separate lines four values each.
    const std::size_t values = end - run.start;
    const std::size_t segments =
        run.kind == RecordKind::Polyline ? (values >= 4 ? (values - 2) / 2 : 0) : values / 4;
    const float* v = record.storedValues() + run.start;
    for (std::size_t s = entry->segments; s < segments; s += kChunk) {
        const std::size_t n = std::min(kChunk, segments - s);
        Box box = noBox();
        float length = 0, longest = 0;
        // Comparisons with NaN are false, so std::min and std::max leave a box or step alone
        // for a value that is not finite; the length then is not finite either.
        const auto take = [&](float x1, float y1, float x2, float y2) {
            // The box's side first: std::min(side, NaN) keeps the side.
            box.left = std::min(std::min(box.left, x1), x2);
            box.right = std::max(std::max(box.right, x1), x2);
            box.bottom = std::min(std::min(box.bottom, y1), y2);
            box.top = std::max(std::max(box.top, y1), y2);
            const float dx = std::fabs(x2 - x1), dy = std::fabs(y2 - y1);
            longest = std::max(longest, std::max(dx, dy));
            length += std::sqrt(dx * dx + dy * dy);
        };
        if (run.kind == RecordKind::Polyline && n == kChunk) {
            // A whole chunk of a polyline, the bulk of a large record: the steps and lengths of
            // its segments side by side (vector code), its points' box read once each. The
            // values come out as take() gives them: the same comparisons, the same order of
            // adding up the lengths.
            const float* p = v + 2 * s;
            // The values are read once, in order, and usually not from the cache.
            __builtin_prefetch(p + 512);
            float xs[kChunk + 1], ys[kChunk + 1], steps[kChunk], lengths[kChunk];
            for (std::size_t k = 0; k <= kChunk; ++k) {
                xs[k] = p[2 * k];
                ys[k] = p[2 * k + 1];
            }
            for (std::size_t k = 0; k < kChunk; ++k) {
                const float dx = std::fabs(xs[k + 1] - xs[k]), dy = std::fabs(ys[k + 1] - ys[k]);
                steps[k] = std::max(dx, dy);
                lengths[k] = std::sqrt(dx * dx + dy * dy);
            }
            for (std::size_t k = 0; k <= kChunk; ++k) {
                box.left = std::min(box.left, xs[k]);
                box.right = std::max(box.right, xs[k]);
                box.bottom = std::min(box.bottom, ys[k]);
                box.top = std::max(box.top, ys[k]);
            }
            for (std::size_t k = 0; k < kChunk; ++k) {
                longest = std::max(longest, steps[k]);
                length += lengths[k];
            }
        } else if (run.kind == RecordKind::Polyline) {
            const float* p = v + 2 * s;
            for (std::size_t k = 0; k < n; ++k, p += 2) take(p[0], p[1], p[2], p[3]);
        } else {
            const float* p = v + 4 * s;
            for (std::size_t k = 0; k < n; ++k, p += 4) take(p[0], p[1], p[2], p[3]);
        }
        chunks_.push_back({box, length, std::isfinite(length) ? longest : kInf});
    }
    entry->segments = segments;
    // Blocks of whole chunks, and the last, partial one.
    const std::size_t chunkCount = chunks_.size() - entry->firstChunk;
    for (std::size_t b = blocks_.size() - entry->firstBlock; b * kBlock < chunkCount; ++b) {
        Box box = noBox();
        BlockLimits most;
        const std::size_t first = entry->firstChunk + b * kBlock;
        const std::size_t last = std::min(first + kBlock, chunks_.size());
        for (std::size_t k = first; k < last; ++k) {
            const Chunk& c = chunks_[k];
            widen(box, c.box);
            // Not finite values make the longest step infinite, and so the block's.
            most.longestStep = std::max(most.longestStep, c.longestStep);
            most.longestChunk = std::max(most.longestChunk, c.length);
            const float w = c.box.right - c.box.left, h = c.box.top - c.box.bottom;
            most.widestChunk = std::max(most.widestChunk, w * w + h * h);
        }
        // Whole when it holds kBlock chunks of kChunk segments each.
        most.whole = last - first == kBlock && (last - entry->firstChunk) * kChunk <= segments;
        blocks_.push_back(box);
        limits_.push_back(most);
    }
}

const RecordIndex::RunEntry* RecordIndex::runAt(std::size_t value) const {
    auto it = std::upper_bound(runs_.begin(), runs_.end(), value,
                               [](std::size_t v, const RunEntry& r) { return v < r.start; });
    if (it == runs_.begin()) return nullptr;
    --it;
    const std::size_t span =
        it->kind == RecordKind::Polyline ? it->segments * 2 + 2 : it->segments * 4;
    if (value >= it->start + span) return nullptr;
    return &*it;
}

std::optional<std::pair<float, float>> RecordIndex::nearestLineEnd(const PictureRecord& record,
                                                                   float x, float y,
                                                                   double reach) const {
    if (!(reach > 0.0) || !std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    double best = reach * reach;
    std::optional<std::pair<float, float>> found;
    const float* values = record.storedValues();
    const auto offer = [&](float px, float py) {
        const double dx = static_cast<double>(px) - x, dy = static_cast<double>(py) - y;
        const double d = dx * dx + dy * dy;
        // Strictly nearer, so the first met wins a tie (within reach, as the plain scan).
        if (d < best || (!found && d <= best)) {
            best = d;
            found = std::pair{px, py};
        }
    };
    for (const RunEntry& r : runs_) {
        const std::size_t step = stepOf(r.kind);
        const std::size_t chunkCount = (r.segments + kChunk - 1) / kChunk;
        for (std::size_t b = 0; b * kBlock < chunkCount; ++b) {
            if (distance2(blocks_[r.firstBlock + b], x, y) > best) continue;
            const std::size_t last = std::min(chunkCount, (b + 1) * kBlock);
            for (std::size_t c = b * kBlock; c < last; ++c) {
                if (distance2(chunks_[r.firstChunk + c].box, x, y) > best) continue;
                const std::size_t s0 = c * kChunk, s1 = std::min(r.segments, s0 + kChunk);
                const float* v = values + r.start;
                if (r.kind == RecordKind::Polyline) {
                    // The points of these segments: the first chunk's first point too.
                    for (std::size_t s = s0; s <= s1; ++s) offer(v[2 * s], v[2 * s + 1]);
                } else {
                    for (std::size_t s = s0; s < s1; ++s) {
                        offer(v[step * s], v[step * s + 1]);
                        offer(v[step * s + 2], v[step * s + 3]);
                    }
                }
            }
        }
    }
    return found;
}

}  // namespace moyan
