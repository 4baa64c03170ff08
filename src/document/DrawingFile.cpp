// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/DrawingFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <thread>

#include "canvas/CanvasMapping.h"
#include "document/DocumentTexts.h"
#include "files/FileWriting.h"

namespace moyan {

namespace {

// Floats and pixel words are copied between memory and blobs as raw bytes, so the file's byte
// order is the machine's. Only little-endian machines can build this, so every file holds the same
// order.
static_assert(std::endian::native == std::endian::little,
              "drawing files store little-endian numbers as they lie in memory");

// The record's values go in chunks, each compressed on its own, so chunks can be packed on
// both cores and no single blob grows large.
constexpr std::size_t kChunkValues = std::size_t{1} << 18;
// More values than any record can hold: four a line for its whole operation cap.
constexpr std::size_t kMaxValues = 4 * PictureRecord::kMaxOperations;
// Nothing a drawing file stores comes near this; a longer string or blob is not ours.
constexpr int kMaxBlobBytes = 16 << 20;
// The longest font name in bytes. It is checked both for the fontName property and for each row of
// the fonts table.
constexpr int kMaxFontName = 1000;
// The properties table may hold at most this many rows. The count is checked before each row goes
// into the map, so the map never grows past it.
constexpr int kMaxProperties = 1000;

// Each table holds one part of the drawing. properties holds single values by name (NaN as NULL),
// and lists holds the raw float lists. picture has a single row, which its CHECK forces to id 1.
// pens, fonts, texts and runs hold rows numbered from 0, and record_values holds the packed chunks
// numbered from 0.
const char* const kSchema = R"(
CREATE TABLE properties(name TEXT PRIMARY KEY, value) WITHOUT ROWID;
CREATE TABLE lists(name TEXT PRIMARY KEY, data BLOB NOT NULL) WITHOUT ROWID;
CREATE TABLE picture(id INTEGER PRIMARY KEY CHECK (id = 1), width INTEGER NOT NULL,
                     height INTEGER NOT NULL, pixels BLOB NOT NULL);
CREATE TABLE pens(id INTEGER PRIMARY KEY, color INTEGER NOT NULL, width INTEGER NOT NULL,
                  style INTEGER NOT NULL, font INTEGER NOT NULL);
CREATE TABLE fonts(id INTEGER PRIMARY KEY, name TEXT NOT NULL, size REAL NOT NULL,
                   bold INTEGER NOT NULL, italic INTEGER NOT NULL, underline INTEGER NOT NULL,
                   strikethrough INTEGER NOT NULL);
CREATE TABLE texts(id INTEGER PRIMARY KEY, text TEXT NOT NULL);
CREATE TABLE runs(id INTEGER PRIMARY KEY, kind INTEGER NOT NULL, pen INTEGER NOT NULL,
                  text INTEGER NOT NULL, start INTEGER NOT NULL);
CREATE TABLE record_values(chunk INTEGER PRIMARY KEY, count INTEGER NOT NULL,
                           data BLOB NOT NULL);
)";
// Every name here must exist as a plain table before anything is read. readContents checks them in
// this order.
const char* const kTables[] = {"properties", "pens",  "fonts",   "texts",
                               "runs",       "lists", "picture", "record_values"};

// ---- Packing the values -------------------------------------------------------------------

// Neighbouring points of a curve differ in their low bits only: each value is kept as its XOR
// with the value two before (the same coordinate of the previous point), and the bytes are laid
// out by their place in the word, so the long runs of equal high bytes pack well.
std::vector<unsigned char> packFloats(const float* v, std::size_t n) {
    // Byte k of value i goes to planes[k * n + i]. With n = 3, the low bytes fill 0..2, the next
    // bytes 3..5, and so on, so each plane is one contiguous run.
    std::vector<unsigned char> planes(n * 4);
    // prev[i & 1] holds the last value of the same parity, and both start at 0, so the first two
    // values go in unchanged. A value equal to the one two before, such as the same X twice,
    // becomes the word 0.
    std::uint32_t prev[2] = {0, 0};
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(v[i]);
        const std::uint32_t x = bits ^ prev[i & 1];
        prev[i & 1] = bits;
        planes[i] = static_cast<unsigned char>(x);
        planes[n + i] = static_cast<unsigned char>(x >> 8);
        planes[2 * n + i] = static_cast<unsigned char>(x >> 16);
        planes[3 * n + i] = static_cast<unsigned char>(x >> 24);
    }
    // Run-length matching only: the high planes are long runs, the low ones close to noise, and
    // it packs them nearly as tightly as a full search at a fraction of the time.
    z_stream z{};
    // Level 1, a 32 KiB window (15 bits), memory level 8 and Z_RLE. Any failure returns an empty
    // vector, which writeContents takes as a failed write. n is never 0 here, because chunks exist
    // only when there are values.
    if (deflateInit2(&z, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return {};
    // deflateBound gives room for the worst case, so a single Z_FINISH call must end the stream.
    // Any other result counts as failure.
    std::vector<unsigned char> out(deflateBound(&z, static_cast<uLong>(planes.size())));
    z.next_in = planes.data();
    z.avail_in = static_cast<uInt>(planes.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&z, Z_FINISH);
    deflateEnd(&z);
    if (rc != Z_STREAM_END) return {};
    out.resize(z.total_out);
    return out;
}

// Unpacks exactly n values, or returns false.
bool unpackFloats(const void* data, std::size_t bytes, std::size_t n, float* out) {
    // uncompress must give exactly n * 4 bytes. A stream that would give more fails for lack of
    // room, and one that gives fewer fails the size check, so out is written only for whole, exact
    // data.
    std::vector<unsigned char> planes(n * 4);
    uLongf size = static_cast<uLongf>(planes.size());
    if (uncompress(planes.data(), &size, static_cast<const Bytef*>(data),
                   static_cast<uLong>(bytes)) != Z_OK ||
        size != planes.size())
        return false;
    std::uint32_t prev[2] = {0, 0};
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t x = std::uint32_t{planes[i]} | std::uint32_t{planes[n + i]} << 8 |
                                std::uint32_t{planes[2 * n + i]} << 16 |
                                std::uint32_t{planes[3 * n + i]} << 24;
        // The inverse of packFloats: each word is XORed with the restored value of the same
        // parity, starting from 0 for the first two.
        const std::uint32_t bits = x ^ prev[i & 1];
        prev[i & 1] = bits;
        out[i] = std::bit_cast<float>(bits);
    }
    return true;
}

// Pixels are 32-bit words, 4 bytes each, compressed whole at level 1. Failure gives an empty
// vector, which writeContents refuses.
std::vector<unsigned char> packPixels(const PicturePixels& p) {
    const uLong raw = static_cast<uLong>(p.rgb.size() * 4);
    uLongf size = compressBound(raw);
    std::vector<unsigned char> out(size);
    if (compress2(out.data(), &size, reinterpret_cast<const Bytef*>(p.rgb.data()), raw, 1) != Z_OK)
        return {};
    out.resize(size);
    return out;
}

// For n = 0 no copy is made, since data() of an empty list may be null. The result is then an
// empty blob.
std::vector<unsigned char> floatBytes(const float* v, std::size_t n) {
    std::vector<unsigned char> out(n * sizeof(float));
    if (n) std::memcpy(out.data(), v, out.size());
    return out;
}

// ---- SQLite helpers -----------------------------------------------------------------------

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
struct StmtFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// On failure any statement produced is finalized and null is returned. Writers take null as a
// failed write, and the reader's query turns it into Damaged.
Stmt prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return nullptr;
    }
    return Stmt(s);
}

// A failed write, in words for the user.
Text writeFailure(sqlite3* db) {
    // The code is masked to its primary part, the low 8 bits, so the extended forms of
    // SQLITE_CANTOPEN, READONLY and PERM are matched too. Without a handle, the error counts as a
    // general one.
    const int code = db ? sqlite3_errcode(db) & 0xFF : SQLITE_ERROR;
    if (code == SQLITE_CANTOPEN || code == SQLITE_READONLY || code == SQLITE_PERM)
        return texts::kWriteCannotCreate;
    return texts::kWriteFailed;
}

// Runs `s` once with nothing to read back; false on failure. Resets it for the next row.
bool stepDone(sqlite3_stmt* s) {
    // Reset and cleared whatever the result, so the same statement can take the next row's
    // bindings even after a failure.
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc == SQLITE_DONE;
}

// Prepares its two insert statements on first use and reuses them for every property and list. All
// bindings use SQLITE_STATIC, so each bound name, string or buffer must live until stepDone has
// run. Each call ensures this by stepping before it returns.
class Writer {
  public:
    explicit Writer(sqlite3* db) : db_(db) {}

    bool exec(const char* sql) {
        return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    bool property(const char* name, std::int64_t v) {
        return bindName(name) && sqlite3_bind_int64(prop(), 2, v) == SQLITE_OK && stepDone(prop());
    }
    // NaN is kept as NULL, SQLite's only way of holding it.
    bool property(const char* name, double v) {
        if (!bindName(name)) return false;
        const int rc =
            std::isnan(v) ? sqlite3_bind_null(prop(), 2) : sqlite3_bind_double(prop(), 2, v);
        return rc == SQLITE_OK && stepDone(prop());
    }
    // Bound as text of its exact byte length, so embedded zero bytes are kept.
    bool property(const char* name, const std::string& v) {
        return bindName(name) &&
               sqlite3_bind_text(prop(), 2, v.data(), static_cast<int>(v.size()), SQLITE_STATIC) ==
                   SQLITE_OK &&
               stepDone(prop());
    }
    // SQL NULL, which optionalColor reads back as no colour.
    bool nullProperty(const char* name) {
        return bindName(name) && sqlite3_bind_null(prop(), 2) == SQLITE_OK && stepDone(prop());
    }
    // The floats are stored raw, 4 bytes each in memory order, which is what readList expects.
    bool list(const char* name, const float* v, std::size_t n) {
        if (!lists_) lists_ = prepare(db_, "INSERT INTO lists(name, data) VALUES (?, ?)");
        if (!lists_) return false;
        const auto bytes = floatBytes(v, n);
        return sqlite3_bind_text(lists_.get(), 1, name, -1, SQLITE_STATIC) == SQLITE_OK &&
               sqlite3_bind_blob(lists_.get(), 2, bytes.data(), static_cast<int>(bytes.size()),
                                 SQLITE_STATIC) == SQLITE_OK &&
               stepDone(lists_.get());
    }

  private:
    sqlite3_stmt* prop() { return props_.get(); }
    // Binds the name as column 1. Each property call then binds column 2 and steps, and the reset
    // in stepDone readies the statement for the next name.
    bool bindName(const char* name) {
        if (!props_) props_ = prepare(db_, "INSERT INTO properties(name, value) VALUES (?, ?)");
        return props_ && sqlite3_bind_text(prop(), 1, name, -1, SQLITE_STATIC) == SQLITE_OK;
    }

    sqlite3* db_;
    Stmt props_, lists_;
};

// Everything goes in one transaction. Any failure returns false at once, without COMMIT, and the
// caller throws the whole in-memory database away.
bool writeContents(sqlite3* db, const DrawingState& st, const ProgramSettings& settings,
                   const CanvasProperties& cp, const PictureRecord& record,
                   const PicturePixels& pixels, const std::string& belongsTo) {
    Writer w(db);
    // The database lives in memory until the file writer puts it on the disk whole, so it needs
    // no journal of its own.
    if (!w.exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;") ||
        !w.exec(("PRAGMA application_id=" + std::to_string(kDrawingApplicationId) +
                 "; PRAGMA user_version=" + std::to_string(kDrawingFileVersion) + ";")
                    .c_str()) ||
        !w.exec("BEGIN") || !w.exec(kSchema))
        return false;

    using I = std::int64_t;
    // Each name written here is one readContents looks up. A name written but never read is
    // ignored, while one read but missing makes the file Damaged. Integers are widened to int64
    // and enums cast, so the typed overload, not the value's own type, picks INTEGER or REAL
    // storage.
    const bool props =
        w.property("figureCount", I{st.figureCount}) &&
        w.property("figureClosed", I{st.figureClosed}) &&
        w.property("controlCount", I{st.controlCount}) &&
        w.property("windowLeft", I{st.windowLeft}) && w.property("windowTop", I{st.windowTop}) &&
        w.property("windowRight", I{st.windowRight}) &&
        w.property("windowBottom", I{st.windowBottom}) &&
        w.property("windowClickCount", I{st.windowClickCount}) &&
        w.property("circleCenterX", double{st.circleCenterX}) &&
        w.property("circleCenterY", double{st.circleCenterY}) &&
        w.property("circleCenterTyped", I{st.circleCenterTyped}) &&
        w.property("toolMode", I(st.toolMode)) &&
        w.property("moveWithBasePoint", I{st.moveWithBasePoint}) &&
        w.property("drawColor", I{st.drawColor}) && w.property("backColor", I{st.backColor}) &&
        w.property("lineWidth", I{settings.lineWidth}) &&
        w.property("pointStyle", I(settings.pointStyle)) &&
        (settings.dialogColor ? w.property("dialogColor", I{*settings.dialogColor})
                              : w.nullProperty("dialogColor")) &&
        w.property("currentX", double{cp.currentX}) &&
        w.property("currentY", double{cp.currentY}) && w.property("drawWidth", I{cp.drawWidth}) &&
        w.property("drawStyle", I{cp.drawStyle}) && w.property("foreColor", I{cp.foreColor}) &&
        w.property("backgroundColor", I{cp.backgroundColor}) &&
        w.property("canvasEnabled", I{cp.enabled}) && w.property("fontName", cp.textFont.name) &&
        w.property("fontSize", cp.textFont.size) && w.property("fontBold", I{cp.textFont.bold}) &&
        w.property("fontItalic", I{cp.textFont.italic}) &&
        w.property("fontUnderline", I{cp.textFont.underline}) &&
        w.property("fontStrikethrough", I{cp.textFont.strikethrough}) &&
        w.property("recordBackground", I{record.background()}) &&
        w.property("recordIncomplete", I{record.incomplete()});
    if (!props) return false;
    // autosaveOf is written only for a non-empty path. The reader takes its absence as empty, so a
    // drawing that belongs to no file reads back the same.
    if (!belongsTo.empty() && !w.property("autosaveOf", belongsTo)) return false;

    // Each list is written at its full size. The reader accepts from its count + 1 up to
    // kListCapacity + 1 values, and exactly 3 for each window-corner list.
    if (!w.list("figureX", st.figureX.data(), st.figureX.size()) ||
        !w.list("figureY", st.figureY.data(), st.figureY.size()) ||
        !w.list("controlX", st.controlX.data(), st.controlX.size()) ||
        !w.list("controlY", st.controlY.data(), st.controlY.size()) ||
        !w.list("windowCornerX", st.windowCornerX.data(), st.windowCornerX.size()) ||
        !w.list("windowCornerY", st.windowCornerY.data(), st.windowCornerY.size()))
        return false;

    // packPixels returns empty only when compression failed, which aborts the write.
    const auto packed = packPixels(pixels);
    Stmt pic = prepare(db, "INSERT INTO picture(id, width, height, pixels) VALUES (1, ?, ?, ?)");
    // The row must have id 1, the only one the table's CHECK allows.
    if (packed.empty() || !pic || sqlite3_bind_int(pic.get(), 1, pixels.width) != SQLITE_OK ||
        sqlite3_bind_int(pic.get(), 2, pixels.height) != SQLITE_OK ||
        sqlite3_bind_blob(pic.get(), 3, packed.data(), static_cast<int>(packed.size()),
                          SQLITE_STATIC) != SQLITE_OK ||
        !stepDone(pic.get()))
        return false;

    Stmt pen =
        prepare(db, "INSERT INTO pens(id, color, width, style, font) VALUES (?, ?, ?, ?, ?)");
    if (!pen) return false;
    // Row ids are the positions in the stored lists, counting 0, 1, 2 and so on, because
    // forEachRow demands exactly that when reading. The same numbering holds for fonts, texts and
    // runs below.
    std::int64_t id = 0;
    for (const RecordPen& p : record.storedPens()) {
        sqlite3_bind_int64(pen.get(), 1, id++);
        sqlite3_bind_int64(pen.get(), 2, p.color);
        sqlite3_bind_int64(pen.get(), 3, p.width);
        sqlite3_bind_int64(pen.get(), 4, p.style);
        sqlite3_bind_int64(pen.get(), 5, p.font);
        if (!stepDone(pen.get())) return false;
    }
    Stmt font = prepare(db,
                        "INSERT INTO fonts(id, name, size, bold, italic, underline, strikethrough) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?)");
    if (!font) return false;
    id = 0;
    for (const TextFont& f : record.storedFonts()) {
        sqlite3_bind_int64(font.get(), 1, id++);
        sqlite3_bind_text(font.get(), 2, f.name.data(), static_cast<int>(f.name.size()),
                          SQLITE_STATIC);
        sqlite3_bind_double(font.get(), 3, f.size);
        sqlite3_bind_int(font.get(), 4, f.bold);
        sqlite3_bind_int(font.get(), 5, f.italic);
        sqlite3_bind_int(font.get(), 6, f.underline);
        sqlite3_bind_int(font.get(), 7, f.strikethrough);
        if (!stepDone(font.get())) return false;
    }
    Stmt text = prepare(db, "INSERT INTO texts(id, text) VALUES (?, ?)");
    if (!text) return false;
    id = 0;
    for (const std::string& t : record.storedTexts()) {
        sqlite3_bind_int64(text.get(), 1, id++);
        sqlite3_bind_text(text.get(), 2, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
        if (!stepDone(text.get())) return false;
    }
    Stmt run = prepare(db, "INSERT INTO runs(id, kind, pen, text, start) VALUES (?, ?, ?, ?, ?)");
    if (!run) return false;
    id = 0;
    for (const PictureRecord::StoredRun& r : record.storedRuns()) {
        sqlite3_bind_int64(run.get(), 1, id++);
        sqlite3_bind_int64(run.get(), 2, static_cast<int>(r.kind));
        sqlite3_bind_int64(run.get(), 3, r.pen);
        sqlite3_bind_int64(run.get(), 4, r.text);
        sqlite3_bind_int64(run.get(), 5, r.start);
        if (!stepDone(run.get())) return false;
    }

    // Packing is the costly part: both cores pack chunks, then they go in in order.
    const std::size_t valueCount = record.valueEnd();
    const float* values = record.storedValues();
    // Rounds up. For example, 600000 values make (600000 + 262143) / 262144 = 3 chunks, holding
    // 262144, 262144 and 75712 values.
    const std::size_t chunks = (valueCount + kChunkValues - 1) / kChunkValues;
    std::vector<std::vector<unsigned char>> packedChunks(chunks);
    // Packs chunks first, first + step, and so on. With two threads, one takes the even chunks and
    // the other the odd ones. Each writes only its own slots of packedChunks, and values is only
    // read, so no lock is needed.
    const auto packRange = [&](std::size_t first, std::size_t step) {
        for (std::size_t c = first; c < chunks; c += step) {
            const std::size_t n = std::min(kChunkValues, valueCount - c * kChunkValues);
            packedChunks[c] = packFloats(values + c * kChunkValues, n);
        }
    };
    // A single chunk, or none, is packed on this thread and starts no helper.
    if (chunks > 1) {
        std::thread helper(packRange, 1, 2);
        packRange(0, 2);
        helper.join();
    } else {
        packRange(0, 1);
    }
    Stmt chunk = prepare(db, "INSERT INTO record_values(chunk, count, data) VALUES (?, ?, ?)");
    if (!chunk) return false;
    for (std::size_t c = 0; c < chunks; ++c) {
        // An empty packed chunk means deflate failed.
        if (packedChunks[c].empty()) return false;
        sqlite3_bind_int64(chunk.get(), 1, static_cast<std::int64_t>(c));
        sqlite3_bind_int64(
            chunk.get(), 2,
            static_cast<std::int64_t>(std::min(kChunkValues, valueCount - c * kChunkValues)));
        sqlite3_bind_blob(chunk.get(), 3, packedChunks[c].data(),
                          static_cast<int>(packedChunks[c].size()), SQLITE_STATIC);
        if (!stepDone(chunk.get())) return false;
    }
    // The only success path: nothing written above counts until the transaction commits.
    return w.exec("COMMIT");
}

// ---- Reading ------------------------------------------------------------------------------

// A value of the properties table.
struct Value {
    // The column's SQLite type decides which of i, d or s holds the value. The others keep their
    // defaults.
    int type = SQLITE_NULL;
    std::int64_t i = 0;
    double d = 0;
    std::string s;
};

// Thrown inside the reader for a file that is not a whole drawing; caught at its door.
struct Damaged {
    // Every throw in the reader uses this default, the damaged-file message.
    Message why{texts::kDrawingFileDamaged, {}};
};

// Every accessor throws Damaged for a missing name, the wrong type or a value out of range. No
// field is ever filled from a bad value, and the first bad one ends the whole read.
class Properties {
  public:
    explicit Properties(std::map<std::string, Value> v) : v_(std::move(v)) {}

    // Only an INTEGER value passes, within [lo, hi] inclusive. A REAL 3.0 or a text "3" is
    // Damaged.
    std::int64_t integer(const char* name, std::int64_t lo, std::int64_t hi) const {
        const Value& v = get(name);
        if (v.type != SQLITE_INTEGER || v.i < lo || v.i > hi) throw Damaged{};
        return v.i;
    }
    std::int16_t int16(const char* name) const {
        return static_cast<std::int16_t>(integer(name, INT16_MIN, INT16_MAX));
    }
    bool boolean(const char* name) const { return integer(name, 0, 1) != 0; }
    // Any integer from 0 to 0xFFFFFF. A larger or negative one is Damaged.
    Color color(const char* name) const { return static_cast<Color>(integer(name, 0, 0xFFFFFF)); }
    // NULL reads back as NaN, the inverse of Writer's NaN handling. Integers are accepted and
    // widened, while text and blobs are Damaged.
    double real(const char* name) const {
        const Value& v = get(name);
        if (v.type == SQLITE_NULL) return std::numeric_limits<double>::quiet_NaN();
        if (v.type == SQLITE_FLOAT) return v.d;
        if (v.type == SQLITE_INTEGER) return static_cast<double>(v.i);
        throw Damaged{};
    }
    float single(const char* name) const { return static_cast<float>(real(name)); }
    // NULL means no colour. Any other value must pass color().
    std::optional<Color> optionalColor(const char* name) const {
        if (get(name).type == SQLITE_NULL) return std::nullopt;
        return color(name);
    }
    std::string text(const char* name, std::size_t maxBytes) const {
        const Value& v = get(name);
        if (v.type != SQLITE_TEXT || v.s.size() > maxBytes) throw Damaged{};
        return v.s;
    }

    // An absent name reads as empty. A name that is present but not text, or too long, is still
    // Damaged.
    std::string optionalText(const char* name, std::size_t maxBytes) const {
        return v_.count(name) ? text(name, maxBytes) : std::string();
    }

  private:
    const Value& get(const char* name) const {
        const auto it = v_.find(name);
        if (it == v_.end()) throw Damaged{};
        return it->second;
    }
    std::map<std::string, Value> v_;
};

// Any end of a stepping loop other than a row or done, such as an error from a corrupt page, is
// Damaged.
void mustStep(int rc) {
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw Damaged{};
}

// A statement that cannot be prepared, for example because a table or column is missing, is
// Damaged.
Stmt query(sqlite3* db, const char* sql) {
    Stmt s = prepare(db, sql);
    if (!s) throw Damaged{};
    return s;
}

// The type must be INTEGER exactly, then the value must lie within [lo, hi] inclusive.
std::int64_t columnInt(sqlite3_stmt* s, int col, std::int64_t lo, std::int64_t hi) {
    if (sqlite3_column_type(s, col) != SQLITE_INTEGER) throw Damaged{};
    const std::int64_t v = sqlite3_column_int64(s, col);
    if (v < lo || v > hi) throw Damaged{};
    return v;
}

// Rows of `sql` (id first, counted from 0 without gaps), at most `maxRows`.
template <class F>
void forEachRow(sqlite3* db, const char* sql, std::size_t maxRows, F&& f) {
    // Ids are checked in the order the query returns them. With ORDER BY id, rows 0, 1, 2 pass,
    // while 0, 2 throws at the second row, where n is 1. A row beyond maxRows throws before f
    // runs, so no list grows past the cap.
    Stmt s = query(db, sql);
    std::size_t n = 0;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        if (n >= maxRows || columnInt(s.get(), 0, 0, INT64_MAX) != static_cast<std::int64_t>(n))
            throw Damaged{};
        f(s.get());
        ++n;
    }
    mustStep(rc);
}

// Exactly one row for the name is read, and it must be a blob of whole floats. For example, 12
// bytes give 3 values, and 10 bytes are Damaged. The caller's bounds are checked before anything
// is allocated.
std::vector<float> readList(sqlite3* db, const char* name, std::size_t minSize,
                            std::size_t maxSize) {
    Stmt s = query(db, "SELECT data FROM lists WHERE name = ?");
    sqlite3_bind_text(s.get(), 1, name, -1, SQLITE_STATIC);
    if (sqlite3_step(s.get()) != SQLITE_ROW || sqlite3_column_type(s.get(), 0) != SQLITE_BLOB)
        throw Damaged{};
    const int bytes = sqlite3_column_bytes(s.get(), 0);
    if (bytes % 4 != 0) throw Damaged{};
    const std::size_t n = static_cast<std::size_t>(bytes) / 4;
    if (n < minSize || n > maxSize) throw Damaged{};
    std::vector<float> v(n);
    if (n) std::memcpy(v.data(), sqlite3_column_blob(s.get(), 0), n * 4);
    return v;
}

DrawingContents readContents(sqlite3* db) {
    // Only plain tables of our names are read, so a file's own views or triggers never run.
    {
        // One statement serves every name and is reset after each. A missing name, or an entry of
        // another type by that name, is Damaged.
        Stmt s = query(db, "SELECT type FROM sqlite_schema WHERE name = ?");
        for (const char* table : kTables) {
            sqlite3_bind_text(s.get(), 1, table, -1, SQLITE_STATIC);
            const int rc = sqlite3_step(s.get());
            if (rc != SQLITE_ROW ||
                std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0)),
                            "table") != 0)
                throw Damaged{};
            sqlite3_reset(s.get());
        }
    }

    // Properties are gathered into a map first, so the fields below can be looked up in any order.
    // Text values copy exactly column_bytes bytes, so embedded zero bytes survive.
    std::map<std::string, Value> values;
    {
        Stmt s = query(db, "SELECT name, value FROM properties");
        int rc;
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
            if (values.size() >= kMaxProperties || sqlite3_column_type(s.get(), 0) != SQLITE_TEXT)
                throw Damaged{};
            Value v;
            v.type = sqlite3_column_type(s.get(), 1);
            if (v.type == SQLITE_INTEGER) v.i = sqlite3_column_int64(s.get(), 1);
            if (v.type == SQLITE_FLOAT) v.d = sqlite3_column_double(s.get(), 1);
            if (v.type == SQLITE_TEXT)
                v.s.assign(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 1)),
                           static_cast<std::size_t>(sqlite3_column_bytes(s.get(), 1)));
            values[reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0))] = std::move(v);
        }
        mustStep(rc);
    }
    const Properties p(std::move(values));

    DrawingContents c;
    DrawingState& st = c.state;
    // The counts are bounded by kListCapacity here, before they set the minimum list sizes below.
    st.figureCount = static_cast<std::int16_t>(p.integer("figureCount", 0, kListCapacity));
    st.figureClosed = p.boolean("figureClosed");
    st.controlCount = static_cast<std::int16_t>(p.integer("controlCount", 0, kListCapacity));
    st.windowLeft = p.int16("windowLeft");
    st.windowTop = p.int16("windowTop");
    st.windowRight = p.int16("windowRight");
    st.windowBottom = p.int16("windowBottom");
    st.windowClickCount = p.int16("windowClickCount");
    st.circleCenterX = p.single("circleCenterX");
    st.circleCenterY = p.single("circleCenterY");
    st.circleCenterTyped = p.boolean("circleCenterTyped");
    // toolMode accepts 0 up to Rectangle and pointStyle 0 up to CrossInCircle, checked before each
    // cast.
    st.toolMode = static_cast<ToolMode>(p.integer("toolMode", 0, int(ToolMode::Rectangle)));
    st.moveWithBasePoint = p.boolean("moveWithBasePoint");
    st.drawColor = p.color("drawColor");
    st.backColor = p.color("backColor");
    c.settings.lineWidth = p.int16("lineWidth");
    c.settings.pointStyle =
        static_cast<PointStyle>(p.integer("pointStyle", 0, int(PointStyle::CrossInCircle)));
    c.settings.dialogColor = p.optionalColor("dialogColor");
    CanvasProperties& cp = c.canvas;
    cp.currentX = p.single("currentX");
    cp.currentY = p.single("currentY");
    // drawWidth must be at least 1, and drawStyle must lie from kSolid to kInsideSolid.
    cp.drawWidth = static_cast<std::int16_t>(p.integer("drawWidth", 1, INT16_MAX));
    cp.drawStyle = static_cast<std::int16_t>(p.integer("drawStyle", kSolid, kInsideSolid));
    cp.foreColor = p.color("foreColor");
    cp.backgroundColor = p.color("backgroundColor");
    cp.enabled = p.boolean("canvasEnabled");
    cp.textFont.name = p.text("fontName", kMaxFontName);
    cp.textFont.size = p.real("fontSize");
    cp.textFont.bold = p.boolean("fontBold");
    cp.textFont.italic = p.boolean("fontItalic");
    cp.textFont.underline = p.boolean("fontUnderline");
    cp.textFont.strikethrough = p.boolean("fontStrikethrough");
    // autosaveOf may be up to 65536 bytes. Its absence, as in a file saved by the user, gives an
    // empty path.
    c.belongsTo = p.optionalText("autosaveOf", 1 << 16);

    // A list must hold at least its count + 1 values and at most kListCapacity + 1. The window
    // corners need exactly 3 each.
    constexpr std::size_t kMaxList = kListCapacity + 1;
    st.figureX = readList(db, "figureX", std::size_t(st.figureCount) + 1, kMaxList);
    st.figureY = readList(db, "figureY", std::size_t(st.figureCount) + 1, kMaxList);
    st.controlX = readList(db, "controlX", std::size_t(st.controlCount) + 1, kMaxList);
    st.controlY = readList(db, "controlY", std::size_t(st.controlCount) + 1, kMaxList);
    const auto cornerX = readList(db, "windowCornerX", 3, 3);
    const auto cornerY = readList(db, "windowCornerY", 3, 3);
    std::copy(cornerX.begin(), cornerX.end(), st.windowCornerX.begin());
    std::copy(cornerY.begin(), cornerY.end(), st.windowCornerY.begin());

    {
        Stmt s = query(db, "SELECT width, height, pixels FROM picture WHERE id = 1");
        if (sqlite3_step(s.get()) != SQLITE_ROW) throw Damaged{};
        // The canvas has one size; a picture of another is not one of ours.
        const auto w = columnInt(s.get(), 0, CanvasMapping::kWidthPx, CanvasMapping::kWidthPx);
        const auto h = columnInt(s.get(), 1, CanvasMapping::kHeightPx, CanvasMapping::kHeightPx);
        if (sqlite3_column_type(s.get(), 2) != SQLITE_BLOB) throw Damaged{};
        c.pixels.width = static_cast<int>(w);
        c.pixels.height = static_cast<int>(h);
        // rgb gets w × h words before decompressing into it. The stream must fill them exactly, 4
        // bytes a pixel, and any other length is Damaged.
        c.pixels.rgb.resize(std::size_t(w) * h);
        uLongf size = static_cast<uLongf>(c.pixels.rgb.size() * 4);
        if (uncompress(reinterpret_cast<Bytef*>(c.pixels.rgb.data()), &size,
                       static_cast<const Bytef*>(sqlite3_column_blob(s.get(), 2)),
                       static_cast<uLong>(sqlite3_column_bytes(s.get(), 2))) != Z_OK ||
            size != c.pixels.rgb.size() * 4)
            throw Damaged{};
        // A word above 0xFFFFFF is refused, so every pixel read back lies in the same range
        // color() accepts.
        for (std::uint32_t& px : c.pixels.rgb)
            if (px > 0xFFFFFF) throw Damaged{};
    }

    // Here only each row's own ranges are checked. Whether the parts fit together is left to
    // fromParts.
    PictureRecord::Parts parts;
    parts.background = p.color("recordBackground");
    parts.incomplete = p.boolean("recordIncomplete");
    constexpr std::size_t kMaxRows = PictureRecord::kMaxOperations;
    // Each of the four tables may hold at most kMaxOperations rows.
    forEachRow(db, "SELECT id, color, width, style, font FROM pens ORDER BY id", kMaxRows,
               [&](sqlite3_stmt* s) {
                   RecordPen pen;
                   pen.color = static_cast<Color>(columnInt(s, 1, 0, 0xFFFFFF));
                   pen.width = static_cast<std::int16_t>(columnInt(s, 2, INT16_MIN, INT16_MAX));
                   pen.style = static_cast<std::int16_t>(columnInt(s, 3, INT16_MIN, INT16_MAX));
                   pen.font = static_cast<std::uint32_t>(columnInt(s, 4, 0, UINT32_MAX));
                   parts.pens.push_back(pen);
               });
    forEachRow(db,
               "SELECT id, name, size, bold, italic, underline, strikethrough FROM fonts "
               "ORDER BY id",
               kMaxRows, [&](sqlite3_stmt* s) {
                   TextFont f;
                   // size may be NULL, read as NaN, or an integer or real. Text or a blob is
                   // Damaged, and so is a name that is not text or is longer than kMaxFontName.
                   if (sqlite3_column_type(s, 1) != SQLITE_TEXT ||
                       sqlite3_column_bytes(s, 1) > kMaxFontName ||
                       sqlite3_column_type(s, 2) == SQLITE_TEXT ||
                       sqlite3_column_type(s, 2) == SQLITE_BLOB)
                       throw Damaged{};
                   f.name.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)),
                                 static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
                   f.size = sqlite3_column_type(s, 2) == SQLITE_NULL
                                ? std::numeric_limits<double>::quiet_NaN()
                                : sqlite3_column_double(s, 2);
                   f.bold = columnInt(s, 3, 0, 1);
                   f.italic = columnInt(s, 4, 0, 1);
                   f.underline = columnInt(s, 5, 0, 1);
                   f.strikethrough = columnInt(s, 6, 0, 1);
                   parts.fonts.push_back(std::move(f));
               });
    forEachRow(db, "SELECT id, text FROM texts ORDER BY id", kMaxRows, [&](sqlite3_stmt* s) {
        if (sqlite3_column_type(s, 1) != SQLITE_TEXT) throw Damaged{};
        parts.texts.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)),
                                 static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
    });
    forEachRow(db, "SELECT id, kind, pen, text, start FROM runs ORDER BY id", kMaxRows,
               [&](sqlite3_stmt* s) {
                   PictureRecord::StoredRun r{};
                   // kind runs from 0 up to Text. The pen, text and start indexes are only
                   // range-checked here.
                   r.kind = static_cast<RecordKind>(columnInt(s, 1, 0, int(RecordKind::Text)));
                   r.pen = static_cast<std::uint32_t>(columnInt(s, 2, 0, UINT32_MAX));
                   r.text = static_cast<std::uint32_t>(columnInt(s, 3, 0, UINT32_MAX));
                   r.start = static_cast<std::uint32_t>(columnInt(s, 4, 0, UINT32_MAX));
                   parts.runs.push_back(r);
               });

    {
        // The counts come first, so nothing is allocated for a file that claims too much.
        Stmt s = query(db,
                       "SELECT count(*), total(count), min(count), max(count), min(chunk), "
                       "max(chunk) FROM record_values");
        if (sqlite3_step(s.get()) != SQLITE_ROW) throw Damaged{};
        // total(count) is a double and 0.0 when there are no rows. With chunks present, each count
        // must lie in 1..kChunkValues and the sum within kMaxValues. The primary key keeps chunk
        // numbers distinct, so min 0 and max chunks − 1 leave no gaps. For example, counts 262144,
        // 262144 and 75712 in chunks 0..2 give 600000 values.
        const std::int64_t chunks = sqlite3_column_int64(s.get(), 0);
        const double total = sqlite3_column_double(s.get(), 1);
        if (chunks > 0 && (total > double(kMaxValues) || sqlite3_column_int64(s.get(), 2) < 1 ||
                           sqlite3_column_int64(s.get(), 3) > std::int64_t(kChunkValues) ||
                           sqlite3_column_int64(s.get(), 4) != 0 ||
                           sqlite3_column_int64(s.get(), 5) != chunks - 1))
            throw Damaged{};
        // Sized once from the checked total. Each row then unpacks into its own slice, starting at
        // at.
        parts.values.resize(chunks > 0 ? static_cast<std::size_t>(total) : 0);
    }
    std::size_t at = 0;
    // The chunk numbers act as row ids here, so forEachRow checks them as 0, 1, 2 in order.
    forEachRow(db, "SELECT chunk, count, data FROM record_values ORDER BY chunk", kMaxValues,
               [&](sqlite3_stmt* s) {
                   const auto n = static_cast<std::size_t>(
                       columnInt(s, 1, 1, static_cast<std::int64_t>(kChunkValues)));
                   // n must fit in what is left of the total, so unpacking never writes past
                   // values. unpackFloats must give exactly n values.
                   if (n > parts.values.size() - at || sqlite3_column_type(s, 2) != SQLITE_BLOB ||
                       !unpackFloats(sqlite3_column_blob(s, 2),
                                     static_cast<std::size_t>(sqlite3_column_bytes(s, 2)), n,
                                     parts.values.data() + at))
                       throw Damaged{};
                   at += n;
               });
    // The rows must fill the total exactly.
    if (at != parts.values.size()) throw Damaged{};
    auto record = PictureRecord::fromParts(std::move(parts));
    // fromParts gives nothing when the parts do not form a record, and that too is Damaged.
    if (!record) throw Damaged{};
    c.record = std::move(*record);
    return c;
}

// The first bytes of every SQLite database.
constexpr char kSqliteMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes

// Reads n bytes, most significant first, as the SQLite header stores its numbers. For example, the
// bytes 0x10 0x00 give 4096.
std::uint32_t bigEndian(const unsigned char* p, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | p[i];
    return v;
}

Message versionMessage(std::int64_t version) {
    return {texts::kDrawingFileNewer, {std::to_string(version)}};
}

}  // namespace

// The header is checked before SQLite sees the bytes, so the user gets a specific reason: empty,
// truncated, foreign, newer or damaged. Only then is the database opened in memory over the
// caller's bytes, and its contents are copied out into the result.
std::variant<DrawingContents, Message> readDrawingBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (size == 0) return Message{texts::kDrawingFileEmpty, {}};
    const std::size_t magic = sizeof kSqliteMagic;
    // Under 100 bytes, the size of the SQLite header, the header cannot be read. A file whose
    // bytes match the start of the magic, such as the 6 bytes "SQLite", counts as truncated.
    if (size < 100) {
        // The start of a database that ends too soon, or something else altogether.
        const bool prefix = std::memcmp(bytes, kSqliteMagic, std::min(size, magic)) == 0;
        return Message{prefix ? texts::kDrawingFileTruncated : texts::kDrawingFileForeign, {}};
    }
    if (std::memcmp(bytes, kSqliteMagic, magic) != 0)
        return Message{texts::kDrawingFileForeign, {}};
    // The header says how long the database is: a shorter file lost its end.
    std::size_t pageSize = bigEndian(bytes + 16, 2);
    // A stored page size of 1 stands for 65536, which does not fit the 2 bytes at offset 16. The
    // page count is the 4 bytes at offset 28.
    if (pageSize == 1) pageSize = 65536;
    const std::size_t pages = bigEndian(bytes + 28, 4);
    // A page size must be a power of two, at least 512. For example, 4096 & 4095 = 0 passes, and
    // 3000 fails.
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
        return Message{texts::kDrawingFileDamaged, {}};
    // Offset 68 holds the application id that writeContents sets, so another SQLite database is
    // foreign rather than damaged.
    if (bigEndian(bytes + 68, 4) != static_cast<std::uint32_t>(kDrawingApplicationId))
        return Message{texts::kDrawingFileForeign, {}};
    // The file must be whole pages and hold at least the pages the header counts. With 4096-byte
    // pages and a count of 10, that means 40960 bytes or more, in multiples of 4096.
    if (size < pageSize || size % pageSize != 0 || pages * pageSize > size)
        return Message{texts::kDrawingFileTruncated, {}};
    // Offset 60 is the user_version set from kDrawingFileVersion when writing. It is read as
    // signed, so a negative value is damaged rather than newer.
    const std::int64_t version = static_cast<std::int32_t>(bigEndian(bytes + 60, 4));
    if (version > kDrawingFileVersion) return versionMessage(version);
    if (version < 1) return Message{texts::kDrawingFileDamaged, {}};

    sqlite3* raw = nullptr;
    // An empty in-memory database, whose contents sqlite3_deserialize then replaces with the
    // file's bytes.
    if (sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(raw);
        return Message{texts::kDrawingFileDamaged, {}};
    }
    Db db(raw);
    // Defences for a database that came from anywhere: no schema-defined code runs, nothing
    // is written, and no string or blob may be larger than any a drawing holds.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_limit(raw, SQLITE_LIMIT_LENGTH, kMaxBlobBytes);
    sqlite3_limit(raw, SQLITE_LIMIT_ATTACHED, 0);
    // Makes SQLite check each page's cells as it reads them, so more kinds of corruption end in an
    // error code, which mustStep turns into Damaged.
    sqlite3_exec(raw, "PRAGMA cell_size_check=ON", nullptr, nullptr, nullptr);
    // The bytes are used in place and marked read-only. They must outlive db, which is closed when
    // this function returns.
    if (sqlite3_deserialize(raw, "main", const_cast<unsigned char*>(bytes),
                            static_cast<sqlite3_int64>(size), static_cast<sqlite3_int64>(size),
                            SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
        return Message{texts::kDrawingFileDamaged, {}};
    // Damaged carries its message out. An allocation failure on oversized contents also reads as
    // damaged.
    try {
        return readContents(raw);
    } catch (const Damaged& d) {
        return d.why;
    } catch (const std::bad_alloc&) {
        return Message{texts::kDrawingFileDamaged, {}};
    }
}

// A folder is told apart before opening, since opening one read-only may succeed. The file is read
// 64 KiB at a time until end of file, retrying after EINTR. Any other read error makes the whole
// file unreadable, even after part of it was read.
std::variant<DrawingContents, Message> readDrawingFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return Message{texts::kDrawingFileIsFolder, {}};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Message{texts::kDrawingFileUnreadable, {}};
    std::vector<unsigned char> bytes;
    unsigned char buffer[1 << 16];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    if (!ok) return Message{texts::kDrawingFileUnreadable, {}};
    return readDrawingBytes(bytes.data(), bytes.size());
}

std::optional<Text> writeDrawingFile(const std::string& path, const DrawingState& state,
                                     const ProgramSettings& settings, const CanvasSnapshot& canvas,
                                     const std::string& belongsTo) {
    PicturePixels pixels;
    // A canvas without readable pixels fails before any database is made.
    if (!canvas.surface || !canvas.surface->pixels(pixels)) return texts::kDrawingNoPicture;
    // The database is built in memory and handed whole to the program's one file writer, which
    // puts it on the disk beside the target and renames it into place only once it is complete.
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Db db(raw);
    // writeFailure reads the error code from the handle, so even a failed open gives a reason.
    if (rc != SQLITE_OK) return writeFailure(raw);
    if (!writeContents(raw, state, settings, canvas.properties, canvas.record, pixels, belongsTo))
        return writeFailure(raw);
    sqlite3_int64 size = 0;
    // Flags 0 ask for a copy of the database, which sqlite3_free releases. Null means no copy
    // could be made.
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
        sqlite3_serialize(raw, "main", &size, 0), sqlite3_free);
    if (!bytes) return texts::kWriteFailed;
    // The failure, if any, comes back from the file writer as the text to show.
    return writeFileAtomically(pathFromUtf8(path),
                               std::string_view(reinterpret_cast<const char*>(bytes.get()),
                                                static_cast<std::size_t>(size)));
}

}  // namespace moyan
