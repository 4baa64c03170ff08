// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace moyan {

// None is the tool at start-up and after endTool. selectTool sets any of the others.
enum class ToolMode { None, Line, Point, Circle, Text, Move, WindowCorners, Rectangle };

// ProgramSettings starts with Dot.
enum class PointStyle { Dot, Cross, SmallCircle, CrossInCircle };

}  // namespace moyan
