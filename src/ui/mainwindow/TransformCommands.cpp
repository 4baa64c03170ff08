// SPDX-License-Identifier: GPL-3.0-or-later
#include "transform/Arrays.h"
#include "transform/ScalingRotation.h"
#include "ui/mainwindow/Commands.h"
#include "ui/mainwindow/Form1.h"

namespace moyan {

void bindTransformCommands(Form1& w) {
    w.bindCommand({"change"}, combinedTransformation);
    w.bindCommand({"dbibianh"}, uniformScaling);
    w.bindCommand({"fdblbh"}, nonUniformScaling);
    w.bindCommand({"xuazhuann"}, rotation);
    w.bindCommand({"Command1", "hxzlie"}, circularArray);
    // The button ends a drawing step: like clear and close, it leaves the canvas disabled until
    // a tool is chosen again. The menu item leaves the canvas as it was.
    w.bindCommand({"Command2"}, [](CommandContext& ctx) {
        if (scaleArray(ctx)) ctx.canvas.setEnabled(false);
    });
    w.bindCommand({"bilizl"}, scaleArray);
}

}  // namespace moyan
