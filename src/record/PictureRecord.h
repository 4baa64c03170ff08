#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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
class PictureRecord {
  public:
    // The most operations one record holds. Beyond it the record stops growing and says it is
    // incomplete; the picture itself is drawn on as ever.
    static constexpr std::size_t kMaxOperations = 5'000'000;

    explicit PictureRecord(Color background = kBlack);

    // Starts afresh on a clear: nothing drawn before it can show.
    void restart(Color background);

    // Lines in style kTransparent draw nothing and are not kept.
    void addLine(float x1, float y1, float x2, float y2, const RecordPen& pen) {
        if (pen.style == kTransparent || !reserveOperation()) return;
        if (lastKind_ == RecordKind::Polyline && pen == lastPen_ && x1 == lastX_ && y1 == lastY_) {
            appendValues(x2, y2);
            lastRunValues_ += 2;
        } else {
            addLineSlow(x1, y1, x2, y2, pen);
        }
        lastX_ = x2;
        lastY_ = y2;
    }
    void addCircle(float x, float y, float radius, const RecordPen& pen);
    void addPoint(float x, float y, const RecordPen& pen);
    // `pen.font` is ignored: the font is interned here.
    void addText(float x, float y, std::string_view text, RecordPen pen, const TextFont& font);

    Color background() const { return background_; }
    bool incomplete() const { return incomplete_; }
    std::size_t operationCount() const { return operations_; }
    bool empty() const { return operations_ == 0; }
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
    std::size_t valueEnd() const { return values_; }

  private:
    struct StoredRun {
        std::uint32_t start;  // first value
        std::uint32_t pen;
        std::uint32_t text;  // Text runs: index into texts
        RecordKind kind;
    };
    struct PenHash {
        std::size_t operator()(const RecordPen& p) const {
            return (std::size_t{p.color} * 1000003u) ^ (std::size_t(std::uint16_t(p.width)) << 40) ^
                   (std::size_t(std::uint16_t(p.style)) << 56) ^ (std::size_t{p.font} << 24);
        }
    };
    struct Storage {
        std::vector<float, LargeBlockAllocator<float>> values;
        std::vector<StoredRun, LargeBlockAllocator<StoredRun>> runs;
        std::vector<RecordPen> pens;
        std::unordered_map<RecordPen, std::uint32_t, PenHash> penIndex;
        std::vector<TextFont> fonts;
        std::vector<std::string> texts;
    };

    bool reserveOperation() {
        if (operations_ >= kMaxOperations) {
            incomplete_ = true;
            return false;
        }
        ++operations_;
        return true;
    }
    void appendValues(float a, float b) {
        if (storage_->values.size() != values_) own();
        auto& v = storage_->values;
        v.push_back(a);
        v.push_back(b);
        values_ += 2;
    }
    void addLineSlow(float x1, float y1, float x2, float y2, const RecordPen& pen);
    // Makes the storage beyond this copy's part this copy's alone to write.
    void own();
    void startRun(RecordKind kind, const RecordPen& pen, std::uint32_t text = 0);
    std::uint32_t internPen(const RecordPen& pen);

    std::shared_ptr<Storage> storage_;
    std::size_t values_ = 0, runs_ = 0, pens_ = 0, fonts_ = 0, texts_ = 0;
    std::size_t operations_ = 0;
    Color background_;
    bool incomplete_ = false;
    // The last run, so the common case (one more segment of the same curve) is a compare and a
    // push. A polyline run of exactly one segment may still turn into a lines run.
    RecordKind lastKind_ = RecordKind::Text;
    RecordPen lastPen_;
    std::size_t lastRunValues_ = 0;  // values in the last run
    float lastX_ = 0, lastY_ = 0;
};

template <class F>
void PictureRecord::forEachRun(F&& f, std::size_t fromValue) const {
    const Storage& s = *storage_;
    // The run holding `fromValue`: the last one starting at or before it.
    std::size_t first = 0, past = runs_;
    while (past - first > 1) {
        const std::size_t mid = first + (past - first) / 2;
        (s.runs[mid].start <= fromValue ? first : past) = mid;
    }
    for (std::size_t i = first; i < runs_; ++i) {
        const StoredRun& r = s.runs[i];
        const std::size_t end = i + 1 < runs_ ? s.runs[i + 1].start : values_;
        if (end <= fromValue) continue;
        std::size_t begin = r.start;
        if (fromValue > begin) {
            begin = fromValue;
            // The segment that starts a continued polyline begins at its last drawn point.
            if (r.kind == RecordKind::Polyline) begin -= 2;
        }
        const bool text = r.kind == RecordKind::Text;
        f(Run{r.kind, &s.pens[r.pen], s.values.data() + begin, end - begin,
              text ? &s.texts[r.text] : nullptr, text ? &s.fonts[s.pens[r.pen].font] : nullptr});
    }
}

}  // namespace moyan
