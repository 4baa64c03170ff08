// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace moyan::texts {

// Hatch fill.
inline constexpr const char* kHatchIncrementPrompt = "请输入晕线的截距增量d";
inline constexpr const char* kHatchAnglePrompt = "请输入晕线的角度";
inline constexpr const char* kHatchIncrementZero = "晕线的截距增量 d 不能为 0，图形没有填充。";
inline constexpr const char* kTooManyHatchLines =
    "这样会画出 10000 条以上的晕线，图形没有填充。请输入更大的截距增量 d。";
inline constexpr const char* kHatchProgress = "正在填充晕线……";

// Display window.
inline constexpr const char* kWindowEntryQuestion =
    "如果你想用鼠标输入请选择:确定\r\n用坐标值输入选择:取消";
inline constexpr const char* kWindowLeftPrompt = "请输入左上角X的坐标";
inline constexpr const char* kWindowTopPrompt = "请输入左上角Y的坐标";
inline constexpr const char* kWindowRightPrompt = "请输入右下角X的坐标";
inline constexpr const char* kWindowBottomPrompt = "请输入右下角Y的坐标";

// Window clipping.
inline constexpr const char* kNoPolygon = "请现在图中输入多边形";
inline constexpr const char* kClippedFigureTooLarge = "开窗后的图形会超过 10000 个顶点，没有开窗。";

}  // namespace moyan::texts
