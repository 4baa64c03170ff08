// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTranslator>
#include <QXmlStreamReader>

#include "support/FormFixture.h"
#include "ui/help/HandbookWindow.h"
#include "ui/help/Tooltips.h"
#include "ui/mainwindow/Form1Layout.h"

namespace moyan {
namespace {

using testing::FormFixture;

const QRegularExpression kCjk("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]");

// The translation of the help texts exactly as the repository's .ts file gives it.
class TsTranslator : public QTranslator {
  public:
    explicit TsTranslator(const QString& tsPath) {
        QFile f(tsPath);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << tsPath.toStdString();
        QXmlStreamReader xml(&f);
        QString context, source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.name() == u"source")
                source = xml.readElementText();
            else if (xml.name() == u"translation") {
                unfinished += xml.attributes().value("type") == u"unfinished";
                texts.insert(context + '\x1f' + source, xml.readElementText());
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    }
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        return texts.value(QString::fromUtf8(context) + '\x1f' + QString::fromUtf8(source));
    }
    bool isEmpty() const override { return texts.isEmpty(); }

    QHash<QString, QString> texts;
    int unfinished = 0;
};

// What a running program hears when a translator comes or goes; the test loop does not run, so
// Qt does not say it here.
void announceLanguageChange() {
    QEvent e(QEvent::LanguageChange);
    QCoreApplication::sendEvent(qApp, &e);
    // The application passes it on to each window by posting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

HandbookWindow* openHandbook(Form1& form) {
    const auto windows = form.findChildren<HandbookWindow*>();
    for (HandbookWindow* w : windows)
        if (w->isVisible()) return w;
    return nullptr;
}

struct HandbookTest : FormFixture {
    void TearDown() override {
        for (HandbookWindow* w : form->findChildren<HandbookWindow*>()) delete w;
        FormFixture::TearDown();
    }
};

TEST_F(HandbookTest, F1AndTheHelpMenuItemShowTheHandbookInOneWindow) {
    ASSERT_EQ(openHandbook(*form), nullptr);
    // The caret starts in Text5: F1 works from there.
    ASSERT_EQ(QApplication::focusWidget(), find<QLineEdit>("Text5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    HandbookWindow* shown = openHandbook(*form);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->browser().source(), QUrl("qrc:/handbook/zh/index.html"));
    const QString text = shown->browser().toPlainText();
    EXPECT_TRUE(text.contains("墨砚画板 使用手册")) << text.left(200).toStdString();
    EXPECT_GT(text.size(), 500);

    // The menu item brings the same window forward rather than a second one.
    trigger("shouce");
    EXPECT_EQ(openHandbook(*form), shown);
    EXPECT_EQ(form->findChildren<HandbookWindow*>().size(), 1);

    // Closed, it opens afresh.
    shown->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openHandbook(*form), nullptr);
    trigger("shouce");
    EXPECT_NE(openHandbook(*form), nullptr);
}

TEST_F(HandbookTest, TheNewHelpItemComesAfterTheItemsAlreadyThere) {
    auto* help = find<QMenu>("bangz");
    const auto actions = help->actions();
    ASSERT_GE(actions.size(), 3);
    EXPECT_EQ(actions[0]->objectName(), "gyu");
    EXPECT_TRUE(actions[0]->isEnabled());
    EXPECT_EQ(actions[1]->objectName(), "bbbzzz");
    EXPECT_EQ(actions[1]->text(), "帮助");
    EXPECT_FALSE(actions[1]->isEnabled());
    QAction* handbook = find<QAction>("shouce");
    EXPECT_GE(actions.indexOf(handbook), 2);
    EXPECT_EQ(handbook->text(), "使用手册");
    EXPECT_TRUE(handbook->isEnabled());
    EXPECT_EQ(handbook->shortcut(), QKeySequence(Qt::Key_F1));
}

// Every page of both languages, loaded as the browser loads it: every picture it shows is in
// the resources and decodes, every link leads to a page that exists and, with a fragment, to an
// anchor of that name on it.
TEST(HandbookPages, EveryLinkAndPictureResolvesAndEveryPageIsReachable) {
    QStringList languages;
    for (const QString& lang : {"zh", "en"}) {
        const QStringList pages = QDir(":/handbook/" + lang).entryList({"*.html"}, QDir::Files);
        SCOPED_TRACE(lang.toStdString());
        ASSERT_GE(pages.size(), 5);
        QSet<QString> reached{"index.html"};
        for (const QString& page : pages) {
            SCOPED_TRACE(page.toStdString());
            const QUrl url("qrc:/handbook/" + lang + "/" + page);
            QTextBrowser browser;
            browser.setSource(url);
            ASSERT_FALSE(browser.toPlainText().trimmed().isEmpty());
            int pictures = 0;
            for (QTextBlock b = browser.document()->begin(); b.isValid(); b = b.next()) {
                for (auto it = b.begin(); !it.atEnd(); ++it) {
                    const QTextCharFormat f = it.fragment().charFormat();
                    if (f.isImageFormat()) {
                        const QUrl image = url.resolved(QUrl(f.toImageFormat().name()));
                        EXPECT_TRUE(QFile::exists(":" + image.path()))
                            << image.toString().toStdString();
                        EXPECT_FALSE(QImage(":" + image.path()).isNull())
                            << image.toString().toStdString();
                        ++pictures;
                    }
                    if (!f.isAnchor() || f.anchorHref().isEmpty()) continue;
                    const QUrl target = url.resolved(QUrl(f.anchorHref()));
                    if (target.scheme() != "qrc") continue;
                    QFile file(":" + target.path());
                    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << target.toString().toStdString();
                    reached.insert(QFileInfo(target.path()).fileName());
                    if (target.hasFragment()) {
                        const QString html = QString::fromUtf8(file.readAll());
                        EXPECT_TRUE(html.contains("name=\"" + target.fragment() + "\""))
                            << target.toString().toStdString();
                    }
                }
            }
            if (page == "commands.html") EXPECT_GE(pictures, 5);
            if (lang == "en") {
                const QRegularExpressionMatch cjk = kCjk.match(browser.toPlainText());
                EXPECT_FALSE(cjk.hasMatch()) << cjk.captured().toStdString();
            }
        }
        EXPECT_EQ(reached, QSet<QString>(pages.begin(), pages.end()));
        languages.append(pages.join(','));
    }
    // Both languages have the same pages.
    EXPECT_EQ(languages[0], languages[1]);
}

// The handbook follows the loaded translation: the repository's English file turns it, its title
// and the tooltips to English.
TEST_F(HandbookTest, TheEnglishTranslationShowsTheEnglishHandbookAndTooltips) {
    TsTranslator english(MOYAN_HELP_TS);
    EXPECT_EQ(english.unfinished, 0);
    ASSERT_TRUE(QCoreApplication::installTranslator(&english));
    announceLanguageChange();
    trigger("shouce");
    HandbookWindow* shown = openHandbook(*form);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->browser().source(), QUrl("qrc:/handbook/en/index.html"));
    EXPECT_EQ(shown->windowTitle(), "Moyan Drawing Board Handbook");
    EXPECT_FALSE(kCjk.match(shown->browser().toPlainText()).hasMatch());
    EXPECT_EQ(find<QAction>("shouce")->text(), "Handbook");
    const QString tip = find<QPushButton>("fillin")->toolTip();
    EXPECT_TRUE(tip.contains("spacing")) << tip.toStdString();
    EXPECT_FALSE(kCjk.match(tip).hasMatch()) << tip.toStdString();

    // Every tooltip has its English line.
    for (const Tooltip& t : tooltipTable()) {
        const QString english = QCoreApplication::translate("Tooltips", t.text);
        EXPECT_FALSE(kCjk.match(english).hasMatch()) << t.objectName;
    }

    // Back to Chinese when the translation goes.
    QCoreApplication::removeTranslator(&english);
    announceLanguageChange();
    EXPECT_EQ(shown->browser().source(), QUrl("qrc:/handbook/zh/index.html"));
    EXPECT_EQ(find<QAction>("shouce")->text(), "使用手册");
    EXPECT_TRUE(find<QPushButton>("fillin")->toolTip().contains("截距增量"));
}

}  // namespace
}  // namespace moyan
