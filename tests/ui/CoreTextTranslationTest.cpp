// SPDX-License-Identifier: GPL-3.0-or-later
// The core's texts reach the user through Qt's translator: QtDialogs::text and the window's own
// display of core texts ask the installed translations, by context and source.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <QWidget>

#include "dialogs/Dialogs.h"
#include "render/TranslatedText.h"
#include "shell/ShellTexts.h"
#include "ui/qtdialogs/QtDialogs.h"

namespace moyan {
namespace {

// A language that knows two texts of the Shell context, one with its placeholders turned round.
class TwoTexts : public QTranslator {
  public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QString::fromUtf8(context) != "Shell") return {};
        if (QString::fromUtf8(source) == QString::fromUtf8(texts::kSaveQuestion.source))
            return "Save now?";
        if (QString::fromUtf8(source) == QString::fromUtf8(texts::kDrawingNotOpened.source))
            return "%2 (%1)";
        return {};
    }
};

TEST(CoreTextTranslation, QtDialogsTranslateByContextAndSource) {
    QWidget parent;
    QtDialogs dialogs(&parent);
    // Without a translation the text is shown as written.
    EXPECT_EQ(dialogs.text(texts::kSaveQuestion), texts::kSaveQuestion.source);

    TwoTexts english;
    ASSERT_TRUE(QCoreApplication::installTranslator(&english));
    EXPECT_EQ(dialogs.text(texts::kSaveQuestion), "Save now?");
    EXPECT_EQ(translated(texts::kSaveQuestion), "Save now?");
    EXPECT_EQ(dialogs.compose(texts::kDrawingNotOpened, {"a.moyan", "damaged"}),
              "damaged (a.moyan)");
    // The same words under another context are another text.
    EXPECT_EQ(dialogs.text(MOYAN_TEXT("Dxf", "文件还未保存，要现在保存吗？")),
              "文件还未保存，要现在保存吗？");
    // Texts the language does not know stay as written.
    EXPECT_EQ(dialogs.text(texts::kFarewell), texts::kFarewell.source);
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(dialogs.text(texts::kSaveQuestion), texts::kSaveQuestion.source);
}

}  // namespace
}  // namespace moyan
