// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing-file reader: whatever bytes a file holds, it either gives a whole drawing that a
// document can show and go on drawing, or one of its reasons, and never reads out of bounds.
#include <cmath>
#include <string>
#include <variant>

#include "FuzzChecks.h"
#include "document/DocumentTexts.h"
#include "document/DrawingFile.h"
#include "support/RecordingCanvas.h"

namespace {

using namespace moyan;
using fuzz::check;

bool knownReason(const Message& why) {
    for (const Text& r : {texts::kDrawingFileEmpty, texts::kDrawingFileTruncated,
                          texts::kDrawingFileDamaged, texts::kDrawingFileForeign})
        if (std::string_view(why.text.source) == r.source && why.args.empty()) return true;
    return std::string_view(why.text.source) == texts::kDrawingFileNewer.source &&
           why.args.size() == 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto read = readDrawingBytes(data, size);
    if (const auto* why = std::get_if<Message>(&read)) {
        const std::string written = fillPlaceholders(why->text.source, why->args);
        check(knownReason(*why), "unknown reason", written);
        check(fuzz::validUtf8(written), "reason not UTF-8");
        return 0;
    }
    DrawingContents& c = std::get<DrawingContents>(read);
    const DrawingState& s = c.state;
    check(s.figureCount >= 0 && s.figureCount <= kListCapacity, "figure count");
    check(s.figureX.size() > std::size_t(s.figureCount) &&
              s.figureY.size() > std::size_t(s.figureCount),
          "figure list shorter than its count");
    check(s.controlX.size() > std::size_t(s.controlCount) &&
              s.controlY.size() > std::size_t(s.controlCount),
          "control list shorter than its count");
    check(c.pixels.rgb.size() == std::size_t(c.pixels.width) * std::size_t(c.pixels.height),
          "picture size");
    // The record it gives can be shown and drawn on.
    testing::RecordingCanvas canvas;
    canvas.load(c.canvas, c.record, c.pixels);
    std::size_t values = 0;
    canvas.record().forEachRun([&](const PictureRecord::Run& r) { values += r.valueCount; });
    check(values == canvas.record().valueEnd(), "runs do not cover the values");
    canvas.drawLine(0, 0, 1, 1);
    canvas.drawCircle(0, 0, 1, kWhite);
    canvas.printText("x");
    return 0;
}
