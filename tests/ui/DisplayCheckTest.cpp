// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ui/startup/DisplayCheck.h"

namespace moyan {
namespace {

// A system with the given variables, the usual plugins, an X server at ":5" only and a Wayland
// socket only when `wayland` is set.
DisplaySystem systemWith(std::optional<std::string> platform, std::optional<std::string> display,
                         bool wayland = false,
                         std::optional<std::string> waylandDisplay = std::nullopt,
                         std::optional<std::string> session = std::nullopt) {
    // Each probe is a lambda over fixed data, so every case carries its own answers and nothing
    // asks the real machine for plugins, X servers or Wayland sockets.
    DisplaySystem system;
    system.qpaPlatform = platform;
    system.display = display;
    system.waylandDisplay = waylandDisplay;
    system.sessionType = session;
    // The plugins are listed in this order, and the not-found messages below expect the same
    // order: "xcb、offscreen、minimal、wayland".
    system.platformPlugins = [] {
        return std::vector<std::string>{"xcb", "offscreen", "minimal", "wayland"};
    };
    // An X server answers only for the exact name ":5", so ":99" and an unset or empty DISPLAY all
    // count as no X server.
    system.xServerAnswers = [](const std::string& name) { return name == ":5"; };
    // `wayland` is captured by value, so the lambda stays valid after systemWith returns its copy
    // of the system.
    system.waylandAnswers = [wayland] { return wayland; };
    return system;
}

// Only the platform field is set; every other CommandLine field keeps its default.
CommandLine withPlatform(const std::string& platform) {
    CommandLine line;
    line.platform = platform;
    return line;
}

TEST(DisplayCheck, AWindowCanOpen) {
    // The cases fix these rules. A command-line platform wins over QT_QPA_PLATFORM ("xcb" over
    // "bogus"). A ';' list moves on to the next entry when a plugin is missing or its display is
    // silent. Text after ':' is ignored ("xcb:nograb"). Names match regardless of case
    // ("OFFSCREEN").
    const struct {
        const char* what;
        CommandLine line;
        DisplaySystem system;
    } cases[] = {
        {"X answers", {}, systemWith(std::nullopt, ":5")},
        {"offscreen from the environment", {}, systemWith("offscreen", std::nullopt)},
        {"offscreen on the command line", withPlatform("offscreen"), systemWith("xcb", "")},
        {"the command line before the environment", withPlatform("xcb"), systemWith("bogus", ":5")},
        {"a fallback after a missing plugin", {}, systemWith("nosuch;xcb", ":5")},
        {"a fallback after a silent display", {}, systemWith("wayland;xcb", ":5")},
        {"platform options after a colon", withPlatform("xcb:nograb"), systemWith({}, ":5")},
        {"a Wayland session", {}, systemWith({}, std::nullopt, true, "wayland-1", "wayland")},
        {"an upper-case name", {}, systemWith("OFFSCREEN", std::nullopt)},
    };
    for (const auto& c : cases) {
        const auto failure = checkDisplay(c.line, c.system);
        // gtest evaluates the streamed message only when the expectation fails, which is when
        // failure holds a value, so failure->message is read only on a non-empty result.
        EXPECT_FALSE(failure) << c.what << ": " << failure->message;
    }
}

TEST(DisplayCheck, SaysInOneLineWhyNoWindowCanOpen) {
    // Status 2 is expected only when the command line names a platform that does not exist. Every
    // other case is status 1, including a missing platform named by QT_QPA_PLATFORM. When every
    // entry of a list fails, the first entry's reason is reported.
    const struct {
        const char* what;
        CommandLine line;
        DisplaySystem system;
        int status;
        std::string message;
    } cases[] = {
        {"no DISPLAY",
         {},
         systemWith(std::nullopt, std::nullopt),
         1,
         "无法连接到图形显示（DISPLAY 未设置）"},
        {"an empty DISPLAY",
         {},
         systemWith(std::nullopt, ""),
         1,
         "无法连接到图形显示（DISPLAY 未设置）"},
        {"no X server there",
         {},
         systemWith(std::nullopt, ":99"),
         1,
         "无法连接到图形显示（DISPLAY=:99）"},
        {"xcb named, no DISPLAY", withPlatform("xcb"), systemWith("offscreen", std::nullopt), 1,
         "无法连接到图形显示（DISPLAY 未设置）"},
        {"a Wayland session without its socket falls back to X",
         {},
         systemWith({}, std::nullopt, false, std::nullopt, "wayland"),
         1,
         "无法连接到图形显示（DISPLAY 未设置）"},
        {"Wayland without its socket",
         {},
         systemWith("wayland", ":5"),
         1,
         "无法连接到图形显示（WAYLAND_DISPLAY 未设置）"},
        {"Wayland's socket missing",
         {},
         systemWith("wayland", ":5", false, "wayland-3"),
         1,
         "无法连接到图形显示（WAYLAND_DISPLAY=wayland-3）"},
        {"every fallback fails: the first reason",
         {},
         systemWith("xcb;wayland", std::nullopt),
         1,
         "无法连接到图形显示（DISPLAY 未设置）"},
        {"a platform the command line names that does not exist", withPlatform("bogus"),
         systemWith(std::nullopt, ":5"), 2,
         "没有这个图形平台：bogus（可用的有：xcb、offscreen、minimal、wayland）"},
        {"a platform QT_QPA_PLATFORM names that does not exist",
         {},
         systemWith("bogus", ":5"),
         1,
         "环境变量 QT_QPA_PLATFORM 指定的图形平台不存在：bogus（可用的有：xcb、offscreen、minimal、"
         "wayland）"},
    };
    for (const auto& c : cases) {
        const auto failure = checkDisplay(c.line, c.system);
        // ASSERT_TRUE returns from the whole test on failure; this guards the dereferences below
        // but also leaves later cases unchecked.
        ASSERT_TRUE(failure) << c.what;
        EXPECT_EQ(failure->status, c.status) << c.what;
        EXPECT_EQ(failure->message, c.message) << c.what;
    }
}

// The running system's plugins are read from Qt's own plugin folders.
TEST(DisplayCheck, FindsTheInstalledPlatformPlugins) {
    // Here the real system's plugin lister is called, so the test requires only that these three
    // names are present, not their order or the absence of others.
    const auto plugins = runningDisplaySystem({}).platformPlugins();
    for (const char* name : {"xcb", "offscreen", "minimal"})
        EXPECT_NE(std::find(plugins.begin(), plugins.end(), name), plugins.end()) << name;
}

}  // namespace
}  // namespace moyan
