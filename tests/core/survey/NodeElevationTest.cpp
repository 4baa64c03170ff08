// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/survey/SurveyFixture.h"
#include "files/FileTexts.h"
#include "support/SmallDisk.h"
#include "survey/Interpolation.h"
#include "survey/NodeElevation.h"
#include "survey/SurveyTexts.h"

namespace moyan {
namespace {

using Op = testing::RecordingCanvas::Op;
using testing::fileBytes;
using testing::surveyFixture;

// Drives the node elevation command through scripted dialogs and a recording canvas, and checks
// the interpolation it rests on. The command draws the node grid, asks for a discrete point file,
// interpolates every node, marks the points and asks where to save. Each test sets the open and
// save answers in run, then reads the dialog log, the canvas calls and the scratch folder. The
// fixture gives the canvas foreground and the state draw colour different values, so grid lines
// and point marks can be told apart.
struct NodeElevationTest : testing::SurveyFixture {
    void SetUp() override {
        SurveyFixture::SetUp();
        canvas.setForeColor(0x0000FF);
        state.drawColor = 0x00FF00;
    }
    // Runs the command on a discrete point file, saving to `target` (nullopt cancels either).
    void run(std::optional<std::string> source, std::optional<std::string> target) {
        dialogs.files = {std::move(source), std::move(target)};
        computeNodeElevations(ctx);
    }
};

TEST_F(NodeElevationTest, GridIsDrawnColumnThenRowInTheForegroundColour) {
    // The grid spans x from -50 to 40 and y from 50 down to -40 in steps of 10, so each line stops
    // at the last node rather than at 50.
    drawNodeGrid(canvas);
    const auto lines = canvas.lines();
    ASSERT_EQ(lines.size(), 20u);
    for (int i = 0; i < 10; ++i) {
        const float at = -50.0f + 10.0f * i;
        const float down = 50.0f - 10.0f * i;
        const auto& column = lines[2 * i];
        const auto& row = lines[2 * i + 1];
        EXPECT_EQ(column.x1, at);
        EXPECT_EQ(column.y1, 50.0f);
        EXPECT_EQ(column.x2, at);
        EXPECT_EQ(column.y2, -40.0f);
        EXPECT_EQ(row.x1, -50.0f);
        EXPECT_EQ(row.y1, down);
        EXPECT_EQ(row.x2, 40.0f);
        EXPECT_EQ(row.y2, down);
        EXPECT_EQ(column.color, 0x0000FFu);
        EXPECT_EQ(row.color, 0x0000FFu);
    }
}

TEST(Interpolation, OnePointGivesEveryNodeItsElevation) {
    const SurveyPoint one[] = {{3.5f, -7.25f, 12.3f}};
    const NodeElevations e = interpolateNodes(one);
    for (int a = 0; a < kGridNodes; ++a)
        for (int b = 0; b < kGridNodes; ++b) EXPECT_FLOAT_EQ(e[a][b], 12.3f) << a << "," << b;
}

TEST(Interpolation, TwoPointsAtOppositeCorners) {
    const SurveyPoint two[] = {{-50, 50, 0}, {40, -40, 10}};
    const NodeElevations e = interpolateNodes(two);
    // Node 0,9 lies at (-50, -40), equally far from both points, so the weights are equal and give
    // the plain mean of 5.
    EXPECT_EQ(e[0][9], 5.0f);  // (-50, -40), as far from both
    EXPECT_EQ(e[9][0], 5.0f);  // (40, 50)
    // Node 9,9 holds the point at (40, -40) itself, but the other point still adds a tiny weight,
    // which pulls the result just below 10.
    EXPECT_NEAR(e[9][9], 10.0f, 1e-6f);
    EXPECT_LT(e[9][9], 10.0f);
    EXPECT_NEAR(e[0][0], 0.0f, 1e-6f);
    EXPECT_GT(e[0][0], 0.0f);
}

TEST(Interpolation, APointOnANodeDominatesIt) {
    // Weight 1000 on the node against 1 / 100 for each neighbour ten millimetres away.
    const SurveyPoint points[] = {{0, 10, 0}, {10, 0, 100}, {0, -10, 0}, {-10, 0, 0}};
    EXPECT_NEAR(interpolateElevation(10, 0, points),
                100.0 * 1000.0 / (1000.0 + 0.01 / 2 + 0.01 / 2 + 0.0025), 1e-3);
    // At the origin all four points are 10 away and weigh the same, so the result is the mean of
    // 0, 100, 0 and 0, which is 25.
    EXPECT_NEAR(interpolateElevation(0, 0, points), 25.0f, 1e-4f);
}

TEST(Interpolation, NoPointsGiveNoNumber) {
    EXPECT_TRUE(std::isnan(interpolateElevation(0, 0, {})));
}

TEST_F(NodeElevationTest, ResultFileMatchesTheHandMadeOneByteForByte) {
    const std::string target = (dir / "nodes.txt").string();
    run(surveyFixture("points.txt").string(), target);
    EXPECT_EQ(fileBytes(target), fileBytes(surveyFixture("nodes-expected.txt")));

    // Four dialogs come in order: the prompt, the open dialog, the done message and the save
    // dialog. The entries then show only the result, with no leftover temporary file.
    ASSERT_EQ(dialogs.shown.size(), 4u);
    EXPECT_EQ(dialogs.shown[0].text, "请输入离散点的坐标");
    EXPECT_EQ(dialogs.shown[1].kind, "open");
    EXPECT_EQ(dialogs.shown[1].text, "CommonDialog2");
    EXPECT_EQ(dialogs.shown[1].title, "(*.txt)|*.txt");
    EXPECT_EQ(dialogs.shown[2].text, "结点高程已经计算完成，请保存数据");
    EXPECT_EQ(dialogs.shown[3].kind, "save");
    EXPECT_EQ(dialogs.shown[3].text, "CommonDialog3");
    EXPECT_EQ(dialogs.shown[3].title, "(*.txt)|*.txt");
    EXPECT_EQ(entries(), std::vector<std::string>{"nodes.txt"});
}

TEST_F(NodeElevationTest, ResultFileDecodesAsGbkOutsideTheProgram) {
    // Skipped where there is no iconv command, since the check decodes the written file outside
    // the program.
    if (std::system("command -v iconv >/dev/null 2>&1") != 0) GTEST_SKIP() << "no iconv program";
    const std::string target = (dir / "nodes.txt").string();
    run(surveyFixture("points.txt").string(), target);
    const std::string command = "iconv -f GBK -t UTF-8 '" + target + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string decoded;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        decoded.append(buffer, got);
    ASSERT_EQ(pclose(pipe), 0);
    const std::string expectedStart =
        std::string("\"") + texts::kPointsHeading + "\"\r\n\"x  y \"\r\n" +
        "-50,50,0\r\n40,-40,10\r\n12.5,-3.25,-0.75\r\n-7.1,33,1234.5\r\n\"" + texts::kNodesHeading +
        "\"\r\n\"x  y    z \"\r\n-50,50,";
    EXPECT_EQ(decoded.substr(0, expectedStart.size()), expectedStart);
    // The point heading starts at index 1, right after the opening quote.
    EXPECT_EQ(decoded.find("您输入的离散点坐标是："), 1u);
}

TEST_F(NodeElevationTest, PointsAreMarkedAfterTheGridAndTheStateIsLeftAlone) {
    setFigure({{1, 2}, {3, 4}});
    state.toolMode = ToolMode::Line;
    canvas.setEnabled(true);
    run(surveyFixture("points.txt").string(), (dir / "nodes.txt").string());
    const auto circles = canvas.only(Op::Circle);
    ASSERT_EQ(circles.size(), 4u);
    // The twenty grid lines come first, so the first circle is call 20 and the four circles end
    // the 24 calls.
    EXPECT_EQ(canvas.calls.size(), 24u);
    EXPECT_EQ(canvas.calls[20].op, Op::Circle);
    const float xs[] = {-50, 40, 12.5f, -7.1f}, ys[] = {50, -40, -3.25f, 33};
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(circles[j].x1, xs[j]);
        EXPECT_EQ(circles[j].y1, ys[j]);
        EXPECT_EQ(circles[j].radius, 0.5f);
        EXPECT_EQ(circles[j].color, 0x00FF00u);
    }
    // The figure count, the tool and the canvas's enabled state stay as they were set before the
    // run.
    EXPECT_EQ(state.figureCount, 2);
    EXPECT_EQ(state.toolMode, ToolMode::Line);
    EXPECT_TRUE(canvas.enabled());
}

TEST_F(NodeElevationTest, CancellingTheSaveDialogLeavesNoFileAndNoMessage) {
    run(surveyFixture("points.txt").string(), std::nullopt);
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{"请输入离散点的坐标", "结点高程已经计算完成，请保存数据"}));
}

TEST_F(NodeElevationTest, CancellingTheOpenDialogEndsQuietlyAfterTheGrid) {
    run(std::nullopt, std::nullopt);
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"请输入离散点的坐标"});
    // Only the 20 grid lines are drawn, so the grid goes up before the open dialog's answer is
    // used.
    EXPECT_EQ(canvas.calls.size(), 20u);
}

TEST_F(NodeElevationTest, ABrokenPointFileIsReportedAndNothingIsWritten) {
    const struct {
        const char* content;
        const char* message;
    } cases[] = {
        {"0\r\n",
         "数据文件的第 1 项（第 1 行）“0”是个数，应为 1 到 32767 "
         "之间的整数。\r\n没有计算结点高程。"},
        {"", "数据文件是空的，没有任何数据。\r\n没有计算结点高程。"},
        {"2\r\n1,2,3\r\n4,5", "数据文件不完整：第 3 行之后缺少第 7 项数据。\r\n没有计算结点高程。"},
        {"1\r\n1,2,三", "数据文件的第 4 项（第 2 行）“???”不是一个数。\r\n没有计算结点高程。"},
    };
    for (const auto& c : cases) {
        canvas.reset();
        dialogs.shown.clear();
        // The same name is rewritten each round, and the entries must show it alone, so a failed
        // read leaves nothing beside the source.
        const std::string source = writeFile("points.txt", c.content);
        run(source, std::nullopt);
        EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{"请输入离散点的坐标", c.message}));
        EXPECT_EQ(dialogs.texts("save").size(), 0u);
        EXPECT_TRUE(canvas.only(Op::Circle).empty());
        EXPECT_EQ(entries(), std::vector<std::string>{"points.txt"});
    }
}

TEST_F(NodeElevationTest, PointsTooFarForSinglePrecisionAreReportedNotSaved) {
    // An x of 1E+30 is a valid single, so the read succeeds. The command still reports
    // kElevationOutOfRange and never offers the save dialog.
    run(writeFile("far.txt", "1\r\n1E+30,0,5\r\n"), std::nullopt);
    EXPECT_EQ(dialogs.messages().back(), texts::kElevationOutOfRange.source);
    EXPECT_EQ(dialogs.texts("save").size(), 0u);
}

TEST_F(NodeElevationTest, MoreThan101PointsAreFine) {
    std::string content = "150";
    for (int j = 0; j < 150; ++j)
        content += "\r\n" + std::to_string(j % 13) + ',' + std::to_string(j % 7) + ",8";
    const std::string target = (dir / "nodes.txt").string();
    run(writeFile("many.txt", content), target);
    const std::string bytes = fileBytes(target);
    // 150 point lines, four quoted heading and column lines and 100 node lines give 254 line ends.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 150 + 104);
    // Every elevation is 8, so the first node, at (-50, 50), also gets 8.
    EXPECT_NE(bytes.find("\r\n-50,50,8\r\n"), std::string::npos);
}

TEST_F(NodeElevationTest, SavingReplacesAnOldFileWhole) {
    // The old file, far longer than the new one, must be gone completely and not just overwritten
    // at its start.
    const std::string target = writeFile("nodes.txt", std::string(100000, 'x'));
    run(surveyFixture("points.txt").string(), target);
    EXPECT_EQ(fileBytes(target), fileBytes(surveyFixture("nodes-expected.txt")));
    EXPECT_EQ(entries(), std::vector<std::string>{"nodes.txt"});
}

TEST_F(NodeElevationTest, AFailedSaveIsReportedAndLeavesNothingBehind) {
    std::filesystem::create_directories(dir / "taken" / "inside");
    const struct {
        std::string target;
        const char* reason;
    } cases[] = {{(dir / "taken").string(), "这个名字是一个文件夹，不能用作文件名。"},
                 {(dir / "missing" / "nodes.txt").string(), "文件所在的文件夹不存在。"}};
    // One target is an existing folder, and the other sits in a folder that does not exist. Both
    // must fail with the reason after the not-saved line.
    for (const auto& [target, reason] : cases) {
        dialogs.shown.clear();
        run(surveyFixture("points.txt").string(), target);
        EXPECT_EQ(dialogs.messages().back(),
                  "无法写入文件“" + target + "”，结点高程没有保存。\r\n" + reason);
        EXPECT_EQ(entries(), std::vector<std::string>{"taken"});
        EXPECT_TRUE(std::filesystem::exists(dir / "taken" / "inside"));
    }
}

// The node file goes through the program's one file writer like every picture: on a full disk
// the old file stays byte for byte and the user hears why.
TEST_F(NodeElevationTest, AFullDiskKeepsTheOldNodeFileAndSaysWhy) {
    std::filesystem::create_directories(dir / "disk");
    testing::SmallDisk disk(dir / "disk");
    // Mounting a small disk may be refused on this machine, and the test then skips with the
    // reason.
    if (const auto why = disk.mount("size=64k"); !why.empty()) GTEST_SKIP() << why;
    const std::string old = "\"old result\"\r\n1,2,3\r\n";
    const std::string target = (dir / "disk" / "nodes.txt").string();
    {
        std::ofstream out(target, std::ios::binary);
        out << old;
    }
    disk.fillLeaving(0);  // not even the first block of the new file fits
    run(surveyFixture("points.txt").string(), target);
    EXPECT_EQ(dialogs.messages().back(),
              "无法写入文件“" + target + "”，结点高程没有保存。\r\n" + texts::kDiskFull.source);
    EXPECT_EQ(fileBytes(target), old);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir / "disk"))
        names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    // Only the filler and the old file remain, so the failed write left no partial file.
    EXPECT_EQ(names, (std::vector<std::string>{"filler", "nodes.txt"}));
}

}  // namespace
}  // namespace moyan
