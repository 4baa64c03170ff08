// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "document/CommandContext.h"

namespace moyan {

// Writes the picture to `path` exactly as given; returns why it could not, in the user's language,
// or nothing when the file was written.
using PictureWriter = std::function<std::optional<std::string>(const std::string& path)>;

enum class SaveOutcome { Saved, Cancelled, Failed };

// Asks for a file name with the save dialog and writes the picture there. A cancelled dialog
// ends quietly; a failed write says why, in `failureText`'s %1. pictureSaved is the caller's.
SaveOutcome savePicture(Dialogs& dialogs, const PictureWriter& write, Text failureText);

// How the save dialog offered on leaving writes: a bitmap, exactly as named, or with the second
// kind of file (or a name ending in .moyan) a drawing file.
struct LeavingWriters {
    PictureWriter bitmap;
    PictureWriter drawing;
};

// The save dialog offered on leaving, with both kinds of file.
SaveOutcome saveOnLeaving(Dialogs& dialogs, const LeavingWriters& write);

enum class ExitOutcome { EndProgram, StayOpen };

// The exit question: an unsaved picture is offered for saving, otherwise the user is thanked.
// `beforeSaveDialog` runs between the answer and the save dialog (the menu item moves the focus
// there). The program stays open when the user chose to save and then cancelled the save dialog
// or the file could not be written, so nothing the user meant to keep is lost.
ExitOutcome exitProgram(CommandContext& ctx, const LeavingWriters& write,
                        const std::function<void()>& beforeSaveDialog = {});

// The frame's close box: unlike the exit commands it can be taken back, since it is easily hit by
// mistake. An unsaved picture is offered for saving with Save, Discard and Cancel; Cancel, a
// cancelled save dialog and a failed write keep the program running. A saved picture closes at
// once, without the farewell.
ExitOutcome closeProgram(CommandContext& ctx, const LeavingWriters& write);

}  // namespace moyan
