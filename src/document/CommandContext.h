// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas/Canvas.h"
#include "dialogs/Dialogs.h"
#include "model/DrawingState.h"
#include "model/Settings.h"

namespace moyan {

// What every command touches: the window's drawing record, its canvas, the dialogs it may
// show and the program-wide settings. The window builds one per command.
struct CommandContext {
    DrawingState& state;
    Canvas& canvas;
    Dialogs& dialogs;
    ProgramSettings& settings;
};

// Where the window should put the keyboard focus once a command has run.
enum class FocusRequest { Unchanged, Text5, PointInput, SaveButton };

}  // namespace moyan
