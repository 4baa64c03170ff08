// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace moyan::texts {

// The main window's file dialogs the survey commands use, and their one filter.
inline constexpr const char* kOpenDataDialog = "CommonDialog2";
inline constexpr const char* kSaveDataDialog = "CommonDialog3";
inline constexpr const char* kTextFileFilter = "(*.txt)|*.txt";

// The polygon command.
inline constexpr const char* kPolygonFileFirst = "请先输入多边形的数据文件";
inline constexpr const char* kFigureKept = "原来的图形保持不变。";

// The node elevation command.
inline constexpr const char* kEnterDiscretePoints = "请输入离散点的坐标";
inline constexpr const char* kNodesComputed = "结点高程已经计算完成，请保存数据";
inline constexpr const char* kNothingComputed = "没有计算结点高程。";
inline constexpr const char* kElevationOutOfRange =
    "有结点的高程超出了单精度数的范围（离散点离网格太远，或高程太大），数据没有保存。";
inline constexpr const char* kCannotWritePrefix = "无法写入文件“";
inline constexpr const char* kCannotWriteSuffix = "”，结点高程没有保存。";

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
inline constexpr const char* kCannotOpenPrefix = "无法打开文件“";  // + path
inline constexpr const char* kCannotOpenSuffix = "”：";            // + one of the reasons
inline constexpr const char* kNotFoundReason = "文件不存在。";
inline constexpr const char* kNotAFileReason = "这不是一个普通文件（可能是文件夹或设备）。";
inline constexpr const char* kTooLargeReason = "文件太大（超过 64 MB），不是本程序的数据文件。";
inline constexpr const char* kNoPermissionReason = "没有读取这个文件的权限。";
inline constexpr const char* kReadErrorReason = "读取文件时出错。";
inline constexpr const char* kFileEmpty = "数据文件是空的，没有任何数据。";
inline constexpr const char* kFileEndsAfterLine = "数据文件不完整：第 ";  // + line
inline constexpr const char* kFileEndsMissingItem = " 行之后缺少第 ";     // + item
inline constexpr const char* kFileEndsItemSuffix = " 项数据。";
inline constexpr const char* kItemWherePrefix = "数据文件的第 ";  // + item
inline constexpr const char* kItemWhereLine = " 项（第 ";         // + line
inline constexpr const char* kItemWhereSuffix = " 行）";
inline constexpr const char* kItemEmpty = "是空的：两个逗号之间没有数。";
inline constexpr const char* kItemNotANumber = "不是一个数。";
inline constexpr const char* kItemOutOfRange = "超出了单精度数的范围。";
inline constexpr const char* kItemBadCountPrefix = "是个数，应为 1 到 ";  // + the most allowed
inline constexpr const char* kItemBadCountSuffix = " 之间的整数。";

}  // namespace moyan::texts
