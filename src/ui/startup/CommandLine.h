#pragma once

#include <QStringList>
#include <string>

namespace moyan {

// What the command line asks for. `--help`, `--version` and a wrong command line are answered
// without a window: `exit` is set, with the text for standard output or standard error and the
// exit status.
struct CommandLine {
    bool exit = false;
    int status = 0;
    std::string out;
    std::string err;
    bool noIntro = false;
    std::string file;  // a drawing to open, or empty
};

// Reads the arguments, the program's name first. The options Qt itself takes (-platform, -style,
// -display, ...) are let through for QApplication, which consumes them afterwards.
CommandLine readCommandLine(const QStringList& arguments);

}  // namespace moyan
