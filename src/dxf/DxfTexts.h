// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace moyan::texts {

// Reading DXF files. The file's name goes between the quotes of kDxfNotOpened.
inline constexpr const char* kDxfNotOpenedBefore = "DXF 文件“";
inline constexpr const char* kDxfNotOpenedAfter = "”没有打开：";
inline constexpr const char* kDxfCannotRead = "文件读不出来。";
inline constexpr const char* kDxfTooLarge = "文件太大，超过 1 GB。";
inline constexpr const char* kDxfEmpty = "文件是空的。";
inline constexpr const char* kDxfBinary = "这是二进制 DXF 文件，本程序只读文本（ASCII）DXF 文件。";
inline constexpr const char* kDxfNotDxf = "这不是 DXF 文件：文件不是以 DXF 的节（0 SECTION）开头。";
inline constexpr const char* kDxfTruncated = "文件不完整，在第 %1 行之后就断了。";
inline constexpr const char* kDxfBadCode = "第 %1 行的组码“%2”不是整数。";
inline constexpr const char* kDxfUnexpectedGroup = "第 %1 行的组码 %2 不该出现在这里。";
inline constexpr const char* kDxfBadNumber = "第 %1 行的值“%2”不是有效的数。";
inline constexpr const char* kDxfHugeCount = "第 %1 行给出的个数 %2 与文件的内容不符。";
inline constexpr const char* kDxfTooManyOperations = "图形太大，超过 5000000 个绘图操作。";
inline constexpr const char* kDxfBlocksTooDeep = "第 %1 行的图块嵌套太深，或者图块互相引用。";
inline constexpr const char* kDxfTooManyCopies = "第 %1 行的阵列插入份数太多。";
inline constexpr const char* kDxfNoSections = "文件里没有 DXF 的节。";

// What was not read, one message for all of it: "以下内容没有读入：HATCH 3 个、DIMENSION 2 个。"
inline constexpr const char* kDxfNotReadIntro = "以下内容没有读入：";
inline constexpr const char* kDxfNotReadCount = " 个";
inline constexpr const char* kDxfNotReadSeparator = "、";
inline constexpr const char* kDxfNotReadEnd = "。";
inline constexpr const char* kDxfHiddenLayer = "关闭或冻结图层上的实体";
inline constexpr const char* kDxfPaperSpace = "图纸空间的实体";
inline constexpr const char* kDxfOutOfRange = "坐标超出范围的实体";
inline constexpr const char* kDxf3dPolyline = "三维 POLYLINE";

}  // namespace moyan::texts
