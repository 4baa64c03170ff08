// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace moyan {

// On X11 a window asks to be activated only once it is mapped, which happens after the handler
// that showed it has returned. A handler that shows a window (the text dialog after a typed
// point) and then hands the focus back to `main` would lose it again to that late activation.
// For every window of `main` still waiting to appear, this takes the activation back to `main`
// and the focus to `focus` when it comes - unless the user has reached that window first.
void keepFocusPastLateActivations(QWidget& main, QWidget& focus);

}  // namespace moyan
