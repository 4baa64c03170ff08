// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ui/startup/CommandLine.h"

namespace moyan {
namespace {

TEST(CommandLine, OptionsThatStartTheProgram) {
    const struct {
        QStringList arguments;
        bool noIntro;
        const char* file = "";  // the drawing to open
    } cases[] = {
        {{"moyan"}, false},
        {{"moyan", "--no-intro"}, true},
        // Qt's own options are left for QApplication, with or without their value.
        {{"moyan", "-platform", "offscreen", "--no-intro"}, true},
        {{"moyan", "-style=fusion", "-reverse"}, false},
        {{"moyan", "--style", "fusion", "-no-intro", "-stylesheet=a.qss"}, true},
        {{"moyan", "-platform", "--no-intro"}, false},
        {{"moyan", "--no-intro", "my drawing.moyan"}, true, "my drawing.moyan"},
        {{"moyan", "plain.bmp"}, false, "plain.bmp"},
    };
    for (const auto& c : cases) {
        const CommandLine line = readCommandLine(c.arguments);
        EXPECT_FALSE(line.exit) << c.arguments.join(' ').toStdString() << line.err;
        EXPECT_EQ(line.noIntro, c.noIntro) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(line.file, c.file) << c.arguments.join(' ').toStdString();
    }
}

TEST(CommandLine, HelpAndVersionEndWithoutAWindow) {
    for (const char* option : {"--help", "-h", "-?", "-help"}) {
        const CommandLine line = readCommandLine({"moyan", option});
        EXPECT_TRUE(line.exit) << option;
        EXPECT_EQ(line.status, 0) << option;
        EXPECT_EQ(line.out.rfind("用法：moyan [选项] [绘图文件]\n", 0), 0u) << line.out;
        EXPECT_NE(line.out.find("--no-intro"), std::string::npos);
        EXPECT_TRUE(line.err.empty());
    }
    const CommandLine version = readCommandLine({"moyan", "--version", "--no-intro"});
    EXPECT_TRUE(version.exit);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("墨砚画板 版本 " MOYAN_VERSION "\n", 0), 0u) << version.out;
    // The licence follows the version.
    EXPECT_NE(version.out.find("GPL-3.0-or-later"), std::string::npos) << version.out;
}

// Qt's -platform and -platformpluginpath decide whether a window can open; the parser hands
// them on, the last of each given, in either spelling.
TEST(CommandLine, KeepsThePlatformQtWillUse) {
    const CommandLine line = readCommandLine({"moyan", "-platform", "xcb", "--platform",
                                              "offscreen", "-platformpluginpath", "/opt/qpa"});
    EXPECT_FALSE(line.exit) << line.err;
    EXPECT_EQ(line.platform, "offscreen");
    EXPECT_EQ(line.platformPluginPath, "/opt/qpa");
    EXPECT_EQ(readCommandLine({"moyan"}).platform, "");
}

// Every fault is named in our words: the Chinese line, then the usage, nothing from Qt's parser
// in English, and status 2.
TEST(CommandLine, AWrongCommandLineNamesTheFaultAndShowsTheUsage) {
    const struct {
        QStringList arguments;
        const char* fault;
    } cases[] = {
        {{"moyan", "--bogus"}, "未知的选项：--bogus\n"},
        {{"moyan", "-x"}, "未知的选项：-x\n"},
        {{"moyan", "--bogus=3"}, "未知的选项：--bogus\n"},
        {{"moyan", "-hv"}, "未知的选项：-hv\n"},
        {{"moyan", "a.moyan", "b.moyan"}, "多余的参数：b.moyan\n"},
        {{"moyan", "--", "--no-intro", "b"}, "多余的参数：b\n"},
        {{"moyan", "--no-intro=1"}, "这个选项不带值：--no-intro=1\n"},
        {{"moyan", "--no-intro=x"}, "这个选项不带值：--no-intro=x\n"},
        {{"moyan", "--version="}, "这个选项不带值：--version=\n"},
        {{"moyan", "-reverse=1"}, "这个选项不带值：-reverse=1\n"},
        {{"moyan", "-platform"}, "这个选项缺少值：-platform\n"},
        {{"moyan", "--no-intro", "--style"}, "这个选项缺少值：--style\n"},
        {{"moyan", "-platform=xcb"}, "这个选项的值要用空格与它隔开：-platform=xcb\n"},
        // A fault decides even after --help: the user asked for something the program cannot
        // follow.
        {{"moyan", "--help", "--bogus"}, "未知的选项：--bogus\n"},
    };
    for (const auto& c : cases) {
        const CommandLine line = readCommandLine(c.arguments);
        EXPECT_TRUE(line.exit) << c.fault;
        EXPECT_EQ(line.status, 2) << c.fault;
        EXPECT_EQ(line.err.rfind(c.fault, 0), 0u) << line.err;
        EXPECT_NE(line.err.find("用法：moyan [选项]"), std::string::npos) << c.fault;
        EXPECT_TRUE(line.out.empty()) << c.fault;
        for (const char* english : {"Unknown", "Missing", "Unexpected", "value", "option"})
            EXPECT_EQ(line.err.find(english), std::string::npos) << line.err;
    }
}

}  // namespace
}  // namespace moyan
