// SPDX-License-Identifier: GPL-3.0-or-later
#include "dxf/DxfSamples.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "document/CommandContext.h"
#include "fillwindow/HatchFill.h"
#include "input/Tools.h"
#include "input/TypedInput.h"
#include "model/Settings.h"
#include "support/ScriptedDialogs.h"
#include "transform/Arrays.h"

namespace moyan::testing {

namespace {

// Records one of each kind: a chained line, separate lines, a dashed wide line, a circle, text,
// points (one at fractional coordinates) and a polyline.
void everyKind(Canvas& c) {
    c.drawLine(-100, 0, -50, 20, kWhite);
    // Continues from the previous line's end (−50, 20) in the same colour.
    c.drawLineTo(0, 0);
    c.drawLine(10, 10, 20, 10, kWhite);
    c.drawLine(10, 5, 20, 5, kWhite);
    // Width and style stay set until changed. The red line is dashed at width 3, and the circle is
    // solid but still width 3.
    c.setDrawWidth(3);
    c.setDrawStyle(kDash);
    c.drawLine(-100, -50, 100, -50, rgb(255, 0, 0));
    c.setDrawStyle(kSolid);
    c.drawCircle(50, 30, 20, rgb(0, 255, 0));
    // The text that follows is placed at this current position.
    c.setCurrentPosition(-120, 70);
    c.printText("墨砚ABC");
    c.setDrawWidth(1);
    c.plotPoint(-60, -30, kWhite);
    c.plotPoint(-61.5f, -30.25f, rgb(10, 20, 30));
    const float xs[] = {0, 10, 20, 30}, ys[] = {-20, -10, -20, -10};
    c.drawPolyline(xs, ys, 4, rgb(255, 255, 0));
}

// Seven styles times six widths gives 42 rows. Each row has a line, a circle whose radius equals
// the width, a polyline and a point.
void lineStyles(Canvas& c) {
    for (std::int16_t style = 0; style <= 6; ++style)
        for (std::int16_t width : {1, 2, 3, 5, 8, 12}) {
            c.setDrawStyle(style);
            c.setDrawWidth(width);
            // For example, style 2 at width 5 gives y = 70 − 40 − 5 = 25.
            const float y = 70.0f - style * 20.0f - width;
            c.drawLine(-120, y, -10, y + 3, rgb(200, 200, 255));
            c.drawCircle(20.0f + width * 8, y, width, rgb(255, 128, 0));
            const float xs[] = {60, 80, 100}, ys[] = {y, y + 5, y};
            c.drawPolyline(xs, ys, 3, kWhite);
            c.plotPoint(110, y, kWhite);
        }
}

void colours(Canvas& c) {
    int i = 0;
    // 6 × 3 × 4 = 72 colours are laid out 12 to a row.
    for (int r : {0, 63, 127, 128, 200, 255})
        for (int g : {0, 100, 255})
            for (int b : {0, 31, 165, 255}) {
                // For example, i = 13 gives x = −120 + 20 = −100 and y = 70 − 20 = 50.
                const float x = -120.0f + (i % 12) * 20.0f, y = 70.0f - (i / 12) * 20.0f;
                c.drawLine(x, y, x + 15, y, rgb(r, g, b));
                // The channels are rotated for the circle, so circles and lines carry different
                // colours.
                c.drawCircle(x + 7, y - 7, 5, rgb(b, r, g));
                ++i;
            }
}

void chineseText(Canvas& c) {
    struct Line {
        const char* text;
        TextFont font;
        Color color;
    };
    // Covers CJK, a character outside the Basic Multilingual Plane, the euro sign, caret and
    // percent sequences and a tab, all passed through exactly as written.
    const Line lines[] = {
        {"墨砚画板", {"SimSun", 10.5}, kWhite},
        {"第一幅图：多边形、填充与环型阵列", {"宋体", 12, true}, rgb(255, 0, 0)},
        {"黑体 Heiti 42.5°", {"SimHei", 20, false, true}, rgb(0, 200, 0)},
        {"ASCII ^caret, ^Jcaret code, %%p percent, 100% and a\ttab",
         {"Arial", 8},
         rgb(0, 128, 255)},
        {"欧元 € 与生僻字 𠀀 鿏", {"Noto Sans CJK SC", 14}, rgb(255, 255, 0)},
        {"繁體字與日本語かな", {"SimSun", 10.5}, kWhite},
    };
    float y = 75;
    for (const Line& l : lines) {
        // Text takes its colour from the fore colour and its font from the current font, so both
        // are set before each print.
        c.setTextFont(l.font);
        c.setForeColor(l.color);
        c.setCurrentPosition(-125, y);
        c.printText(l.text);
        y -= 20;
    }
}

void polylines(Canvas& c) {
    // A closed square, an open chain, a closed triangle drawn line by line, a two-segment
    // out-and-back chain, a single segment.
    const float sx[] = {-100, -60, -60, -100, -100}, sy[] = {40, 40, 70, 70, 40};
    c.drawPolyline(sx, sy, 5, kWhite);
    const float ox[] = {-40, -20, 0, 20, 40}, oy[] = {40, 60, 40, 60, 40};
    c.drawPolyline(ox, oy, 5, rgb(0, 255, 255));
    c.setDrawWidth(2);
    c.drawLine(60, 40, 100, 40, rgb(255, 0, 255));
    c.drawLineTo(80, 70);
    c.drawLineTo(60, 40);
    // Goes out and comes back along y = −20, so the last point repeats the first.
    const float bx[] = {-100, -50, -100}, by[] = {-20, -20, -20};
    c.drawPolyline(bx, by, 3, kWhite);
    c.drawLine(0, -40, 50, -60, kWhite);
}

// The README's first drawing, through the commands as the user gives them.
void firstDrawing(Canvas& c) {
    DrawingState state;
    ProgramSettings settings;
    ScriptedDialogs dialogs;
    // Fresh state and settings with scripted dialogs. Only the given canvas is shared, so
    // everything drawn reaches it through the commands.
    CommandContext ctx{state, c, dialogs, settings};
    selectTool(ctx, ToolMode::Line);
    for (auto [x, y] :
         {std::pair{"-80", "5"}, {"-60", "5"}, {"-60", "25"}, {"-70", "35"}, {"-80", "25"}})
        commitTypedPoint(ctx, x, y);
    // The hatch fill that follows works on this closed figure.
    closeFigure(ctx);
    // The hatch fill's boxes take these answers in order.
    dialogs.inputs = {"3", "45"};
    hatchFillCommand(ctx);
    dialogs.inputs = {"45", "-70", "-5"};
    // The answer Yes is given to the message the circular array shows after its three boxes.
    dialogs.messageAnswers = {MessageAnswer::Yes};
    circularArray(ctx);
}

// Covers huge and near-float-maximum coordinates, a negative and a zero radius, and values with no
// short decimal form.
void extremes(Canvas& c) {
    c.drawLine(-1e6f, -1e6f, 1e6f, 1e6f, kWhite);
    c.drawLine(0.1f, 0.2f, 1e-7f, -3.4028e38f, kWhite);
    c.drawCircle(1.5f, -2.25f, -7.125f, kWhite);
    c.drawCircle(0, 0, 0, kWhite);
    c.plotPoint(123456.789f, -0.000123f, kWhite);
    const float xs[] = {1.0f / 3, 2.0f / 3, 1}, ys[] = {0.1f, 0.2f, 0.3f};
    c.drawPolyline(xs, ys, 3, kWhite);
}

void points(Canvas& c) {
    for (int i = 0; i < 50; ++i) {
        c.setDrawWidth(static_cast<std::int16_t>(1 + i % 4));
        c.plotPoint(-100.0f + i * 4, std::sin(i * 0.3f) * 40, rgb(255, i * 5, 0));
    }
}

}  // namespace

namespace {

std::string num(float v) {
    char buf[48];
    // Exactly the float's value, as the double a reader makes of it.
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v));
    return std::string(buf, r.ptr);
}

std::string jsonString(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
            out += buf;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Gives the pen as bare key–value pairs, which are spliced into each entity's object.
std::string penJson(const RecordPen& p) {
    return "\"color\": " + std::to_string(p.color) + ", \"width\": " + std::to_string(p.width) +
           ", \"style\": " + std::to_string(p.style);
}

}  // namespace

std::string recordJson(const PictureRecord& record) {
    std::string out = "{\"entities\": [\n";
    bool first = true;
    // Adds a comma and newline before every entity except the first.
    auto add = [&](const std::string& e) {
        if (!first) out += ",\n";
        first = false;
        out += e;
    };
    record.forEachRun([&](const PictureRecord::Run& run) {
        const float* v = run.values;
        const std::size_t n = run.valueCount;
        const std::string pen = penJson(*run.pen);
        switch (run.kind) {
            // A polyline run becomes a single entity. Every other kind gives one entity per
            // element.
            case RecordKind::Polyline: {
                std::string pts;
                // Reads x, y pairs. A trailing odd value is never read because the loop needs i +
                // 1 < n.
                for (std::size_t i = 0; i + 1 < n; i += 2)
                    pts += (i ? ", [" : "[") + num(v[i]) + ", " + num(v[i + 1]) + "]";
                add("{\"type\": \"POLYLINE_RUN\", " + pen + ", \"points\": [" + pts + "]}");
                break;
            }
            case RecordKind::Lines:
                // Groups of four values are x1, y1, x2, y2. An incomplete tail group is skipped.
                for (std::size_t i = 0; i + 3 < n; i += 4)
                    add("{\"type\": \"LINE\", " + pen + ", \"values\": [" + num(v[i]) + ", " +
                        num(v[i + 1]) + ", " + num(v[i + 2]) + ", " + num(v[i + 3]) + "]}");
                break;
            case RecordKind::Circles:
                for (std::size_t i = 0; i + 2 < n; i += 3)
                    add("{\"type\": \"CIRCLE\", " + pen + ", \"values\": [" + num(v[i]) + ", " +
                        num(v[i + 1]) + ", " + num(v[i + 2]) + "]}");
                break;
            case RecordKind::Points:
                for (std::size_t i = 0; i + 1 < n; i += 2)
                    add("{\"type\": \"POINT\", " + pen + ", \"values\": [" + num(v[i]) + ", " +
                        num(v[i + 1]) + "]}");
                break;
            case RecordKind::Text:
                // A text run uses only its first two values as the position.
                add("{\"type\": \"TEXT\", " + pen + ", \"values\": [" + num(v[0]) + ", " +
                    num(v[1]) + "], \"text\": " + jsonString(*run.text) +
                    ", \"font\": " + jsonString(run.font->name) +
                    ", \"points\": " + std::to_string(run.font->size) + "}");
                break;
        }
    });
    // An empty record gives an empty entities array.
    return out + "\n]}\n";
}

std::vector<DxfSample> dxfSamples() {
    // The empty sample draws nothing, so its record and output hold no entities.
    return {
        {"every_kind", everyKind},     {"line_styles", lineStyles}, {"colours", colours},
        {"chinese_text", chineseText}, {"polylines", polylines},    {"first_drawing", firstDrawing},
        {"extremes", extremes},        {"points", points},          {"empty", [](Canvas&) {}}};
}

}  // namespace moyan::testing
