#include "transform/Arrays.h"
#include "transform/ScalingRotation.h"
#include "ui/Form1.h"
#include "ui/commands/Commands.h"

namespace moyan {

void bindTransformCommands(Form1& w) {
    const struct {
        const char* control;
        void (*command)(CommandContext&);
    } commands[] = {
        {"change", combinedTransformation}, {"dbibianh", uniformScaling},
        {"fdblbh", nonUniformScaling},      {"xuazhuann", rotation},
        {"Command1", circularArray},        {"hxzlie", circularArray},
    };
    for (const auto& c : commands) {
        const auto command = c.command;
        w.bind(c.control, [&w, command] {
            auto ctx = w.context();
            command(ctx);
        });
    }
    // The button ends a drawing step: like clear and close, it leaves the canvas disabled until
    // a tool is chosen again. The menu item leaves the canvas as it was.
    w.bind("Command2", [&w] {
        auto ctx = w.context();
        if (scaleArray(ctx)) w.canvas().setEnabled(false);
    });
    w.bind("bilizl", [&w] {
        auto ctx = w.context();
        scaleArray(ctx);
    });
}

}  // namespace moyan
