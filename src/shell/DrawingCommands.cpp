// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DrawingCommands.h"

#include <algorithm>
#include <cctype>

#include "document/DocumentTexts.h"
#include "dxf/DxfOpen.h"
#include "shell/ShellTexts.h"

namespace moyan {

// The comparison lowers the path's letters only, so ".dxf" must be written in lower case here;
// "PLAN.DXF" matches, but ".dxf" alone does not, because the path must be longer than the ending.
bool isDxfName(std::string_view path) {
    constexpr std::string_view kDxf = ".dxf";
    return path.size() > kDxf.size() &&
           std::equal(kDxf.begin(), kDxf.end(), path.end() - kDxf.size(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

std::string withDrawingExtension(std::string path) {
    // Only the last path component is checked: "/a.b/plan" gets the extension, but "plan.v2" stays
    // as it is; "/a/.hidden" has no dot after its first character, so it becomes ".hidden" plus
    // the extension.
    const auto slash = path.rfind('/');
    const std::string_view name =
        std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
    // A leading dot names a hidden file, not an extension.
    if (name.find('.', 1) == std::string_view::npos) path += texts::kDrawingExtension;
    return path;
}

DrawingOutcome saveDrawing(Document& doc, Dialogs& dialogs) {
    // A drawing without a file path goes to the name dialog instead.
    if (doc.filePath().empty()) return saveDrawingAs(doc, dialogs);
    // saveAs returns a reason only when it failed.
    if (const auto failure = doc.saveAs(doc.filePath())) {
        dialogs.messageBox(dialogs.compose(texts::kDrawingNotSaved, {dialogs.text(*failure)}));
        return DrawingOutcome::Failed;
    }
    return DrawingOutcome::Done;
}

DrawingOutcome saveDrawingAs(Document& doc, Dialogs& dialogs) {
    const auto chosen =
        dialogs.saveFileName(texts::kDrawingDialog, dialogs.text(texts::kDrawingFilter));
    // A closed dialog and an empty name are both treated as a cancel.
    if (!chosen || chosen->empty()) return DrawingOutcome::Cancelled;
    if (const auto failure = doc.saveAs(withDrawingExtension(*chosen))) {
        dialogs.messageBox(dialogs.compose(texts::kDrawingNotSaved, {dialogs.text(*failure)}));
        return DrawingOutcome::Failed;
    }
    return DrawingOutcome::Done;
}

bool offerToSave(Document& doc, Dialogs& dialogs) {
    // There is no question when there is nothing to lose.
    if (doc.isSaved() || doc.isUntouched()) return true;
    switch (dialogs.messageBox(dialogs.text(texts::kSaveQuestion),
                               MessageButtons::SaveDiscardCancel,
                               dialogs.text(texts::kSaveQuestionTitle))) {
        case MessageAnswer::Save:
            // The drawing may only go when the save succeeded; a cancelled Save As dialog or a
            // failed write keeps it.
            return saveDrawing(doc, dialogs) == DrawingOutcome::Done;
        case MessageAnswer::Discard:
            return true;
        // Cancel, and any other answer, keeps the drawing.
        default:
            return false;
    }
}

std::string openFailedMessage(const Dialogs& dialogs, const std::string& path,
                              const Message& reason) {
    return dialogs.compose(texts::kDrawingNotOpened, {path, dialogs.message(reason)});
}

DrawingOutcome openDrawing(Document& doc, Dialogs& dialogs,
                           const std::optional<std::string>& path) {
    if (!offerToSave(doc, dialogs)) return DrawingOutcome::Cancelled;
    std::optional<std::string> file = path;
    // A given path skips the file dialog.
    if (!file)
        file = dialogs.openFileName(texts::kDrawingDialog, dialogs.text(texts::kOpenDrawingFilter));
    if (!file || file->empty()) return DrawingOutcome::Cancelled;
    // The choice rests on the name alone, not on what the file holds.
    if (isDxfName(*file)) {
        // A DXF drawing becomes a new drawing that no file of ours holds yet.
        std::string notRead;
        // A failure from the DXF reader is shown as it is, without the path prefix that
        // openFailedMessage adds.
        if (const auto failure = dxf::openDxfInto(doc, dialogs, *file, notRead)) {
            dialogs.messageBox(*failure);
            return DrawingOutcome::Failed;
        }
        // Reached only after the DXF read reported no failure.
        doc.startAfresh();
        // What was not read is reported after the drawing is open.
        if (!notRead.empty()) dialogs.messageBox(notRead);
        return DrawingOutcome::Done;
    }
    if (const auto failure = doc.open(*file)) {
        dialogs.messageBox(openFailedMessage(dialogs, *file, *failure));
        return DrawingOutcome::Failed;
    }
    return DrawingOutcome::Done;
}

}  // namespace moyan
