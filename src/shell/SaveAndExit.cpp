// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SaveAndExit.h"

#include "document/DocumentTexts.h"
#include "shell/ShellTexts.h"

namespace moyan {

// The path goes to the writer unchanged; no extension is added, unlike for drawings.
SaveOutcome savePicture(Dialogs& dialogs, const PictureWriter& write, Text failureText) {
    const auto path = dialogs.saveFileName(texts::kSaveDialog, texts::kBitmapFilter);
    if (!path || path->empty()) return SaveOutcome::Cancelled;
    if (const auto failure = write(*path)) {
        dialogs.messageBox(dialogs.compose(failureText, {*failure}));
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Saved;
}

SaveOutcome saveOnLeaving(Dialogs& dialogs, const LeavingWriters& write) {
    // `kind` is the index of the chosen filter; 1 is the second one in kLeavingFilter, the
    // drawing.
    auto chosen = dialogs.saveFileChoice(texts::kSaveDialog, dialogs.text(texts::kLeavingFilter));
    if (!chosen || chosen->path.empty()) return SaveOutcome::Cancelled;
    std::string& path = chosen->path;
    const std::string ext = texts::kDrawingExtension;
    // A name that is only the extension does not count as named.
    const bool named = path.size() > ext.size() && path.ends_with(ext);
    if (chosen->kind == 1 && !named) {
        // A drawing gets its extension, unless the name already has one.
        const auto slash = path.rfind('/');
        // The dot is looked for only after the last slash: "plan" becomes "plan" plus the
        // extension, while "plan.v2" is written as a drawing under that name.
        if (path.find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos)
            path += ext;
    }
    // A name ending in the drawing extension is written as a drawing even when the bitmap filter
    // was chosen.
    const bool drawing = chosen->kind == 1 || path.ends_with(ext);
    if (const auto failure = (drawing ? write.drawing : write.bitmap)(path)) {
        dialogs.messageBox(dialogs.compose(texts::kExitSaveFailed, {*failure}));
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Saved;
}

ExitOutcome exitProgram(CommandContext& ctx, const LeavingWriters& write,
                        const std::function<void()>& beforeSaveDialog) {
    // Cancel, like a saved picture, skips saving and goes to the farewell, and the program then
    // ends.
    if (!ctx.state.pictureSaved &&
        ctx.dialogs.messageBox(ctx.dialogs.text(texts::kSaveQuestion), MessageButtons::OkCancel,
                               ctx.dialogs.text(texts::kSaveQuestionTitle)) == MessageAnswer::Ok) {
        if (beforeSaveDialog) beforeSaveDialog();
        // After a successful save the program ends without the farewell.
        return saveOnLeaving(ctx.dialogs, write) == SaveOutcome::Saved ? ExitOutcome::EndProgram
                                                                       : ExitOutcome::StayOpen;
    }
    ctx.dialogs.messageBox(ctx.dialogs.text(texts::kFarewell));
    return ExitOutcome::EndProgram;
}

ExitOutcome closeProgram(CommandContext& ctx, const LeavingWriters& write) {
    // The close box ends a saved picture at once.
    if (ctx.state.pictureSaved) return ExitOutcome::EndProgram;
    switch (ctx.dialogs.messageBox(ctx.dialogs.text(texts::kSaveQuestion),
                                   MessageButtons::SaveDiscardCancel,
                                   ctx.dialogs.text(texts::kSaveQuestionTitle))) {
        case MessageAnswer::Save:
            return saveOnLeaving(ctx.dialogs, write) == SaveOutcome::Saved ? ExitOutcome::EndProgram
                                                                           : ExitOutcome::StayOpen;
        case MessageAnswer::Discard:
            return ExitOutcome::EndProgram;
        default:
            return ExitOutcome::StayOpen;
    }
}

}  // namespace moyan
