#pragma once

namespace moyan::texts {

inline constexpr const char* kAppTitle = "墨砚画板";
inline constexpr const char* kFigureListFull = "图形的顶点已达 10000 个，不能再添加。";
inline constexpr const char* kControlListFull = "控制点已达 10000 个，不能再添加。";
inline constexpr const char* kNotANumber = "请输入一个数。";
inline constexpr const char* kValueOutOfRange = "输入的数值太大，超出了允许的范围。";

}  // namespace moyan::texts
