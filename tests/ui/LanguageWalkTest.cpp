// SPDX-License-Identifier: GPL-3.0-or-later
// The whole interface in each language: the program is started (start window, splash, main
// window), every menu is opened, every menu item and button is used, and every window and dialog
// that opens is read and then answered or closed. In English no Chinese character may show; in
// Chinese no English word may, except the few the program fixes in English.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <map>
#include <memory>
#include <set>

#include "render/RecordTexts.h"
#include "ui/intro/IntroTexts.h"
#include "ui/mainwindow/Form1.h"
#include "ui/mainwindow/RecentDrawings.h"
#include "ui/mainwindow/ViewTexts.h"
#include "ui/settingsdialogs/SettingsDialogTexts.h"
#include "ui/startup/AppSetup.h"
#include "ui/startup/Recovery.h"
#include "ui/startup/StartUp.h"
#include "ui/widgets/ProgramSettingsStore.h"

namespace moyan {
namespace {

// Every text seen, with where it was seen (the window's class and name, then the widget's).
class TextWalk {
  public:
    void add(const QString& where, QString text) {
        text = text.trimmed();
        if (!text.isEmpty()) seen_[text].insert(where);
    }

    void readWindow(QWidget* window) {
        const QString windowName =
            QString("%1 %2").arg(window->metaObject()->className(), window->objectName());
        add(windowName + " title", window->windowTitle());
        readWidget(window, windowName);
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // What the user has put in (file names, font families, typed text) is no text of
            // ours; hidden parts are not shown.
            if (isData(w) || !w->isVisibleTo(window)) continue;
            readWidget(w,
                       windowName + " / " + w->metaObject()->className() + " " + w->objectName());
        }
        if (auto* bar = window->findChild<QMenuBar*>())
            for (QMenu* menu : bar->findChildren<QMenu*>()) readMenu(menu, windowName);
    }

    void readMenu(QMenu* menu, const QString& windowName) {
        const QString where = windowName + " menu " + menu->objectName();
        add(where, menu->title());
        for (QAction* a : menu->actions()) {
            add(where + " / " + a->objectName(), a->text());
            if (a->toolTip() != QString(a->text()).remove('&'))
                add(where + " / " + a->objectName() + " tooltip", a->toolTip());
        }
    }

    const std::map<QString, std::set<QString>>& seen() const { return seen_; }

  private:
    static bool isData(QWidget* w) {
        for (QWidget* p = w; p; p = p->parentWidget())
            if (qobject_cast<QAbstractItemView*>(p)) return true;
        return false;
    }

    void readWidget(QWidget* w, const QString& where) {
        if (!w->toolTip().isEmpty()) add(where + " tooltip", w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w)) add(where, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) add(where, button->text());
        if (auto* box = qobject_cast<QGroupBox*>(w)) add(where, box->title());
        if (auto* edit = qobject_cast<QLineEdit*>(w)) add(where, edit->placeholderText());
        // The file dialog's folder list shows paths; the other lists (kinds of file, writing
        // systems) are texts.
        if (auto* combo = qobject_cast<QComboBox*>(w);
            combo && !combo->isEditable() && combo->objectName() != "lookInCombo")
            for (int i = 0; i < combo->count(); ++i) add(where, combo->itemText(i));
        if (!qobject_cast<QMenu*>(w))
            for (QAction* a : w->actions()) {
                add(where + " action", a->text());
                add(where + " action tooltip", a->toolTip());
            }
    }

    std::map<QString, std::set<QString>> seen_;
};

// Reads every modal dialog the moment it is up, then answers it with Esc (Cancel, No, or the
// only button), so that every command runs to its end.
class DialogAnswerer {
  public:
    explicit DialogAnswerer(TextWalk& walk) : walk_(walk) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(5);
    }
    int answered() const { return answered_; }

  private:
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        walk_.readWindow(modal);
        if (modal == last_) {
            // Esc was not enough: close it outright.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        } else {
            QTest::keyClick(modal, Qt::Key_Escape);
        }
        last_ = modal;
        ++answered_;
    }

    TextWalk& walk_;
    QTimer timer_;
    QPointer<QWidget> last_;
    int answered_ = 0;
};

// The windows other than the main one, as they are after a step.
QList<QWidget*> otherWindows(const QWidget* main) {
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != main && w->isVisible() && !qobject_cast<QMenu*>(w)) windows << w;
    return windows;
}

// Reads the modeless windows a step left open, presses each of their buttons (whatever they
// open is read and answered), then closes them.
void readAndCloseOthers(TextWalk& walk, QWidget* main) {
    QCoreApplication::processEvents();
    for (const QPointer<QWidget> w : otherWindows(main)) {
        if (!w) continue;
        walk.readWindow(w);
        QList<QPointer<QPushButton>> buttons;
        for (QPushButton* button : w->findChildren<QPushButton*>()) buttons << button;
        for (const QPointer<QPushButton>& button : buttons) {
            if (!button || !w || !w->isVisible()) break;
            if (!button->isVisible() || !button->isEnabled()) continue;
            button->click();
            QCoreApplication::processEvents();
            for (QWidget* opened : otherWindows(main))
                if (opened != w) walk.readWindow(opened);
        }
        if (w) w->close();
        QCoreApplication::processEvents();
    }
}

// Everything the program shows, from its start to its exit, in `language`.
std::map<QString, std::set<QString>> walkTheProgram(Language language) {
    setUpLanguage(*qApp, language);
    // The program as a new user first starts it: no drawing opened before (their names are the
    // user's, in any language).
    for (const QString& path : RecentDrawings().paths()) RecentDrawings().remove(path);
    TextWalk walk;
    DialogAnswerer answerer(walk);

    // The opening: start window, splash, then the main window.
    std::unique_ptr<Form1> form;
    startProgram([&form] { form = std::make_unique<Form1>(); }, false);
    for (const char* opening : {"FrmStart", "frmSplash"}) {
        QCoreApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() != opening || !w->isVisible()) continue;
            walk.readWindow(w);
            w->close();
        }
    }
    QCoreApplication::processEvents();
    EXPECT_NE(form, nullptr) << "the opening did not end in the main window";
    if (!form) return walk.seen();
    form->setProgramEnder([] {});
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    walk.readWindow(form.get());

    // Every menu, opened.
    for (QMenu* menu : form->findChildren<QMenu*>()) {
        menu->popup(form->mapToGlobal(QPoint(20, 20)));
        QCoreApplication::processEvents();
        walk.readMenu(menu, "Form1");
        menu->hide();
    }

    // The question about a drawing an earlier run left behind.
    QTemporaryDir scratch;
    const QString leftBehind = scratch.filePath("autosave-1-1.moyan");
    QFile(leftBehind).open(QIODevice::WriteOnly);
    offerRecovery(*form, {leftBehind});

    // The progress dialog of a long command, kept open long enough to show.
    {
        auto progress = form->dialogs().startProgress(
            QCoreApplication::translate(texts::kExportContext, texts::kExportingSvg).toStdString(),
            10);
        QThread::msleep(600);
        progress->step(1);
        QCoreApplication::processEvents();
        for (QWidget* w : otherWindows(form.get())) walk.readWindow(w);
    }

    // The text tool's dialog, which the tool opens once a place is clicked, with its font
    // dialog.
    form->dialogs().showTextDialog();
    readAndCloseOthers(walk, form.get());

    // Every menu item and every button; leaving the program comes last.
    const QStringList last{"tuic", "exit"};
    QList<QPointer<QObject>> controls;
    for (QMenu* menu : form->findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (!a->menu() && !a->isSeparator() && !last.contains(a->objectName())) controls << a;
    for (QPushButton* b : form->findChildren<QPushButton*>())
        if (!last.contains(b->objectName())) controls << b;
    for (const QString& name : last) controls << form->findChild<QObject*>(name);
    for (const QPointer<QObject>& control : controls) {
        if (!control) continue;
        if (auto* a = qobject_cast<QAction*>(control.data()); a && a->isEnabled()) a->trigger();
        if (auto* b = qobject_cast<QPushButton*>(control.data()); b && b->isEnabled()) b->click();
        readAndCloseOthers(walk, form.get());
        walk.readWindow(form.get());
    }
    EXPECT_GT(answerer.answered(), 10) << "the commands opened hardly any dialog";

    form.reset();
    QCoreApplication::processEvents();
    // The language items chose a language for the next start of this test's settings only.
    programSettings().remove("language");
    setUpLanguage(*qApp, Language::Chinese);
    return walk.seen();
}

// Where a Chinese text the walk met comes from, when it is one of the core's, whose translation
// is not this room's to make: the core header whose text it contains.
QString coreSourceOf(const QString& text) {
    static const std::vector<std::pair<QString, QString>> coreTexts = [] {
        std::vector<std::pair<QString, QString>> found;
        const QRegularExpression literal(R"re("((?:[^"\\]|\\.)*)")re");
        const QRegularExpression chinese(R"([\x{3400}-\x{9fff}])");
        for (const char* folder :
             {"model", "files", "record", "canvas", "dialogs", "document", "input", "transform",
              "curves", "fillwindow", "survey", "shell", "dxf", "view"}) {
            QDirIterator it(QString(MOYAN_SOURCE_DIR "/src/") + folder, {"*.h", "*.cpp"},
                            QDir::Files);
            while (it.hasNext()) {
                QFile file(it.next());
                if (!file.open(QIODevice::ReadOnly)) continue;
                const QString source = QString::fromUtf8(file.readAll());
                for (const auto& m : literal.globalMatch(source))
                    if (m.captured(1).contains(chinese))
                        found.emplace_back(
                            m.captured(1).replace("\\r\\n", "\n").replace("\\n", "\n"),
                            QDir(MOYAN_SOURCE_DIR).relativeFilePath(file.fileName()));
            }
        }
        return found;
    }();
    // A message may hold a core text with more around it; a file dialog shows one kind of
    // file of the core's filter.
    const QString plain = QString(text).replace("\r\n", "\n");
    for (const auto& [literal, file] : coreTexts)
        if (literal.size() >= 2 && (plain.contains(literal) || literal.contains(plain)))
            return file;
    return {};
}

QString report(const std::map<QString, std::set<QString>>& faults) {
    QString core, ours;
    for (const auto& [text, places] : faults) {
        const QString origin = coreSourceOf(text);
        QString line = QString("  \"%1\"  at %2\n").arg(text, *places.begin());
        if (origin.isEmpty())
            ours += line;
        else
            core += QString("  [core text, %1] ").arg(origin) + line.trimmed() + "\n";
    }
    QString out;
    if (!ours.isEmpty()) out += "Texts of the window:\n" + ours;
    if (!core.isEmpty())
        out += "Texts of the core (they are translated through the core's dialog seam):\n" + core;
    return out;
}

TEST(LanguageWalk, TheEnglishProgramShowsNoChineseCharacter) {
    const auto seen = walkTheProgram(Language::English);
    ASSERT_FALSE(seen.empty());
    // The captions the walk must have met, in English.
    for (const char* caption : {"&File", "&View", "&Language", "OK", "About Moyan Drawing Board"})
        EXPECT_EQ(seen.count(caption), 1u) << caption;
    const QRegularExpression cjk(R"([\x{3000}-\x{303f}\x{3400}-\x{9fff}\x{ff00}-\x{ffef}])");
    std::map<QString, std::set<QString>> faults;
    for (const auto& [text, places] : seen) {
        // 中文 names the language in its own words, for the reader who is looking for it.
        if (text == QString::fromUtf8(texts::kChineseLanguage)) continue;
        if (text.contains(cjk)) faults[text] = places;
    }
    EXPECT_TRUE(faults.empty()) << report(faults).toStdString();
}

TEST(LanguageWalk, TheChineseProgramShowsNoEnglishWord) {
    const auto seen = walkTheProgram(Language::Chinese);
    ASSERT_FALSE(seen.empty());
    for (const char* caption : {"文件", "视图", "语言", "确定", "关于 墨砚画板"})
        EXPECT_EQ(seen.count(QString::fromUtf8(caption)), 1u) << caption;
    // Names and abbreviations that are no English words (file formats, units, the toolkit, the
    // system, the keys of the shortcuts the tooltips give, the five-point method's author), and
    // the texts the program fixes in English: the line-style names, the start window's word and
    // the name of the English language.
    std::set<QString> fixed{"mm",
                            "Qt",
                            "Linux",
                            "Ctrl",
                            "Shift",
                            "Alt",
                            "Esc",
                            "Akima",
                            QString::fromUtf8(uitexts::kStartWord),
                            QString::fromUtf8(texts::kEnglishLanguage)};
    for (const char* style : uitexts::kLineStyleOptions)
        for (const QString& word : QString(style).split(QRegularExpression("[^A-Za-z]+")))
            fixed.insert(word);
    const QRegularExpression word(R"([A-Za-z]{2,})");
    // A file filter's patterns, "(*.bmp)", "(*.moyan *.dxf)", and a file name's ending, ".moyan".
    const QRegularExpression patterns(R"(\((\*\.[A-Za-z]+\s*)+\)|\.[A-Za-z]+\b)");
    std::map<QString, std::set<QString>> faults;
    for (const auto& [text, places] : seen) {
        const QString rest = QString(text).remove(patterns);
        for (const auto& m : word.globalMatch(rest)) {
            const QString w = m.captured();
            const bool abbreviation = w == w.toUpper();
            if (!abbreviation && !fixed.count(w)) {
                faults[text] = places;
                break;
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << report(faults).toStdString();
}

}  // namespace
}  // namespace moyan
