// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Text.h"

namespace moyan::texts {

// Colours and settings dialogs.
inline constexpr Text kLineWidthCaption = MOYAN_TEXT("Shell", "线条宽度");
inline constexpr Text kPointStyleCaption = MOYAN_TEXT("Shell", "点的样式");
inline constexpr Text kLineStyleCaption = MOYAN_TEXT("Shell", "线条样式");
inline constexpr Text kTextCaption = MOYAN_TEXT("Shell", "文字");
inline constexpr Text kOk = MOYAN_TEXT("Shell", "确定");
inline constexpr Text kFontButton = MOYAN_TEXT("Shell", "字体");
inline constexpr Text kDefaultPointStyle = MOYAN_TEXT("Shell", "默认");
// Option1..Option7 of the line-style dialog; "Dash-Dot " keeps its trailing blank.
inline constexpr const char* kLineStyleOptions[] = {
    "Solid", "Dash", "Dot", "Dash-Dot ", "Dash-Dot-Dot", "Transparent", "Inside Solid"};

// Saving and exiting.
inline constexpr const char* kSaveDialog = "CommonDialog1";
inline constexpr const char* kBitmapFilter = "(*.bmp)|*.bmp";
inline constexpr Text kSaveQuestion = MOYAN_TEXT("Shell", "文件还未保存，要现在保存吗？");
inline constexpr Text kSaveQuestionTitle = MOYAN_TEXT("Shell", "文件保存");
inline constexpr Text kFarewell = MOYAN_TEXT("Shell", "感谢使用我的墨砚程序");
// %1 is why, here and in the other failures.
inline constexpr Text kSaveFailed = MOYAN_TEXT("Shell", "图形没有保存：%1");
inline constexpr Text kDiscardButton = MOYAN_TEXT("Shell", "不保存");
inline constexpr Text kExitSaveFailed = MOYAN_TEXT("Shell", "图形没有保存，程序没有退出：%1");

// Drawing files.
inline constexpr const char* kDrawingDialog = "CommonDialogDrawing";
inline constexpr Text kDrawingFilter = MOYAN_TEXT("Shell", "墨砚绘图 (*.moyan)|*.moyan");
// 打开绘图 opens DXF drawings as well.
inline constexpr Text kOpenDrawingFilter =
    MOYAN_TEXT("Shell",
               "墨砚绘图或 DXF 图形 (*.moyan *.dxf)|*.moyan *.dxf|墨砚绘图 (*.moyan)|*.moyan|"
               "DXF 图形 (*.dxf)|*.dxf");
// The save dialog offered on leaving: the bitmap first, as ever, then the drawing.
inline constexpr Text kLeavingFilter =
    MOYAN_TEXT("Shell", "(*.bmp)|*.bmp|墨砚绘图 (*.moyan)|*.moyan");
inline constexpr Text kDrawingNotSaved = MOYAN_TEXT("Shell", "绘图没有保存：%1");
// The file's name, then why.
inline constexpr Text kDrawingNotOpened = MOYAN_TEXT("Shell", "不能打开绘图“%1”：%2");
inline constexpr Text kRecentMissing =
    MOYAN_TEXT("Shell", "绘图“%1”已经不存在，已从最近打开的绘图中移除。");
inline constexpr Text kRecentEmpty = MOYAN_TEXT("Shell", "（无）");
inline constexpr Text kPrintFitToPage = MOYAN_TEXT("Shell", "适合页面");
inline constexpr Text kPrintTrueScale = MOYAN_TEXT("Shell", "实际大小");
inline constexpr Text kRecoverQuestion = MOYAN_TEXT("Shell", "上次的绘图没有正常保存，要恢复吗？");
inline constexpr Text kRecoverButton = MOYAN_TEXT("Shell", "恢复");
inline constexpr Text kDontRecoverButton = MOYAN_TEXT("Shell", "不恢复");

// Start window, splash and About box.
inline constexpr Text kProductName = MOYAN_TEXT("Shell", "我的墨砚画板");
inline constexpr const char* kStartWord = "DEREZ";
// The major, minor and revision numbers, as "1.2.3".
inline constexpr Text kVersion = MOYAN_TEXT("Shell", "版本 %1");
inline constexpr Text kSplashCaption = MOYAN_TEXT("Shell", "绘卷功课");
inline constexpr Text kMotto =
    MOYAN_TEXT("Shell", "言力所能及之言，做力所难及之事，思力所不及之思");
// The program's title goes in place of %1.
inline constexpr Text kAboutCaption = MOYAN_TEXT("Shell", "关于 %1");
inline constexpr Text kAboutSentence =
    MOYAN_TEXT("Shell", "    通过本程序可以绘制一些精美的几何图案，请在使用后提出宝贵的建议。");
// The About description around the fixed sentence: who wrote the program before it, and after
// seven line breaks the contact lines, a greeting and the signature; the release date, which
// the build supplies, comes last.
inline constexpr Text kAboutCredits =
    MOYAN_TEXT("Shell", "本程序由墨砚工作室编写，使用 C++ 与 Qt 开发，在 Linux 上构建并测试。");
inline constexpr Text kAboutClosingLines[] = {
    MOYAN_TEXT("Shell", "联系方式：墨砚工作室，请在程序的项目页面留言。"),
    MOYAN_TEXT("Shell", "欢迎来信交流绘图与几何的心得。"), MOYAN_TEXT("Shell", "祝您使用愉快！"),
    MOYAN_TEXT("Shell", "墨砚工作室")};
// The release date as the About box writes it: year and month.
inline constexpr Text kReleaseDate = MOYAN_TEXT("Shell", "%1 年 %2 月");
// The splash's eight credits; a click on one of the first five goes on to the main window.
inline constexpr Text kSplashCredits[] = {
    MOYAN_TEXT("Shell", "程序设计：墨砚工作室"),     MOYAN_TEXT("Shell", "界面设计：墨砚工作室"),
    MOYAN_TEXT("Shell", "几何算法：墨砚工作室"),     MOYAN_TEXT("Shell", "测试：墨砚工作室"),
    MOYAN_TEXT("Shell", "感谢每一位提出建议的用户"), MOYAN_TEXT("Shell", "基于 C++20 与 Qt 6"),
    MOYAN_TEXT("Shell", "在 Linux 上构建并测试"),    MOYAN_TEXT("Shell", "© 墨砚工作室")};
inline constexpr int kSplashCreditsThatClose = 5;
inline constexpr Text kSysInfoButton = MOYAN_TEXT("Shell", "系统信息(&S)...");
inline constexpr Text kSysInfoUnavailable = MOYAN_TEXT("Shell", "此时系统信息不可用");

// The command line.
inline constexpr Text kUsage = MOYAN_TEXT("Shell", "用法：moyan [选项] [绘图文件]");
inline constexpr Text kCommandLineSummary =
    MOYAN_TEXT("Shell", "墨砚画板：绘制与编辑平面几何图形的教学绘图程序。");
inline constexpr Text kOptionsHeading = MOYAN_TEXT("Shell", "选项：");
inline constexpr Text kHelpOption = MOYAN_TEXT("Shell", "显示本帮助并退出。");
inline constexpr Text kVersionOption = MOYAN_TEXT("Shell", "显示版本并退出。");
inline constexpr Text kNoIntroOption = MOYAN_TEXT("Shell", "跳过开始窗口与封面，直接打开主窗口。");
inline constexpr Text kUnknownOption = MOYAN_TEXT("Shell", "未知的选项：%1");
inline constexpr Text kUnexpectedArgument = MOYAN_TEXT("Shell", "多余的参数：%1");
inline constexpr Text kOptionTakesNoValue = MOYAN_TEXT("Shell", "这个选项不带值：%1");
inline constexpr Text kOptionNeedsValue = MOYAN_TEXT("Shell", "这个选项缺少值：%1");
inline constexpr Text kOptionValueApart = MOYAN_TEXT("Shell", "这个选项的值要用空格与它隔开：%1");
// After the version line of --version.
inline constexpr Text kLicenceLines[] = {
    MOYAN_TEXT("Shell",
               "许可证：GPL-3.0-or-later（GNU 通用公共许可证第 3 版或任何更新的版本）"
               "<https://www.gnu.org/licenses/gpl-3.0.html>"),
    MOYAN_TEXT(
        "Shell",
        "这是自由软件：您可以自由地修改和再发布它。在法律允许的范围内，本软件不提供任何担保。")};

// Starting without a display. %1 is the variable's value or the platform named, %2 the
// platforms installed, joined by kListSeparator.
inline constexpr Text kNoDisplay = MOYAN_TEXT("Shell", "无法连接到图形显示（DISPLAY 未设置）");
inline constexpr Text kDisplayUnreachable = MOYAN_TEXT("Shell", "无法连接到图形显示（DISPLAY=%1）");
inline constexpr Text kWaylandUnreachable =
    MOYAN_TEXT("Shell", "无法连接到图形显示（WAYLAND_DISPLAY=%1）");
inline constexpr Text kNoWaylandDisplay =
    MOYAN_TEXT("Shell", "无法连接到图形显示（WAYLAND_DISPLAY 未设置）");
inline constexpr Text kUnknownPlatform =
    MOYAN_TEXT("Shell", "没有这个图形平台：%1（可用的有：%2）");
inline constexpr Text kUnknownPlatformFromEnvironment =
    MOYAN_TEXT("Shell", "环境变量 QT_QPA_PLATFORM 指定的图形平台不存在：%1（可用的有：%2）");
inline constexpr Text kListSeparator = MOYAN_TEXT("Shell", "、");

}  // namespace moyan::texts
