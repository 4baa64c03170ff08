// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup/AppSetup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLocale>
#include <QTranslator>

namespace moyan {

namespace {

// The translators this set-up installed are the application's children by this name, so a
// later set-up (tests change language within one run) replaces them.
constexpr const char* kTranslatorName = "moyanTranslator";

}  // namespace

void setUpLanguage(QApplication& app, Language language) {
    for (QTranslator* old : app.findChildren<QTranslator*>(kTranslatorName)) {
        QApplication::removeTranslator(old);
        delete old;
    }
    const LanguageInfo& info = languageInfo(language);
    QLocale::setDefault(QLocale(info.locale, info.region));
    for (auto& translator : loadTranslators(language)) {
        QTranslator* installed = translator.release();
        installed->setParent(&app);
        installed->setObjectName(kTranslatorName);
        QApplication::installTranslator(installed);
    }

    // Prefer a font that is known to carry the CJK glyphs over the platform default.
    const QStringList families = QFontDatabase::families();
    for (const char* candidate :
         {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Microsoft YaHei", "SimSun"}) {
        if (families.contains(candidate)) {
            QFont font(candidate);
            font.setPointSizeF(9);
            QApplication::setFont(font);
            break;
        }
    }
}

}  // namespace moyan
