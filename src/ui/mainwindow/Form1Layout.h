// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's fixed layout: every panel, box, button and menu item with its object name,
// caption and place. Positions are in twips (15 to a pixel at 96 dpi) from the client area's
// top-left corner, as the window was designed. The captions are the Chinese, translated where
// they are applied: the controls' in the context "Form1", the menus' in "Menu" (English menus
// have Alt mnemonics, which the buttons must not take).

#include <QtGlobal>

#include "ui/mainwindow/MainWindowTexts.h"
#include "ui/mainwindow/ViewTexts.h"
#include "ui/widgets/Twips.h"

namespace moyan::layout {

// At 96 dpi, 15 twips make a pixel, so the client area is 1016 by 692 pixels; Form1 sizes itself
// to this plus the menu bar's height.
constexpr int kClientWidth = 15240;
constexpr int kClientHeight = 10380;

// One control's place: `name` is the object name that bind and findChild look it up by, `caption`
// is translated when applied, and `left`, `top`, `width` and `height` are twips measured from the
// client area's corner, even for a control that sits on a panel.
struct Box {
    const char* name;
    const char* caption;
    // For a control on a panel, this must equal the name of an entry in kPanels. Form1 looks that
    // panel up and subtracts its left and top, so Text1 at 3720 on Frame3 (left 3600) lands 120
    // twips, 8 pixels, inside the group box.
    const char* panel;  // nullptr: directly on the window
    int left, top, width, height;
};

// The group boxes the text boxes and buttons sit on. Form1 places them with a zero origin, so
// their twips are client coordinates, and gives each the same fill colour. Their names must be
// unique, since a control's panel is found by the first match.
inline constexpr Box kPanels[] = {
    {"Frame4", QT_TRANSLATE_NOOP("Form1", "精确输入坐标:X(mm),Y(mm)"), nullptr, 0, 0, 3615, 735},
    {"Frame3", QT_TRANSLATE_NOOP("Form1", "当前坐标：X(mm),Y(mm)"), nullptr, 3600, 0, 3015, 735},
    {"Frame2", QT_TRANSLATE_NOOP("Form1", " 开窗显示"), nullptr, 6600, 0, 2175, 735},
    {"Frame5", QT_TRANSLATE_NOOP("Form1", "外观"), nullptr, 8760, 0, 1815, 735},
    {"Frame6", QT_TRANSLATE_NOOP("Form1", "运算及文件操作"), nullptr, 10560, 0, 4815, 735},
    {"Frame1", QT_TRANSLATE_NOOP("Form1", "工具"), nullptr, 0, 720, 615, 5055},
    {"Frame7", QT_TRANSLATE_NOOP("Form1", "修改"), nullptr, 0, 5760, 615, 4215},
};

// Form1 takes only the left and top of this entry, 40 and 48 pixels at 96 dpi; the canvas's size
// follows the client area's size through ClientFit.
inline constexpr Box kCanvas = {"Picture1", "", nullptr, 600, 720, 14655, 9495};

// Text5 and Text6 take the typed X and Y. Text1 and Text2 show the pointer's coordinates while it
// moves over the canvas. Form1 moves Text5 and Text6 to the front of the tab order and keeps the
// rest in array order, so the order is Text5, Text6, Text1, Text2.
inline constexpr Box kTextBoxes[] = {
    {"Text5", "", "Frame4", 0, 240, 1335, 375},
    {"Text6", "", "Frame4", 1320, 240, 1335, 375},
    {"Text1", "", "Frame3", 3720, 240, 1455, 375},
    {"Text2", "", "Frame3", 5160, 240, 1455, 375},
};

// After the text boxes, the tab order runs through these buttons in array order. Each name must
// match a name bound to a command, because bind asserts when it finds no button or action of that
// name. The 填充 button, fillin, shares its command with the menu item tianchong.
inline constexpr Box kButtons[] = {
    {"input", QT_TRANSLATE_NOOP("Form1", "输入"), "Frame4", 2640, 240, 855, 375},
    {"load", QT_TRANSLATE_NOOP("Form1", "显示窗口位置"), "Frame2", 6720, 240, 1215, 495},
    {"open", QT_TRANSLATE_NOOP("Form1", "开窗"), "Frame2", 7920, 240, 855, 495},
    {"pbc", QT_TRANSLATE_NOOP("Form1", "背景颜色"), "Frame5", 8880, 240, 855, 495},
    {"plc", QT_TRANSLATE_NOOP("Form1", "前景颜色"), "Frame5", 9720, 240, 855, 495},
    {"hight", QT_TRANSLATE_NOOP("Form1", "结点高程"), "Frame6", 10680, 240, 855, 495},
    {"save", QT_TRANSLATE_NOOP("Form1", "保存图形"), "Frame6", 11520, 240, 855, 495},
    {"clean", QT_TRANSLATE_NOOP("Form1", "清除"), "Frame6", 12360, 240, 855, 495},
    {"help", QT_TRANSLATE_NOOP("Form1", "关于"), "Frame6", 13200, 240, 855, 495},
    {"exit", QT_TRANSLATE_NOOP("Form1", "退出"), "Frame6", 14040, 240, 855, 495},
    {"pointinput", QT_TRANSLATE_NOOP("Form1", "点 "), "Frame1", 0, 960, 615, 615},
    {"cut", QT_TRANSLATE_NOOP("Form1", "直线 "), "Frame1", 0, 1560, 615, 615},
    {"cmdyuan", QT_TRANSLATE_NOOP("Form1", "圆"), "Frame1", 0, 2160, 615, 495},
    {"cmdjx", QT_TRANSLATE_NOOP("Form1", "矩形"), "Frame1", 0, 2640, 615, 615},
    {"polygon", QT_TRANSLATE_NOOP("Form1", "多边形"), "Frame1", 0, 3240, 615, 615},
    {"ph", QT_TRANSLATE_NOOP("Form1", "五点画线"), "Frame1", 0, 3840, 615, 615},
    {"curve", QT_TRANSLATE_NOOP("Form1", "B曲线"), "Frame1", 0, 4440, 615, 615},
    {"cmdytqx", QT_TRANSLATE_NOOP("Form1", "样条曲线"), "Frame1", 0, 5040, 615, 615},
    {"close", QT_TRANSLATE_NOOP("Form1", "图形闭合"), "Frame7", 0, 6000, 615, 615},
    {"fillin", QT_TRANSLATE_NOOP("Form1", "填充"), "Frame7", 0, 6600, 615, 615},
    {"change", QT_TRANSLATE_NOOP("Form1", "图形变化"), "Frame7", 0, 7200, 615, 615},
    {"yidong", QT_TRANSLATE_NOOP("Form1", "移动"), "Frame7", 0, 7800, 615, 495},
    {"Command2", QT_TRANSLATE_NOOP("Form1", "比例阵列"), "Frame7", 0, 8280, 615, 615},
    {"Command1", QT_TRANSLATE_NOOP("Form1", "环型阵列"), "Frame7", 0, 8880, 615, 615},
    {"weizhi", QT_TRANSLATE_NOOP("Form1", "单行文字"), "Frame7", 0, 9480, 615, 495},
};

// The menu tree, depth first; depth 0 items are the menu bar's menus.
struct MenuItem {
    // Position in the tree: an entry becomes a menu when the next entry is deeper, and otherwise
    // an action in the latest open menu of the depth above. Depth may rise by only one at a time.
    // A depth 0 entry must be followed by a deeper one, because a childless entry is added to the
    // last open menu.
    int depth;
    const char* name;
    const char* caption;
    // Applied both to a menu and to its menu action. A disabled menu such as 矩阵系列 keeps its
    // children out of reach even though each of them is marked enabled. 撤销 and 重做 start disabled
    // until the undo history allows them.
    bool enabled;
};

// Traced through Form1's builder: 文件 at depth 0 opens a menu-bar menu. 最近打开的绘图 at depth 1 is
// followed by a depth 2 entry, so it becomes a submenu holding the disabled placeholder （无）. 打印…
// at depth 1 then closes that submenu and lands back in 文件.
inline constexpr MenuItem kMenus[] = {
    {0, "fiel", QT_TRANSLATE_NOOP("Menu", "文件"), true},
    {1, "baoc", QT_TRANSLATE_NOOP("Menu", "保存"), true},
    {1, "tuic", QT_TRANSLATE_NOOP("Menu", "退出"), true},
    {1, "dcsvg", QT_TRANSLATE_NOOP("Menu", "导出为 SVG…"), true},
    {1, "dcpdf", QT_TRANSLATE_NOOP("Menu", "导出为 PDF…"), true},
    {1, "dcpng", QT_TRANSLATE_NOOP("Menu", "导出为 PNG…"), true},
    {1, "dcdxf", QT_TRANSLATE_NOOP("Menu", "导出为 DXF…"), true},
    {1, "dkht", QT_TRANSLATE_NOOP("Menu", "打开绘图…"), true},
    {1, "bcht", QT_TRANSLATE_NOOP("Menu", "保存绘图"), true},
    {1, "htlcw", QT_TRANSLATE_NOOP("Menu", "绘图另存为…"), true},
    {1, "zjdk", QT_TRANSLATE_NOOP("Menu", "最近打开的绘图"), true},
    {2, "zjdkw", QT_TRANSLATE_NOOP("Menu", "（无）"), false},
    {1, "dayin", QT_TRANSLATE_NOOP("Menu", "打印…"), true},
    {0, "waiguan", QT_TRANSLATE_NOOP("Menu", "外观"), true},
    {1, "bjys", QT_TRANSLATE_NOOP("Menu", "背景颜色"), true},
    {1, "xtys", QT_TRANSLATE_NOOP("Menu", "前景颜色"), true},
    {1, "xtkd", QT_TRANSLATE_NOOP("Menu", "线条宽度"), true},
    {1, "pstyle", QT_TRANSLATE_NOOP("Menu", "点的样式"), true},
    {1, "xtyssss", QT_TRANSLATE_NOOP("Menu", "线条样式"), true},
    {0, "hutu", QT_TRANSLATE_NOOP("Menu", "绘图"), true},
    {1, "dian", QT_TRANSLATE_NOOP("Menu", "点"), true},
    {1, "zhixian", QT_TRANSLATE_NOOP("Menu", "直线"), true},
    {1, "yuan", QT_TRANSLATE_NOOP("Menu", "圆"), true},
    {1, "jjxx", QT_TRANSLATE_NOOP("Menu", "矩形"), true},
    {1, "wenzhii", QT_TRANSLATE_NOOP("Menu", "文字"), true},
    {2, "dxwz", QT_TRANSLATE_NOOP("Menu", "单行文字"), true},
    {1, "quxian", QT_TRANSLATE_NOOP("Menu", "曲线"), true},
    {2, "bzer", QT_TRANSLATE_NOOP("Menu", "三次贝塞尔曲线"), true},
    {2, "wdhx", QT_TRANSLATE_NOOP("Menu", "五点画线"), true},
    {2, "ytqx", QT_TRANSLATE_NOOP("Menu", "样条曲线"), false},
    {0, "xiugai", QT_TRANSLATE_NOOP("Menu", "修改"), true},
    {1, "dbxbh", QT_TRANSLATE_NOOP("Menu", "多边行闭合"), true},
    {1, "tianchong", QT_TRANSLATE_NOOP("Menu", "填充"), true},
    {1, "txbh", QT_TRANSLATE_NOOP("Menu", "图形变化"), true},
    {2, "dbibianh", QT_TRANSLATE_NOOP("Menu", "等比例变化"), true},
    {2, "fdblbh", QT_TRANSLATE_NOOP("Menu", "非等比例变化"), true},
    {1, "xuazhuann", QT_TRANSLATE_NOOP("Menu", "旋转"), true},
    {1, "yidongasa", QT_TRANSLATE_NOOP("Menu", "移动"), true},
    {2, "daijiyid", QT_TRANSLATE_NOOP("Menu", "带基点移动"), true},
    {2, "bdaijiud", QT_TRANSLATE_NOOP("Menu", "不带基点移动"), true},
    {1, "zlieee", QT_TRANSLATE_NOOP("Menu", "阵列"), true},
    {2, "hxzlie", QT_TRANSLATE_NOOP("Menu", "环型阵列"), true},
    {2, "bilizl", QT_TRANSLATE_NOOP("Menu", "比例阵列"), true},
    {1, "chexiao", QT_TRANSLATE_NOOP("Menu", "撤销"), false},
    {1, "chongzuo", QT_TRANSLATE_NOOP("Menu", "重做"), false},
    {0, "cal", QT_TRANSLATE_NOOP("Menu", "运算"), true},
    {1, "jdgc", QT_TRANSLATE_NOOP("Menu", "节点高程"), true},
    {2, "jlcz", QT_TRANSLATE_NOOP("Menu", "距离插值"), true},
    {2, "xxcz", QT_TRANSLATE_NOOP("Menu", "线型插值"), false},
    {2, "qmcz", QT_TRANSLATE_NOOP("Menu", "曲面插值"), false},
    {2, "zxeccz", QT_TRANSLATE_NOOP("Menu", "最小二乘插值"), false},
    {1, "juz", QT_TRANSLATE_NOOP("Menu", "矩阵系列"), false},
    {2, "he", QT_TRANSLATE_NOOP("Menu", "和"), true},
    {2, "zhzhi", QT_TRANSLATE_NOOP("Menu", "转置"), true},
    {2, "xchen", QT_TRANSLATE_NOOP("Menu", "相乘"), true},
    {2, "qiuni", QT_TRANSLATE_NOOP("Menu", "求逆"), true},
    {0, "bangz", QT_TRANSLATE_NOOP("Menu", "帮助"), true},
    {1, "gyu", QT_TRANSLATE_NOOP("Menu", "关于"), true},
    {1, "bbbzzz", QT_TRANSLATE_NOOP("Menu", "帮助"), false},
    {0, "shitu", texts::kViewMenu, true},
    {1, "fangda", texts::kZoomIn, true},
    {1, "suoxiao", texts::kZoomOut, true},
    {1, "yibiyi", texts::kZoomActual, true},
    {1, "quantu", texts::kZoomAll, true},
    {1, "wangge", texts::kShowGrid, true},
    {1, "buzhuo", texts::kSnapping, true},
    {1, "yuyan", texts::kLanguageMenu, true},
    {2, "yuyanzh", texts::kChineseLanguage, true},
    {2, "yuyanen", texts::kEnglishLanguage, true},
};

}  // namespace moyan::layout
