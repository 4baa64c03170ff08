// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace moyan {

// The program's opening: the start window, then the splash, then `showMainWindow`, each window
// made when the one before it is done and destroyed when it is left. With `runTimer` false the
// start window does not tick by itself (tests drive it).
void startProgram(std::function<void()> showMainWindow, bool runTimer = true);

}  // namespace moyan
