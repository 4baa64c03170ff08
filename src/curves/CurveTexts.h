// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace moyan::texts {

inline constexpr const char* kEnterBasePointsFirst = "请在图中先输入基点";
inline constexpr const char* kEnterPointsFirst = "请先输入点";
inline constexpr const char* kCurveOutOfRange =
    "曲线上有点的坐标超出了单精度数的范围，没有画出曲线。";
inline constexpr const char* kFeatureInDevelopment = "对不起，该功能正在开发";

}  // namespace moyan::texts
