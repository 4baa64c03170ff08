// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Text.h"

namespace moyan::texts {

// Hatch fill.
inline constexpr Text kHatchIncrementPrompt = MOYAN_TEXT("FillWindow", "请输入晕线的截距增量d");
// Asked after the increment, in degrees; the fill draws its lines with slope tan(angle).
inline constexpr Text kHatchAnglePrompt = MOYAN_TEXT("FillWindow", "请输入晕线的角度");
// Shown when the increment is exactly 0, before any line is drawn.
inline constexpr Text kHatchIncrementZero =
    MOYAN_TEXT("FillWindow", "晕线的截距增量 d 不能为 0，图形没有填充。");
// Shown when floor((highest - lowest intercept) / d) exceeds kMaxHatchLines, or is not a number.
inline constexpr Text kTooManyHatchLines = MOYAN_TEXT(
    "FillWindow", "这样会画出 10000 条以上的晕线，图形没有填充。请输入更大的截距增量 d。");
// The bar counts finished lines, and cancelling it restores the canvas and the nudged vertices.
inline constexpr Text kHatchProgress = MOYAN_TEXT("FillWindow", "正在填充晕线……");

// Display window.
inline constexpr Text kWindowEntryQuestion =
    MOYAN_TEXT("FillWindow", "如果你想用鼠标输入请选择:确定\r\n用坐标值输入选择:取消");
// Asked in order left, top, right, bottom, each as a 16-bit integer.
inline constexpr Text kWindowLeftPrompt = MOYAN_TEXT("FillWindow", "请输入左上角X的坐标");
inline constexpr Text kWindowTopPrompt = MOYAN_TEXT("FillWindow", "请输入左上角Y的坐标");
inline constexpr Text kWindowRightPrompt = MOYAN_TEXT("FillWindow", "请输入右下角X的坐标");
inline constexpr Text kWindowBottomPrompt = MOYAN_TEXT("FillWindow", "请输入右下角Y的坐标");

// Window clipping.
inline constexpr Text kNoPolygon = MOYAN_TEXT("FillWindow", "请现在图中输入多边形");
inline constexpr Text kClippedFigureTooLarge =
    MOYAN_TEXT("FillWindow", "开窗后的图形会超过 10000 个顶点，没有开窗。");

}  // namespace moyan::texts
