#include <QAction>
#include <QKeySequence>

#include "render/PictureExport.h"
#include "render/RecordTexts.h"
#include "ui/mainwindow/Commands.h"
#include "ui/mainwindow/Form1.h"

namespace moyan {

namespace {

using Writer = std::function<std::optional<std::string>(const QString& path)>;

void exportPicture(Form1& w, const char* filter, const Writer& write) {
    const auto path = w.dialogs().saveFileName(texts::kExportDialog, filter);
    if (!path || path->empty()) return;
    if (const auto failure = write(QString::fromStdString(*path)))
        w.dialogs().messageBox(std::string(texts::kExportFailed) + *failure);
}

void exportPng(Form1& w) {
    const auto answer = w.dialogs().inputBox(texts::kPngScalePrompt);
    if (!answer) return;
    const QString s = QString::fromStdString(*answer).trimmed();
    const int scale = s == "1" ? 1 : s == "2" ? 2 : s == "4" ? 4 : 0;
    if (scale == 0) {
        w.dialogs().messageBox(texts::kPngScaleInvalid);
        return;
    }
    exportPicture(w, texts::kPngFilter, [&w, scale](const QString& path) {
        return writePng(w.canvas().image(), w.canvas().record(), scale, path);
    });
}

}  // namespace

void bindRecordCommands(Form1& w) {
    w.bind("chexiao", [&w] { w.undo(); });
    w.bind("chongzuo", [&w] { w.redo(); });
    w.findChild<QAction*>("chexiao")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    w.findChild<QAction*>("chongzuo")
        ->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    w.bind("dcsvg", [&w] {
        exportPicture(w, texts::kSvgFilter,
                      [&w](const QString& path) { return writeSvg(w.canvas().record(), path); });
    });
    w.bind("dcpdf", [&w] {
        exportPicture(w, texts::kPdfFilter,
                      [&w](const QString& path) { return writePdf(w.canvas().record(), path); });
    });
    w.bind("dcpng", [&w] { exportPng(w); });
}

}  // namespace moyan
