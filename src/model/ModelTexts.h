// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Text.h"

namespace moyan::texts {

// The 10000 in these two messages is written out by hand and matches kListCapacity only as long as
// both are kept alike.
inline constexpr Text kFigureListFull =
    MOYAN_TEXT("Model", "图形的顶点已达 10000 个，不能再添加。");
inline constexpr Text kControlListFull = MOYAN_TEXT("Model", "控制点已达 10000 个，不能再添加。");
inline constexpr Text kNotANumber = MOYAN_TEXT("Model", "输入的不是一个数，请重新输入。");
// The range shown matches the std::int16_t limits that toInt16 checks.
inline constexpr Text kWholeNumberOutOfRange =
    MOYAN_TEXT("Model", "请输入 -32768 到 32767 之间的数。");
// commitTypedPoint shows this text when a typed coordinate does not fit single precision.
inline constexpr Text kValueOutOfRange = MOYAN_TEXT("Model", "输入的数值太大，超出了允许的范围。");

}  // namespace moyan::texts
