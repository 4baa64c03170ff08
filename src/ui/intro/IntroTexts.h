// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The start window, the splash and the About box, in the context "Intro".
namespace moyan::uitexts {

inline constexpr const char* kIntroContext = "Intro";
inline constexpr const char* kProductName = QT_TRANSLATE_NOOP("Intro", "我的墨砚画板");
// The word the start window is cut out of, the same in every language.
inline constexpr const char* kStartWord = "DEREZ";
// %1 is the version, major.minor.revision.
inline constexpr const char* kVersion = QT_TRANSLATE_NOOP("Intro", "版本 %1");
inline constexpr const char* kSplashCaption = QT_TRANSLATE_NOOP("Intro", "绘卷功课");
inline constexpr const char* kMotto =
    QT_TRANSLATE_NOOP("Intro", "言力所能及之言，做力所难及之事，思力所不及之思");
// %1 is the program's title.
inline constexpr const char* kAboutCaption = QT_TRANSLATE_NOOP("Intro", "关于 %1");
inline constexpr const char* kAboutSentence = QT_TRANSLATE_NOOP(
    "Intro", "    通过本程序可以绘制一些精美的几何图案，请在使用后提出宝贵的建议。");
// The About description around the fixed sentence: who wrote the program before it, and after
// seven line breaks the contact lines, a greeting and the signature; the release date, which
// the build supplies, comes last.
inline constexpr const char* kAboutCredits = QT_TRANSLATE_NOOP(
    "Intro", "本程序由墨砚工作室编写，使用 C++ 与 Qt 开发，在 Linux 上构建并测试。");
inline constexpr const char* kAboutClosingLines[] = {
    QT_TRANSLATE_NOOP("Intro", "联系方式：墨砚工作室，请在程序的项目页面留言。"),
    QT_TRANSLATE_NOOP("Intro", "欢迎来信交流绘图与几何的心得。"),
    QT_TRANSLATE_NOOP("Intro", "祝您使用愉快！"), QT_TRANSLATE_NOOP("Intro", "墨砚工作室")};
// The release date as the About box writes it: %1 the year, %2 the month.
inline constexpr const char* kReleaseDate = QT_TRANSLATE_NOOP("Intro", "%1 年 %2 月");
// The splash's eight credits; a click on one of the first five goes on to the main window.
inline constexpr const char* kSplashCredits[] = {
    QT_TRANSLATE_NOOP("Intro", "程序设计：墨砚工作室"),
    QT_TRANSLATE_NOOP("Intro", "界面设计：墨砚工作室"),
    QT_TRANSLATE_NOOP("Intro", "几何算法：墨砚工作室"),
    QT_TRANSLATE_NOOP("Intro", "测试：墨砚工作室"),
    QT_TRANSLATE_NOOP("Intro", "感谢每一位提出建议的用户"),
    QT_TRANSLATE_NOOP("Intro", "基于 C++20 与 Qt 6"),
    QT_TRANSLATE_NOOP("Intro", "在 Linux 上构建并测试"),
    QT_TRANSLATE_NOOP("Intro", "© 墨砚工作室")};
inline constexpr int kSplashCreditsThatClose = 5;
inline constexpr const char* kSysInfoButton = QT_TRANSLATE_NOOP("Intro", "系统信息(&S)...");
inline constexpr const char* kSysInfoUnavailable = QT_TRANSLATE_NOOP("Intro", "此时系统信息不可用");

}  // namespace moyan::uitexts
