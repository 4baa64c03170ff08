// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace moyan::texts {

// Scaling and rotation.
inline constexpr const char* kTransformCodePrompt =
    "等比例缩小或放大请输入1\r\n非等比例缩小放大请输入2\r\n旋转请输入3";
inline constexpr const char* kScaleFactorPrompt = "请输入缩小或是放大的倍数";
inline constexpr const char* kScaleXPrompt = "请输入X变化倍数";
inline constexpr const char* kScaleYPrompt = "请输入Y变化倍数";
inline constexpr const char* kRotationAnglePrompt =
    "请输入旋转的角度\r\n逆时针输入正值\r\n顺时针输入负值";
inline constexpr const char* kCentreXPrompt = "请输入旋转中心的X坐标";
inline constexpr const char* kCentreYPrompt = "请输入旋转中心的y坐标";

// Circular array.
inline constexpr const char* kArrayAnglePrompt = "请输入阵列间隔的角度";
inline constexpr const char* kFullCircleQuestion = "是否是圆周阵列";
inline constexpr const char* kCircularArrayTitle = "环型阵列";
inline constexpr const char* kArrayCountPrompt = "请输入阵列的个数";
inline constexpr const char* kAngleRoundsToZero =
    "阵列间隔的角度取整后为 0，无法算出圆周阵列的个数，没有绘制任何图形。";

// Scale array.
inline constexpr const char* kScaleArrayFactorPrompt = "请输入比例的大小";
inline constexpr const char* kScaleArrayCountPrompt = "请输入比例阵列的次数";

// Progress dialogs.
inline constexpr const char* kScalingProgress = "正在缩放图形……";
inline constexpr const char* kRotationProgress = "正在旋转图形……";
inline constexpr const char* kCircularArrayProgress = "正在绘制环型阵列……";
inline constexpr const char* kScaleArrayProgress = "正在绘制比例阵列……";

// Refusals.
inline constexpr const char* kFigureOutOfRange = "变换后图形的坐标超出了允许的范围，图形没有改变。";

}  // namespace moyan::texts
