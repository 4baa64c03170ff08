// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dialogs/Dialogs.h"
#include "document/Document.h"

namespace moyan {

// A drawing name the user typed, with the drawing extension added when the name has none.
std::string withDrawingExtension(std::string path);

enum class DrawingOutcome { Done, Cancelled, Failed };

// 保存绘图: into the drawing's own file, or, when it has none yet, as 绘图另存为.
DrawingOutcome saveDrawing(Document& doc, Dialogs& dialogs);
// 绘图另存为: asks for a name (the drawing extension is added to a name without one) and writes
// the drawing there; the drawing then belongs to that file. A failure says why.
DrawingOutcome saveDrawingAs(Document& doc, Dialogs& dialogs);

// Before the drawing is replaced: an unsaved drawing is offered for saving with 保存, 不保存 and
// 取消. True when the drawing may go.
bool offerToSave(Document& doc, Dialogs& dialogs);

// 打开绘图: offers to save the present drawing, asks for a file (unless `path` is given) and opens
// it. A file that cannot be opened is named in a message with the reason, and the present
// drawing stays as it was. A DXF file (by its name) becomes a new drawing with no file of its
// own and an empty current figure; what it held that was not drawn is named in a message.
DrawingOutcome openDrawing(Document& doc, Dialogs& dialogs,
                           const std::optional<std::string>& path = std::nullopt);

// Whether `path` names a DXF file: it ends in .dxf, in any case.
bool isDxfName(std::string_view path);

// The message for a drawing that could not be opened, in the user's language.
std::string openFailedMessage(const Dialogs& dialogs, const std::string& path,
                              const Message& reason);

}  // namespace moyan
