// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The captions of the 视图 menu, which belongs to the window rather than the drawing.
namespace moyan::texts {

inline constexpr const char* kViewMenu = QT_TRANSLATE_NOOP("Menu", "视图");
inline constexpr const char* kZoomIn = QT_TRANSLATE_NOOP("Menu", "放大");
inline constexpr const char* kZoomOut = QT_TRANSLATE_NOOP("Menu", "缩小");
inline constexpr const char* kZoomActual = QT_TRANSLATE_NOOP("Menu", "1:1");
inline constexpr const char* kZoomAll = QT_TRANSLATE_NOOP("Menu", "全图");
inline constexpr const char* kShowGrid = QT_TRANSLATE_NOOP("Menu", "网格与坐标轴");
inline constexpr const char* kSnapping = QT_TRANSLATE_NOOP("Menu", "捕捉");
inline constexpr const char* kLanguageMenu = QT_TRANSLATE_NOOP("Menu", "语言");
// Each language is named in its own words, whatever the language of the run, so a reader of
// either finds theirs: these two are never translated.
inline constexpr const char* kChineseLanguage = "中文";
inline constexpr const char* kEnglishLanguage = "English";
// What choosing a language says: it takes effect at the next start. %1 is the language's name,
// from kLanguageNames in the order of the Language enumeration.
inline constexpr const char* kLanguageChosen =
    QT_TRANSLATE_NOOP("Form1", "下次启动墨砚画板时，界面将使用%1。");
inline constexpr const char* kLanguageNames[] = {QT_TRANSLATE_NOOP("Form1", "中文"),
                                                 QT_TRANSLATE_NOOP("Form1", "英文")};

}  // namespace moyan::texts
