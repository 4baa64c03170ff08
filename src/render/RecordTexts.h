// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace moyan::texts {

// Every QT_TRANSLATE_NOOP below names this context, and the strings are found in the translations
// only when QCoreApplication::translate is called with it, as writeSvgContent does for the title.
inline constexpr const char* kExportContext = "Export";

// Exporting the picture.
inline constexpr const char* kExportDialog = "CommonDialog1";
// Each filter is a text, a '|', then the file pattern. They are not marked with QT_TRANSLATE_NOOP,
// so they are never translated.
inline constexpr const char* kSvgFilter = "(*.svg)|*.svg";
inline constexpr const char* kPdfFilter = "(*.pdf)|*.pdf";
inline constexpr const char* kPngFilter = "(*.png)|*.png";
inline constexpr const char* kDxfFilter = "(*.dxf)|*.dxf";
// QT_TRANSLATE_NOOP only marks the text for translation tools and yields the source text itself;
// the user's language is looked up where it is shown.
inline constexpr const char* kExportFailed = QT_TRANSLATE_NOOP("Export", "图形没有导出：");
inline constexpr const char* kRecordIncomplete = QT_TRANSLATE_NOOP(
    "Export", "这幅图形的绘图操作太多，没有全部记下，只能按原大小导出 PNG 图片。");
// This prompt and the refusal below both name the scales 1, 2 and 4, so changing the accepted
// scales means changing both texts.
inline constexpr const char* kPngScalePrompt =
    QT_TRANSLATE_NOOP("Export", "PNG 图片放大几倍？请输入 1、2 或 4：");
inline constexpr const char* kPngScaleInvalid =
    QT_TRANSLATE_NOOP("Export", "放大倍数只能是 1、2 或 4，图片没有导出。");
inline constexpr const char* kExportingSvg = QT_TRANSLATE_NOOP("Export", "正在导出 SVG 图形…");
inline constexpr const char* kExportingPdf = QT_TRANSLATE_NOOP("Export", "正在导出 PDF 文件…");
inline constexpr const char* kExportingPng = QT_TRANSLATE_NOOP("Export", "正在导出 PNG 图片…");
inline constexpr const char* kExportingDxf = QT_TRANSLATE_NOOP("Export", "正在导出 DXF 图形…");
inline constexpr const char* kSvgTitle = QT_TRANSLATE_NOOP("Export", "墨砚画板图形");
inline constexpr const char* kExportCreator = QT_TRANSLATE_NOOP("Export", "墨砚画板");

}  // namespace moyan::texts
