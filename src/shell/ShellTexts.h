// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Text.h"

namespace moyan::texts {

// Saving and exiting.
inline constexpr const char* kSaveDialog = "CommonDialog1";
inline constexpr const char* kBitmapFilter = "(*.bmp)|*.bmp";
inline constexpr Text kSaveQuestion = MOYAN_TEXT("Shell", "文件还未保存，要现在保存吗？");
inline constexpr Text kSaveQuestionTitle = MOYAN_TEXT("Shell", "文件保存");
inline constexpr Text kFarewell = MOYAN_TEXT("Shell", "感谢使用我的墨砚程序");
// %1 is why, here and in the other failures.
inline constexpr Text kSaveFailed = MOYAN_TEXT("Shell", "图形没有保存：%1");
inline constexpr Text kExitSaveFailed = MOYAN_TEXT("Shell", "图形没有保存，程序没有退出：%1");

// Drawing files.
inline constexpr const char* kDrawingDialog = "CommonDialogDrawing";
inline constexpr Text kDrawingFilter = MOYAN_TEXT("Shell", "墨砚绘图 (*.moyan)|*.moyan");
// 打开绘图 opens DXF drawings as well.
inline constexpr Text kOpenDrawingFilter =
    MOYAN_TEXT("Shell",
               "墨砚绘图或 DXF 图形 (*.moyan *.dxf)|*.moyan *.dxf|墨砚绘图 (*.moyan)|*.moyan|"
               "DXF 图形 (*.dxf)|*.dxf");
// The save dialog offered on leaving: the bitmap first, as ever, then the drawing.
inline constexpr Text kLeavingFilter =
    MOYAN_TEXT("Shell", "(*.bmp)|*.bmp|墨砚绘图 (*.moyan)|*.moyan");
inline constexpr Text kDrawingNotSaved = MOYAN_TEXT("Shell", "绘图没有保存：%1");
// The file's name, then why.
inline constexpr Text kDrawingNotOpened = MOYAN_TEXT("Shell", "不能打开绘图“%1”：%2");

}  // namespace moyan::texts
