// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/HelpSetup.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>

#include "ui/help/HandbookWindow.h"
#include "ui/help/Tooltips.h"
#include "ui/widgets/ModelessDialog.h"

namespace moyan {

namespace {

const char* const kHandbookItem = QT_TRANSLATE_NOOP("Help", "使用手册");

// The handbook item and its one window, owned by the main window.
class HandbookItem : public QObject {
  public:
    HandbookItem(QMainWindow& window, QMenu& helpMenu) : QObject(&window), window_(window) {
        action_ = helpMenu.addAction(QString());
        action_->setObjectName("shouce");
        action_->setShortcut(QKeySequence(Qt::Key_F1));
        connect(action_, &QAction::triggered, this,
                [this] { showSingle(handbook_, [this] { return new HandbookWindow(&window_); }); });
        retranslate();
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == &window_ && e->type() == QEvent::LanguageChange) retranslate();
        return false;
    }

  private:
    void retranslate() { action_->setText(QCoreApplication::translate("Help", kHandbookItem)); }

    QMainWindow& window_;
    QAction* action_;
    QPointer<HandbookWindow> handbook_;
};

// Alt and the menu's letter open the menu, as a mnemonic would, leaving its caption as it is.
void addMenuKeys(QMainWindow& window) {
    QMenuBar* bar = window.menuBar();
    for (const MenuKey& key : kMenuKeys) {
        auto* menu = window.findChild<QMenu*>(key.menuName);
        if (!menu) continue;
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(key.letter)), &window);
        shortcut->setObjectName(QString("alt_") + key.menuName);
        auto open = [bar, menu] {
            if (menu->isEnabled()) bar->setActiveAction(menu->menuAction());
        };
        // A translated caption may carry the same mnemonic; either of the two opens the menu.
        QObject::connect(shortcut, &QShortcut::activated, bar, open);
        QObject::connect(shortcut, &QShortcut::activatedAmbiguously, bar, open);
    }
}

}  // namespace

void setUpHelp(QMainWindow& mainWindow) {
    if (auto* helpMenu = mainWindow.findChild<QMenu*>("bangz"))
        new HandbookItem(mainWindow, *helpMenu);
    if (auto* exit = mainWindow.findChild<QAction*>("tuic"))
        exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    addMenuKeys(mainWindow);
    applyTooltips(mainWindow);
}

}  // namespace moyan
