// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Settings.h"
#include "ui/widgets/ModelessDialog.h"

class QLabel;
class QScrollBar;

namespace moyan {

class Canvas;

// frxiantiao: a scroll bar from 1 (top) to 10 (bottom) for the line width. It always opens at
// 1, whatever the width is; "确定" sets the width, any other way out changes nothing.
class LineWidthDialog : public ModelessDialog {
  public:
    LineWidthDialog(ProgramSettings& settings, Canvas& canvas, QWidget* mainWindow);

  private:
    ProgramSettings& settings_;
    Canvas& canvas_;
    QScrollBar* scrollBar_;
    QLabel* valueLabel_;
};

}  // namespace moyan
