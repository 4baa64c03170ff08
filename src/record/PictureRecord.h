// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/Color.h"
#include "record/LargeBlockAllocator.h"

namespace moyan {

// The font of printed text. The size is in points.
struct TextFont {
    std::string name = "SimSun";
    double size = 10.5;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool operator==(const TextFont&) const = default;
};

// Pen patterns of drawStyle.
enum DrawStyle : std::int16_t {
    kSolid = 0,
    kDash = 1,
    kDot = 2,
    kDashDot = 3,
    kDashDotDot = 4,
    kTransparent = 5,
    kInsideSolid = 6,
};

// The pen an operation was drawn with. Width is in pixels of the 96-dpi picture, style one of
// the canvas's DrawStyle values; font indexes the record's fonts and only matters for text.
struct RecordPen {
    Color color = 0;
    std::int16_t width = 1;
    std::int16_t style = 0;
    std::uint32_t font = 0;
    bool operator==(const RecordPen&) const = default;
    // Colour, width and style in one word, for comparing a line's pen at the cost of one compare.
    std::uint64_t lineKey() const {
        const std::uint32_t shape = std::uint16_t(width) | std::uint32_t{std::uint16_t(style)}
                                                               << 16;
        return std::uint64_t{color} | std::uint64_t{shape} << 32;
    }
};

// How a run of values reads: a polyline is x0 y0 x1 y1 ... (each point joined to the one
// before); lines are x1 y1 x2 y2 each; circles x y r; points x y; a text is x y and its string.
enum class RecordKind : std::uint8_t { Polyline, Lines, Circles, Points, Text };

// The drawing operations a canvas received since its last clear, in order, in millimetres.
// Consecutive operations of one kind and pen share a run, and a line that starts where the
// previous one ended costs two floats, so a long curve takes 8 bytes a segment.
//
// Copies are cheap and share storage: the storage only grows, and each copy remembers how much
// of it is its own. A copy that appends after another copy has appended past it (drawing after
// an undo) first takes a private copy of its part, so no copy ever sees another's operations.
//
// Recording must cost the canvas next to nothing, and most of what a canvas draws is the next
// segment of a curve or the next of a set of separate lines (a hatch). So while one copy goes
// on with such a run (its open tail), it writes each line straight to the storage after a test
// or two (extendTail), and settles its counts only when something else comes (another kind of
// operation, a copy being taken, reading); meanwhile the storage is marked as being appended
// to, which sends any other copy that wants to append to a private copy of its own part.
class PictureRecord {
  public:
    // The most operations one record holds. Beyond it the record stops growing and says it is
    // incomplete; the picture itself is drawn on as ever.
    static constexpr std::size_t kMaxOperations = 5'000'000;

    explicit PictureRecord(Color background = kBlack);
    PictureRecord(const PictureRecord& other) { *this = other; }
    PictureRecord& operator=(const PictureRecord& other);
    ~PictureRecord() { closeTail(); }

    // Starts afresh on a clear: nothing drawn before it can show.
    void restart(Color background);

    // Lines in style kTransparent draw nothing and are not kept.
    void addLine(float x1, float y1, float x2, float y2, const RecordPen& pen);
    // A canvas's shortcut for the lines it draws most: the next segment of the open polyline,
    // or the next of an open set of separate lines, in the run's colour. Appends the line in
    // place and returns true; otherwise returns false, and the line is for addLine. Only for a
    // caller whose lines since the last closeTail() all had one width and style, so it must call
    // closeTail() whenever they change.
    bool extendTail(float x1, float y1, float x2, float y2, Color c) {
        if (c != tailColor()) return false;
        if (tail_ != tailEnd_) {
            if (pointBits(tail_ - 2) != pointBits(x1, y1)) return false;
            tail_[0] = x2;
            tail_[1] = y2;
            tail_ += 2;
            return true;
        }
        // A line that joins the last one belongs in a polyline, which addLine starts.
        if (!linesEnd_ || linesEnd_ - tail_ < 4 || (x1 == tail_[-2] && y1 == tail_[-1]))
            return false;
        tail_[0] = x1;
        tail_[1] = y1;
        tail_[2] = x2;
        tail_[3] = y2;
        tail_ += 4;
        tailEnd_ = tail_;
        return true;
    }
    // extendTail for the `count` separate lines (x1 y1 x2 y2 each) at xy, as many as it would
    // take one by one: while the open run is a set of lines in colour c with room left, up to the
    // first line that starts where the one before it ended. Returns how many it took.
    std::size_t extendTailLines(const float* xy, std::size_t count, Color c) {
        if (c != tailColor() || !linesEnd_) return 0;
        const std::size_t n = std::min(count, static_cast<std::size_t>(linesEnd_ - tail_) / 4);
        float lastX = tail_[-2], lastY = tail_[-1];
        std::size_t taken = 0;
        for (; taken < n; ++taken) {
            const float* l = xy + 4 * taken;
            if (l[0] == lastX && l[1] == lastY) break;
            lastX = l[2];
            lastY = l[3];
        }
        if (taken > 0) std::memcpy(tail_, xy, taken * 4 * sizeof(float));
        tail_ += 4 * taken;
        tailEnd_ = tail_;
        return taken;
    }
    // Counts what the tail wrote and ends writing in place, giving the storage back to every
    // copy; the next line goes through addLine.
    void closeTail();
    // The same as addLine from each of the `count` points to the next.
    void addPolyline(const float* x, const float* y, std::size_t count, const RecordPen& pen);
    void addCircle(float x, float y, float radius, const RecordPen& pen);
    void addPoint(float x, float y, const RecordPen& pen);
    // `pen.font` is ignored: the font is interned here.
    void addText(float x, float y, std::string_view text, RecordPen pen, const TextFont& font);

    Color background() const { return background_; }
    bool incomplete() const { return incomplete_; }
    std::size_t operationCount() const { return operations_ + tailValues() / tailStep(); }
    bool empty() const { return operationCount() == 0; }
    // The bytes this record's part of the storage takes.
    std::size_t bytes() const;

    // Copies that share storage answer the same; bytes() of each counts that storage again.
    const void* storageId() const { return storage_.get(); }

    // True when both describe the same operations in the same storage: a renderer that drew
    // `earlier` can bring its picture up to date by drawing only what follows it.
    bool extends(const PictureRecord& earlier) const;

    // Reading.
    struct Run {
        RecordKind kind;
        const RecordPen* pen;
        const float* values;
        std::size_t valueCount;
        const std::string* text;  // Text runs only
        const TextFont* font;     // Text runs only
    };
    // Calls f(run) for every run from the value position `fromValue` (a valueEnd() of this
    // record or of one it extends) onwards. A polyline continued past `fromValue` starts at its
    // last point before it.
    template <class F>
    void forEachRun(F&& f, std::size_t fromValue = 0) const;
    // Where the record ends, for forEachRun's `fromValue` next time.
    std::size_t valueEnd() const { return values_ + tailValues(); }

    // The record as stored, for writing it to a file and reading it back exactly: every value
    // in one array, the runs that cut it up, and the pens, fonts and texts the runs index.
    struct StoredRun {
        std::uint32_t start;  // first value
        std::uint32_t pen;
        std::uint32_t text;  // Text runs: index into texts
        RecordKind kind;
        bool operator==(const StoredRun&) const = default;
    };
    // Makes this copy safe to read from another thread while the copies it shares storage
    // with go on drawing: from now on none of them writes to that storage (each takes a copy of
    // its own first, when it next appends). Call it on the copy's own thread, with no tail open
    // anywhere (Canvas::snapshotForReading does).
    void freezeStorage() { storage_->valueCount = kFrozen; }

    // Views into the storage, valid until this copy draws, is assigned or dies. valueEnd()
    // values.
    const float* storedValues() const { return storage_->values; }
    std::span<const StoredRun> storedRuns() const { return {storage_->runs.data(), runs_}; }
    std::span<const RecordPen> storedPens() const { return {storage_->pens.data(), pens_}; }
    std::span<const TextFont> storedFonts() const { return {storage_->fonts.data(), fonts_}; }
    std::span<const std::string> storedTexts() const { return {storage_->texts.data(), texts_}; }

    struct Parts {
        Color background = kBlack;
        bool incomplete = false;
        std::vector<float> values;
        std::vector<StoredRun> runs;
        std::vector<RecordPen> pens;
        std::vector<TextFont> fonts;
        std::vector<std::string> texts;
    };
    // The record these parts describe, as it was when they were taken: the next operation
    // joins its last run just as it would have. Nothing when the parts do not fit together
    // (a run outside the values, a pen, font or text that is not there, a run whose values
    // are not whole operations, more operations than a record holds).
    static std::optional<PictureRecord> fromParts(Parts parts);

  private:
    struct PenHash {
        std::size_t operator()(const RecordPen& p) const {
            return (std::size_t{p.color} * 1000003u) ^ (std::size_t(std::uint16_t(p.width)) << 40) ^
                   (std::size_t(std::uint16_t(p.style)) << 56) ^ (std::size_t{p.font} << 24);
        }
    };
    // The storage's value count while a copy appends to it in place.
    static constexpr std::size_t kAppending = ~std::size_t{0};
    // The storage's value count once it is read from another thread: no copy's values_.
    static constexpr std::size_t kFrozen = ~std::size_t{0} - 1;
    struct Storage {
        Storage() = default;
        Storage(const Storage&) = delete;
        Storage& operator=(const Storage&) = delete;
        ~Storage();
        // Room for n values in all, keeping the first valueCount.
        void reserve(std::size_t n);

        float* values = nullptr;
        std::size_t capacity = 0;
        // How many values some copy wrote, or kAppending.
        std::size_t valueCount = 0;
        std::vector<StoredRun, LargeBlockAllocator<StoredRun>> runs;
        std::vector<RecordPen> pens;
        std::unordered_map<RecordPen, std::uint32_t, PenHash> penIndex;
        std::vector<TextFont> fonts;
        std::vector<std::string> texts;
    };

    // A point's two floats as one word, so that a join costs one compare. Bitwise equality
    // differs from the floats' own only for signed zeros and NaNs; such a line goes to addLine,
    // which decides with the floats' equality, or joins a NaN point that draws nothing anyway.
    static std::uint64_t pointBits(const float* xy) {
        std::uint64_t b;
        std::memcpy(&b, xy, sizeof b);
        return b;
    }
    static std::uint64_t pointBits(float x, float y) {
        const float xy[2] = {x, y};
        return pointBits(xy);
    }

    bool reserveOperation() {
        if (operations_ >= kMaxOperations) {
            incomplete_ = true;
            return false;
        }
        ++operations_;
        return true;
    }
    // Appends values after this copy's part, taking a private copy first if need be.
    void append(std::initializer_list<float> v);
    // Makes the storage beyond this copy's part this copy's alone to write.
    void own();
    void startRun(RecordKind kind, const RecordPen& pen, std::uint32_t text = 0);
    std::uint32_t internPen(const RecordPen& pen);

    // The values an operation takes in the open tail.
    std::size_t tailStep() const { return linesEnd_ ? 4 : 2; }
    // Values written through the tail and not yet counted.
    std::size_t tailValues() const {
        return tail_ ? static_cast<std::size_t>(tail_ - (storage_->values + values_)) : 0;
    }
    // Starts writing the open run's operations in place, when this copy may.
    void openTail();

    std::shared_ptr<Storage> storage_;
    std::size_t values_ = 0, runs_ = 0, pens_ = 0, fonts_ = 0, texts_ = 0;
    std::size_t operations_ = 0;
    Color background_;
    bool incomplete_ = false;
    // The last run, which the next operation may join. A polyline run of exactly one segment
    // may still turn into a lines run.
    RecordKind lastKind_ = RecordKind::Text;
    RecordPen lastPen_;
    std::size_t lastRunValues_ = 0;  // values in the last run
    float lastX_ = 0, lastY_ = 0;
    // While the tail is open: where the next operation's values go, and how far this copy may
    // write (the storage's room, or the operation cap); all null otherwise. A polyline's tail
    // takes a point at a time up to tailEnd_, inline; a lines run's four values at a time up to
    // linesEnd_, with tailEnd_ kept at tail_ so the polyline's test never passes for it.
    float* tail_ = nullptr;
    float* tailEnd_ = nullptr;
    float* linesEnd_ = nullptr;
    // The open run's pen, as lineKey(); its font is 0 (lines carry none).
    std::uint64_t tailPen_ = 0;
    Color tailColor() const { return static_cast<Color>(tailPen_); }
};

template <class F>
void PictureRecord::forEachRun(F&& f, std::size_t fromValue) const {
    const Storage& s = *storage_;
    const std::size_t valueEnd = this->valueEnd();
    // The run holding `fromValue`: the last one starting at or before it.
    std::size_t first = 0, past = runs_;
    while (past - first > 1) {
        const std::size_t mid = first + (past - first) / 2;
        (s.runs[mid].start <= fromValue ? first : past) = mid;
    }
    for (std::size_t i = first; i < runs_; ++i) {
        const StoredRun& r = s.runs[i];
        const std::size_t end = i + 1 < runs_ ? s.runs[i + 1].start : valueEnd;
        if (end <= fromValue) continue;
        std::size_t begin = r.start;
        if (fromValue > begin) {
            begin = fromValue;
            // The segment that starts a continued polyline begins at its last drawn point.
            if (r.kind == RecordKind::Polyline) begin -= 2;
        }
        const bool text = r.kind == RecordKind::Text;
        f(Run{r.kind, &s.pens[r.pen], s.values + begin, end - begin,
              text ? &s.texts[r.text] : nullptr, text ? &s.fonts[s.pens[r.pen].font] : nullptr});
    }
}

}  // namespace moyan
