// SPDX-License-Identifier: GPL-3.0-or-later
#include "survey/NodeElevation.h"
#include "survey/PolygonFile.h"
#include "ui/mainwindow/Commands.h"
#include "ui/mainwindow/Form1.h"

namespace moyan {

void bindSurveyCommands(Form1& w) {
    w.bindCommand({"polygon"}, loadPolygonFile);
    // The menu item "曲面插值" (qmcz) stays disabled and runs nothing.
    w.bindCommand({"hight", "jlcz"}, computeNodeElevations);
}

}  // namespace moyan
