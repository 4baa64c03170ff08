// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/SvgPicture.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>
#include <cmath>
#include <string>

#include "canvas/CanvasMapping.h"
#include "render/RasterCanvas.h"
#include "render/RecordTexts.h"
#include "render/VectorOutput.h"

namespace moyan {

namespace {

using M = CanvasMapping;
using vector::ByteSink;
using vector::kNumberRoom;

// Six decimals: a length (a width, a dash) is right to far below what any device shows.
char* writeLength(char* out, double v) {
    return vector::writeNumber(out, v, [v](double b) { return std::fabs(b - v) <= 5.000001e-7; });
}

std::string length(double v) {
    char buf[kNumberRoom];
    return std::string(buf, writeLength(buf, v));
}

std::string colourOf(Color c) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s = "#";
    for (int part : {redOf(c), greenOf(c), blueOf(c)}) {
        s += kHex[part >> 4];
        s += kHex[part & 15];
    }
    return s;
}

void escapeInto(std::string& out, std::string_view text) {
    for (char ch : text) {
        switch (ch) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                // XML takes no control characters but tab, line feed and return.
                if (static_cast<unsigned char>(ch) >= 0x20 || ch == '\t' || ch == '\n' ||
                    ch == '\r')
                    out += ch;
        }
    }
}

// Wide pens are round at the ends, as on the canvas. The thinnest is square, but its dashes are
// as long as their pattern says, with nothing added at their ends.
const char* capOf(const RecordPen& pen) {
    if (pen.width > 1) return "round";
    return vector::dashPattern(pen.style).empty() ? "square" : "butt";
}

class SvgWriter : public vector::RecordVisitor {
  public:
    static constexpr std::size_t kMostPointsText = 60000;

    explicit SvgWriter(ByteSink& out) : out_(out) {}

    void beginRun(const RecordPen& pen, RecordKind kind) override {
        pen_ = pen;
        std::string g;
        if (kind == RecordKind::Points) {
            g = "<g fill=\"" + colourOf(pen.color) + "\" stroke=\"none\">\n";
        } else {
            const double width = pen.width / M::kPxPerMm;
            g = "<g fill=\"none\" stroke=\"" + colourOf(pen.color) + "\" stroke-width=\"" +
                length(width) + "\" stroke-linecap=\"" + capOf(pen) +
                "\" stroke-linejoin=\"round\"";
            // Dashes are counted in pen widths, a pen thinner than a pixel counting as one.
            const auto dashes = vector::dashPattern(pen.style);
            if (!dashes.empty()) {
                const double unit = std::max<int>(pen.width, 1) / M::kPxPerMm;
                g += " stroke-dasharray=\"";
                for (std::size_t i = 0; i < dashes.size(); ++i) {
                    if (i) g += ',';
                    g += length(dashes[i] * unit);
                }
                g += "\"";
            }
            g += ">\n";
        }
        out_.put(g);
    }
    void endRun() override { out_.put("</g>\n"); }

    void path(const float* xy, std::size_t points) override {
        out_.put("<polyline points=\"");
        std::size_t start = out_.offset();
        for (std::size_t i = 0; i < points; ++i) {
            // XML readers built on libxml2 (rsvg, Inkscape) refuse an attribute much longer
            // than this, so a longer run goes on in a further polyline from its last point.
            if (out_.offset() - start > kMostPointsText && i + 1 < points) {
                out_.put("\"/>\n<polyline points=\"");
                start = out_.offset();
                --i;
            }
            char* at = out_.room(2 * kNumberRoom + 2);
            at = x(at, xy[2 * i]);
            *at++ = ',';
            at = y(at, xy[2 * i + 1]);
            *at++ = ' ';
            out_.commit(at);
        }
        out_.put("\"/>\n");
    }
    void cutSegment(double x1, double y1, double x2, double y2) override {
        std::string s = "<polyline points=\"";
        s += length(x1 - M::kLeftMm) + "," + length(M::kTopMm - y1) + " ";
        s += length(x2 - M::kLeftMm) + "," + length(M::kTopMm - y2) + " \"/>\n";
        out_.put(s);
    }
    void circle(float cx, float cy, double r) override {
        char* at = out_.room(3 * kNumberRoom + 32);
        at = put(at, "<circle cx=\"");
        at = x(at, cx);
        at = put(at, "\" cy=\"");
        at = y(at, cy);
        at = put(at, "\" r=\"");
        at = writeLength(at, r);
        out_.commit(put(at, "\"/>\n"));
    }
    void point(float px, float py) override {
        // The canvas draws a point as a dot of the pen's width: square for the thinnest pen.
        const double side = std::max<int>(pen_.width, 1) / M::kPxPerMm;
        const double cx = px - M::kLeftMm, cy = M::kTopMm - py;
        std::string s;
        if (pen_.width > 1)
            s = "<circle cx=\"" + length(cx) + "\" cy=\"" + length(cy) + "\" r=\"" +
                length(side / 2) + "\"/>\n";
        else
            s = "<rect x=\"" + length(cx - side / 2) + "\" y=\"" + length(cy - side / 2) +
                "\" width=\"" + length(side) + "\" height=\"" + length(side) + "\"/>\n";
        out_.put(s);
    }
    void text(const PictureRecord::Run& run) override {
        const TextFont& f = *run.font;
        QFont font = toQFont(f);
        // The top of the text is where the record has it; SVG places the baseline, which the
        // canvas puts the line's ascent below the top, fallback fonts (for Chinese) included.
        QTextLayout layout(QString::fromStdString(*run.text), font, &dpi96_);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        const double ascent =
            line.isValid() ? line.ascent() : QFontMetricsF(font, &dpi96_).ascent();
        const double sizeMm = (f.size > 0 ? f.size : font.pointSizeF()) * 25.4 / 72.0;
        std::string s = "<text x=\"" + length(run.values[0] - M::kLeftMm) + "\" y=\"" +
                        length(M::kTopMm - run.values[1] + ascent / M::kPxPerMm) +
                        "\" font-family=\"";
        escapeInto(s, f.name);
        s += "\" font-size=\"" + length(sizeMm) + "\"";
        if (f.bold) s += " font-weight=\"bold\"";
        if (f.italic) s += " font-style=\"italic\"";
        if (f.underline || f.strikethrough)
            s += std::string(" text-decoration=\"") + (f.underline ? "underline" : "") +
                 (f.underline && f.strikethrough ? " " : "") +
                 (f.strikethrough ? "line-through" : "") + "\"";
        s += " fill=\"" + colourOf(run.pen->color) + "\" xml:space=\"preserve\">";
        escapeInto(s, *run.text);
        s += "</text>\n";
        out_.put(s);
    }

  private:
    static char* put(char* at, std::string_view s) {
        for (char c : s) *at++ = c;
        return at;
    }
    // A coordinate on the page that reads back as the record's float.
    static char* x(char* at, float v) {
        return vector::writeNumber(at, v - M::kLeftMm,
                                   [v](double b) { return float(b + M::kLeftMm) == v; });
    }
    static char* y(char* at, float v) {
        return vector::writeNumber(at, M::kTopMm - v,
                                   [v](double b) { return float(M::kTopMm - b) == v; });
    }

    ByteSink& out_;
    RecordPen pen_;
    QImage dpi96_ = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
};

}  // namespace

bool writeSvgContent(const PictureRecord& record, const WriteBytes& write,
                     const KeepGoing& keepGoing) {
    ByteSink out(write);
    std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
    // One user unit to the millimetre.
    const std::string w = length(M::kWidthMm), h = length(M::kHeightMm);
    head += "<svg width=\"" + w + "mm\" height=\"" + h + "mm\" viewBox=\"0 0 " + w + " " + h +
            "\" xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\">\n<title>";
    escapeInto(head,
               QCoreApplication::translate(texts::kExportContext, texts::kSvgTitle).toStdString());
    head += "</title>\n<rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" fill=\"" +
            colourOf(record.background()) + "\"/>\n";
    out.put(head);
    SvgWriter svg(out);
    const bool drawn = vector::visitRecord(record, svg, keepGoing);
    out.put("</svg>\n");
    return drawn && out.flush();
}

}  // namespace moyan
