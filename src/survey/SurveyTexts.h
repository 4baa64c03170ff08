// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Text.h"

namespace moyan::texts {

// The main window's file dialogs the survey commands use, and their one filter.
inline constexpr const char* kOpenDataDialog = "CommonDialog2";
inline constexpr const char* kSaveDataDialog = "CommonDialog3";
inline constexpr const char* kTextFileFilter = "(*.txt)|*.txt";

// The polygon command.
inline constexpr Text kPolygonFileFirst = MOYAN_TEXT("Survey", "请先输入多边形的数据文件");
inline constexpr Text kFigureKept = MOYAN_TEXT("Survey", "原来的图形保持不变。");

// The node elevation command.
inline constexpr Text kEnterDiscretePoints = MOYAN_TEXT("Survey", "请输入离散点的坐标");
inline constexpr Text kNodesComputed = MOYAN_TEXT("Survey", "结点高程已经计算完成，请保存数据");
inline constexpr Text kNothingComputed = MOYAN_TEXT("Survey", "没有计算结点高程。");
inline constexpr Text kElevationOutOfRange = MOYAN_TEXT(
    "Survey", "有结点的高程超出了单精度数的范围（离散点离网格太远，或高程太大），数据没有保存。");
inline constexpr Text kNodesNotWritten =
    MOYAN_TEXT("Survey", "无法写入文件“%1”，结点高程没有保存。");

// The headings of the node elevation file, and the same texts in GBK, the file's encoding.
inline constexpr const char* kPointsHeading = "您输入的离散点坐标是：";
inline constexpr const char* kPointsHeadingGbk =
    "\xC4\xFA\xCA\xE4\xC8\xEB\xB5\xC4\xC0\xEB\xC9\xA2\xB5\xE3\xD7\xF8\xB1\xEA\xCA\xC7\xA3\xBA";
inline constexpr const char* kPointColumns = "x  y ";
inline constexpr const char* kNodesHeading = "结点的坐标高程是：";
inline constexpr const char* kNodesHeadingGbk =
    "\xBD\xE1\xB5\xE3\xB5\xC4\xD7\xF8\xB1\xEA\xB8\xDF\xB3\xCC\xCA\xC7\xA3\xBA";
inline constexpr const char* kNodeColumns = "x  y    z ";

// What is wrong with a data file, and where. Item and line numbers count from 1.
inline constexpr Text kCannotOpen = MOYAN_TEXT("Survey", "无法打开文件“%1”：%2");  // path, reason
inline constexpr Text kNotFoundReason = MOYAN_TEXT("Survey", "文件不存在。");
inline constexpr Text kNotAFileReason =
    MOYAN_TEXT("Survey", "这不是一个普通文件（可能是文件夹或设备）。");
inline constexpr Text kTooLargeReason =
    MOYAN_TEXT("Survey", "文件太大（超过 64 MB），不是本程序的数据文件。");
inline constexpr Text kNoPermissionReason = MOYAN_TEXT("Survey", "没有读取这个文件的权限。");
inline constexpr Text kReadErrorReason = MOYAN_TEXT("Survey", "读取文件时出错。");
inline constexpr Text kFileEmpty = MOYAN_TEXT("Survey", "数据文件是空的，没有任何数据。");
// Where the file ends too soon: the line, then the item missing.
inline constexpr Text kFileEnds =
    MOYAN_TEXT("Survey", "数据文件不完整：第 %1 行之后缺少第 %2 项数据。");
// What is wrong with an item: its number, its line, then the item as written and, for a count,
// the most allowed.
inline constexpr Text kItemWhere = MOYAN_TEXT("Survey", "数据文件的第 %1 项（第 %2 行）");
inline constexpr Text kItemEmpty =
    MOYAN_TEXT("Survey", "数据文件的第 %1 项（第 %2 行）是空的：两个逗号之间没有数。");
inline constexpr Text kItemNotANumber =
    MOYAN_TEXT("Survey", "数据文件的第 %1 项（第 %2 行）“%3”不是一个数。");
inline constexpr Text kItemOutOfRange =
    MOYAN_TEXT("Survey", "数据文件的第 %1 项（第 %2 行）“%3”超出了单精度数的范围。");
inline constexpr Text kItemBadCount =
    MOYAN_TEXT("Survey", "数据文件的第 %1 项（第 %2 行）“%3”是个数，应为 1 到 %4 之间的整数。");

}  // namespace moyan::texts
