// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPointer>

namespace moyan {

// A small window of the main window that leaves it usable: modeless, discarded when closed and
// built afresh when opened again. Its "确定" hands the focus back to the main window.
class ModelessDialog : public QDialog {
  public:
    ModelessDialog(const char* objectName, const QString& caption, QWidget* mainWindow);

  protected:
    // Closes and discards the dialog, then shows the main window and gives it the focus.
    void finish();
};

// One window per dialog: the first call builds and shows it, later calls while it is open only
// bring it to the front; either way it gets the focus. A closed dialog waiting to be discarded
// counts as gone.
template <class D, class Make>
D* showSingle(QPointer<D>& open, Make make) {
    if (!open || !open->isVisible()) open = make();
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}

}  // namespace moyan
