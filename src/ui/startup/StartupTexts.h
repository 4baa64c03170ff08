// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace moyan::uitexts {

// The command line, in the context "CommandLine". A fault's text is followed by the argument
// at fault.
inline constexpr const char* kCommandLineContext = "CommandLine";
inline constexpr const char* kUsage =
    QT_TRANSLATE_NOOP("CommandLine", "用法：moyan [选项] [绘图文件]");
inline constexpr const char* kCommandLineSummary =
    QT_TRANSLATE_NOOP("CommandLine", "墨砚画板：绘制与编辑平面几何图形的教学绘图程序。");
inline constexpr const char* kOptionsHeading = QT_TRANSLATE_NOOP("CommandLine", "选项：");
inline constexpr const char* kHelpOption = QT_TRANSLATE_NOOP("CommandLine", "显示本帮助并退出。");
inline constexpr const char* kVersionOption = QT_TRANSLATE_NOOP("CommandLine", "显示版本并退出。");
inline constexpr const char* kNoIntroOption =
    QT_TRANSLATE_NOOP("CommandLine", "跳过开始窗口与封面，直接打开主窗口。");
inline constexpr const char* kLangOption =
    QT_TRANSLATE_NOOP("CommandLine", "界面语言：zh 为中文，en 为英文（优先于设置与系统语言）。");
inline constexpr const char* kUnknownOption = QT_TRANSLATE_NOOP("CommandLine", "未知的选项：");
inline constexpr const char* kUnexpectedArgument = QT_TRANSLATE_NOOP("CommandLine", "多余的参数：");
inline constexpr const char* kOptionTakesNoValue =
    QT_TRANSLATE_NOOP("CommandLine", "这个选项不带值：");
inline constexpr const char* kOptionNeedsValue =
    QT_TRANSLATE_NOOP("CommandLine", "这个选项缺少值：");
inline constexpr const char* kOptionValueApart =
    QT_TRANSLATE_NOOP("CommandLine", "这个选项的值要用空格与它隔开：");
inline constexpr const char* kUnknownLanguage =
    QT_TRANSLATE_NOOP("CommandLine", "界面语言只能是 zh 或 en：");
// After the version line of --version.
inline constexpr const char* kLicenceLines[] = {
    QT_TRANSLATE_NOOP("CommandLine",
                      "许可证：GPL-3.0-or-later（GNU 通用公共许可证第 3 版或任何更新的版本）"
                      "<https://www.gnu.org/licenses/gpl-3.0.html>"),
    QT_TRANSLATE_NOOP(
        "CommandLine",
        "这是自由软件：您可以自由地修改和再发布它。在法律允许的范围内，本软件不提供任何担保。")};

// Starting without a display, in the context "DisplayCheck". %1 is the variable's value, the
// platform named or the list of the platforms there are.
inline constexpr const char* kDisplayContext = "DisplayCheck";
inline constexpr const char* kNoDisplay =
    QT_TRANSLATE_NOOP("DisplayCheck", "无法连接到图形显示（DISPLAY 未设置）");
inline constexpr const char* kDisplayUnreachable =
    QT_TRANSLATE_NOOP("DisplayCheck", "无法连接到图形显示（DISPLAY=%1）");
inline constexpr const char* kWaylandUnreachable =
    QT_TRANSLATE_NOOP("DisplayCheck", "无法连接到图形显示（WAYLAND_DISPLAY=%1）");
inline constexpr const char* kNoWaylandDisplay =
    QT_TRANSLATE_NOOP("DisplayCheck", "无法连接到图形显示（WAYLAND_DISPLAY 未设置）");
inline constexpr const char* kUnknownPlatform =
    QT_TRANSLATE_NOOP("DisplayCheck", "没有这个图形平台：%1");
inline constexpr const char* kUnknownPlatformFromEnvironment =
    QT_TRANSLATE_NOOP("DisplayCheck", "环境变量 QT_QPA_PLATFORM 指定的图形平台不存在：%1");
inline constexpr const char* kAvailablePlatforms =
    QT_TRANSLATE_NOOP("DisplayCheck", "（可用的有：%1）");
// Between the names of the platforms.
inline constexpr const char* kListSeparator = QT_TRANSLATE_NOOP("DisplayCheck", "、");

// The autosave a run left behind, in the context "Recovery".
inline constexpr const char* kRecoveryContext = "Recovery";
inline constexpr const char* kRecoverQuestion =
    QT_TRANSLATE_NOOP("Recovery", "上次的绘图没有正常保存，要恢复吗？");

}  // namespace moyan::uitexts
