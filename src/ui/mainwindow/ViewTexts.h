// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The captions of the 视图 menu, which belongs to the window rather than the drawing.
namespace moyan::texts {

inline constexpr const char* kViewMenu = "视图";
inline constexpr const char* kZoomIn = "放大";
inline constexpr const char* kZoomOut = "缩小";
inline constexpr const char* kZoomActual = "1:1";
inline constexpr const char* kZoomAll = "全图";
inline constexpr const char* kShowGrid = "网格与坐标轴";
inline constexpr const char* kSnapping = "捕捉";

}  // namespace moyan::texts
