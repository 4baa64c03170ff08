#include "ui/startup/CommandLine.h"

#include <QCommandLineParser>

#include "model/ModelTexts.h"
#include "shell/ShellTexts.h"
#include "ui/intro/VersionText.h"

namespace moyan {

namespace {

// QGuiApplication's and QApplication's own options; QApplication removes them from argv once it
// is made, which is after the command line has been read.
constexpr const char* kQtOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "title",         "name",    "qmljsdebugger"};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb",
                                    "sync",    "visual",      "ncols",  "cmap"};

std::string helpText() {
    const struct {
        const char* names;
        const char* text;
    } options[] = {{"-h, --help", texts::kHelpOption},
                   {"-v, --version", texts::kVersionOption},
                   {"--no-intro", texts::kNoIntroOption}};
    std::string text = std::string(texts::kUsage) + "\n" + texts::kCommandLineSummary + "\n\n" +
                       texts::kOptionsHeading + "\n";
    for (const auto& o : options) {
        std::string line = std::string("  ") + o.names;
        line.resize(18, ' ');
        text += line + o.text + "\n";
    }
    return text;
}

std::string versionLine() { return std::string(texts::kAppTitle) + " " + versionText() + "\n"; }

}  // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{"h", "help", "?"});
    const QCommandLineOption version(QStringList{"v", "version"});
    const QCommandLineOption noIntro("no-intro");
    parser.addOptions({help, version, noIntro});
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption o(name, {}, "value");
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption o(name);
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }

    CommandLine result;
    auto fail = [&result](const std::string& why) {
        result.exit = true;
        result.status = 2;
        result.err = why + "\n\n" + helpText();
        return result;
    };
    if (!parser.parse(arguments)) {
        // Qt's own message is in English whatever the language; say it in ours.
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString name = unknown.first();
            return fail(texts::kUnknownOption + std::string(name.size() == 1 ? "-" : "--") +
                        name.toStdString());
        }
        return fail(texts::kBadCommandLine + parser.errorText().toStdString());
    }
    // One drawing file may follow the options.
    if (parser.positionalArguments().size() > 1)
        return fail(texts::kUnexpectedArgument + parser.positionalArguments()[1].toStdString());
    if (parser.isSet(help)) {
        result.exit = true;
        result.out = helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.exit = true;
        result.out = versionLine();
        return result;
    }
    result.noIntro = parser.isSet(noIntro);
    if (!parser.positionalArguments().isEmpty())
        result.file = parser.positionalArguments().first().toStdString();
    return result;
}

}  // namespace moyan
