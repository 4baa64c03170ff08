// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Text.h"

namespace moyan::texts {

// These are the messages the curve commands show: Bezier with no control points, five-point with
// none, and either curve when a point does not fit single precision.
inline constexpr Text kEnterBasePointsFirst = MOYAN_TEXT("Curves", "请在图中先输入基点");
inline constexpr Text kEnterPointsFirst = MOYAN_TEXT("Curves", "请先输入点");
inline constexpr Text kCurveOutOfRange =
    MOYAN_TEXT("Curves", "曲线上有点的坐标超出了单精度数的范围，没有画出曲线。");
inline constexpr Text kFeatureInDevelopment = MOYAN_TEXT("Curves", "对不起，该功能正在开发");

}  // namespace moyan::texts
