// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Text.h"

namespace moyan::texts {

// Why a file could not be written. The file it would have replaced is untouched in every case.
inline constexpr Text kTargetIsFolder =
    MOYAN_TEXT("Files", "这个名字是一个文件夹，不能用作文件名。");
inline constexpr Text kTargetNotAFile =
    MOYAN_TEXT("Files", "这个名字不是普通文件（可能是设备或管道），不能用它保存。");
inline constexpr Text kFolderMissing = MOYAN_TEXT("Files", "文件所在的文件夹不存在。");
inline constexpr Text kFileReadOnly = MOYAN_TEXT("Files", "原有的文件是只读的，不能替换。");
inline constexpr Text kCannotCreate =
    MOYAN_TEXT("Files", "不能在这个文件夹中写入文件（可能没有写入权限）。");
inline constexpr Text kDiskReadOnly = MOYAN_TEXT("Files", "这个磁盘是只读的，不能写入。");
inline constexpr Text kDiskFull = MOYAN_TEXT("Files", "磁盘已满，文件写不下。原有的文件没有改变。");
inline constexpr Text kQuotaExceeded =
    MOYAN_TEXT("Files", "超出了磁盘配额，文件写不下。原有的文件没有改变。");
inline constexpr Text kCannotWrite = MOYAN_TEXT("Files", "写入文件时出错。原有的文件没有改变。");
inline constexpr Text kContentIncomplete =
    MOYAN_TEXT("Files", "文件的内容没有全部生成，原有的文件没有改变。");

}  // namespace moyan::texts
