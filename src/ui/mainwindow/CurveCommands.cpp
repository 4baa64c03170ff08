// SPDX-License-Identifier: GPL-3.0-or-later
#include "curves/BezierCurve.h"
#include "curves/FivePointCurve.h"
#include "curves/SplineCurve.h"
#include "ui/mainwindow/Commands.h"
#include "ui/mainwindow/Form1.h"

namespace moyan {

void bindCurveCommands(Form1& w) {
    w.bindCommand({"bzer"}, drawBezierCurve);
    w.bindCommand({"curve"}, drawBezierCurveAndFinish);
    // The menu item stays disabled; it is wired like its button all the same.
    w.bindCommand({"cmdytqx", "ytqx"}, splineCurve);
    w.bindCommand({"ph", "wdhx"}, drawFivePointCurve);
}

}  // namespace moyan
