// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup/DisplayCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <algorithm>
#include <cstdlib>

#include "ui/startup/StartupTexts.h"

#ifdef MOYAN_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace moyan {

namespace {

// The result always holds at least one part. An empty text gives {""}, "a;;b" gives {"a","","b"}
// and a trailing separator gives a trailing empty part.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

// Only ASCII capitals change; bytes of 0x80 and above pass through untouched.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return text;
}

// `rfind` from position 0 can only match at the start, so this is a prefix test.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Names are joined with the separator only between them; an empty list gives "".
std::string joined(const std::vector<std::string>& names, const std::string& separator) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : separator) + name;
    return text;
}

// A message with %1 filled in.
std::string message(const Translations& t, const char* source, const std::string& value = {}) {
    // The value is substituted only when the translated text holds %1; otherwise it is dropped.
    const QString text = t.text(uitexts::kDisplayContext, source);
    return (text.contains("%1") ? text.arg(QString::fromStdString(value)) : text).toStdString();
}

// Why the given platform cannot show a window, or nothing when it can or when only Qt can
// tell (platforms other than X and Wayland draw to a framebuffer, a VNC port or nowhere).
std::optional<StartFailure> platformFailure(const std::string& platform,
                                            const DisplaySystem& system, const Translations& t) {
    using namespace uitexts;
    // For X, an unset or empty DISPLAY fails before any connection is tried; otherwise the server
    // must answer. For Wayland, the message depends on whether WAYLAND_DISPLAY was set. Both
    // failures have status 1.
    if (startsWith(platform, "xcb")) {
        const std::string display = system.display.value_or("");
        if (display.empty()) return StartFailure{1, message(t, kNoDisplay)};
        if (!system.xServerAnswers(display))
            return StartFailure{1, message(t, kDisplayUnreachable, display)};
    } else if (startsWith(platform, "wayland")) {
        if (!system.waylandAnswers()) {
            const std::string display = system.waylandDisplay.value_or("");
            return StartFailure{1, display.empty() ? message(t, kNoWaylandDisplay)
                                                   : message(t, kWaylandUnreachable, display)};
        }
    }
    return std::nullopt;
}

#ifdef MOYAN_HAVE_XCB
// One connection to an X server, closed when it is dropped or another is opened.
class XConnection {
  public:
    XConnection() = default;
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;
    ~XConnection() { close(); }
    // Any earlier connection is closed first, so at most one is open at a time.
    void open(const std::string& display) {
        close();
        connection_ = xcb_connect(display.c_str(), nullptr);
    }
    // Both the pointer and xcb's error state are checked.
    bool answers() const { return connection_ && xcb_connection_has_error(connection_) == 0; }

  private:
    void close() {
        if (connection_) xcb_disconnect(connection_);
        connection_ = nullptr;
    }
    xcb_connection_t* connection_ = nullptr;
};
#endif

}  // namespace

std::optional<StartFailure> checkDisplay(const CommandLine& commandLine,
                                         const DisplaySystem& system, const Translations& t) {
    using namespace uitexts;
    // Qt reads -platform before QT_QPA_PLATFORM, and either may list fallbacks after ';', each
    // with its options after ':'.
    const bool fromCommandLine = !commandLine.platform.empty();
    // -platform from the command line takes priority over QT_QPA_PLATFORM.
    const std::string named =
        fromCommandLine ? commandLine.platform : system.qpaPlatform.value_or("");
    std::vector<std::string> candidates;
    // "Wayland:opt;xcb" gives candidates {"wayland","xcb"}. An entry left empty once its options
    // are cut off, such as in ";", is skipped.
    for (const std::string& entry : split(named, ';')) {
        const std::string name = lowerCase(split(entry, ':').front());
        if (!name.empty()) candidates.push_back(name);
    }
    // With nothing named, a Wayland session whose socket exists is accepted. Anything else,
    // including a Wayland session with no socket, is checked as X.
    if (candidates.empty()) {
        // Qt's own choice: X, or Wayland first in a Wayland session.
        if (lowerCase(system.sessionType.value_or("")) == "wayland" && system.waylandAnswers())
            return std::nullopt;
        return platformFailure("xcb", system, t);
    }

    // The plugin scan runs only here, once at least one platform is named.
    const std::vector<std::string> installed = system.platformPlugins();
    std::optional<StartFailure> first;
    // Candidates with no installed plugin are skipped. The first installed one that can show a
    // window ends the check with no failure. Otherwise the first failure found is kept, so with
    // "wayland;xcb", both installed and neither reachable, Wayland's message is reported.
    for (const std::string& name : candidates) {
        if (std::find(installed.begin(), installed.end(), name) == installed.end()) continue;
        const auto failure = platformFailure(name, system, t);
        if (!failure) return std::nullopt;
        if (!first) first = failure;
    }
    if (first) return first;
    // No named platform is installed. The message lists the installed plugins, joined with the
    // translated separator. The status is 2 when the name came from the command line and 1 when it
    // came from the environment.
    const std::string text =
        message(t, fromCommandLine ? kUnknownPlatform : kUnknownPlatformFromEnvironment, named) +
        message(t, kAvailablePlatforms, joined(installed, message(t, kListSeparator)));
    return StartFailure{fromCommandLine ? 2 : 1, text};
}

DisplaySystem runningDisplaySystem(const CommandLine& commandLine) {
    // An unset variable gives nullopt, while one set to empty gives "", and the checks above treat
    // these alike through `value_or("")`.
    auto variable = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    DisplaySystem system;
    system.qpaPlatform = variable("QT_QPA_PLATFORM");
    system.display = variable("DISPLAY");
    system.waylandDisplay = variable("WAYLAND_DISPLAY");
    system.sessionType = variable("XDG_SESSION_TYPE");
    const std::string pluginPath = commandLine.platformPluginPath;
    // The plugin path is copied into the closure, so the closure does not depend on `commandLine`
    // staying alive.
    system.platformPlugins = [pluginPath,
                              environmentPath = variable("QT_QPA_PLATFORM_PLUGIN_PATH")] {
        // Where Qt looks for platform plugins, in its order.
        QStringList folders;
        // The folders are searched as -platformpluginpath, then QT_QPA_PLATFORM_PLUGIN_PATH, then
        // each library path's "platforms" folder.
        if (!pluginPath.empty()) folders << QString::fromStdString(pluginPath);
        if (environmentPath) folders << QString::fromStdString(*environmentPath);
        for (const QString& path : QCoreApplication::libraryPaths()) folders << path + "/platforms";
        std::vector<std::string> names;
        for (const QString& folder : folders) {
            const QDir dir(folder);
            for (const QString& file : dir.entryList(QDir::Files)) {
                // A file without plugin metadata gives an empty object and adds no names.
                const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
                for (const auto key : meta.value("MetaData").toObject().value("Keys").toArray()) {
                    const std::string name = lowerCase(key.toString().toStdString());
                    // A name found again in a later folder is dropped, and the first-found order
                    // is kept.
                    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
                        names.push_back(name);
                }
            }
        }
        return names;
    };
#ifdef MOYAN_HAVE_XCB
    // The connection lives in shared ownership inside `system`, so the last one `xServerAnswers`
    // opened stays open while the DisplaySystem or any copy of it lives.
    auto held = std::make_shared<XConnection>();
    system.heldConnection = held;
    system.xServerAnswers = [held](const std::string& display) {
        held->open(display);
        return held->answers();
    };
#else
    // Without xcb support, any non-empty DISPLAY counts as answering.
    system.xServerAnswers = [](const std::string&) { return true; };
#endif
    system.waylandAnswers = [display = system.waylandDisplay,
                             runtime = variable("XDG_RUNTIME_DIR")] {
        // An unset or empty WAYLAND_DISPLAY means "wayland-0". An absolute name is checked as it
        // stands, and anything else is looked up under XDG_RUNTIME_DIR, so wayland-1 with
        // /run/user/1000 checks "/run/user/1000/wayland-1". With no runtime directory, a relative
        // name fails.
        const std::string name = display.value_or("").empty() ? "wayland-0" : *display;
        if (name.front() == '/') return QFileInfo::exists(QString::fromStdString(name));
        return runtime && QFileInfo::exists(QString::fromStdString(*runtime + "/" + name));
    };
    return system;
}

}  // namespace moyan
