// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <tuple>

#include "support/FormFixture.h"
#include "ui/startup/AppSetup.h"
#include "ui/startup/CommandLine.h"
#include "ui/widgets/Language.h"
#include "ui/widgets/ProgramSettingsStore.h"

namespace moyan {
namespace {

// Only an English locale gives English: "C" and every other locale listed here, French, German and
// Japanese among them, falls back to Chinese.
TEST(Language, TheLocaleDecidesOnlyForEnglish) {
    const struct {
        const char* locale;
        Language language;
    } cases[] = {
        {"C", Language::Chinese},     {"zh_CN", Language::Chinese}, {"zh_TW", Language::Chinese},
        {"en_US", Language::English}, {"en_GB", Language::English}, {"fr_FR", Language::Chinese},
        {"de_DE", Language::Chinese}, {"ja_JP", Language::Chinese},
    };
    for (const auto& c : cases)
        EXPECT_EQ(languageOfLocale(QLocale(c.locale)), c.language) << c.locale;
}

// The arguments are the command line, the stored choice and the locale, and the first one present
// wins: for example Chinese from the command line, with English stored and an English locale,
// still gives Chinese.
TEST(Language, TheCommandLineBeforeTheStoredChoiceBeforeTheLocale) {
    const QLocale english("en_US"), chinese("zh_CN");
    EXPECT_EQ(chooseLanguage(std::nullopt, std::nullopt, english), Language::English);
    EXPECT_EQ(chooseLanguage(std::nullopt, std::nullopt, chinese), Language::Chinese);
    EXPECT_EQ(chooseLanguage(std::nullopt, Language::Chinese, english), Language::Chinese);
    EXPECT_EQ(chooseLanguage(std::nullopt, Language::English, chinese), Language::English);
    EXPECT_EQ(chooseLanguage(Language::Chinese, Language::English, english), Language::Chinese);
    EXPECT_EQ(chooseLanguage(Language::English, Language::Chinese, chinese), Language::English);
}

TEST(Language, TheChoiceIsKeptBetweenRuns) {
    // The key is removed first so the test starts with no stored choice, whatever an earlier run
    // or test left behind.
    programSettings().remove("language");
    EXPECT_EQ(storedLanguage(), std::nullopt);
    storeLanguage(Language::English);
    EXPECT_EQ(storedLanguage(), Language::English);
    storeLanguage(Language::Chinese);
    EXPECT_EQ(storedLanguage(), Language::Chinese);
    // A value the program did not write counts as no choice.
    programSettings().setValue("language", "fr");
    EXPECT_EQ(storedLanguage(), std::nullopt);
    // Removed again so the tests after this one, and later runs, leave the choice to the locale.
    programSettings().remove("language");
}

TEST(Language, TheCommandLineTakesTheLanguage) {
    const struct {
        QStringList arguments;
        std::optional<Language> language;
    } cases[] = {
        {{"moyan"}, std::nullopt},
        {{"moyan", "--lang", "en"}, Language::English},
        {{"moyan", "-lang", "zh", "--no-intro"}, Language::Chinese},
        {{"moyan", "--lang=en"}, Language::English},
        {{"moyan", "--lang", "zh", "--lang", "en"}, Language::English},
    };
    // Both "--lang zh" and "--lang=en" are accepted, as is "-lang" with one dash and next to other
    // options; when --lang comes twice, the last one counts.
    for (const auto& c : cases) {
        const CommandLine line = readCommandLine(c.arguments);
        EXPECT_FALSE(line.exit) << line.err;
        EXPECT_EQ(line.language, c.language) << c.arguments.join(' ').toStdString();
    }
    const struct {
        QStringList arguments;
        const char* fault;
    } wrong[] = {
        {{"moyan", "--lang", "fr"}, "界面语言只能是 zh 或 en：fr\n"},
        {{"moyan", "--lang=EN"}, "界面语言只能是 zh 或 en：EN\n"},
        {{"moyan", "--lang"}, "这个选项缺少值：--lang\n"},
    };
    // An unknown value, a value in capitals or a missing value all end the run with status 2;
    // rfind(fault, 0) == 0 checks only that the error begins with the expected text.
    for (const auto& c : wrong) {
        const CommandLine line = readCommandLine(c.arguments);
        EXPECT_TRUE(line.exit);
        EXPECT_EQ(line.status, 2);
        EXPECT_EQ(line.err.rfind(c.fault, 0), 0u) << line.err;
    }
}

// The command line is answered before QApplication exists, from translators of its own.
TEST(Language, TheCommandLineAnswersInEnglish) {
    // English translators are built here and passed to readCommandLine, so its help, version and
    // error texts use them without any application-wide language.
    const Translations english(Language::English);
    const CommandLine help = readCommandLine({"moyan", "--help"}, english);
    EXPECT_EQ(help.out.rfind("Usage: moyan [options] [drawing file]\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--lang zh|en"), std::string::npos) << help.out;
    const CommandLine version = readCommandLine({"moyan", "--version"}, english);
    EXPECT_EQ(version.out.rfind("Moyan Drawing Board Version " MOYAN_VERSION "\n", 0), 0u)
        << version.out;
    const CommandLine wrong = readCommandLine({"moyan", "--bogus"}, english);
    EXPECT_EQ(wrong.err.rfind("Unknown option: --bogus\n\nUsage:", 0), 0u) << wrong.err;
    // The character range covers the CJK unified ideographs and their extension A, so any Chinese
    // character in the help, the version or the error text fails.
    for (const auto* out : {&help.out, &version.out, &wrong.err})
        EXPECT_EQ(
            QString::fromStdString(*out).contains(QRegularExpression("[\\x{3400}-\\x{9fff}]")),
            false)
            << *out;
}

// Qt's own buttons follow the language, from Qt's translations.
TEST(Language, StandardButtonsFollowTheLanguage) {
    for (const auto& [language, ok, cancel] : {std::tuple{Language::English, "OK", "Cancel"},
                                               std::tuple{Language::Chinese, "确定", "取消"}}) {
        // The box is built after the language is switched, so its standard buttons take that
        // language's text; '&' is removed so a mnemonic marker does not affect the comparison.
        setUpLanguage(*qApp, language);
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        EXPECT_EQ(box.button(QDialogButtonBox::Ok)->text().remove('&'), QString::fromUtf8(ok));
        EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove('&'),
                  QString::fromUtf8(cancel));
    }
    // Ends in Chinese, whichever case ran last, so later tests do not inherit English.
    setUpLanguage(*qApp, Language::Chinese);
}

}  // namespace
}  // namespace moyan

namespace moyan {
namespace {

using LanguageMenuTest = testing::FormFixture;

// 语言 comes last in 视图, after the items that were there; its choice is kept for the next start,
// and the window says so when the choice differs from the language it has.
TEST_F(LanguageMenuTest, TheChoiceIsKeptAndSaidForTheNextStart) {
    // The actions of 视图 in menu order; the language submenu must be last, holding 中文 first and
    // English second.
    const QList<QAction*> items = find<QMenu>("shitu")->actions();
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.last()->objectName(), "yuyan");
    EXPECT_EQ(items.last()->text(), QString::fromUtf8("语言"));
    const QList<QAction*> languages = find<QMenu>("yuyan")->actions();
    ASSERT_EQ(languages.size(), 2);
    EXPECT_EQ(languages[0]->text(), QString::fromUtf8("中文"));
    EXPECT_EQ(languages[1]->text(), "English");

    // With no stored choice, choosing English differs from the window's Chinese, so exactly one
    // message is expected; switching back to Chinese stores Chinese but adds no message, so the
    // count stays at 1.
    programSettings().remove("language");
    trigger("yuyanen");
    EXPECT_EQ(storedLanguage(), Language::English);
    EXPECT_EQ(dialogs->messages(),
              std::vector<std::string>{"下次启动墨砚画板时，界面将使用英文。"});
    // Back to the language the window has: kept, with nothing to say.
    trigger("yuyanzh");
    EXPECT_EQ(storedLanguage(), Language::Chinese);
    EXPECT_EQ(dialogs->messages().size(), 1u);
    // No undo step: the language is not the drawing's.
    EXPECT_FALSE(form->history().canUndo());
    // Cleared so this menu choice does not carry into later tests or program starts.
    programSettings().remove("language");
}

}  // namespace
}  // namespace moyan
