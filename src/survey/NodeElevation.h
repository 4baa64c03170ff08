// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/CommandContext.h"

namespace moyan {

// The most discrete points a file may hold: what the 16-bit point count can say.
inline constexpr int kMostSurveyPoints = 32767;

// Draws the node grid in the canvas's foreground colour: for each i = 0..9 the column line at
// X = 10·i − 50 from Y = 50 down to −40, then the row line at Y = 50 − 10·i from X = −50 to 40.
void drawNodeGrid(Canvas& canvas);

// The node elevation command (button "结点高程", menu item "距离插值"): draws the grid, reads
// the discrete points from a file the user opens and marks them, interpolates the 100 node
// elevations and writes points and nodes to a file the user chooses. The drawing state is
// left alone. Cancelling either file dialog ends the command quietly; a file that cannot be
// read or written gets a message, and no result file is written then.
void computeNodeElevations(CommandContext& ctx);

}  // namespace moyan
