// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Text.h"

namespace moyan::texts {

// Scaling and rotation.
inline constexpr Text kTransformCodePrompt =
    MOYAN_TEXT("Transform", "等比例缩小或放大请输入1\r\n非等比例缩小放大请输入2\r\n旋转请输入3");
// Asked by uniformScaling; its one answer serves as both the X and the Y factor.
inline constexpr Text kScaleFactorPrompt = MOYAN_TEXT("Transform", "请输入缩小或是放大的倍数");
// Asked by nonUniformScaling before the Y prompt below; cancelling either box ends the command
// with nothing changed.
inline constexpr Text kScaleXPrompt = MOYAN_TEXT("Transform", "请输入X变化倍数");
inline constexpr Text kScaleYPrompt = MOYAN_TEXT("Transform", "请输入Y变化倍数");
// Asked by rotation before the two centre boxes; the text asks for positive angles anticlockwise
// and negative ones clockwise.
inline constexpr Text kRotationAnglePrompt =
    MOYAN_TEXT("Transform", "请输入旋转的角度\r\n逆时针输入正值\r\n顺时针输入负值");
// Asked first by askRotationCentre; the Y prompt below follows only after an answer here.
inline constexpr Text kCentreXPrompt = MOYAN_TEXT("Transform", "请输入旋转中心的X坐标");
inline constexpr Text kCentreYPrompt = MOYAN_TEXT("Transform", "请输入旋转中心的y坐标");

// Circular array.
inline constexpr Text kArrayAnglePrompt = MOYAN_TEXT("Transform", "请输入阵列间隔的角度");
inline constexpr Text kFullCircleQuestion = MOYAN_TEXT("Transform", "是否是圆周阵列");
inline constexpr Text kCircularArrayTitle = MOYAN_TEXT("Transform", "环型阵列");
inline constexpr Text kArrayCountPrompt = MOYAN_TEXT("Transform", "请输入阵列的个数");
// Its text says the rounded interval angle is 0, so no full-circle count can be worked out and
// nothing was drawn.
inline constexpr Text kAngleRoundsToZero =
    MOYAN_TEXT("Transform", "阵列间隔的角度取整后为 0，无法算出圆周阵列的个数，没有绘制任何图形。");

// Scale array.
inline constexpr Text kScaleArrayFactorPrompt = MOYAN_TEXT("Transform", "请输入比例的大小");
inline constexpr Text kScaleArrayCountPrompt = MOYAN_TEXT("Transform", "请输入比例阵列的次数");

// Progress dialogs.
inline constexpr Text kScalingProgress = MOYAN_TEXT("Transform", "正在缩放图形……");
// The label runFigureSteps shows for a rotation; the scaling label above serves both scaling
// commands.
inline constexpr Text kRotationProgress = MOYAN_TEXT("Transform", "正在旋转图形……");
inline constexpr Text kCircularArrayProgress = MOYAN_TEXT("Transform", "正在绘制环型阵列……");
inline constexpr Text kScaleArrayProgress = MOYAN_TEXT("Transform", "正在绘制比例阵列……");

// Refusals.
inline constexpr Text kFigureOutOfRange =
    MOYAN_TEXT("Transform", "变换后图形的坐标超出了允许的范围，图形没有改变。");

}  // namespace moyan::texts
