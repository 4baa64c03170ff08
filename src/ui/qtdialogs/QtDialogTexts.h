// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace moyan::texts {

inline constexpr const char* kQtDialogsContext = "QtDialogs";
// The progress dialog of long commands.
inline constexpr const char* kCancelLongCommand = QT_TRANSLATE_NOOP("QtDialogs", "取消");
}  // namespace moyan::texts

// Beside the core's texts of the same meaning, which stay with the core.
namespace moyan::uitexts {

// The buttons of the recovery question, answering Yes and No.
inline constexpr const char* kRecoverButton = QT_TRANSLATE_NOOP("QtDialogs", "恢复");
inline constexpr const char* kDontRecoverButton = QT_TRANSLATE_NOOP("QtDialogs", "不恢复");
// Beside 保存, the answer that leaves without saving.
inline constexpr const char* kDiscardButton = QT_TRANSLATE_NOOP("QtDialogs", "不保存");

}  // namespace moyan::uitexts
