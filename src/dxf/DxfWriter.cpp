// SPDX-License-Identifier: GPL-3.0-or-later
#include "dxf/DxfWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "canvas/CanvasMapping.h"
#include "dxf/DxfEncoding.h"
#include "dxf/DxfLineTypes.h"
#include "dxf/DxfPalette.h"

namespace moyan::dxf {

namespace {

using M = CanvasMapping;

// Group codes and values, buffered and handed to the sink 64 KB at a time, so a long export can tell its progress often.
class GroupWriter {
  public:
    // The reserve leaves room past kChunk (64 << 10 = 65536 bytes) for the group that crosses the
    // mark, so the buffer need not grow before maybeFlush sends it.
    explicit GroupWriter(const DxfSink& sink) : sink_(sink) { buf_.reserve(kChunk + 4096); }

    // The value goes out as given, with no conversion; callers run text that may hold non-ASCII
    // through toGbkValue first.
    void str(int code, std::string_view value) {
        codeLine(code);
        buf_ += value;
        buf_ += '\n';
        maybeFlush();
    }
    // Decimal digits as std::to_chars writes them, so -3 becomes "-3"; 24 bytes hold any long long
    // with its sign.
    void integer(int code, long long value) {
        codeLine(code);
        char tmp[24];
        const auto r = std::to_chars(tmp, tmp + sizeof tmp, value);
        put(tmp, r.ptr);
        buf_ += '\n';
        maybeFlush();
    }
    // A coordinate of the record: the float's exact value, as the double every reader makes of
    // it, in the shortest digits that read back as that double.
    // A coordinate: the float's exact value.
    void coord(int code, float value) { real(code, static_cast<double>(value)); }
    // std::to_chars without a precision gives the shortest digits that read back as the same
    // double: 2.5 stays "2.5", 297 gives "297" and then "297.0" below, and 1e20 gives "1e+20",
    // which keeps its 'e' and gets nothing added; "inf" and "nan" hold an 'n' and are left alone
    // too.
    void real(int code, double value) {
        codeLine(code);
        char tmp[40];
        const auto r = std::to_chars(tmp, tmp + sizeof tmp, value);
        put(tmp, r.ptr);
        // Some readers want a decimal point in a real value.
        if (std::find_if(tmp, r.ptr, [](char c) { return c == '.' || c == 'e' || c == 'n'; }) ==
            r.ptr)
            buf_ += ".0";
        buf_ += '\n';
        maybeFlush();
    }
    // Handles are hexadecimal in upper case with no leading zeros: 45 is written "2D". 0 is
    // written "0", which is what code 330 gets where an object has no owner.
    void handle(int code, unsigned value) {
        codeLine(code);
        char tmp[20];
        const auto r = std::to_chars(tmp, tmp + sizeof tmp, value, 16);
        for (char* p = tmp; p != r.ptr; ++p)
            if (*p >= 'a' && *p <= 'f') *p = static_cast<char>(*p - 32);
        put(tmp, r.ptr);
        buf_ += '\n';
        maybeFlush();
    }
    // A 2D point as the three groups DXF uses: x under code, y under code + 10 and z = 0 under
    // code + 20, e.g. 10, 20, 30.
    void point(int code, double x, double y) {
        real(code, x);
        real(code + 10, y);
        real(code + 20, 0.0);
    }
    // Sends what is left in the buffer. The result is false if the sink refused any chunk, an
    // earlier one included.
    bool finish() {
        flush();
        return ok_;
    }

  private:
    static constexpr std::size_t kChunk = 64 << 10;
    void put(const char* first, const char* last) {
        const std::size_t at = buf_.size(), n = static_cast<std::size_t>(last - first);
        buf_.resize(at + n);
        std::memcpy(buf_.data() + at, first, n);
    }
    // Padding example: for code 8, digits is 1 and first is tmp + 1, giving "  8"; code 10 gives "
    // 10"; three- or four-digit codes such as 330 or 1001 start at tmp + 3 with no padding. The
    // last byte of tmp is kept for the newline, so four digits at most fit.
    void codeLine(int code) {
        // Right-aligned in three places, as CAD programs write them.
        char tmp[8] = {' ', ' ', ' '};
        const auto r = std::to_chars(tmp + 3, tmp + sizeof tmp - 1, code);
        const std::size_t digits = static_cast<std::size_t>(r.ptr - (tmp + 3));
        const char* first = digits >= 3 ? tmp + 3 : tmp + digits;
        *r.ptr = '\n';
        put(first, r.ptr + 1);
    }
    void maybeFlush() {
        if (buf_.size() >= kChunk) flush();
    }
    // After the first refusal ok_ stays false and later chunks are dropped instead of sent. The
    // buffer is cleared either way, so its size stays near kChunk.
    void flush() {
        if (ok_ && !buf_.empty()) ok_ = sink_(buf_);
        buf_.clear();
    }
    const DxfSink& sink_;
    std::string buf_;
    bool ok_ = true;
};

// The box around everything drawn, in millimetres.
struct Extents {
    // With +infinity and -infinity as the start values, the first add sets both corners. If no
    // finite point is ever added, minX stays above maxX, and empty() reports that.
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX;
    void add(double x, double y) {
        // Non-finite coordinates are passed over, so one of them cannot make $EXTMIN or $EXTMAX
        // infinite.
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    bool empty() const { return !(minX <= maxX); }
};

// CAD programs read "%%" as the start of a control code (%%p is a plus-minus sign); in text that
// has one, every percent sign goes as "%%%", which they read as one.
std::string textValue(const std::string& text) {
    // Text without "%%" goes out unchanged, single percent signs included: "50%" stays "50%",
    // while "a%%b" becomes "a%%%%%%b".
    if (text.find("%%") == std::string::npos) return text;
    std::string out;
    for (char c : text) out += c == '%' ? std::string("%%%") : std::string(1, c);
    return out;
}

// Font sizes are in points, 72 to the inch: a 12-point font is 12 × 25.4 / 72 ≈ 4.23 mm high.
double textHeightMm(const TextFont& font) { return font.size * 25.4 / 72.0; }

// Lines, polylines and points are read as x,y pairs; the i + 1 < n bound ignores an odd trailing
// value.
Extents extentsOf(const PictureRecord& record) {
    Extents e;
    record.forEachRun([&](const PictureRecord::Run& run) {
        const float* v = run.values;
        const std::size_t n = run.valueCount;
        switch (run.kind) {
            case RecordKind::Circles:
                // A circle adds the corners of its bounding square, using |r|. For example, centre
                // (10, 5) with r = -2 adds (8, 3) and (12, 7).
                for (std::size_t i = 0; i + 2 < n; i += 3) {
                    const double r = std::fabs(double(v[i + 2]));
                    e.add(v[i] - r, v[i + 1] - r);
                    e.add(v[i] + r, v[i + 1] + r);
                }
                break;
            case RecordKind::Text:
                // The top-left corner and the height of one line below it.
                e.add(v[0], v[1]);
                // Only a text's left edge is known, because its width is never measured, so a long
                // line can reach past the extents.
                e.add(v[0], v[1] - textHeightMm(*run.font));
                break;
            default:
                for (std::size_t i = 0; i + 1 < n; i += 2) e.add(v[i], v[i + 1]);
                break;
        }
    });
    return e;
}

// Names a table record may not contain.
std::string styleNameOf(const TextFont& f, std::size_t index) {
    // Characters from the list and bytes below 0x20 become '_'. Bytes from 0x80 up, as in UTF-8
    // names, are kept for toGbkValue. The index suffix keeps two styles of one family apart, say
    // two sizes: "Sim:Sun" at index 0 gives "Sim_Sun_1".
    std::string name;
    for (char c : f.name)
        name += std::string_view("<>/\\\":;?*|=`").find(c) == std::string_view::npos &&
                        static_cast<unsigned char>(c) >= 0x20
                    ? c
                    : '_';
    // An empty family name still gives a usable name, "MOYAN_1" at index 0.
    if (name.empty()) name = "MOYAN";
    return name + "_" + std::to_string(index + 1);
}

// Writes one record as a DXF drawing in model space. The steps share fonts_ and fontIndex_, filled
// by collectFonts, and the handles in h_ and the entity range, set by allocateHandles; later
// sections rely on both.
class Exporter {
  public:
    Exporter(const PictureRecord& record, const DxfSink& sink) : record_(record), w_(sink) {}

    // The order matters. The style handles need fonts_ before allocation, header() writes the
    // $HANDSEED computed by allocateHandles, and entities() takes handles from the range reserved
    // there. A refusing sink shows only in the final result.
    bool run() {
        collectFonts();
        allocateHandles();
        header();
        classes();
        tables();
        blocks();
        entities();
        objects();
        w_.str(0, "EOF");
        return w_.finish();
    }

  private:
    // Handles of the fixed objects, fixed before anything is written. That lets a reference made
    // early, an owner (330), a layout (340) or a dictionary entry (350), name an object written
    // later.
    struct Handles {
        unsigned vportTable, ltypeTable, layerTable, styleTable, viewTable, ucsTable, appidTable,
            dimstyleTable, blockRecordTable;
        unsigned vport, ltypeByBlock, ltypeByLayer, ltypeContinuous, layer0, styleStandard,
            appidAcad, appidMoyan, dimstyleStandard, modelRecord, paperRecord;
        unsigned modelBlock, modelEnd, paperBlock, paperEnd;
        unsigned rootDict, groupDict, layoutDict, modelLayout, paperLayout;
        unsigned lineTypes[std::size(kLineTypes)];
        std::vector<unsigned> styles;
    };

    // Handles start at 0x10 and rise by one with each call, so none is given twice.
    unsigned next() { return nextHandle_++; }

    void collectFonts() {
        record_.forEachRun([&](const PictureRecord::Run& run) {
            if (run.kind != RecordKind::Text) return;
            // Keyed by the pen's font id, so each distinct font gets one style, numbered in the
            // order it first appears. The copy of *run.font is what that style then describes.
            if (fontIndex_.emplace(run.pen->font, fonts_.size()).second)
                fonts_.push_back(*run.font);
        });
    }

    void allocateHandles() {
        // The 29 fixed handles take 0x10 to 0x2C in this order. Then come one handle per line type
        // and one per distinct font.
        for (unsigned* h : {&h_.vportTable,      &h_.ltypeTable,    &h_.layerTable,
                            &h_.styleTable,      &h_.viewTable,     &h_.ucsTable,
                            &h_.appidTable,      &h_.dimstyleTable, &h_.blockRecordTable,
                            &h_.vport,           &h_.ltypeByBlock,  &h_.ltypeByLayer,
                            &h_.ltypeContinuous, &h_.layer0,        &h_.styleStandard,
                            &h_.appidAcad,       &h_.appidMoyan,    &h_.dimstyleStandard,
                            &h_.modelRecord,     &h_.paperRecord,   &h_.modelBlock,
                            &h_.modelEnd,        &h_.paperBlock,    &h_.paperEnd,
                            &h_.rootDict,        &h_.groupDict,     &h_.layoutDict,
                            &h_.modelLayout,     &h_.paperLayout})
            *h = next();
        for (unsigned& h : h_.lineTypes) h = next();
        for (std::size_t i = 0; i < fonts_.size(); ++i) h_.styles.push_back(next());
        // Entities take the handles from here on; $HANDSEED must lie beyond them all, so they
        // are counted first.
        std::size_t count = 0;
        // This count has to equal the number of entity() calls: one for a polyline or a text, one
        // per 4 values for lines, one per 3 for circles and one per 2 for points, matching the
        // loop bounds in entities(). A lines run of 10 values counts 2, and entities() writes 2
        // LINEs.
        record_.forEachRun([&](const PictureRecord::Run& run) {
            switch (run.kind) {
                case RecordKind::Polyline:
                case RecordKind::Text:
                    ++count;
                    break;
                case RecordKind::Lines:
                    count += run.valueCount / 4;
                    break;
                case RecordKind::Circles:
                    count += run.valueCount / 3;
                    break;
                case RecordKind::Points:
                    count += run.valueCount / 2;
                    break;
            }
        });
        firstEntity_ = nextHandle_;
        nextEntity_ = firstEntity_;
        // Example: if the fixed handles end with nextHandle_ at 0x31 and there are 5 entities, the
        // entities get 0x31 to 0x35 and $HANDSEED is 0x36.
        handSeed_ = nextHandle_ + static_cast<unsigned>(count);
    }

    // Each section opens with 0 SECTION and 2 name, and endSection() must close it before the next
    // one starts.
    void section(const char* name) {
        w_.str(0, "SECTION");
        w_.str(2, name);
    }
    void endSection() { w_.str(0, "ENDSEC"); }

    void header() {
        const Extents e = extentsOf(record_);
        section("HEADER");
        w_.str(9, "$ACADVER");
        // AC1015 marks the AutoCAD 2000 format, which the handles, the subclass markers (100) and
        // the OBJECTS section below belong to.
        w_.str(1, "AC1015");
        w_.str(9, "$DWGCODEPAGE");
        // Declares code page ANSI_936 for the text values, which pass through toGbkValue.
        w_.str(3, "ANSI_936");
        w_.str(9, "$INSBASE");
        w_.point(10, 0, 0);
        if (e.empty()) {
            // An empty drawing's extents, as CAD programs write them.
            w_.str(9, "$EXTMIN");
            w_.point(10, 1e20, 1e20);
            w_.str(9, "$EXTMAX");
            w_.point(10, -1e20, -1e20);
        } else {
            w_.str(9, "$EXTMIN");
            w_.point(10, e.minX, e.minY);
            w_.str(9, "$EXTMAX");
            w_.point(10, e.maxX, e.maxY);
        }
        // The limits are the picture's drawing area.
        w_.str(9, "$LIMMIN");
        // The y limits run from kTopMm - kHeightMm up to kTopMm, because the area's top edge has
        // the larger y.
        w_.real(10, M::kLeftMm);
        w_.real(20, M::kTopMm - M::kHeightMm);
        w_.str(9, "$LIMMAX");
        w_.real(10, M::kLeftMm + M::kWidthMm);
        w_.real(20, M::kTopMm);
        // With the global linetype scales at 1, dash lengths stay as the LTYPE table gives them,
        // scaled only by each entity's own code 48.
        w_.str(9, "$LTSCALE");
        w_.real(40, 1.0);
        w_.str(9, "$CELTSCALE");
        w_.real(40, 1.0);
        w_.str(9, "$PSLTSCALE");
        w_.integer(70, 0);
        // A point is a dot of the pen's width: the point styles' marks are lines and circles
        // of their own in the record.
        w_.str(9, "$PDMODE");
        w_.integer(70, 0);
        w_.str(9, "$PDSIZE");
        w_.real(40, 0.0);
        w_.str(9, "$TEXTSTYLE");
        w_.str(7, "Standard");
        w_.str(9, "$CLAYER");
        w_.str(8, "0");
        w_.str(9, "$CELTYPE");
        w_.str(6, "ByLayer");
        w_.str(9, "$HANDSEED");
        // $HANDSEED is the next free handle; a program that adds objects starts from it, so it
        // must lie above every handle in the file.
        w_.handle(5, handSeed_);
        // $MEASUREMENT 1 is metric and $INSUNITS 4 is millimetres, the record's unit.
        w_.str(9, "$MEASUREMENT");
        w_.integer(70, 1);
        w_.str(9, "$INSUNITS");
        w_.integer(70, 4);
        // Shows the line weights (370) the entities carry.
        w_.str(9, "$LWDISPLAY");
        w_.integer(290, 1);
        endSection();
    }

    void classes() {
        section("CLASSES");
        endSection();
    }

    // The common head of a symbol table: its handle, owner 0 and the record count (70). The
    // records and endTable() must follow.
    void table(const char* name, unsigned handle, int count) {
        w_.str(0, "TABLE");
        w_.str(2, name);
        w_.handle(5, handle);
        w_.handle(330, 0);
        w_.str(100, "AcDbSymbolTable");
        w_.integer(70, count);
    }
    // Each table record gets its handle, its owning table and the two subclass markers, in the
    // order readers expect.
    void record(const char* type, unsigned handle, unsigned owner, const char* subclass) {
        w_.str(0, type);
        w_.handle(5, handle);
        w_.handle(330, owner);
        w_.str(100, "AcDbSymbolTableRecord");
        w_.str(100, subclass);
    }
    void endTable() { w_.str(0, "ENDTAB"); }

    // A positive length is a dash and a negative one is a gap. Code 40 is the whole pattern's
    // length, the sum of the absolute values, so {5, -2} gives 7. 72 = 65 is the 'A' alignment,
    // and 74 = 0 says an element has no shape or text.
    void lineType(unsigned handle, std::string_view name, std::string_view description,
                  std::span<const double> dashes) {
        record("LTYPE", handle, h_.ltypeTable, "AcDbLinetypeTableRecord");
        w_.str(2, name);
        w_.integer(70, 0);
        w_.str(3, description);
        w_.integer(72, 65);
        w_.integer(73, static_cast<long long>(dashes.size()));
        double total = 0;
        for (double d : dashes) total += std::fabs(d);
        w_.real(40, total);
        for (double d : dashes) {
            w_.real(49, d);
            w_.integer(74, 0);
        }
    }

    void tables() {
        const Extents e = extentsOf(record_);
        section("TABLES");

        // *Active is the viewport a reader opens with. Its centre (12/22) and view height (40) are
        // set below, and the other groups keep plain defaults.
        table("VPORT", h_.vportTable, 1);
        record("VPORT", h_.vport, h_.vportTable, "AcDbViewportTableRecord");
        w_.str(2, "*Active");
        w_.integer(70, 0);
        w_.real(10, 0);
        w_.real(20, 0);
        w_.real(11, 1);
        w_.real(21, 1);
        // The view shows the whole drawing, or the drawing area when there is nothing.
        double cx = M::kLeftMm + M::kWidthMm / 2, cy = M::kTopMm - M::kHeightMm / 2;
        double height = M::kHeightMm, aspect = M::kWidthMm / M::kHeightMm;
        if (!e.empty()) {
            cx = (e.minX + e.maxX) / 2;
            cy = (e.minY + e.maxY) / 2;
            // The height is 1.1 times the larger of the drawing's height and its width turned into
            // a height by the aspect, with 1 mm as the least. With an aspect of 1.5, a 300 × 100
            // mm drawing gives max(110, 220, 1) = 220.
            height = std::max({(e.maxY - e.minY) * 1.1, (e.maxX - e.minX) * 1.1 / aspect, 1.0});
        }
        w_.real(12, cx);
        w_.real(22, cy);
        w_.real(13, 0);
        w_.real(23, 0);
        w_.real(14, 10);
        w_.real(24, 10);
        w_.real(15, 10);
        w_.real(25, 10);
        w_.real(16, 0);
        w_.real(26, 0);
        w_.real(36, 1);
        w_.real(17, 0);
        w_.real(27, 0);
        w_.real(37, 0);
        w_.real(40, height);
        w_.real(41, aspect);
        w_.real(42, 50);
        w_.real(43, 0);
        w_.real(44, 0);
        w_.real(50, 0);
        w_.real(51, 0);
        w_.integer(71, 0);
        w_.integer(72, 100);
        w_.integer(73, 1);
        w_.integer(74, 3);
        w_.integer(75, 0);
        w_.integer(76, 0);
        w_.integer(77, 0);
        w_.integer(78, 0);
        endTable();

        // The count is the three standard types plus one per kLineTypes entry, the same records
        // written below.
        table("LTYPE", h_.ltypeTable, 3 + static_cast<int>(std::size(kLineTypes)));
        lineType(h_.ltypeByBlock, "ByBlock", "", {});
        lineType(h_.ltypeByLayer, "ByLayer", "", {});
        lineType(h_.ltypeContinuous, "Continuous", "Solid line", {});
        for (std::size_t i = 0; i < std::size(kLineTypes); ++i)
            lineType(h_.lineTypes[i], kLineTypes[i].name, kLineTypes[i].description,
                     kLineTypes[i].dashes);
        endTable();

        table("LAYER", h_.layerTable, 1);
        record("LAYER", h_.layer0, h_.layerTable, "AcDbLayerTableRecord");
        w_.str(2, "0");
        w_.integer(70, 0);
        // Layer 0, with colour 7 and line weight -3 as its defaults. Every entity sits on this
        // layer and carries its own colour and weight.
        w_.integer(62, 7);
        w_.str(6, "Continuous");
        w_.integer(370, -3);
        // The plot style handle AutoCAD wants of a layer: none.
        w_.handle(390, 0);
        endTable();

        // The count is Standard plus one style per collected font, written in the order of fonts_
        // and h_.styles.
        table("STYLE", h_.styleTable, 1 + static_cast<int>(fonts_.size()));
        // Standard has no TextFont, so it gets no oblique angle, a last height of 2.5 and no
        // extended data.
        textStyle(h_.styleStandard, "Standard", "txt", nullptr);
        for (std::size_t i = 0; i < fonts_.size(); ++i)
            textStyle(h_.styles[i], toGbkValue(styleNameOf(fonts_[i], i)),
                      toGbkValue(fonts_[i].name), &fonts_[i]);
        endTable();

        table("VIEW", h_.viewTable, 0);
        endTable();
        table("UCS", h_.ucsTable, 0);
        endTable();

        // kMoyanApp is registered here because exactWidth writes extended data under that name.
        table("APPID", h_.appidTable, 2);
        record("APPID", h_.appidAcad, h_.appidTable, "AcDbRegAppTableRecord");
        w_.str(2, "ACAD");
        w_.integer(70, 0);
        record("APPID", h_.appidMoyan, h_.appidTable, "AcDbRegAppTableRecord");
        w_.str(2, kMoyanApp);
        w_.integer(70, 0);
        endTable();

        // DIMSTYLE is written by hand rather than through table() and record(). Its table has an
        // extra subclass and code 71, and its record takes its handle under 105 instead of 5.
        w_.str(0, "TABLE");
        w_.str(2, "DIMSTYLE");
        w_.handle(5, h_.dimstyleTable);
        w_.handle(330, 0);
        w_.str(100, "AcDbSymbolTable");
        w_.integer(70, 1);
        w_.str(100, "AcDbDimStyleTable");
        w_.integer(71, 0);
        w_.str(0, "DIMSTYLE");
        w_.handle(105, h_.dimstyleStandard);
        w_.handle(330, h_.dimstyleTable);
        w_.str(100, "AcDbSymbolTableRecord");
        w_.str(100, "AcDbDimStyleTableRecord");
        w_.str(2, "Standard");
        w_.integer(70, 0);
        w_.handle(340, h_.styleStandard);
        endTable();

        // Each block record points (340) at its layout, and layout() points back at the block
        // record with 330.
        table("BLOCK_RECORD", h_.blockRecordTable, 2);
        record("BLOCK_RECORD", h_.modelRecord, h_.blockRecordTable, "AcDbBlockTableRecord");
        w_.str(2, "*Model_Space");
        w_.handle(340, h_.modelLayout);
        record("BLOCK_RECORD", h_.paperRecord, h_.blockRecordTable, "AcDbBlockTableRecord");
        w_.str(2, "*Paper_Space");
        w_.handle(340, h_.paperLayout);
        endTable();

        endSection();
    }

    // A style's fixed height (40) stays 0, so each TEXT gives its own height; 42 is only the last
    // height used.
    void textStyle(unsigned handle, const std::string& name, const std::string& font,
                   const TextFont* f) {
        record("STYLE", handle, h_.styleTable, "AcDbTextStyleTableRecord");
        w_.str(2, name);
        w_.integer(70, 0);
        w_.real(40, 0);
        w_.real(41, 1);
        w_.real(50, f && f->italic ? 15.0 : 0.0);
        w_.integer(71, 0);
        w_.real(42, f ? textHeightMm(*f) : 2.5);
        w_.str(3, font);
        w_.str(4, "");
        if (f) {
            // The font's family and look, as CAD programs keep a TrueType font's.
            w_.str(1001, "ACAD");
            w_.str(1000, font);
            // Italic is bit 24, bold is bit 25, and 0x86 sits in bits 8 to 15. A bold, upright
            // font gives 0x2008600.
            w_.integer(1071, (f->italic ? 0x1000000 : 0) | (f->bold ? 0x2000000 : 0) | 0x86 << 8);
        }
    }

    // Model and paper space are each an empty block, BLOCK followed at once by ENDBLK. The
    // drawing's entities go in ENTITIES, owned by the model record.
    void block(unsigned handle, unsigned endHandle, unsigned owner, const char* name) {
        w_.str(0, "BLOCK");
        w_.handle(5, handle);
        w_.handle(330, owner);
        w_.str(100, "AcDbEntity");
        w_.str(8, "0");
        w_.str(100, "AcDbBlockBegin");
        w_.str(2, name);
        w_.integer(70, 0);
        w_.point(10, 0, 0);
        w_.str(3, name);
        w_.str(1, "");
        w_.str(0, "ENDBLK");
        w_.handle(5, endHandle);
        w_.handle(330, owner);
        w_.str(100, "AcDbEntity");
        w_.str(8, "0");
        w_.str(100, "AcDbBlockEnd");
    }

    void blocks() {
        section("BLOCKS");
        block(h_.modelBlock, h_.modelEnd, h_.modelRecord, "*Model_Space");
        block(h_.paperBlock, h_.paperEnd, h_.paperRecord, "*Paper_Space");
        endSection();
    }

    // The common part of every entity: its handle, owner, layer and pen.
    void entity(const char* type, const RecordPen& pen, bool withLineType) {
        // Each call takes the next entity handle, which is why the call count must match the count
        // in allocateHandles.
        w_.str(0, type);
        w_.handle(5, nextEntity_++);
        w_.handle(330, h_.modelRecord);
        w_.str(100, "AcDbEntity");
        w_.str(8, "0");
        if (withLineType) w_.str(6, lineTypeOf(pen.style).name);
        // nearestAci runs once per distinct colour. The index (62) approximates the pen's colour;
        // 420 carries the exact one.
        auto aci = aciCache_.find(pen.color);
        if (aci == aciCache_.end()) aci = aciCache_.emplace(pen.color, nearestAci(pen.color)).first;
        w_.integer(62, aci->second);
        if (withLineType) {
            // TEXT passes false and gets neither line type nor line weight.
            w_.integer(370, lineWeightOf(pen.width));
            // Dashes grow with the pen's width, as the canvas draws them.
            if (pen.width > 1) w_.real(48, pen.width);
        }
        w_.integer(420, trueColorOf(pen.color));
    }

    // A pen wider than the widest line weight keeps its width in pixels in this program's own
    // extended data, which other programs pass over.
    void exactWidth(const RecordPen& pen) {
        // The test compares the pixels the chosen weight converts back to, not the width itself,
        // so any width the weights cannot carry gets its own value.
        if (pixelsOfLineWeight(lineWeightOf(pen.width)) == pen.width) return;
        // Extended data has to come after all of an entity's own groups, which is why each case
        // calls this last.
        w_.str(1001, kMoyanApp);
        w_.integer(1070, pen.width);
    }

    void entities() {
        section("ENTITIES");
        record_.forEachRun([&](const PictureRecord::Run& run) {
            const float* v = run.values;
            const std::size_t n = run.valueCount;
            switch (run.kind) {
                case RecordKind::Polyline: {
                    std::size_t points = n / 2;
                    // A figure that ends where it starts is closed, without its repeated point.
                    const bool closed =
                        points >= 4 && v[0] == v[2 * points - 2] && v[1] == v[2 * points - 1];
                    if (closed) --points;
                    entity("LWPOLYLINE", *run.pen, true);
                    w_.str(100, "AcDbPolyline");
                    // Code 90 must equal the number of vertices written in the loop below.
                    w_.integer(90, static_cast<long long>(points));
                    w_.integer(70, closed ? 1 : 0);
                    for (std::size_t i = 0; i < points; ++i) {
                        w_.coord(10, v[2 * i]);
                        w_.coord(20, v[2 * i + 1]);
                    }
                    exactWidth(*run.pen);
                    break;
                }
                case RecordKind::Lines:
                    for (std::size_t i = 0; i + 3 < n; i += 4) {
                        entity("LINE", *run.pen, true);
                        w_.str(100, "AcDbLine");
                        w_.coord(10, v[i]);
                        w_.coord(20, v[i + 1]);
                        w_.real(30, 0);
                        w_.coord(11, v[i + 2]);
                        w_.coord(21, v[i + 3]);
                        w_.real(31, 0);
                        exactWidth(*run.pen);
                    }
                    break;
                case RecordKind::Circles:
                    for (std::size_t i = 0; i + 2 < n; i += 3) {
                        entity("CIRCLE", *run.pen, true);
                        w_.str(100, "AcDbCircle");
                        w_.coord(10, v[i]);
                        w_.coord(20, v[i + 1]);
                        w_.real(30, 0);
                        // A negative radius draws as its size on the canvas.
                        w_.coord(40, std::fabs(v[i + 2]));
                        exactWidth(*run.pen);
                    }
                    break;
                case RecordKind::Points:
                    for (std::size_t i = 0; i + 1 < n; i += 2) {
                        entity("POINT", *run.pen, true);
                        w_.str(100, "AcDbPoint");
                        w_.coord(10, v[i]);
                        w_.coord(20, v[i + 1]);
                        w_.real(30, 0);
                        exactWidth(*run.pen);
                    }
                    break;
                case RecordKind::Text: {
                    // at() finds every text's font because collectFonts saw each text run before
                    // this.
                    const std::size_t font = fontIndex_.at(run.pen->font);
                    const double height = textHeightMm(*run.font);
                    entity("TEXT", *run.pen, false);
                    w_.str(100, "AcDbText");
                    // The record keeps the text's top-left corner: it is the alignment point of
                    // top-left text, and the baseline starts about a line's height below.
                    w_.real(10, v[0]);
                    // The first alignment point is only an estimate of the baseline. With 72 = 0
                    // and 73 = 3, left and top, readers place the text by 11/21, the exact
                    // top-left corner.
                    w_.real(20, double(v[1]) - height);
                    w_.real(30, 0);
                    w_.real(40, height);
                    w_.str(1, toGbkValue(textValue(*run.text)));
                    w_.str(7, toGbkValue(styleNameOf(fonts_[font], font)));
                    w_.integer(72, 0);
                    w_.coord(11, v[0]);
                    w_.coord(21, v[1]);
                    w_.real(31, 0);
                    // DXF puts a TEXT's vertical alignment (73) after a second AcDbText marker.
                    w_.str(100, "AcDbText");
                    w_.integer(73, 3);
                    break;
                }
            }
        });
        endSection();
    }

    // Each entry is a name (3) followed by the handle (350) of the object it names.
    void dictionary(unsigned handle, unsigned owner,
                    std::initializer_list<std::pair<const char*, unsigned>> entries) {
        w_.str(0, "DICTIONARY");
        w_.handle(5, handle);
        w_.handle(330, owner);
        w_.str(100, "AcDbDictionary");
        w_.integer(281, 1);
        for (const auto& [name, h] : entries) {
            w_.str(3, name);
            w_.handle(350, h);
        }
    }

    // Both layouts describe an A4 sheet, 297 × 210 mm, with no plot device; only the one with
    // order 0, Model, gets 1024 in the plot flags.
    void layout(unsigned handle, const char* name, int order, unsigned blockRecord) {
        w_.str(0, "LAYOUT");
        w_.handle(5, handle);
        w_.handle(330, h_.layoutDict);
        w_.str(100, "AcDbPlotSettings");
        w_.str(1, "");
        w_.str(2, "none_device");
        w_.str(4, "ISO_A4_(297.00_x_210.00_MM)");
        w_.str(6, "");
        for (int code : {40, 41, 42, 43}) w_.real(code, 0);
        w_.real(44, 297);
        w_.real(45, 210);
        for (int code : {46, 47, 48, 49, 140, 141}) w_.real(code, 0);
        w_.real(142, 1);
        w_.real(143, 1);
        w_.integer(70, order == 0 ? 1024 : 0);
        w_.integer(72, 1);
        w_.integer(73, 0);
        w_.integer(74, 5);
        w_.str(7, "");
        w_.integer(75, 16);
        w_.real(147, 1);
        w_.real(148, 0);
        w_.real(149, 0);
        w_.str(100, "AcDbLayout");
        w_.str(1, name);
        w_.integer(70, 1);
        w_.integer(71, order);
        w_.real(10, 0);
        w_.real(20, 0);
        w_.real(11, 297);
        w_.real(21, 210);
        w_.point(12, 0, 0);
        w_.point(14, 1e20, 1e20);
        w_.point(15, -1e20, -1e20);
        w_.real(146, 0);
        w_.point(13, 0, 0);
        w_.point(16, 1, 0);
        w_.point(17, 0, 1);
        w_.integer(76, 1);
        w_.handle(330, blockRecord);
    }

    void objects() {
        section("OBJECTS");
        // The root dictionary has owner 0; the group and layout dictionaries name it as their
        // owner in turn.
        dictionary(h_.rootDict, 0, {{"ACAD_GROUP", h_.groupDict}, {"ACAD_LAYOUT", h_.layoutDict}});
        dictionary(h_.groupDict, h_.rootDict, {});
        // layout() gives each layout h_.layoutDict as its owner, matching the entries listed here.
        dictionary(h_.layoutDict, h_.rootDict,
                   {{"Layout1", h_.paperLayout}, {"Model", h_.modelLayout}});
        layout(h_.modelLayout, "Model", 0, h_.modelRecord);
        layout(h_.paperLayout, "Layout1", 1, h_.paperRecord);
        endSection();
    }

    const PictureRecord& record_;
    GroupWriter w_;
    Handles h_{};
    // The first handle handed out; numbers below 0x10 go to nothing.
    unsigned nextHandle_ = 0x10;
    unsigned firstEntity_ = 0, handSeed_ = 0;
    unsigned nextEntity_ = 0;
    std::vector<TextFont> fonts_;
    // The pen's font id maps to the same index in fonts_ and h_.styles.
    std::map<std::uint32_t, std::size_t> fontIndex_;
    // Nearest colour index per pen colour, filled as entities are written.
    std::map<Color, int> aciCache_;
};

}  // namespace

// Returns false if the sink refused any chunk of the output. The record is walked several times,
// but only its fonts and a colour cache are kept.
bool writeDxf(const PictureRecord& record, const DxfSink& sink) {
    Exporter e(record, sink);
    return e.run();
}

}  // namespace moyan::dxf
