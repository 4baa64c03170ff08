// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/HandbookWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace moyan {

HandbookWindow::HandbookWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName("HandbookWindow");
    setAttribute(Qt::WA_DeleteOnClose);
    browser_->setObjectName("handbookText");
    // Links leave the handbook only through the user's own browser.
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(760, 620);
    retranslate();
}

QUrl HandbookWindow::homePage() {
    // The translation names the page of its own language, so the handbook follows whichever
    // translation is loaded, and a language without pages keeps the Chinese ones.
    const QUrl translated(QCoreApplication::translate("Handbook", "qrc:/handbook/zh/index.html"));
    if (QFile::exists(":" + translated.path())) return translated;
    return QUrl("qrc:/handbook/zh/index.html");
}

void HandbookWindow::retranslate() {
    setWindowTitle(QCoreApplication::translate("Handbook", "墨砚画板 使用手册"));
    browser_->clearHistory();
    browser_->setSource(homePage());
}

void HandbookWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(e);
}

}  // namespace moyan
