// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace moyan::texts {

// Drawing files: the type's name and extension, and why a file could not be read or written.
inline constexpr const char* kDrawingTypeName = "墨砚绘图";
inline constexpr const char* kDrawingExtension = ".moyan";
inline constexpr const char* kDrawingFileEmpty = "文件是空的。";
inline constexpr const char* kDrawingFileTruncated = "文件不完整，可能没有写完或被截断了。";
inline constexpr const char* kDrawingFileDamaged = "文件已损坏。";
inline constexpr const char* kDrawingFileForeign = "这不是墨砚绘图文件。";
// Followed by the file's version and kDrawingFileNewerEnd.
inline constexpr const char* kDrawingFileNewer = "这个文件由更新版本的墨砚画板保存（文件格式版本 ";
inline constexpr const char* kDrawingFileNewerEnd =
    "），本程序只能打开版本 1 的绘图。请升级墨砚画板后再打开。";
inline constexpr const char* kDrawingFileUnreadable = "文件不存在，或者没有读取它的权限。";
inline constexpr const char* kDrawingFileIsFolder = "这个名字是一个文件夹，不是绘图文件。";
inline constexpr const char* kDrawingNoPicture = "画布没有可以保存的图像。";
inline constexpr const char* kWriteCannotCreate =
    "不能在这个文件夹中写入文件（可能没有写入权限）。";
inline constexpr const char* kWriteFailed = "写入文件时出错（磁盘可能已满）。";

}  // namespace moyan::texts
