// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace moyan::texts {

// Colours and settings dialogs.
inline constexpr const char* kLineWidthCaption = "线条宽度";
inline constexpr const char* kPointStyleCaption = "点的样式";
inline constexpr const char* kLineStyleCaption = "线条样式";
inline constexpr const char* kTextCaption = "文字";
inline constexpr const char* kOk = "确定";
inline constexpr const char* kFontButton = "字体";
inline constexpr const char* kDefaultPointStyle = "默认";
// Option1..Option7 of the line-style dialog; "Dash-Dot " keeps its trailing blank.
inline constexpr const char* kLineStyleOptions[] = {
    "Solid", "Dash", "Dot", "Dash-Dot ", "Dash-Dot-Dot", "Transparent", "Inside Solid"};

// Saving and exiting.
inline constexpr const char* kSaveDialog = "CommonDialog1";
inline constexpr const char* kBitmapFilter = "(*.bmp)|*.bmp";
inline constexpr const char* kSaveQuestion = "文件还未保存，要现在保存吗？";
inline constexpr const char* kSaveQuestionTitle = "文件保存";
inline constexpr const char* kFarewell = "感谢使用我的墨砚程序";
inline constexpr const char* kSaveFailed = "图形没有保存：";
inline constexpr const char* kDiscardButton = "不保存";
inline constexpr const char* kExitSaveFailed = "图形没有保存，程序没有退出：";

// Drawing files.
inline constexpr const char* kDrawingDialog = "CommonDialogDrawing";
inline constexpr const char* kDrawingFilter = "墨砚绘图 (*.moyan)|*.moyan";
// 打开绘图 opens DXF drawings as well.
inline constexpr const char* kOpenDrawingFilter =
    "墨砚绘图或 DXF 图形 (*.moyan *.dxf)|*.moyan *.dxf|墨砚绘图 (*.moyan)|*.moyan|"
    "DXF 图形 (*.dxf)|*.dxf";
// The save dialog offered on leaving: the bitmap first, as ever, then the drawing.
inline constexpr const char* kLeavingFilter = "(*.bmp)|*.bmp|墨砚绘图 (*.moyan)|*.moyan";
inline constexpr const char* kDrawingNotSaved = "绘图没有保存：";
// Around the file's name: 不能打开绘图“name”：reason
inline constexpr const char* kDrawingNotOpened = "不能打开绘图“";
inline constexpr const char* kDrawingNotOpenedEnd = "”：";
inline constexpr const char* kRecentMissing = "绘图“";
inline constexpr const char* kRecentMissingEnd = "”已经不存在，已从最近打开的绘图中移除。";
inline constexpr const char* kRecentEmpty = "（无）";
inline constexpr const char* kPrintFitToPage = "适合页面";
inline constexpr const char* kPrintTrueScale = "实际大小";
inline constexpr const char* kRecoverQuestion = "上次的绘图没有正常保存，要恢复吗？";
inline constexpr const char* kRecoverButton = "恢复";
inline constexpr const char* kDontRecoverButton = "不恢复";

// Start window, splash and About box.
inline constexpr const char* kProductName = "我的墨砚画板";
inline constexpr const char* kStartWord = "DEREZ";
inline constexpr const char* kVersionPrefix = "版本 ";
inline constexpr const char* kSplashCaption = "绘卷功课";
inline constexpr const char* kMotto = "言力所能及之言，做力所难及之事，思力所不及之思";
inline constexpr const char* kAboutCaptionPrefix = "关于 ";
inline constexpr const char* kAboutSentence =
    "    通过本程序可以绘制一些精美的几何图案，请在使用后提出宝贵的建议。";
// The About description around the fixed sentence: who wrote the program before it, and after
// seven line breaks the contact lines, a greeting and the signature; the release date, which
// the build supplies, comes last.
inline constexpr const char* kAboutCredits =
    "本程序由墨砚工作室编写，使用 C++ 与 Qt 开发，在 Linux 上构建并测试。";
inline constexpr const char* kAboutClosingLines[] = {
    "联系方式：墨砚工作室，请在程序的项目页面留言。", "欢迎来信交流绘图与几何的心得。",
    "祝您使用愉快！", "墨砚工作室"};
// The release date as the About box writes it: year and month.
inline constexpr const char* kYearSuffix = " 年 ";
inline constexpr const char* kMonthSuffix = " 月";
// The splash's eight credits; a click on one of the first five goes on to the main window.
inline constexpr const char* kSplashCredits[] = {
    "程序设计：墨砚工作室",     "界面设计：墨砚工作室", "几何算法：墨砚工作室",  "测试：墨砚工作室",
    "感谢每一位提出建议的用户", "基于 C++20 与 Qt 6",   "在 Linux 上构建并测试", "© 墨砚工作室"};
inline constexpr int kSplashCreditsThatClose = 5;
inline constexpr const char* kSysInfoButton = "系统信息(&S)...";
inline constexpr const char* kSysInfoUnavailable = "此时系统信息不可用";

// The command line.
inline constexpr const char* kUsage = "用法：moyan [选项] [绘图文件]";
inline constexpr const char* kCommandLineSummary =
    "墨砚画板：绘制与编辑平面几何图形的教学绘图程序。";
inline constexpr const char* kOptionsHeading = "选项：";
inline constexpr const char* kHelpOption = "显示本帮助并退出。";
inline constexpr const char* kVersionOption = "显示版本并退出。";
inline constexpr const char* kNoIntroOption = "跳过开始窗口与封面，直接打开主窗口。";
inline constexpr const char* kUnknownOption = "未知的选项：";
inline constexpr const char* kUnexpectedArgument = "多余的参数：";
inline constexpr const char* kOptionTakesNoValue = "这个选项不带值：";
inline constexpr const char* kOptionNeedsValue = "这个选项缺少值：";
inline constexpr const char* kOptionValueApart = "这个选项的值要用空格与它隔开：";
// After the version line of --version.
inline constexpr const char* kLicenceLines[] = {
    "许可证：GPL-3.0-or-later（GNU 通用公共许可证第 3 版或任何更新的版本）"
    "<https://www.gnu.org/licenses/gpl-3.0.html>",
    "这是自由软件：您可以自由地修改和再发布它。在法律允许的范围内，本软件不提供任何担保。"};

// Starting without a display. A text ending in "=" is followed by the variable's value and "）".
inline constexpr const char* kNoDisplay = "无法连接到图形显示（DISPLAY 未设置）";
inline constexpr const char* kDisplayUnreachable = "无法连接到图形显示（DISPLAY=";
inline constexpr const char* kWaylandUnreachable = "无法连接到图形显示（WAYLAND_DISPLAY=";
inline constexpr const char* kNoWaylandDisplay = "无法连接到图形显示（WAYLAND_DISPLAY 未设置）";
inline constexpr const char* kUnknownPlatform = "没有这个图形平台：";
inline constexpr const char* kUnknownPlatformFromEnvironment =
    "环境变量 QT_QPA_PLATFORM 指定的图形平台不存在：";
inline constexpr const char* kAvailablePlatforms = "（可用的有：";

}  // namespace moyan::texts
