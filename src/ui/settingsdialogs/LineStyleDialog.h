// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/widgets/ModelessDialog.h"

namespace moyan {

class Canvas;

// form2: seven options, Solid to Inside Solid, each with a sample of its pattern. A click sets
// the canvas's line style at once; "确定" only closes.
class LineStyleDialog : public ModelessDialog {
  public:
    LineStyleDialog(Canvas& canvas, QWidget* mainWindow);
};

}  // namespace moyan
