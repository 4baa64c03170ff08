// SPDX-License-Identifier: GPL-3.0-or-later
#include "dxf/DxfOpen.h"

#include <fstream>
#include <vector>

#include "dxf/DxfTexts.h"

namespace moyan::dxf {

namespace {

// The cap is checked against the size from tellg, before a string of that many bytes is allocated.
constexpr std::streamoff kMaxFileBytes = std::streamoff{1} << 30;

// Each failure is one composed sentence: the file's path and the reason in the user's language.
std::string failure(const Dialogs& dialogs, const std::string& path, const Message& why) {
    return dialogs.compose(texts::kDxfNotOpened, {path, dialogs.message(why)});
}

}  // namespace

void drawDxfInto(Document& document, const DxfDrawing& drawing) {
    DrawingState& s = document.state();
    Canvas& c = document.canvas();
    // The pen, colour and font are saved here. Drawing each run changes them on the canvas, and
    // they are set back at the end.
    const CanvasProperties before = c.properties();
    s.setControlCount(0);
    s.setFigureCount(0);
    s.windowClickCount = 0;
    c.clearCanvas();
    std::vector<float> xs, ys;
    // Runs are replayed in the record's order. xs and ys are reused across polylines to avoid
    // reallocating for each one.
    drawing.record.forEachRun([&](const PictureRecord::Run& run) {
        const RecordPen& pen = *run.pen;
        const float* v = run.values;
        const std::size_t n = run.valueCount;
        // Width and style are set only when they differ from the canvas's current ones. Text runs
        // leave them alone, since text takes only a colour and a font.
        if (run.kind != RecordKind::Text) {
            if (c.drawWidth() != pen.width) c.setDrawWidth(pen.width);
            if (c.drawStyle() != pen.style) c.setDrawStyle(pen.style);
        }
        switch (run.kind) {
            case RecordKind::Polyline:
                // A polyline's values alternate x and y. With an odd count, the last value is
                // dropped by n / 2.
                xs.resize(n / 2);
                ys.resize(n / 2);
                for (std::size_t i = 0; i < n / 2; ++i) {
                    xs[i] = v[2 * i];
                    ys[i] = v[2 * i + 1];
                }
                c.drawPolyline(xs.data(), ys.data(), xs.size(), pen.color);
                break;
            case RecordKind::Lines:
                // Each comparison (`i + 3 < n`, `i + 2 < n`, `i + 1 < n`) stops before a group cut
                // short at the end of the values.
                for (std::size_t i = 0; i + 3 < n; i += 4)
                    c.drawLine(v[i], v[i + 1], v[i + 2], v[i + 3], pen.color);
                break;
            case RecordKind::Circles:
                for (std::size_t i = 0; i + 2 < n; i += 3)
                    c.drawCircle(v[i], v[i + 1], v[i + 2], pen.color);
                break;
            case RecordKind::Points:
                for (std::size_t i = 0; i + 1 < n; i += 2) c.plotPoint(v[i], v[i + 1], pen.color);
                break;
            case RecordKind::Text:
                c.setForeColor(pen.color);
                c.setTextFont(*run.font);
                // A text run's first two values are the position it prints from.
                c.setCurrentPosition(v[0], v[1]);
                c.printText(*run.text);
                break;
        }
    });
    c.setDrawWidth(before.drawWidth);
    c.setDrawStyle(before.drawStyle);
    c.setForeColor(before.foreColor);
    c.setTextFont(before.textFont);
    c.setCurrentPosition(0.0f, 0.0f);
    c.setEnabled(false);
}

std::optional<std::string> openDxfInto(Document& document, const Dialogs& dialogs,
                                       const std::string& path, std::string& notReadSummary) {
    notReadSummary.clear();
    // The file is opened at its end, so tellg gives its size without a separate seek.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return failure(dialogs, path, {texts::kDxfCannotRead, {}});
    const std::streamoff size = in.tellg();
    // tellg reports -1 when the size cannot be found.
    if (size < 0) return failure(dialogs, path, {texts::kDxfCannotRead, {}});
    if (size > kMaxFileBytes) return failure(dialogs, path, {texts::kDxfTooLarge, {}});
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size)) return failure(dialogs, path, {texts::kDxfCannotRead, {}});
    in.close();
    // The canvas's background decides whether colour index 7 is drawn black or white.
    DxfReadResult read = readDxf(bytes, document.canvas().backgroundColor());
    // On any read failure, this returns before drawDxfInto, so the document is left as it was.
    if (!read.drawing) return failure(dialogs, path, read.error);
    // The file's bytes are released before the canvas is drawn, so the two are not held at once.
    bytes = std::string();
    drawDxfInto(document, *read.drawing);
    // An empty tally gives "", as the header promises.
    notReadSummary = dxf::notReadSummary(dialogs, read.drawing->notRead);
    return std::nullopt;
}

}  // namespace moyan::dxf
