#pragma once

namespace moyan::texts {

inline constexpr const char* kMoveQuestion = "是否带基点移动";
inline constexpr const char* kMoveTitle = "移动";
inline constexpr const char* kWindowCornerOutOfRange = "窗口的角点超出了可用的坐标范围（-32768 到 32767 毫米）。";

}  // namespace moyan::texts
