#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>

#include "shell/DrawingCommands.h"
#include "shell/ShellTexts.h"
#include "ui/mainwindow/Commands.h"
#include "ui/mainwindow/Form1.h"
#include "ui/mainwindow/RecentDrawings.h"

namespace moyan {

namespace {

void remember(Form1& w, DrawingOutcome outcome) {
    if (outcome != DrawingOutcome::Done) return;
    RecentDrawings().add(QString::fromStdString(w.document().filePath()));
    w.updateRecentMenu();
}

}  // namespace

void Form1::updateRecentMenu() {
    auto* menu = findChild<QMenu*>("zjdk");
    if (!menu) return;
    menu->clear();
    const QStringList paths = RecentDrawings().paths();
    if (paths.isEmpty()) {
        QAction* none = menu->addAction(QString::fromUtf8(texts::kRecentEmpty));
        none->setObjectName("zjdkw");
        none->setEnabled(false);
        return;
    }
    for (int i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        QAction* a = menu->addAction(
            QString("&%1 %2").arg((i + 1) % 10).arg(QFileInfo(path).fileName().replace('&', "&&")));
        a->setObjectName(QString("zjdk%1").arg(i + 1));
        a->setToolTip(path);
        a->setData(path);
        connect(a, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
}

void Form1::openRecent(const QString& path) {
    runCommand([this, path] {
        if (!QFileInfo(path).isFile()) {
            RecentDrawings().remove(path);
            updateRecentMenu();
            dialogs().messageBox(texts::kRecentMissing + path.toStdString() +
                                 texts::kRecentMissingEnd);
            return;
        }
        remember(*this, openDrawing(document(), dialogs(), path.toStdString()));
    });
}

void Form1::openFile(const QString& path) {
    runCommand(
        [this, path] { remember(*this, openDrawing(document(), dialogs(), path.toStdString())); });
}

void bindDrawingFileCommands(Form1& w) {
    w.bind("dkht", [&w] { remember(w, openDrawing(w.document(), w.dialogs())); });
    w.bind("bcht", [&w] { remember(w, saveDrawing(w.document(), w.dialogs())); });
    w.bind("htlcw", [&w] { remember(w, saveDrawingAs(w.document(), w.dialogs())); });
    w.findChild<QAction*>("dkht")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    w.findChild<QAction*>("bcht")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    w.findChild<QAction*>("htlcw")->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    w.updateRecentMenu();
}

}  // namespace moyan
