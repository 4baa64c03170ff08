// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace moyan::texts {

inline constexpr const char* kMoveQuestion = "是否带基点移动";
inline constexpr const char* kMoveTitle = "移动";
inline constexpr const char* kWindowCornerOutOfRange =
    "窗口的角点超出了可用的坐标范围（-32768 到 32767 毫米）。";

inline constexpr const char* kMoveOutOfRange =
    "移动的距离或移动后图形的坐标超出了允许的范围，图形没有移动。";
inline constexpr const char* kRadiusOutOfRange = "圆的半径太大，超出了允许的范围，没有画圆。";

}  // namespace moyan::texts
