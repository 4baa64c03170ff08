// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Settings.h"
#include "ui/widgets/ModelessDialog.h"

namespace moyan {

// psyle: four unlabelled options, each with a picture of its marker. A click sets the point
// style at once; "确定" only closes. No option is preset from the current style.
class PointStyleDialog : public ModelessDialog {
  public:
    PointStyleDialog(ProgramSettings& settings, QWidget* mainWindow);
};

}  // namespace moyan
