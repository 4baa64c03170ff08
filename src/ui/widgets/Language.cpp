// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/Language.h"

#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/widgets/ProgramSettingsStore.h"

namespace moyan {

namespace {

constexpr const char* kLanguageKey = "language";
// Where the build puts the program's own .qm files in its resources.
constexpr const char* kTranslationsFolder = ":/i18n";

}  // namespace

// A value with no row falls back to the first row, Chinese, so every caller gets a valid entry.
const LanguageInfo& languageInfo(Language language) {
    for (const LanguageInfo& info : kLanguages)
        if (info.language == language) return info;
    return kLanguages[0];
}

const char* languageCode(Language language) { return languageInfo(language).code; }

// The match is exact and case-sensitive: "ZH" or any code without a row gives nullopt.
std::optional<Language> languageFromCode(std::string_view code) {
    for (const LanguageInfo& info : kLanguages)
        if (code == info.code) return info.language;
    return std::nullopt;
}

Language languageOfLocale(const QLocale& locale) {
    // A C/POSIX locale names no language, so it gets the texts as written.
    if (locale.language() == QLocale::C) return Language::Chinese;
    // uiLanguages lists LANGUAGE's preferences before the locale itself.
    for (const QString& name : locale.uiLanguages()) {
        // Preferences are tried in order; for example, with "fr-FR" then "en-US", French has no
        // row, so English is chosen. A C entry stops the search at once with Chinese.
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::C) return Language::Chinese;
        for (const LanguageInfo& info : kLanguages)
            if (info.locale == language) return info.language;
    }
    return Language::Chinese;
}

std::optional<Language> storedLanguage() {
    // A missing or unrecognised stored value matches no code, so no choice is reported.
    return languageFromCode(programSettings().value(kLanguageKey).toString().toStdString());
}

void storeLanguage(Language language) {
    // The QSettings object writes the value out when it is destroyed at the end of this function.
    QSettings settings = programSettings();
    settings.setValue(kLanguageKey, QString::fromLatin1(languageCode(language)));
}

Language chooseLanguage(std::optional<Language> commandLine, std::optional<Language> stored,
                        const QLocale& system) {
    // The command line wins over the stored choice, and the stored choice wins over the locale.
    if (commandLine) return *commandLine;
    if (stored) return *stored;
    return languageOfLocale(system);
}

std::vector<std::unique_ptr<QTranslator>> loadTranslators(Language language) {
    std::vector<std::unique_ptr<QTranslator>> translators;
    // The texts are written in Chinese: only a translation has files of ours.
    if (language != Language::Chinese) {
        // For English the pattern is moyan_*_en.qm. Files are tried in name order, and any that
        // fails to load is dropped.
        const QString suffix = QString("_%1.qm").arg(languageCode(language));
        const QDir folder(kTranslationsFolder);
        for (const QString& file :
             folder.entryList({"moyan_*" + suffix}, QDir::Files, QDir::Name)) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(folder.filePath(file)))
                translators.push_back(std::move(translator));
        }
    }
    // Qt's qtbase catalogue is looked for with every language, Chinese included. When it is
    // absent, the list simply lacks it.
    auto qt = std::make_unique<QTranslator>();
    const LanguageInfo& info = languageInfo(language);
    if (qt->load(QLocale(info.locale, info.region), "qtbase", "_",
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        translators.push_back(std::move(qt));
    return translators;
}

// With no translators, text() returns each source unchanged.
Translations::Translations() = default;
Translations::Translations(Language language)
    : language_(language), translators_(loadTranslators(language)) {}
// These are defined here, where QTranslator is complete, because the header only declares it.
Translations::~Translations() = default;
Translations::Translations(Translations&&) noexcept = default;
Translations& Translations::operator=(Translations&&) noexcept = default;

QString Translations::text(const char* context, const char* source) const {
    // The first non-empty answer wins, so the program's own files, pushed first, come before
    // qtbase.
    for (const auto& translator : translators_) {
        const QString found = translator->translate(context, source);
        if (!found.isEmpty()) return found;
    }
    return QString::fromUtf8(source);
}

}  // namespace moyan
