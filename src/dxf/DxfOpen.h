// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "document/Document.h"
#include "dxf/DxfReader.h"

namespace moyan::dxf {

// Draws a read DXF drawing onto the canvas: the canvas cleared, then every operation with its
// own pen, in the file's order. The current figure, the control points and the window corners
// are emptied as 清除 empties them; the canvas's pen, colour and font are left as they were.
void drawDxfInto(Document& document, const DxfDrawing& drawing);

// Opens the DXF file at `path` as the document's picture. Returns why it could not, as one
// sentence naming the file in the words `dialogs` gives, and then changes nothing; otherwise
// nothing, with `notReadSummary` saying what the file held that was not drawn ("" when everything
// was). The caller decides whether the change is one undo step (run it through
// Document::runCommand) and whether the drawing still belongs to an earlier file.
std::optional<std::string> openDxfInto(Document& document, const Dialogs& dialogs,
                                       const std::string& path, std::string& notReadSummary);

}  // namespace moyan::dxf
