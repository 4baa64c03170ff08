// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "document/CommandContext.h"
#include "input/MoveFigure.h"

namespace moyan {

// The press step of the current tool at (x, y). A mouse press and a typed point both run it;
// `order` is the one difference the move tool sees.
void toolPressStep(CommandContext& ctx, float x, float y, EraseOrder order);

// Canvas events. A press marks the picture unsaved, then runs the press step.
void canvasPress(CommandContext& ctx, float x, float y);
void canvasRelease(CommandContext& ctx, float x, float y);
void canvasKeyReset(DrawingState& state);

// The window frame of corners 1 and 2: four lines in `color`, always in the same order, so the
// clipper can erase exactly what was drawn.
void drawWindowFrame(CommandContext& ctx, Color color);

// Text1/Text2 read-out of a pointer coordinate.
std::string pointerReadout(float v);

// Completes a rectangle whose first corner is vertex 1: appends the three other corners after
// the list's current end and, when the list then holds exactly four, closes and draws it.
// `alwaysDraw` is the mouse release, which draws vertices 1..4 whatever the count.
void completeRectangle(CommandContext& ctx, float x, float y, bool alwaysDraw);

// A circle from the stored centre through (x, y). A radius beyond single precision gets a
// message and draws nothing (false).
bool drawCircleThrough(CommandContext& ctx, float x, float y);

}  // namespace moyan
