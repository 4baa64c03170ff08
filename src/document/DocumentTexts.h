// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Text.h"

namespace moyan::texts {

// Drawing files: the type's name and extension, and why a file could not be read or written.
inline constexpr const char* kDrawingExtension = ".moyan";
inline constexpr Text kDrawingFileEmpty = MOYAN_TEXT("Document", "文件是空的。");
inline constexpr Text kDrawingFileTruncated =
    MOYAN_TEXT("Document", "文件不完整，可能没有写完或被截断了。");
inline constexpr Text kDrawingFileDamaged = MOYAN_TEXT("Document", "文件已损坏。");
inline constexpr Text kDrawingFileForeign = MOYAN_TEXT("Document", "这不是墨砚绘图文件。");
// The file's version goes in place of %1.
inline constexpr Text kDrawingFileNewer =
    MOYAN_TEXT("Document",
               "这个文件由更新版本的墨砚画板保存（文件格式版本 %1），本程序只能打开版本 1 "
               "的绘图。请升级墨砚画板后再打开。");
inline constexpr Text kDrawingFileUnreadable =
    MOYAN_TEXT("Document", "文件不存在，或者没有读取它的权限。");
inline constexpr Text kDrawingFileIsFolder =
    MOYAN_TEXT("Document", "这个名字是一个文件夹，不是绘图文件。");
inline constexpr Text kDrawingNoPicture = MOYAN_TEXT("Document", "画布没有可以保存的图像。");
inline constexpr Text kWriteCannotCreate =
    MOYAN_TEXT("Document", "不能在这个文件夹中写入文件（可能没有写入权限）。");
inline constexpr Text kWriteFailed = MOYAN_TEXT("Document", "写入文件时出错（磁盘可能已满）。");

}  // namespace moyan::texts
