// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

namespace moyan {

// Loads Qt's own Simplified Chinese translation, so standard buttons read 确定/取消/是/否, and
// picks a font that has the Chinese glyphs for every caption.
void setUpChineseApplication(QApplication& app);

}  // namespace moyan
