// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

#include "shell/DrawingCommands.h"
#include "ui/mainwindow/Commands.h"
#include "ui/mainwindow/Form1.h"
#include "ui/mainwindow/MainWindowTexts.h"
#include "ui/mainwindow/RecentDrawings.h"
#include "ui/widgets/QtText.h"

namespace moyan {

namespace {

// A drawing opened or saved goes to the top of the recent ones; a DXF drawing has no file of ours.
void remember(Form1& w, DrawingOutcome outcome) {
    // Only a finished open or save with a file path of its own is remembered; cancelled or failed
    // outcomes leave the list alone.
    if (outcome != DrawingOutcome::Done || w.document().filePath().empty()) return;
    // A new RecentDrawings is made at each use, so what add stores must be read back by the one
    // updateRecentMenu makes.
    RecentDrawings().add(QString::fromStdString(w.document().filePath()));
    w.updateRecentMenu();
}

}  // namespace

void Form1::updateRecentMenu() {
    auto* menu = findChild<QMenu*>("zjdk");
    // Without the menu there is nothing to rebuild.
    if (!menu) return;
    menu->clear();
    const QStringList paths = RecentDrawings().paths();
    if (paths.isEmpty()) {
        // An empty list shows a disabled placeholder item instead of an empty menu.
        QAction* none = menu->addAction(translated(uitexts::kMenuContext, uitexts::kRecentEmpty));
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
        // The path is captured by value, so each action opens its own file even after the list
        // changes.
        connect(a, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
}

void Form1::openRecent(const QString& path) {
    runCommand([this, path] {
        // A file that is gone is dropped from the list and the menu rebuilt before the message, so
        // it is not offered again.
        if (!QFileInfo(path).isFile()) {
            RecentDrawings().remove(path);
            updateRecentMenu();
            dialogs().messageBox(
                translated(uitexts::kFormContext, uitexts::kRecentMissing).arg(path).toStdString());
            return;
        }
        remember(*this, openDrawing(document(), dialogs(), path.toStdString()));
    });
}

void Form1::openFile(const QString& path) {
    runCommand(
        [this, path] { remember(*this, openDrawing(document(), dialogs(), path.toStdString())); });
}

void Form1::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    // "[*]" is Qt's placeholder for the modified mark in a window title and must not reach the
    // document name.
    printer.setDocName(windowTitle().remove("[*]"));
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName("PrintPreview");
    // True scale unless the user asks the picture to fill the page.
    QAction* fit =
        new QAction(translated(uitexts::kFormContext, uitexts::kPrintFitToPage), &preview);
    fit->setObjectName("fitToPage");
    fit->setCheckable(true);
    // The check box is added only if the preview dialog has a toolbar.
    if (auto* bar = preview.findChild<QToolBar*>()) {
        bar->addSeparator();
        bar->addAction(fit);
    }
    connect(fit, &QAction::toggled, &preview, [&preview] {
        // Rebuilding the preview emits paintRequested again, which prints with the scale the box
        // now chooses.
        if (auto* widget = preview.findChild<QPrintPreviewWidget*>()) widget->updatePreview();
    });
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this, fit](QPrinter* to) {
        printOn(*to, fit->isChecked() ? PrintScale::FitToPage : PrintScale::TrueScale);
    });
    preview.exec();
}

void Form1::printOn(QPrinter& printer, PrintScale scale) {
    QPainter p;
    // If the painter cannot start on the printer, nothing is printed.
    if (!p.begin(&printer)) return;
    // The paintable page area in millimetres lets printPicture place the picture at true scale or
    // fit it to the page.
    const QSizeF pageMm = printer.pageLayout().paintRect(QPageLayout::Millimeter).size();
    printPicture(p, printer.resolution(), pageMm, canvas().record(), canvas().image(), scale);
    p.end();
}

void bindDrawingFileCommands(Form1& w) {
    w.bind("dkht", [&w] { remember(w, openDrawing(w.document(), w.dialogs())); });
    w.bind("bcht", [&w] { remember(w, saveDrawing(w.document(), w.dialogs())); });
    w.bind("htlcw", [&w] { remember(w, saveDrawingAs(w.document(), w.dialogs())); });
    w.findChild<QAction*>("dkht")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    w.findChild<QAction*>("bcht")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    w.findChild<QAction*>("htlcw")->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // The recent menu is built once at binding time and rebuilt after each remembered or missing
    // drawing.
    w.updateRecentMenu();
    // Printing changes nothing, so it is no command of the drawing.
    auto* print = w.findChild<QAction*>("dayin");
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    QObject::connect(print, &QAction::triggered, &w, [&w] { w.print(); });
}

}  // namespace moyan
