// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/widgets/Language.h"

class QApplication;

namespace moyan {

// Puts the running application in `language`: the program's own translations and Qt's (so
// standard buttons read 确定/取消 or OK/Cancel), in place of any installed before, and a font
// that has the Chinese glyphs, which drawings and file names may hold in either language.
void setUpLanguage(QApplication& app, Language language);

}  // namespace moyan
