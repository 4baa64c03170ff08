// SPDX-License-Identifier: GPL-3.0-or-later
// The DXF reader: whatever a file holds, it either says in a sentence what is wrong or gives a
// drawing of finite operations that opening draws onto a document's canvas, with an empty figure.
#include <memory>
#include <string>

#include "FuzzChecks.h"
#include "document/Document.h"
#include "dxf/DxfOpen.h"
#include "dxf/DxfReader.h"
#include "support/ScriptedDialogs.h"

namespace {

using namespace moyan;
using fuzz::check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const dxf::DxfReadResult read = dxf::readDxf(bytes);
    const std::string error = fillPlaceholders(read.error.text.source, read.error.args);
    if (!read.drawing) {
        check(!error.empty(), "a refused file says why");
        check(fuzz::validUtf8(error), "the message is valid UTF-8", error);
        return 0;
    }
    check(error.empty(), "no message for a file that was read");
    check(!read.drawing->record.incomplete(), "a drawing too large is refused, not cut");
    const testing::ScriptedDialogs dialogs;
    const std::string summary = dxf::notReadSummary(dialogs, read.drawing->notRead);
    check(fuzz::validUtf8(summary), "the not-read summary is valid UTF-8", summary);
    read.drawing->record.forEachRun([](const PictureRecord::Run& run) {
        if (run.text) check(fuzz::validUtf8(*run.text), "text is valid UTF-8", *run.text);
    });
    auto canvas = std::make_unique<fuzz::CheckingCanvas>();
    Document document(std::move(canvas));
    check(document.state().addFigureVertex(1, 1), "a figure vertex");
    dxf::drawDxfInto(document, *read.drawing);
    check(document.state().figureCount == 0, "the figure is empty after opening");
    check(document.canvas().record().operationCount() == read.drawing->record.operationCount(),
          "opening draws every operation read");
    return 0;
}
