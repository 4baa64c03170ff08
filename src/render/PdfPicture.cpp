// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PdfPicture.h"

#include <zlib.h>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <QTextLayout>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "canvas/CanvasMapping.h"
#include "render/RasterCanvas.h"
#include "render/RecordTexts.h"
#include "render/VectorOutput.h"

namespace moyan {

namespace {

using M = CanvasMapping;
using vector::ByteSink;
using vector::kNumberRoom;

// Points to the millimetre. The page is whole points, as PDF pages made by Qt were.
constexpr double kPtPerMm = 72.0 / 25.4;
constexpr int kPageWidthPt = 730;
constexpr int kPageHeightPt = 472;

// Writes v as a number for PDF; the callback accepts a candidate value b only when it lies within
// 5.000001e-7 of v, just over half a millionth, so lengths keep six decimals of accuracy.
char* writeLength(char* out, double v) {
    return vector::writeNumber(out, v, [v](double b) { return std::fabs(b - v) <= 5.000001e-7; });
}
std::string length(double v) {
    char buf[kNumberRoom];
    return std::string(buf, writeLength(buf, v));
}
// Channels of 0 to 255 become PDF's 0 to 1; for example a red of 255 and green and blue of 0 come
// out as 1, 0 and 0.
std::string rgbOf(Color c) {
    return length(redOf(c) / 255.0) + " " + length(greenOf(c) / 255.0) + " " +
           length(blueOf(c) / 255.0);
}

// Compresses what it is given into the file as it comes.
class Deflater {
  public:
    // If deflateInit2 fails, ok_ stays false and every later take() and finish() answers false
    // without writing.
    explicit Deflater(ByteSink& file) : file_(file) {
        // Huffman codes alone: the content is mostly digits, which they pack to well under
        // half, several times faster than searching for repeats would.
        ok_ = deflateInit2(&z_, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_HUFFMAN_ONLY) == Z_OK;
    }
    ~Deflater() { deflateEnd(&z_); }
    bool take(std::string_view piece) { return run(piece, Z_NO_FLUSH); }
    bool finish() { return run({}, Z_FINISH); }
    // Counts every compressed byte since the stream began, which is what the stream's /Length
    // needs once finish() has succeeded.
    std::size_t written() const { return z_.total_out; }

  private:
    // Each pass asks the sink for 64 KiB of room, lets deflate fill part of it and commits only
    // what was filled. It goes round again while the room came back full, since more output may be
    // waiting, or while input remains; with Z_FINISH it repeats until Z_STREAM_END.
    bool run(std::string_view piece, int flush) {
        if (!ok_) return false;
        z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
        z_.avail_in = static_cast<uInt>(piece.size());
        do {
            constexpr std::size_t kRoom = 1 << 16;
            char* room = file_.room(kRoom);
            z_.next_out = reinterpret_cast<Bytef*>(room);
            z_.avail_out = kRoom;
            const int r = deflate(&z_, flush);
            file_.commit(room + (kRoom - z_.avail_out));
            // A failure sticks: ok_ turns false, so nothing more is written into a stream that is
            // already broken.
            if (r == Z_STREAM_ERROR || !file_.ok()) return ok_ = false;
            if (flush == Z_FINISH && r == Z_STREAM_END) return true;
        } while (z_.avail_out == 0 || z_.avail_in > 0 || flush == Z_FINISH);
        return true;
    }
    ByteSink& file_;
    z_stream z_{};
    bool ok_ = false;
};

class PdfWriter : public vector::RecordVisitor {
  public:
    explicit PdfWriter(ByteSink& out) : out_(out) {}

    void beginRun(const RecordPen& pen, RecordKind kind) override {
        pen_ = pen;
        kind_ = kind;
        // The pen's width in millimetres, at least one pixel's worth, so dashes of the thinnest
        // pen still scale to a visible length.
        const double width = std::max<int>(pen.width, 1) / M::kPxPerMm;
        std::string s;
        if (kind == RecordKind::Points) {
            s = rgbOf(pen.color) + " rg\n";
            // A point is a dot of the pen's width: round is a round-capped stroke of no length.
            if (pen.width > 1) s += rgbOf(pen.color) + " RG " + length(width) + " w 1 J [] 0 d\n";
        } else {
            // Wide pens are round at the ends, as on the canvas. The thinnest is square, but its
            // dashes are as long as their pattern says, with nothing added at their ends.
            const auto dashes = vector::dashPattern(pen.style);
            // PDF caps: 1 is round, 2 is a square projecting half the width, 0 is butt. A pen of
            // width 0 is written as 0 w, the thinnest line the viewer can draw.
            const char* cap = pen.width > 1 ? "1" : dashes.empty() ? "2" : "0";
            s = rgbOf(pen.color) + " RG " + length(pen.width / M::kPxPerMm) + " w " + cap +
                " J 1 j [";
            for (std::size_t i = 0; i < dashes.size(); ++i) {
                if (i) s += ' ';
                s += length(dashes[i] * width);
            }
            s += "] 0 d\n";
        }
        out_.put(s);
        // Paths added during this run accumulate as one PDF path that endRun() strokes once.
        pathOpen_ = false;
    }
    void endRun() override {
        if (pathOpen_) out_.put("S\n");
        pathOpen_ = false;
    }

    // Each call opens a new subpath: its first point is an m and the rest are l, so separate paths
    // of one run never join up.
    void path(const float* xy, std::size_t points) override {
        pathOpen_ = true;
        for (std::size_t i = 0; i < points; ++i) {
            // Room for two numbers plus a space, a space, the operator and a newline; commit()
            // then keeps only what was written.
            char* at = out_.room(2 * kNumberRoom + 4);
            at = vector::writeFloatExact(at, xy[2 * i]);
            *at++ = ' ';
            at = vector::writeFloatExact(at, xy[2 * i + 1]);
            *at++ = ' ';
            *at++ = i ? 'l' : 'm';
            *at++ = '\n';
            out_.commit(at);
        }
    }
    void cutSegment(double x1, double y1, double x2, double y2) override {
        pathOpen_ = true;
        out_.put(length(x1) + " " + length(y1) + " m " + length(x2) + " " + length(y2) + " l\n");
    }
    void circle(float cx, float cy, double r) override {
        // Four Bézier quarters, as PDF has no circle.
        constexpr double k = 0.5522847498307936;
        const double x = cx, y = cy;
        std::string s = length(x + r) + " " + length(y) + " m\n";
        const double q[4][6] = {{x + r, y + k * r, x + k * r, y + r, x, y + r},
                                {x - k * r, y + r, x - r, y + k * r, x - r, y},
                                {x - r, y - k * r, x - k * r, y - r, x, y - r},
                                {x + k * r, y - r, x + r, y - k * r, x + r, y}};
        for (const auto& c : q) {
            for (double v : c) s += length(v) + " ";
            s += "c\n";
        }
        s += "h S\n";
        out_.put(s);
    }
    void point(float px, float py) override {
        // Room for the worst case, four numbers with the rectangle's spaces and operators.
        char* at = out_.room(4 * kNumberRoom + 16);
        const auto put = [&](std::string_view t) {
            for (char c : t) *at++ = c;
        };
        // Moving and drawing to the same point makes a stroke of zero length; beginRun's round cap
        // (1 J) turns it into a dot of the pen's width.
        if (pen_.width > 1) {
            // Round-capped and of no length: a round dot of the pen's width.
            for (int i = 0; i < 2; ++i) {
                at = vector::writeFloatExact(at, px);
                put(" ");
                at = vector::writeFloatExact(at, py);
                put(i ? " l S\n" : " m ");
            }
        } else {
            // A square of one pixel's side about the point.
            const double side = 1.0 / M::kPxPerMm;
            at = writeLength(at, px - side / 2);
            put(" ");
            at = writeLength(at, py - side / 2);
            put(" ");
            at = writeLength(at, side);
            put(" ");
            at = writeLength(at, side);
            put(" re f\n");
        }
        out_.commit(at);
    }
    void text(const PictureRecord::Run& run) override {
        // Laid out as the canvas lays it out at 96 dpi, fallback fonts and all: the glyphs'
        // outlines in pixels below the text's top left, to millimetres with y up.
        QTextLayout layout(QString::fromStdString(*run.text), toQFont(*run.font), &dpi96_);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // When no line can be made, the run is skipped and nothing is written for it, not even its
        // colour.
        if (!line.isValid()) return;
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        const double x0 = run.values[0], y0 = run.values[1];
        const auto at = [&](double x, double y) {
            // Layout y grows downward and the record's y grows upward, so the offset is
            // subtracted; both offsets are divided by pixels per millimetre.
            return length(x0 + x / M::kPxPerMm) + " " + length(y0 - y / M::kPxPerMm);
        };
        std::string s = rgbOf(run.pen->color) + " rg\n";
        for (const QGlyphRun& glyphs : layout.glyphRuns()) {
            const QRawFont font = glyphs.rawFont();
            const QList<quint32> indexes = glyphs.glyphIndexes();
            const QList<QPointF> positions = glyphs.positions();
            QPainterPath outline;
            // Stops at the shorter of the two lists, so mismatched indexes and positions cannot
            // read past either one.
            for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i)
                outline.addPath(font.pathForGlyph(indexes[i]).translated(positions[i]));
            for (int i = 0; i < outline.elementCount(); ++i) {
                const QPainterPath::Element e = outline.elementAt(i);
                if (e.isMoveTo()) {
                    s += at(e.x, e.y) + " m\n";
                } else if (e.isLineTo()) {
                    s += at(e.x, e.y) + " l\n";
                } else if (e.isCurveTo() && i + 2 < outline.elementCount()) {
                    const QPainterPath::Element c2 = outline.elementAt(i + 1);
                    const QPainterPath::Element end = outline.elementAt(i + 2);
                    s += at(e.x, e.y) + " " + at(c2.x, c2.y) + " " + at(end.x, end.y) + " c\n";
                    i += 2;
                }
            }
            // A run's underline and strike-through, as bars of the font's line thickness.
            if (!positions.isEmpty() && (glyphs.underline() || glyphs.strikeOut())) {
                const QRectF box = glyphs.boundingRect();
                // Bars are at least one pixel thick even when the font reports a thinner line.
                const double thick = std::max(1.0, font.lineThickness());
                const double baseline = positions.front().y();
                const auto bar = [&](double y) {
                    s += at(box.left(), y + thick) + " m " + at(box.right(), y + thick) + " l " +
                         at(box.right(), y) + " l " + at(box.left(), y) + " l h\n";
                };
                // underlinePosition is measured down from the baseline; the bar runs from y to y +
                // thick, so subtracting half the thickness centres it on that position.
                if (glyphs.underline()) bar(baseline + font.underlinePosition() - thick / 2);
                // Strike-through is centred a third of the ascent above the baseline.
                if (glyphs.strikeOut()) bar(baseline - font.ascent() / 3 - thick / 2);
            }
        }
        // A single fill with the nonzero winding rule paints every glyph outline and bar of the
        // run, so the holes in letters come out by their winding direction.
        s += "f\n";
        out_.put(s);
    }

  private:
    ByteSink& out_;
    RecordPen pen_;
    RecordKind kind_ = RecordKind::Lines;
    bool pathOpen_ = false;
    QImage dpi96_ = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
};

// A PDF text string of UTF-8 text: UTF-16 with its byte-order mark, in hexadecimal.
std::string pdfText(const char* utf8) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string s = "<FEFF";
    // Each UTF-16 code unit is written as four hex digits, high nibble first; 'A' becomes 0041,
    // and a character outside the BMP becomes two units.
    for (char16_t u : QString::fromUtf8(utf8).toStdU16String()) {
        for (int shift : {12, 8, 4, 0}) s += kHex[(u >> shift) & 15];
    }
    return s + ">";
}

}  // namespace

bool writePdfContent(const PictureRecord& record, const WriteBytes& write,
                     const KeepGoing& keepGoing) {
    ByteSink file(write);
    std::vector<std::size_t> offsets;
    // An object's number is its 1-based place in offsets, so the fixed references 2 0 R through 6
    // 0 R hold only because the objects are written in this order.
    const auto object = [&](const std::string& body) {
        offsets.push_back(file.offset());
        file.put(std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n");
    };
    file.put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    object("<< /Type /Page\n/Parent 2 0 R /MediaBox [0 0 " + std::to_string(kPageWidthPt) +
           ".000000 " + std::to_string(kPageHeightPt) +
           ".000000] /Resources << >> /Contents 4 0 R >>");
    // The content's length is known only once it is written: it follows as object 5.
    offsets.push_back(file.offset());
    file.put("4 0 obj\n<< /Length 5 0 R /Filter /FlateDecode >>\nstream\n");
    // Compressed bytes go straight into the file after the stream keyword.
    Deflater deflater(file);
    const WriteBytes compress = [&](std::string_view piece) { return deflater.take(piece); };
    bool drawn = false;
    {
        // The content sink is scoped so that its flush reaches the deflater before finish() is
        // called.
        ByteSink content(compress);
        // The picture's top left at the page's, one unit to the millimetre in the record's own
        // coordinates, y up as in the record.
        content.put(length(kPtPerMm) + " 0 0 " + length(kPtPerMm) + " " +
                    length(-M::kLeftMm * kPtPerMm) + " " +
                    length(kPageHeightPt - M::kTopMm * kPtPerMm) + " cm\n");
        // The background fills the picture's whole rectangle first, from its bottom edge at kTopMm
        // - kHeightMm, so everything drawn later lies over it.
        content.put(rgbOf(record.background()) + " rg " + length(M::kLeftMm) + " " +
                    length(M::kTopMm - M::kHeightMm) + " " + length(M::kWidthMm) + " " +
                    length(M::kHeightMm) + " re f\n");
        PdfWriter pdf(content);
        drawn = vector::visitRecord(record, pdf, keepGoing);
        // Stopped or failed: the function returns at once, so bytes already handed to write stay
        // partial and no trailer follows.
        if (!drawn || !content.flush()) return false;
    }
    if (!deflater.finish()) return false;
    file.put("\nendstream\nendobj\n");
    // Object 5 is the bare length; the newline before endstream is an end-of-line marker, not part
    // of the stream's data.
    object(std::to_string(deflater.written()));
    const auto translated = [](const char* source) {
        return QCoreApplication::translate(texts::kExportContext, source).toStdString();
    };
    object(std::string("<< /Title ") + pdfText(translated(texts::kSvgTitle).c_str()) +
           " /Creator " + pdfText(translated(texts::kExportCreator).c_str()) + " >>");
    const std::size_t xref = file.offset();
    // Entry 0 is the head of the free list with generation 65535, so the table holds one more
    // entry than there are objects.
    std::string tail = "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
    char entry[32];
    for (std::size_t at : offsets) {
        // Each entry is exactly 20 bytes: a 10-digit offset, a 5-digit generation, the n and a
        // two-character end of line.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", at);
        tail += entry;
    }
    // /Info points at object 6, the title and creator written just above.
    tail += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) +
            " /Root 1 0 R /Info 6 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    file.put(tail);
    return file.flush();
}

}  // namespace moyan
