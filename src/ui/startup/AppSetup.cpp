// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup/AppSetup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace moyan {

void setUpChineseApplication(QApplication& app) {
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    // Prefer a font that is known to carry the CJK glyphs over the platform default.
    const QStringList families = QFontDatabase::families();
    for (const char* candidate : {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Microsoft YaHei", "SimSun"}) {
        if (families.contains(candidate)) {
            QFont font(candidate);
            font.setPointSizeF(9);
            QApplication::setFont(font);
            break;
        }
    }
}

}  // namespace moyan
