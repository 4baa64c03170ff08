// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The settings dialogs' captions and buttons, in the context "Settings".
namespace moyan::uitexts {

inline constexpr const char* kSettingsContext = "Settings";
inline constexpr const char* kLineWidthCaption = QT_TRANSLATE_NOOP("Settings", "线条宽度");
inline constexpr const char* kPointStyleCaption = QT_TRANSLATE_NOOP("Settings", "点的样式");
inline constexpr const char* kLineStyleCaption = QT_TRANSLATE_NOOP("Settings", "线条样式");
inline constexpr const char* kTextCaption = QT_TRANSLATE_NOOP("Settings", "文字");
inline constexpr const char* kFontButton = QT_TRANSLATE_NOOP("Settings", "字体");
inline constexpr const char* kDefaultPointStyle = QT_TRANSLATE_NOOP("Settings", "默认");
// Option1..Option7 of the line-style dialog, the same in every language; "Dash-Dot " keeps its
// trailing blank.
inline constexpr const char* kLineStyleOptions[] = {
    "Solid", "Dash", "Dot", "Dash-Dot ", "Dash-Dot-Dot", "Transparent", "Inside Solid"};

}  // namespace moyan::uitexts
