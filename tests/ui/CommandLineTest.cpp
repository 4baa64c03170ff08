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
    for (const char* option : {"--help", "-h", "-?"}) {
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
    EXPECT_EQ(version.out, "墨砚画板 版本 " MOYAN_VERSION "\n");
}

TEST(CommandLine, AWrongCommandLineNamesTheFaultAndShowsTheUsage) {
    const struct {
        QStringList arguments;
        const char* fault;
    } cases[] = {
        {{"moyan", "--bogus"}, "未知的选项：--bogus"},
        {{"moyan", "-x"}, "未知的选项：-x"},
        {{"moyan", "a.moyan", "b.moyan"}, "多余的参数：b.moyan"},
        {{"moyan", "--no-intro=1"}, "命令行有误："},
        {{"moyan", "-platform"}, "命令行有误："},
    };
    for (const auto& c : cases) {
        const CommandLine line = readCommandLine(c.arguments);
        EXPECT_TRUE(line.exit) << c.fault;
        EXPECT_NE(line.status, 0) << c.fault;
        EXPECT_EQ(line.err.rfind(c.fault, 0), 0u) << line.err;
        EXPECT_NE(line.err.find("用法：moyan [选项]"), std::string::npos) << c.fault;
        EXPECT_TRUE(line.out.empty()) << c.fault;
    }
}

}  // namespace
}  // namespace moyan
