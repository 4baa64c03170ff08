// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QTranslator;

namespace moyan {

// The languages of the interface. Chinese is the language the texts are written in; every other
// one is a translation (translations/moyan_*_<code>.ts).
enum class Language { Chinese, English };

// What the program knows of each language; a new one is a row here (and an item of 视图 → 语言).
struct LanguageInfo {
    Language language;
    const char* code;           // as --lang, the settings and the .qm files name it
    QLocale::Language locale;   // the locales that get it
    QLocale::Territory region;  // with `locale`, the locale of Qt's own translation and numbers
};
inline constexpr LanguageInfo kLanguages[] = {
    {Language::Chinese, "zh", QLocale::Chinese, QLocale::China},
    {Language::English, "en", QLocale::English, QLocale::UnitedStates},
};
const LanguageInfo& languageInfo(Language language);

// "zh" and "en", as the command line and the settings write them.
const char* languageCode(Language language);
std::optional<Language> languageFromCode(std::string_view code);

// The language of the user's locale (LANGUAGE, LC_ALL, LANG, in the order of preference they
// give): the first one the program has, Chinese for C/POSIX and for a locale it has none for.
Language languageOfLocale(const QLocale& locale);

// The choice of 视图 → 语言, kept between runs; nothing while the user has made none.
std::optional<Language> storedLanguage();
void storeLanguage(Language language);

// The command line's --lang before the stored choice, before the locale.
Language chooseLanguage(std::optional<Language> commandLine, std::optional<Language> stored,
                        const QLocale& system);

// The translators of a language: each of the program's own .qm files for it (built into the
// program from translations/*.ts) and Qt's own qtbase for the standard dialogs' buttons.
std::vector<std::unique_ptr<QTranslator>> loadTranslators(Language language);

// The program's texts in one language, usable before QApplication exists (the command line and
// the display check answer before it does). Empty, it gives the Chinese texts as written.
class Translations {
  public:
    Translations();
    explicit Translations(Language language);
    ~Translations();
    Translations(Translations&&) noexcept;
    Translations& operator=(Translations&&) noexcept;

    Language language() const { return language_; }
    QString text(const char* context, const char* source) const;
    std::string utf8(const char* context, const char* source) const {
        return text(context, source).toStdString();
    }

  private:
    Language language_ = Language::Chinese;
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

}  // namespace moyan
