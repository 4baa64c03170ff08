// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/startup/CommandLine.h"

namespace moyan {

// What decides whether Qt can open a window, gathered before QApplication is made: Qt itself
// aborts (status 134, a core dump and several lines in English) when it cannot.
struct DisplaySystem {
    std::optional<std::string> qpaPlatform;  // QT_QPA_PLATFORM
    std::optional<std::string> display;      // DISPLAY
    std::optional<std::string> waylandDisplay;
    std::optional<std::string> sessionType;  // XDG_SESSION_TYPE
    // The names of the installed platform plugins, lower case; asked only when a platform is
    // named, since finding them reads every plugin's metadata.
    std::function<std::vector<std::string>()> platformPlugins;
    // Whether an X server answers at the given display name.
    std::function<bool(const std::string&)> xServerAnswers;
    // Whether the Wayland compositor's socket is there (WAYLAND_DISPLAY, or wayland-0, in
    // XDG_RUNTIME_DIR).
    std::function<bool()> waylandAnswers;
    // Holds the X connection the check made open as long as this object lives: an X server
    // resets when its last client leaves (Xvfb does by default), and a reset just as Qt
    // connects would refuse Qt. Kept until QApplication has connected.
    std::shared_ptr<void> heldConnection;
};

struct StartFailure {
    int status;
    std::string message;  // one line, no line break
};

// Why no window can open, or nothing. A platform named on the command line that does not
// exist is the user's command line (status 2); a missing or silent display, or a wrong
// QT_QPA_PLATFORM, is the environment's (status 1).
// The message is in the language of `translations`.
std::optional<StartFailure> checkDisplay(const CommandLine& commandLine,
                                         const DisplaySystem& system,
                                         const Translations& translations = Translations());

// The running system's environment, plugins and X server.
DisplaySystem runningDisplaySystem(const CommandLine& commandLine);

}  // namespace moyan
