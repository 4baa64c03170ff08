// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup/StartUp.h"

#include "ui/intro/SplashWindow.h"
#include "ui/intro/StartWindow.h"

namespace moyan {

// The splash is made only once the start window reports finished, and `showMainWindow` runs
// straight from the splash's own finished signal, so the three windows come strictly one after
// another.
void startProgram(std::function<void()> showMainWindow, bool runTimer) {
    auto* start = new StartWindow(runTimer);
    QObject::connect(start, &StartWindow::finished, [showMainWindow] {
        auto* splash = new SplashWindow;
        QObject::connect(splash, &SplashWindow::finished, showMainWindow);
        splash->show();
        splash->activateWindow();
        splash->setFocus(Qt::OtherFocusReason);
    });
    start->show();
}

}  // namespace moyan
