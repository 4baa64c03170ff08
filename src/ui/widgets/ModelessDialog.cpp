// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ModelessDialog.h"

namespace moyan {

ModelessDialog::ModelessDialog(const char* objectName, const QString& caption, QWidget* mainWindow)
    : QDialog(mainWindow) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
}

void ModelessDialog::finish() {
    // The parent is taken before close(), which with WA_DeleteOnClose discards this dialog.
    // Without a parent the dialog only closes.
    QWidget* main = parentWidget();
    close();
    if (main) {
        main->show();
        main->raise();
        main->activateWindow();
    }
}

}  // namespace moyan
