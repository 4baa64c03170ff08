// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/CommandContext.h"

namespace moyan {

// Makes `tool` current with its reset step and enables the canvas. The window then puts the
// caret into Text5. moveWithBasePoint is left alone: the move menu items and the move button's
// question set it.
void selectTool(CommandContext& ctx, ToolMode tool);

// Ends the current tool: no tool is current and the canvas takes no input, as after start-up.
// The lists, the window corners and the settings stay; choosing a tool again goes on from them.
void endTool(CommandContext& ctx);

// The move button's question, asked after the tool is chosen.
void askMoveWithBasePoint(CommandContext& ctx);

// Empties both lists, forgets the first window corner, clears and disables the canvas.
void clearDrawing(CommandContext& ctx);

// Draws the closing edge, marks the figure closed and disables the canvas.
void closeFigure(CommandContext& ctx);

}  // namespace moyan
