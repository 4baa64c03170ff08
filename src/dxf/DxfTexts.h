// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Text.h"

namespace moyan::texts {

// Reading DXF files: the file's name, then why it was not opened.
inline constexpr Text kDxfNotOpened = MOYAN_TEXT("Dxf", "DXF 文件“%1”没有打开：%2");
inline constexpr Text kDxfCannotRead = MOYAN_TEXT("Dxf", "文件读不出来。");
inline constexpr Text kDxfTooLarge = MOYAN_TEXT("Dxf", "文件太大，超过 1 GB。");
inline constexpr Text kDxfEmpty = MOYAN_TEXT("Dxf", "文件是空的。");
inline constexpr Text kDxfBinary =
    MOYAN_TEXT("Dxf", "这是二进制 DXF 文件，本程序只读文本（ASCII）DXF 文件。");
inline constexpr Text kDxfNotDxf =
    MOYAN_TEXT("Dxf", "这不是 DXF 文件：文件不是以 DXF 的节（0 SECTION）开头。");
inline constexpr Text kDxfTruncated = MOYAN_TEXT("Dxf", "文件不完整，在第 %1 行之后就断了。");
inline constexpr Text kDxfBadCode = MOYAN_TEXT("Dxf", "第 %1 行的组码“%2”不是整数。");
inline constexpr Text kDxfUnexpectedGroup = MOYAN_TEXT("Dxf", "第 %1 行的组码 %2 不该出现在这里。");
inline constexpr Text kDxfBadNumber = MOYAN_TEXT("Dxf", "第 %1 行的值“%2”不是有效的数。");
inline constexpr Text kDxfHugeCount = MOYAN_TEXT("Dxf", "第 %1 行给出的个数 %2 与文件的内容不符。");
inline constexpr Text kDxfTooManyOperations =
    MOYAN_TEXT("Dxf", "图形太大，超过 5000000 个绘图操作。");
inline constexpr Text kDxfBlocksTooDeep =
    MOYAN_TEXT("Dxf", "第 %1 行的图块嵌套太深，或者图块互相引用。");
inline constexpr Text kDxfTooManyCopies = MOYAN_TEXT("Dxf", "第 %1 行的阵列插入份数太多。");
inline constexpr Text kDxfNoSections = MOYAN_TEXT("Dxf", "文件里没有 DXF 的节。");

// What was not read, one message for all of it: "以下内容没有读入：HATCH 3 个、DIMENSION 2 个。"
// The items (each a kind and how many), joined by kDxfNotReadSeparator, go in place of %1.
inline constexpr Text kDxfNotRead = MOYAN_TEXT("Dxf", "以下内容没有读入：%1。");
inline constexpr Text kDxfNotReadItem = MOYAN_TEXT("Dxf", "%1 %2 个");
inline constexpr Text kDxfNotReadSeparator = MOYAN_TEXT("Dxf", "、");
// Kinds of what was not read that are no DXF entity type.
inline constexpr Text kDxfHiddenLayer = MOYAN_TEXT("Dxf", "关闭或冻结图层上的实体");
inline constexpr Text kDxfPaperSpace = MOYAN_TEXT("Dxf", "图纸空间的实体");
inline constexpr Text kDxfOutOfRange = MOYAN_TEXT("Dxf", "坐标超出范围的实体");
inline constexpr Text kDxf3dPolyline = MOYAN_TEXT("Dxf", "三维 POLYLINE");

}  // namespace moyan::texts
