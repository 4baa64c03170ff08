#pragma once

#include "model/CommandContext.h"

namespace moyan {

// Draws the closed outline of the figure list in `color`: the edge from vertex n to vertex 1,
// then a chain through vertices 2..n, each piece starting where the last one ended. The closing
// edge is drawn whether or not the figure is marked closed. Nothing for an empty list.
void drawFigureOutline(CommandContext& ctx, Color color);

}  // namespace moyan
