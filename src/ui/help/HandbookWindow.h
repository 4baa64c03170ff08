// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace moyan {

// The handbook: the program's own pages, in the language of the loaded translation, in a
// browser window beside the main window. It keeps no state of its own beyond the page shown.
class HandbookWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HandbookWindow(QWidget* mainWindow);

    // The first page of the handbook in the language of the translation now loaded.
    static QUrl homePage();

    QTextBrowser& browser() { return *browser_; }

  protected:
    void changeEvent(QEvent* e) override;

  private:
    void retranslate();

    QTextBrowser* browser_;
};

}  // namespace moyan
