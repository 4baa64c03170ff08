// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SettingsCommands.h"

namespace moyan {

namespace {

// The colour the shared dialog holds once closed: the last one confirmed in it, or `current`.
Color colorFromDialog(CommandContext& ctx, Color current) {
    const Color start = ctx.settings.dialogColor.value_or(current);
    if (const auto chosen = ctx.dialogs.chooseColor(start)) ctx.settings.dialogColor = *chosen;
    return ctx.settings.dialogColor.value_or(current);
}

}  // namespace

void chooseBackgroundColor(CommandContext& ctx) {
    const Color c = colorFromDialog(ctx, ctx.state.backColor);
    ctx.canvas.setBackgroundColor(c);
    ctx.state.backColor = c;
}

void chooseForeColor(CommandContext& ctx) {
    const Color c = colorFromDialog(ctx, ctx.state.drawColor);
    ctx.state.drawColor = c;
    ctx.canvas.setForeColor(c);
}

void setLineWidth(ProgramSettings& settings, Canvas& canvas, std::int16_t width) {
    settings.lineWidth = width;
    canvas.setDrawWidth(settings.lineWidth);
}

}  // namespace moyan
