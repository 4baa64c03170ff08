// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Texts that every room of the window shows: the program's title and the small windows' 确定.
namespace moyan::uitexts {

inline constexpr const char* kCommonContext = "Moyan";
inline constexpr const char* kAppTitle = QT_TRANSLATE_NOOP("Moyan", "墨砚画板");
inline constexpr const char* kOk = QT_TRANSLATE_NOOP("Moyan", "确定");

}  // namespace moyan::uitexts
