// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup/CommandLine.h"

#include <algorithm>
#include <vector>

#include "ui/intro/VersionText.h"
#include "ui/startup/StartupTexts.h"
#include "ui/widgets/WidgetTexts.h"

namespace moyan {

namespace {

// Help, Version, NoIntro and Lang are the program's own options. QtValue options take a value and
// QtFlag options take none; both are checked here and otherwise left for QApplication.
enum class Meaning { Help, Version, NoIntro, Lang, QtValue, QtFlag };

struct Option {
    const char* name;
    Meaning meaning;
    // Qt reads `-name=value` for a few of its options; the rest take their value from the next
    // argument only, and would silently ignore the joined form.
    bool joinedValue = false;
};

// Our options, then QGuiApplication's and QApplication's own: QApplication removes those from
// argv once it is made, which is after the command line has been read.
constexpr Option kOptions[] = {
    {"h", Meaning::Help},
    {"help", Meaning::Help},
    {"?", Meaning::Help},
    {"v", Meaning::Version},
    {"version", Meaning::Version},
    {"no-intro", Meaning::NoIntro},
    {"lang", Meaning::Lang, true},
    {"platform", Meaning::QtValue},
    {"platformpluginpath", Meaning::QtValue},
    {"platformtheme", Meaning::QtValue},
    {"plugin", Meaning::QtValue},
    {"qwindowgeometry", Meaning::QtValue},
    {"qwindowicon", Meaning::QtValue},
    {"qwindowtitle", Meaning::QtValue},
    {"session", Meaning::QtValue},
    {"display", Meaning::QtValue},
    {"geometry", Meaning::QtValue},
    {"style", Meaning::QtValue, true},
    {"stylesheet", Meaning::QtValue, true},
    {"title", Meaning::QtValue},
    {"name", Meaning::QtValue},
    {"qmljsdebugger", Meaning::QtValue, true},
    {"reverse", Meaning::QtFlag},
    {"widgetcount", Meaning::QtFlag},
    {"nograb", Meaning::QtFlag},
    {"dograb", Meaning::QtFlag},
    {"sync", Meaning::QtFlag},
    {"visual", Meaning::QtFlag},
    {"ncols", Meaning::QtFlag},
    {"cmap", Meaning::QtFlag},
};

// Matching is exact and case-sensitive on the name without its dashes, so "-h" and "--h" both find
// "h". An unknown name gives nullptr.
const Option* findOption(const std::string& name) {
    const auto* found = std::find_if(std::begin(kOptions), std::end(kOptions),
                                     [&name](const Option& o) { return name == o.name; });
    return found == std::end(kOptions) ? nullptr : found;
}

// Each name column is padded with blanks to 18 characters; "  --no-intro" is 12 characters and
// gets 6 blanks. `resize` would cut off a longer name.
std::string helpText(const Translations& t) {
    using namespace uitexts;
    const struct {
        const char* names;
        const char* text;
    } options[] = {{"-h, --help", kHelpOption},
                   {"-v, --version", kVersionOption},
                   {"--no-intro", kNoIntroOption},
                   {"--lang zh|en", kLangOption}};
    auto text = [&t](const char* source) { return t.utf8(kCommandLineContext, source); };
    std::string help =
        text(kUsage) + "\n" + text(kCommandLineSummary) + "\n\n" + text(kOptionsHeading) + "\n";
    for (const auto& o : options) {
        std::string line = std::string("  ") + o.names;
        line.resize(18, ' ');
        help += line + text(o.text) + "\n";
    }
    return help;
}

// The first line holds the translated title and the version. Each licence line follows, translated
// and ending in a newline.
std::string versionAndLicence(const Translations& t) {
    std::string text =
        t.utf8(uitexts::kCommonContext, uitexts::kAppTitle) + " " + moyan::versionText(t) + "\n";
    for (const char* line : uitexts::kLicenceLines)
        text += t.utf8(uitexts::kCommandLineContext, line) + "\n";
    return text;
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments, const Translations& translations) {
    using namespace uitexts;
    CommandLine result;
    // The fault replaces any text gathered so far, with status 2 and the full help after a blank
    // line. A copy of `result` is returned, so callers can write `return fail(...)`.
    auto fail = [&result, &translations](const char* fault, const std::string& argument) {
        result.exit = true;
        result.status = 2;
        result.out.clear();
        result.err = translations.utf8(kCommandLineContext, fault) + argument + "\n\n" +
                     helpText(translations);
        return result;
    };
    bool help = false;
    bool version = false;
    // Arguments that are no option: the drawing file to open.
    std::vector<std::string> positional;
    bool optionsEnded = false;
    // Index 0 is the program's name, so reading starts at 1.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const std::string argument = arguments[i].toStdString();
        // After "--", anything that does not start with '-' or is shorter than 2 characters is
        // positional. A lone "-" is therefore a file name.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            positional.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // For "--lang=zh", dashes = 2, equals = 6, `written` = "--lang" and the looked-up name is
        // "lang". For "-lang zh", dashes = 1. For "---x", the name looked up is "-x", which no
        // option matches.
        const std::size_t dashes = argument.compare(0, 2, "--") == 0 ? 2 : 1;
        const std::size_t equals = argument.find('=');
        const std::string written = argument.substr(0, equals);
        const Option* option = findOption(written.substr(dashes));
        // The fault names the option as written, without any "=value".
        if (!option) return fail(kUnknownOption, written);
        const bool joined = equals != std::string::npos;
        std::string value;
        switch (option->meaning) {
            case Meaning::Help:
            case Meaning::Version:
            case Meaning::NoIntro:
            case Meaning::QtFlag:
                if (joined) return fail(kOptionTakesNoValue, argument);
                break;
            case Meaning::Lang:
            case Meaning::QtValue:
                // An option Qt reads only from the next argument refuses the joined form, so
                // "-platform=xcb" fails here, while "-style=fusion" is accepted.
                if (joined && !option->joinedValue) return fail(kOptionValueApart, argument);
                if (joined) {
                    value = argument.substr(equals + 1);
                } else {
                    // An option that needs a value fails when it is the last argument.
                    if (i + 1 >= arguments.size()) return fail(kOptionNeedsValue, written);
                    // The next argument is taken whatever it looks like. "--lang --help" therefore
                    // makes "--help" the language, which then fails as unknown.
                    value = arguments[++i].toStdString();
                }
                break;
        }
        switch (option->meaning) {
            case Meaning::Help:
                help = true;
                break;
            case Meaning::Version:
                version = true;
                break;
            case Meaning::NoIntro:
                result.noIntro = true;
                break;
            case Meaning::Lang:
                // A later --lang replaces an earlier one.
                result.language = languageFromCode(value);
                if (!result.language) return fail(kUnknownLanguage, value);
                break;
            case Meaning::QtValue:
                // Each -platform or -platformpluginpath overwrites the last, so the last one given
                // wins. Other Qt values are only checked.
                if (std::string(option->name) == "platform") result.platform = value;
                if (std::string(option->name) == "platformpluginpath")
                    result.platformPluginPath = value;
                break;
            case Meaning::QtFlag:
                break;
        }
    }
    // One drawing file may follow the options.
    if (positional.size() > 1) return fail(kUnexpectedArgument, positional[1]);
    // Help wins when both help and version are given. Either one exits with status 0 only if no
    // fault came earlier, since any fault has already returned.
    if (help) {
        result.exit = true;
        result.out = helpText(translations);
    } else if (version) {
        result.exit = true;
        result.out = versionAndLicence(translations);
    }
    // A file given together with --help or --version is still recorded.
    if (!positional.empty()) result.file = positional.front();
    return result;
}

}  // namespace moyan
