// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/CommandContext.h"

namespace moyan {

// The polygon command (button "多边形"): marks the figure closed, replaces the figure list by
// the vertices of a polygon data file the user opens, draws the closed outline in drawColor,
// disables the canvas and switches the line tool off. A cancelled dialog, or a file that cannot
// be read (which gets a message), leaves the vertices as they were; they are drawn all the same.
void loadPolygonFile(CommandContext& ctx);

}  // namespace moyan
