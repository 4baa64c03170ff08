// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace moyan::texts {

inline constexpr const char* kAppTitle = "墨砚画板";
inline constexpr const char* kFigureListFull = "图形的顶点已达 10000 个，不能再添加。";
inline constexpr const char* kControlListFull = "控制点已达 10000 个，不能再添加。";
inline constexpr const char* kNotANumber = "输入的不是一个数，请重新输入。";
inline constexpr const char* kWholeNumberOutOfRange = "请输入 -32768 到 32767 之间的数。";
inline constexpr const char* kValueOutOfRange = "输入的数值太大，超出了允许的范围。";

}  // namespace moyan::texts
