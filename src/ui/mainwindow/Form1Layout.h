// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's fixed layout: every panel, box, button and menu item with its object name,
// caption and place. Positions are in twips (15 to a pixel at 96 dpi) from the client area's
// top-left corner, as the window was designed.

#include "ui/mainwindow/ViewTexts.h"
#include "ui/widgets/Twips.h"

namespace moyan::layout {

constexpr int kClientWidth = 15240;
constexpr int kClientHeight = 10380;

struct Box {
    const char* name;
    const char* caption;
    const char* panel;  // nullptr: directly on the window
    int left, top, width, height;
};

inline constexpr Box kPanels[] = {
    {"Frame4", "精确输入坐标:X(mm),Y(mm)", nullptr, 0, 0, 3615, 735},
    {"Frame3", "当前坐标：X(mm),Y(mm)", nullptr, 3600, 0, 3015, 735},
    {"Frame2", " 开窗显示", nullptr, 6600, 0, 2175, 735},
    {"Frame5", "外观", nullptr, 8760, 0, 1815, 735},
    {"Frame6", "运算及文件操作", nullptr, 10560, 0, 4815, 735},
    {"Frame1", "工具", nullptr, 0, 720, 615, 5055},
    {"Frame7", "修改", nullptr, 0, 5760, 615, 4215},
};

inline constexpr Box kCanvas = {"Picture1", "", nullptr, 600, 720, 14655, 9495};

inline constexpr Box kTextBoxes[] = {
    {"Text5", "", "Frame4", 0, 240, 1335, 375},
    {"Text6", "", "Frame4", 1320, 240, 1335, 375},
    {"Text1", "", "Frame3", 3720, 240, 1455, 375},
    {"Text2", "", "Frame3", 5160, 240, 1455, 375},
};

inline constexpr Box kButtons[] = {
    {"input", "输入", "Frame4", 2640, 240, 855, 375},
    {"load", "显示窗口位置", "Frame2", 6720, 240, 1215, 495},
    {"open", "开窗", "Frame2", 7920, 240, 855, 495},
    {"pbc", "背景颜色", "Frame5", 8880, 240, 855, 495},
    {"plc", "前景颜色", "Frame5", 9720, 240, 855, 495},
    {"hight", "结点高程", "Frame6", 10680, 240, 855, 495},
    {"save", "保存图形", "Frame6", 11520, 240, 855, 495},
    {"clean", "清除", "Frame6", 12360, 240, 855, 495},
    {"help", "关于", "Frame6", 13200, 240, 855, 495},
    {"exit", "退出", "Frame6", 14040, 240, 855, 495},
    {"pointinput", "点 ", "Frame1", 0, 960, 615, 615},
    {"cut", "直线 ", "Frame1", 0, 1560, 615, 615},
    {"cmdyuan", "圆", "Frame1", 0, 2160, 615, 495},
    {"cmdjx", "矩形", "Frame1", 0, 2640, 615, 615},
    {"polygon", "多边形", "Frame1", 0, 3240, 615, 615},
    {"ph", "五点画线", "Frame1", 0, 3840, 615, 615},
    {"curve", "B曲线", "Frame1", 0, 4440, 615, 615},
    {"cmdytqx", "样条曲线", "Frame1", 0, 5040, 615, 615},
    {"close", "图形闭合", "Frame7", 0, 6000, 615, 615},
    {"fillin", "填充", "Frame7", 0, 6600, 615, 615},
    {"change", "图形变化", "Frame7", 0, 7200, 615, 615},
    {"yidong", "移动", "Frame7", 0, 7800, 615, 495},
    {"Command2", "比例阵列", "Frame7", 0, 8280, 615, 615},
    {"Command1", "环型阵列", "Frame7", 0, 8880, 615, 615},
    {"weizhi", "单行文字", "Frame7", 0, 9480, 615, 495},
};

// The menu tree, depth first; depth 0 items are the menu bar's menus.
struct MenuItem {
    int depth;
    const char* name;
    const char* caption;
    bool enabled;
};

inline constexpr MenuItem kMenus[] = {
    {0, "fiel", "文件", true},
    {1, "baoc", "保存", true},
    {1, "tuic", "退出", true},
    {1, "dcsvg", "导出为 SVG…", true},
    {1, "dcpdf", "导出为 PDF…", true},
    {1, "dcpng", "导出为 PNG…", true},
    {1, "dcdxf", "导出为 DXF…", true},
    {1, "dkht", "打开绘图…", true},
    {1, "bcht", "保存绘图", true},
    {1, "htlcw", "绘图另存为…", true},
    {1, "zjdk", "最近打开的绘图", true},
    {2, "zjdkw", "（无）", false},
    {1, "dayin", "打印…", true},
    {0, "waiguan", "外观", true},
    {1, "bjys", "背景颜色", true},
    {1, "xtys", "前景颜色", true},
    {1, "xtkd", "线条宽度", true},
    {1, "pstyle", "点的样式", true},
    {1, "xtyssss", "线条样式", true},
    {0, "hutu", "绘图", true},
    {1, "dian", "点", true},
    {1, "zhixian", "直线", true},
    {1, "yuan", "圆", true},
    {1, "jjxx", "矩形", true},
    {1, "wenzhii", "文字", true},
    {2, "dxwz", "单行文字", true},
    {1, "quxian", "曲线", true},
    {2, "bzer", "三次贝塞尔曲线", true},
    {2, "wdhx", "五点画线", true},
    {2, "ytqx", "样条曲线", false},
    {0, "xiugai", "修改", true},
    {1, "dbxbh", "多边行闭合", true},
    {1, "tianchong", "填充", true},
    {1, "txbh", "图形变化", true},
    {2, "dbibianh", "等比例变化", true},
    {2, "fdblbh", "非等比例变化", true},
    {1, "xuazhuann", "旋转", true},
    {1, "yidongasa", "移动", true},
    {2, "daijiyid", "带基点移动", true},
    {2, "bdaijiud", "不带基点移动", true},
    {1, "zlieee", "阵列", true},
    {2, "hxzlie", "环型阵列", true},
    {2, "bilizl", "比例阵列", true},
    {1, "chexiao", "撤销", false},
    {1, "chongzuo", "重做", false},
    {0, "cal", "运算", true},
    {1, "jdgc", "节点高程", true},
    {2, "jlcz", "距离插值", true},
    {2, "xxcz", "线型插值", false},
    {2, "qmcz", "曲面插值", false},
    {2, "zxeccz", "最小二乘插值", false},
    {1, "juz", "矩阵系列", false},
    {2, "he", "和", true},
    {2, "zhzhi", "转置", true},
    {2, "xchen", "相乘", true},
    {2, "qiuni", "求逆", true},
    {0, "bangz", "帮助", true},
    {1, "gyu", "关于", true},
    {1, "bbbzzz", "帮助", false},
    {0, "shitu", texts::kViewMenu, true},
    {1, "fangda", texts::kZoomIn, true},
    {1, "suoxiao", texts::kZoomOut, true},
    {1, "yibiyi", texts::kZoomActual, true},
    {1, "quantu", texts::kZoomAll, true},
    {1, "wangge", texts::kShowGrid, true},
    {1, "buzhuo", texts::kSnapping, true},
};

}  // namespace moyan::layout
