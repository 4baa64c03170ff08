// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

class QWidget;

namespace moyan {

// One line for a control of the main window, found by its object name: what it does and what
// it will ask for, with units. The text is the source text of the "Tooltips" context.
struct Tooltip {
    const char* objectName;
    const char* text;
};

// Every button and menu item of the main window.
std::span<const Tooltip> tooltipTable();

// Gives every button and menu item of `mainWindow` its tooltip in the loaded language, lets the
// menus show them, and gives them again whenever the language changes or a menu that builds its
// items afresh (the recent drawings) is opened.
void applyTooltips(QWidget& mainWindow);

}  // namespace moyan
