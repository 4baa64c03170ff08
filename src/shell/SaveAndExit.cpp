#include "shell/SaveAndExit.h"

#include "shell/ShellTexts.h"

namespace moyan {

SaveOutcome savePicture(Dialogs& dialogs, const PictureWriter& write, const char* failureText) {
    const auto path = dialogs.saveFileName(texts::kSaveDialog, texts::kBitmapFilter);
    if (!path || path->empty()) return SaveOutcome::Cancelled;
    if (const auto failure = write(*path)) {
        dialogs.messageBox(std::string(failureText) + *failure);
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Saved;
}

ExitOutcome exitProgram(CommandContext& ctx, const PictureWriter& write,
                        const std::function<void()>& beforeSaveDialog) {
    if (!ctx.state.pictureSaved &&
        ctx.dialogs.messageBox(texts::kSaveQuestion, MessageButtons::OkCancel,
                               texts::kSaveQuestionTitle) == MessageAnswer::Ok) {
        if (beforeSaveDialog) beforeSaveDialog();
        const SaveOutcome saved = savePicture(ctx.dialogs, write, texts::kExitSaveFailed);
        return saved == SaveOutcome::Failed ? ExitOutcome::StayOpen : ExitOutcome::EndProgram;
    }
    ctx.dialogs.messageBox(texts::kFarewell);
    return ExitOutcome::EndProgram;
}

ExitOutcome closeProgram(CommandContext& ctx, const PictureWriter& write) {
    if (ctx.state.pictureSaved) return ExitOutcome::EndProgram;
    switch (ctx.dialogs.messageBox(texts::kSaveQuestion, MessageButtons::SaveDiscardCancel,
                                   texts::kSaveQuestionTitle)) {
        case MessageAnswer::Save:
            return savePicture(ctx.dialogs, write, texts::kExitSaveFailed) == SaveOutcome::Saved
                       ? ExitOutcome::EndProgram
                       : ExitOutcome::StayOpen;
        case MessageAnswer::Discard:
            return ExitOutcome::EndProgram;
        default:
            return ExitOutcome::StayOpen;
    }
}

}  // namespace moyan
