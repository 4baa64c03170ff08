/*
 * Applies a chosen background colour, drawing colour or line width to both the canvas and the
 * stored state or settings, each colour dialog opening on the current value.
 */
#include "ui/SettingsCommands.h"

namespace moyan {

void chooseBackgroundColor(CommandContext& ctx) {
    const Color c = ctx.dialogs.chooseColor(ctx.state.backColor);
    ctx.canvas.setBackgroundColor(c);
    ctx.state.backColor = c;
}

void chooseForeColor(CommandContext& ctx) {
    const Color c = ctx.dialogs.chooseColor(ctx.state.drawColor);
    ctx.state.drawColor = c;
    ctx.canvas.setForeColor(c);
}

void setLineWidth(ProgramSettings& settings, Canvas& canvas, std::int16_t width) {
    settings.lineWidth = width;
    canvas.setDrawWidth(settings.lineWidth);
}

}  // namespace moyan
