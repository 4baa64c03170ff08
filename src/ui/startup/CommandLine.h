// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <optional>
#include <string>

#include "ui/widgets/Language.h"

namespace moyan {

// What the command line asks for. `--help`, `--version` and a wrong command line are answered
// without a window: `exit` is set, with the text for standard output or standard error and the
// exit status (2 for a command line the program cannot follow).
struct CommandLine {
    bool exit = false;
    int status = 0;
    std::string out;
    std::string err;
    bool noIntro = false;
    // Qt's own -platform and -platformpluginpath (the last of each given), which decide whether
    // a window can open at all; empty when not given.
    std::string platform;
    std::string platformPluginPath;
    std::string file;                  // a drawing to open, or empty
    std::optional<Language> language;  // --lang zh|en, when given
};

// Reads the arguments, the program's name first. Every option may be written with one dash or
// two. The options Qt itself takes (-platform, -style, -display, ...) are let through for
// QApplication, which consumes them afterwards; every fault is named in our words, never left to
// Qt's parser. The texts are in the language of `translations` (Chinese when it has none).
CommandLine readCommandLine(const QStringList& arguments,
                            const Translations& translations = Translations());

}  // namespace moyan
