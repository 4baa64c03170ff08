// SPDX-License-Identifier: GPL-3.0-or-later
#include "fillwindow/DisplayWindow.h"
#include "fillwindow/HatchFill.h"
#include "fillwindow/WindowClip.h"
#include "ui/mainwindow/Commands.h"
#include "ui/mainwindow/Form1.h"

namespace moyan {

void bindFillWindowCommands(Form1& w) {
    w.bindCommand({"fillin", "tianchong"}, hatchFillCommand);
    // Mouse entry leaves the keyboard focus where it was, so neither command moves it.
    w.bindCommand({"load"}, defineDisplayWindow);
    w.bindCommand({"open"}, clipFigureToWindow);
}

}  // namespace moyan
