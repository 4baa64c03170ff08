// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/PictureRecord.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace moyan {

// Storage owns its value block, which is released through the same allocator that grew it.
PictureRecord::Storage::~Storage() {
    if (values) LargeBlockAllocator<float>().deallocate(values, capacity);
}

// Storage grows to the largest of n, 1.5 × capacity and 1024. For example, a capacity of 2000
// asked for 2001 becomes 3000, and an empty one asked for 10 becomes 1024.
void PictureRecord::Storage::reserve(std::size_t n) {
    if (n <= capacity) return;
    // Growing by half again keeps the copying of a long drawing to a small share of it (large
    // blocks move their pages instead, see LargeBlockAllocator::grow).
    const std::size_t grown = std::max({n, capacity + capacity / 2, std::size_t{1024}});
    values = LargeBlockAllocator<float>().grow(values, capacity, grown, valueCount);
    capacity = grown;
}

PictureRecord::PictureRecord(Color background) { restart(background); }

// The copy shares the other's storage but takes its own counts, including the values the other has
// written into its open tail and not yet counted. The storage's valueCount stays kAppending, so
// this copy's next append sees a mismatch and calls own() instead of writing over the other's
// tail.
PictureRecord& PictureRecord::operator=(const PictureRecord& other) {
    if (this == &other) return *this;
    // This record's own pending tail is folded in before it lets go of its current storage.
    closeTail();
    storage_ = other.storage_;
    values_ = other.values_ + other.tailValues();
    runs_ = other.runs_;
    pens_ = other.pens_;
    fonts_ = other.fonts_;
    texts_ = other.texts_;
    operations_ = other.operationCount();
    background_ = other.background_;
    incomplete_ = other.incomplete_;
    lastKind_ = other.lastKind_;
    lastPen_ = other.lastPen_;
    lastRunValues_ = other.lastRunValues_ + other.tailValues();
    lastX_ = other.tail_ ? other.tail_[-2] : other.lastX_;
    lastY_ = other.tail_ ? other.tail_[-1] : other.lastY_;
    // The other copy goes on appending in place; this one appends after taking its own part.
    tail_ = tailEnd_ = linesEnd_ = nullptr;
    return *this;
}

void PictureRecord::restart(Color background) {
    closeTail();
    // Storage no copy shares is kept with its capacity: clearing and drawing again is common.
    if (storage_ && storage_.use_count() == 1) {
        storage_->valueCount = 0;
        storage_->runs.clear();
        storage_->pens.clear();
        storage_->penIndex.clear();
        storage_->fonts.clear();
        storage_->texts.clear();
    } else {
        storage_ = std::make_shared<Storage>();
    }
    values_ = runs_ = pens_ = fonts_ = texts_ = 0;
    operations_ = 0;
    background_ = background;
    incomplete_ = false;
    // Text is neither Polyline nor Lines, so the next line starts a new run and no tail opens
    // against the cleared record.
    lastKind_ = RecordKind::Text;
    lastRunValues_ = 0;
}

// A tail lets further joined segments of the last line run be written straight into the value
// block, with the counts fixed up later in closeTail.
void PictureRecord::openTail() {
    Storage& s = *storage_;
    const bool polyline = lastKind_ == RecordKind::Polyline;
    // A tail opens only after a Polyline or Lines run whose pen has font 0, and only while this
    // copy's view ends where the storage does.
    if (!(polyline || lastKind_ == RecordKind::Lines) || lastPen_.font != 0 ||
        s.valueCount != values_)
        return;
    const std::size_t step = polyline ? 2 : 4;
    // A polyline segment costs 2 values (the new end point) and a separate line costs 4. The room
    // is also capped by the operations left under kMaxOperations. For example, capacity 1024 with
    // values_ at 1000 on a polyline leaves 12 operations.
    const std::size_t operations = std::min((s.capacity - values_) / step,
                                            kMaxOperations - std::min(operations_, kMaxOperations));
    if (operations == 0) return;
    // kAppending marks the storage as being written in place, so every other copy's valueCount
    // check fails until closeTail.
    s.valueCount = kAppending;
    tail_ = s.values + values_;
    // For a Lines run tailEnd_ equals tail_, so addPolyline's bulk copy adds nothing. linesEnd_ is
    // the limit for lines instead.
    tailEnd_ = polyline ? tail_ + 2 * operations : tail_;
    linesEnd_ = polyline ? nullptr : tail_ + 4 * operations;
    tailPen_ = lastPen_.lineKey();
}

void PictureRecord::closeTail() {
    if (!tail_) return;
    // The values written in place become counted ones. The last point before the tail's end
    // becomes lastX_ and lastY_ for join checks.
    const std::size_t added = tailValues();
    lastX_ = tail_[-2];
    lastY_ = tail_[-1];
    values_ += added;
    operations_ += added / tailStep();
    lastRunValues_ += added;
    storage_->valueCount = values_;
    tail_ = tailEnd_ = linesEnd_ = nullptr;
}

// own() makes the storage match this record's counts, so it may append at its end. It is called
// whenever storage's valueCount differs from values_.
void PictureRecord::own() {
    Storage& s = *storage_;
    // Frozen storage may be read elsewhere until the last other copy lets go of it.
    if (storage_.use_count() == 1) {
        s.valueCount = values_;
        s.runs.resize(runs_);
        s.texts.resize(texts_);
        s.fonts.resize(fonts_);
        if (s.pens.size() != pens_) {
            s.pens.resize(pens_);
            s.penIndex.clear();
            for (std::uint32_t i = 0; i < pens_; ++i) s.penIndex.emplace(s.pens[i], i);
        }
        return;
    }
    // Shared storage is deep-copied up to this view's counts, with room for half as much again
    // plus 64 values.
    auto copy = std::make_shared<Storage>();
    copy->reserve(values_ + values_ / 2 + 64);
    if (values_ > 0) std::memcpy(copy->values, s.values, values_ * sizeof(float));
    copy->valueCount = values_;
    copy->runs.assign(s.runs.begin(), s.runs.begin() + runs_);
    copy->pens.assign(s.pens.begin(), s.pens.begin() + pens_);
    for (std::uint32_t i = 0; i < pens_; ++i) copy->penIndex.emplace(copy->pens[i], i);
    copy->fonts.assign(s.fonts.begin(), s.fonts.begin() + fonts_);
    copy->texts.assign(s.texts.begin(), s.texts.begin() + texts_);
    storage_ = std::move(copy);
}

void PictureRecord::append(std::initializer_list<float> v) {
    if (storage_->valueCount != values_) own();
    Storage& s = *storage_;
    s.reserve(values_ + v.size());
    std::copy(v.begin(), v.end(), s.values + values_);
    values_ += v.size();
    s.valueCount = values_;
    lastRunValues_ += v.size();
}

std::uint32_t PictureRecord::internPen(const RecordPen& pen) {
    Storage& s = *storage_;
    // Pens are stored once each. An equal pen returns its existing index, and a new one takes the
    // next index in pens.
    auto [it, added] = s.penIndex.emplace(pen, static_cast<std::uint32_t>(s.pens.size()));
    if (added) {
        s.pens.push_back(pen);
        pens_ = s.pens.size();
    }
    return it->second;
}

// The run starts at the current value end. Its pen is interned here, after own(), so the pen lists
// being changed are this record's.
void PictureRecord::startRun(RecordKind kind, const RecordPen& pen, std::uint32_t text) {
    if (storage_->valueCount != values_) own();
    Storage& s = *storage_;
    s.runs.push_back({static_cast<std::uint32_t>(values_), internPen(pen), text, kind});
    runs_ = s.runs.size();
    lastKind_ = kind;
    lastPen_ = pen;
    lastRunValues_ = 0;
}

void PictureRecord::addLine(float x1, float y1, float x2, float y2, const RecordPen& pen) {
    // With a tail open for the same line key, extendTail gets the first try. Only when it declines
    // does the general path below run.
    if (pen.font == 0 && pen.lineKey() == tailPen_ && extendTail(x1, y1, x2, y2, pen.color)) return;
    closeTail();
    // A transparent pen records nothing, and neither does a refused operation. The tail is closed
    // either way.
    if (pen.style == kTransparent || !reserveOperation()) return;
    const bool samePen = pen == lastPen_;
    // Joined means the line starts exactly where the last recorded line ended. lastX_ and lastY_
    // are updated before any branch, so the next call compares with this line's end.
    const bool joined = x1 == lastX_ && y1 == lastY_;
    lastX_ = x2;
    lastY_ = y2;
    // A Lines run with the same pen takes the 4 values as one more separate line.
    if (samePen && lastKind_ == RecordKind::Lines && !joined) {
        // More of a set of separate lines, as a hatch draws them.
    } else if (samePen && lastKind_ == RecordKind::Polyline && lastRunValues_ == 4 && !joined) {
        // A one-segment polyline reads the same as one line: carry on as lines.
        if (storage_->valueCount != values_) own();
        // The run kind is changed in storage, so own() comes first in case a copy shares this run.
        storage_->runs[runs_ - 1].kind = RecordKind::Lines;
        lastKind_ = RecordKind::Lines;
    } else if (samePen && lastKind_ == RecordKind::Polyline && joined) {
        // A joined segment adds only its end point, because the start point is already the last
        // value. For example, (0,0)–(1,1) then (1,1)–(2,0) make one polyline run of 6 values.
        append({x2, y2});
        openTail();
        return;
    } else {
        // Anything else starts a new polyline run. Such a run only turns into Lines while it holds
        // exactly one segment (4 values), so after the 6-value run above, an unjoined line starts
        // a new run.
        startRun(RecordKind::Polyline, pen);
    }
    append({x1, y1, x2, y2});
    openTail();
}

void PictureRecord::addPolyline(const float* x, const float* y, std::size_t count,
                                const RecordPen& pen) {
    // Each pass records one segment through addLine, then copies as many following points as the
    // open tail has room for. Those points are counted in closeTail.
    for (std::size_t i = 1; i < count;) {
        addLine(x[i - 1], y[i - 1], x[i], y[i], pen);
        ++i;
        // When that line left a polyline open in place, every piece from here goes on from its
        // last point: copy them in one go, as far as there is room.
        const std::size_t n = std::min(static_cast<std::size_t>(tailEnd_ - tail_) / 2, count - i);
        for (std::size_t k = 0; k < n; ++k) {
            tail_[2 * k] = x[i + k];
            tail_[2 * k + 1] = y[i + k];
        }
        tail_ += 2 * n;
        i += n;
    }
}

void PictureRecord::addCircle(float x, float y, float radius, const RecordPen& pen) {
    closeTail();
    if (pen.style == kTransparent || !reserveOperation()) return;
    // Circles with the same pen share one run of 3 values each.
    if (lastKind_ != RecordKind::Circles || !(pen == lastPen_)) startRun(RecordKind::Circles, pen);
    append({x, y, radius});
}

void PictureRecord::addPoint(float x, float y, const RecordPen& pen) {
    closeTail();
    // Unlike lines and circles, points are recorded whatever the pen style.
    if (!reserveOperation()) return;
    if (lastKind_ != RecordKind::Points || !(pen == lastPen_)) startRun(RecordKind::Points, pen);
    append({x, y});
}

void PictureRecord::addText(float x, float y, std::string_view text, RecordPen pen,
                            const TextFont& font) {
    closeTail();
    if (!reserveOperation()) return;
    if (storage_->valueCount != values_) own();
    Storage& s = *storage_;
    std::uint32_t f = 0;
    while (f < fonts_ && !(s.fonts[f] == font)) ++f;
    if (f == fonts_) {
        s.fonts.push_back(font);
        fonts_ = s.fonts.size();
    }
    pen.font = f;
    s.texts.emplace_back(text);
    texts_ = s.texts.size();
    // Each text gets its own run of 2 values, pointing at its own string.
    startRun(RecordKind::Text, pen, static_cast<std::uint32_t>(texts_ - 1));
    append({x, y});
}

std::size_t PictureRecord::bytes() const {
    // This is an estimate: pens are counted with 32 bytes beyond their size, and each text with
    // its string object and characters.
    std::size_t n = valueEnd() * sizeof(float) + runs_ * sizeof(StoredRun) +
                    pens_ * (sizeof(RecordPen) + 32) + fonts_ * sizeof(TextFont);
    for (std::size_t i = 0; i < texts_; ++i) n += sizeof(std::string) + storage_->texts[i].size();
    return n;
}

bool PictureRecord::extends(const PictureRecord& earlier) const {
    // This is true when this record shares the earlier one's storage, reaches at least as far and
    // has the same background, so it holds the earlier one's content with more appended.
    return storage_ == earlier.storage_ && valueEnd() >= earlier.valueEnd() &&
           runs_ >= earlier.runs_ && background_ == earlier.background_;
}

}  // namespace moyan

namespace moyan {

namespace {

// The operations `n` values of a run of `kind` hold, or nothing when they are not whole ones.
std::optional<std::size_t> operationsIn(RecordKind kind, std::size_t n) {
    switch (kind) {
        case RecordKind::Polyline:
            if (n < 4 || n % 2 != 0) return std::nullopt;
            // A polyline of n values holds n/2 points and (n − 2)/2 segments. For example, 6
            // values give 2 segments, and fewer than 4 values give no whole segment.
            return (n - 2) / 2;
        case RecordKind::Lines:
            if (n == 0 || n % 4 != 0) return std::nullopt;
            return n / 4;
        case RecordKind::Circles:
            if (n == 0 || n % 3 != 0) return std::nullopt;
            return n / 3;
        case RecordKind::Points:
            if (n == 0 || n % 2 != 0) return std::nullopt;
            return n / 2;
        case RecordKind::Text:
            if (n != 2) return std::nullopt;
            return 1;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureRecord> PictureRecord::fromParts(Parts parts) {
    const std::size_t valueCount = parts.values.size();
    // Run starts are std::uint32_t, so no more values than that can be addressed.
    if (valueCount > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    // Values without runs, or runs without values, are rejected.
    if (parts.runs.empty() != (valueCount == 0)) return std::nullopt;
    std::size_t operations = 0;
    for (std::size_t i = 0; i < parts.runs.size(); ++i) {
        const StoredRun& r = parts.runs[i];
        // Text is taken as the highest kind. A larger kind byte is rejected.
        if (static_cast<std::uint8_t>(r.kind) > static_cast<std::uint8_t>(RecordKind::Text))
            return std::nullopt;
        // Each run ends where the next one starts. The first must start at 0, and every run must
        // hold at least one value and end within the values.
        const std::size_t end = i + 1 < parts.runs.size() ? parts.runs[i + 1].start : valueCount;
        if ((i == 0 && r.start != 0) || end <= r.start || end > valueCount) return std::nullopt;
        const auto ops = operationsIn(r.kind, end - r.start);
        if (!ops || r.pen >= parts.pens.size()) return std::nullopt;
        const RecordPen& pen = parts.pens[r.pen];
        if (r.kind == RecordKind::Text) {
            // A text run needs a valid text index and font index. Every other run must use text 0
            // and a pen with font 0.
            if (r.text >= parts.texts.size() || pen.font >= parts.fonts.size()) return std::nullopt;
        } else if (r.text != 0 || pen.font != 0) {
            return std::nullopt;
        }
        operations += *ops;
    }
    if (operations > kMaxOperations) return std::nullopt;
    // Every pen's font index must be valid, even for pens no run uses. Font 0 passes with no fonts
    // at all.
    for (const RecordPen& p : parts.pens)
        if (p.font != 0 && p.font >= parts.fonts.size()) return std::nullopt;

    // The constructor's restart gives a fresh Storage, which is then filled directly.
    PictureRecord record(parts.background);
    Storage& s = *record.storage_;
    s.reserve(valueCount);
    if (valueCount > 0) std::memcpy(s.values, parts.values.data(), valueCount * sizeof(float));
    s.valueCount = valueCount;
    s.runs.assign(parts.runs.begin(), parts.runs.end());
    s.pens = std::move(parts.pens);
    for (std::uint32_t i = 0; i < s.pens.size(); ++i) s.penIndex.emplace(s.pens[i], i);
    s.fonts = std::move(parts.fonts);
    s.texts = std::move(parts.texts);
    record.values_ = valueCount;
    record.runs_ = s.runs.size();
    record.pens_ = s.pens.size();
    record.fonts_ = s.fonts.size();
    record.texts_ = s.texts.size();
    record.operations_ = operations;
    record.incomplete_ = parts.incomplete;
    // What the next operation compares with: the last run and, for lines, where it ended.
    if (!s.runs.empty()) {
        const StoredRun& last = s.runs.back();
        record.lastKind_ = last.kind;
        record.lastPen_ = s.pens[last.pen];
        record.lastRunValues_ = valueCount - last.start;
        if (last.kind == RecordKind::Polyline || last.kind == RecordKind::Lines) {
            record.lastX_ = s.values[valueCount - 2];
            record.lastY_ = s.values[valueCount - 1];
            record.openTail();
        }
    }
    return record;
}

}  // namespace moyan
