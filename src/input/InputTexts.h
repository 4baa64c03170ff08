// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Text.h"

namespace moyan::texts {

// Question and title for the prompt that asks whether a move should use a base point.
inline constexpr Text kMoveQuestion = MOYAN_TEXT("Input", "是否带基点移动");
inline constexpr Text kMoveTitle = MOYAN_TEXT("Input", "移动");
// Shown by roundCorner in MouseInput when a window corner cannot be held in WindowBounds' 16-bit
// fields.
inline constexpr Text kWindowCornerOutOfRange =
    MOYAN_TEXT("Input", "窗口的角点超出了可用的坐标范围（-32768 到 32767 毫米）。");

inline constexpr Text kMoveOutOfRange =
    MOYAN_TEXT("Input", "移动的距离或移动后图形的坐标超出了允许的范围，图形没有移动。");
// Shown when drawCircleThrough refuses a radius.
inline constexpr Text kRadiusOutOfRange =
    MOYAN_TEXT("Input", "圆的半径太大，超出了允许的范围，没有画圆。");

}  // namespace moyan::texts
