// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/survey/SurveyFixture.h"
#include "input/Tools.h"
#include "survey/PolygonFile.h"

namespace moyan {
namespace {

using testing::expectLines;

// Tests loadPolygonFile, which shows a prompt, opens a two-field data file and, when the file
// reads, replaces the figure with its vertices. In the loaded, cancelled and broken cases below,
// the figure ends closed and redrawn in the draw colour with the closing edge first, and the
// canvas is disabled. Of the tools, only the line tool is switched off. The fixture starts from an
// open triangle drawn with the line tool, and expectTriangleKept checks that it survived, with
// vertices stored from index 1.
struct PolygonFileTest : testing::SurveyFixture {
    // An open triangle drawn with the line tool, which is still current.
    void SetUp() override {
        SurveyFixture::SetUp();
        selectTool(ctx, ToolMode::Line);
        setFigure({{1, 1}, {5, 1}, {5, 4}});
        state.drawColor = 0x00FF00;
    }
    void load(std::optional<std::string> path) {
        dialogs.files.push_back(std::move(path));
        loadPolygonFile(ctx);
    }
    void expectTriangleKept() {
        EXPECT_EQ(state.figureCount, 3);
        EXPECT_EQ(state.figureX[3], 5.0f);
        EXPECT_EQ(state.figureY[3], 4.0f);
        // The closing edge, from the last vertex back to the first, is drawn first, then each edge
        // in vertex order.
        expectLines(canvas.lines(), {{5, 4, 1, 1}, {1, 1, 5, 1}, {5, 1, 5, 4}}, 0x00FF00);
    }
};

TEST_F(PolygonFileTest, SquareReplacesTheFigureAndIsDrawnClosingEdgeFirst) {
    load(testing::surveyFixture("square.txt").string());
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].kind, "message");
    EXPECT_EQ(dialogs.shown[0].text, "请先输入多边形的数据文件");
    EXPECT_EQ(dialogs.shown[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(dialogs.shown[1].kind, "open");
    EXPECT_EQ(dialogs.shown[1].text, "CommonDialog2");
    EXPECT_EQ(dialogs.shown[1].title, "(*.txt)|*.txt");

    // The arrays xs and ys hold a dummy at index 0, since vertices are numbered from 1.
    EXPECT_EQ(state.figureCount, 4);
    const float xs[] = {0, 0, 10, 10, 0}, ys[] = {0, 0, 0, 10, 10};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(state.figureX[i], xs[i]) << i;
        EXPECT_EQ(state.figureY[i], ys[i]) << i;
    }
    EXPECT_TRUE(state.figureClosed);
    expectLines(canvas.lines(), {{0, 10, 0, 0}, {0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}},
                0x00FF00);
    EXPECT_FALSE(canvas.enabled());
    EXPECT_EQ(state.toolMode, ToolMode::None);
}

TEST_F(PolygonFileTest, OnlyTheLineToolIsSwitchedOff) {
    const std::string square = testing::surveyFixture("square.txt").string();
    for (const ToolMode tool :
         {ToolMode::Point, ToolMode::Rectangle, ToolMode::Move, ToolMode::None}) {
        state.toolMode = tool;
        canvas.setEnabled(true);
        load(square);
        EXPECT_EQ(state.toolMode, tool);
        EXPECT_FALSE(canvas.enabled());
    }
}

TEST_F(PolygonFileTest, FewerVerticesThanBeforeLeaveTheStaleOnesBeyondTheCount) {
    // Only the two counted records are taken. The third line of numbers is ignored, and vertex 3
    // of the old triangle is left in the arrays.
    load(writeFile("two.txt", "2\r\n7,8\r\n9,10\r\n11,12\r\n"));
    EXPECT_EQ(state.figureCount, 2);
    EXPECT_EQ(state.figureX[2], 9.0f);
    EXPECT_EQ(state.figureX[3], 5.0f);  // not part of the figure any more
    // Two vertices still draw as a closed figure: the closing edge back to the first vertex, then
    // the one edge forward.
    expectLines(canvas.lines(), {{9, 10, 7, 8}, {7, 8, 9, 10}}, 0x00FF00);
}

TEST_F(PolygonFileTest, CancellingRedrawsTheCurrentFigureClosed) {
    load(std::nullopt);
    EXPECT_TRUE(state.figureClosed);
    expectTriangleKept();
    EXPECT_EQ(dialogs.messages().size(), 1u);
    EXPECT_FALSE(canvas.enabled());
    EXPECT_EQ(state.toolMode, ToolMode::None);
}

TEST_F(PolygonFileTest, ABrokenFileIsReportedAndLeavesTheFigureAsItWas) {
    const struct {
        const char* content;
        const char* message;
    } cases[] = {
        {"4\r\n0,0\r\n10,0\r\n10",
         "数据文件不完整：第 4 行之后缺少第 7 项数据。\r\n原来的图形保持不变。"},
        {"0\r\n",
         "数据文件的第 1 项（第 1 行）“0”是个数，应为 1 到 10000 "
         "之间的整数。\r\n原来的图形保持不变。"},
        {"10001\r\n1,1",
         "数据文件的第 1 项（第 1 行）“10001”是个数，应为 1 到 10000 "
         "之间的整数。\r\n原来的图形保持不变。"},
        {"2\r\n1,1\r\n2,y", "数据文件的第 5 项（第 3 行）“y”不是一个数。\r\n原来的图形保持不变。"},
    };
    for (const auto& c : cases) {
        canvas.reset();
        dialogs.shown.clear();
        // Cleared before each load, so the check below shows that the failure path closed the
        // figure again.
        state.figureClosed = false;
        load(writeFile("broken.txt", c.content));
        ASSERT_EQ(dialogs.messages().size(), 2u) << c.content;
        EXPECT_EQ(dialogs.messages()[1], c.message);
        EXPECT_TRUE(state.figureClosed);
        expectTriangleKept();
        EXPECT_FALSE(canvas.enabled());
    }
}

TEST_F(PolygonFileTest, AFileThatCannotBeOpenedIsReported) {
    const std::string missing = (dir / "nowhere.txt").string();
    load(missing);
    ASSERT_EQ(dialogs.messages().size(), 2u);
    // The reason comes from the file reader and is followed by the line saying the figure stays as
    // it was.
    EXPECT_EQ(dialogs.messages()[1],
              "无法打开文件“" + missing + "”：文件不存在。\r\n原来的图形保持不变。");
    expectTriangleKept();
}

TEST_F(PolygonFileTest, AGoodFileLoadsAfterABrokenOne) {
    load(writeFile("broken.txt", "4\r\n0,0\r\n10"));
    canvas.reset();
    // canvas.reset clears the broken attempt's drawing, so only the square's four edges are
    // counted.
    load(testing::surveyFixture("square.txt").string());
    EXPECT_EQ(state.figureCount, 4);
    EXPECT_EQ(canvas.lines().size(), 4u);
}

}  // namespace
}  // namespace moyan
