// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// What the main window itself says: its controls in the context "Form1", its menus in "Menu".
namespace moyan::uitexts {

inline constexpr const char* kFormContext = "Form1";
inline constexpr const char* kMenuContext = "Menu";
// 最近打开的绘图 when the list is empty.
inline constexpr const char* kRecentEmpty = QT_TRANSLATE_NOOP("Menu", "（无）");
// %1 is the drawing's path.
inline constexpr const char* kRecentMissing =
    QT_TRANSLATE_NOOP("Form1", "绘图“%1”已经不存在，已从最近打开的绘图中移除。");
inline constexpr const char* kPrintFitToPage = QT_TRANSLATE_NOOP("Form1", "适合页面");

}  // namespace moyan::uitexts
