// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QKeySequence>

#include "render/PictureExport.h"
#include "render/RecordTexts.h"
#include "ui/mainwindow/Commands.h"
#include "ui/mainwindow/Form1.h"
#include "ui/widgets/QtText.h"

namespace moyan {

namespace {

using Writer =
    std::function<std::optional<std::string>(const QString& path, const KeepGoing& keepGoing)>;

// Steps of the progress dialog over a whole export.
constexpr int kProgressSteps = 1000;

// Exports with the long commands' progress dialog, shown once the export is clearly going to
// take a while. After 取消 there is neither the file nor a temporary one, and nothing to say.
void exportPicture(Form1& w, const char* filter, const char* label, const Writer& write) {
    const auto path = w.dialogs().saveFileName(texts::kExportDialog, filter);
    // A cancelled file dialog (no value) or an empty name ends the command before anything is
    // written.
    if (!path || path->empty()) return;
    auto progress =
        w.dialogs().startProgress(translatedUtf8(texts::kExportContext, label), kProgressSteps);
    bool cancelled = false;
    // `done` is the export's progress as a fraction: 0.25 becomes step 250 of kProgressSteps.
    const auto failure = write(QString::fromStdString(*path), [&](double done) {
        // Once step reports a cancel, the flag stays set and step is not called again, so every
        // later callback also tells the writer to stop.
        if (!cancelled) cancelled = !progress->step(static_cast<int>(done * kProgressSteps));
        return !cancelled;
    });
    // Destroying the progress object closes its dialog before any message box is opened.
    progress.reset();
    // The failure text follows the translated heading in one message.
    if (failure && !cancelled)
        w.dialogs().messageBox(translatedUtf8(texts::kExportContext, texts::kExportFailed) +
                               *failure);
}

void exportPng(Form1& w) {
    const auto answer =
        w.dialogs().inputBox(translatedUtf8(texts::kExportContext, texts::kPngScalePrompt));
    if (!answer) return;
    const QString s = QString::fromStdString(*answer).trimmed();
    // Only "1", "2" or "4" is accepted after trimming, so " 2 " gives scale 2, while "3" or "2x"
    // gives 0 and the invalid-scale message.
    const int scale = s == "1" ? 1 : s == "2" ? 2 : s == "4" ? 4 : 0;
    if (scale == 0) {
        w.dialogs().messageBox(translatedUtf8(texts::kExportContext, texts::kPngScaleInvalid));
        return;
    }
    exportPicture(w, texts::kPngFilter, texts::kExportingPng,
                  [&w, scale](const QString& path, const KeepGoing& keepGoing) {
                      // PNG is the only export that also needs the canvas image; it passes the
                      // chosen scale as well.
                      return writePng(w.canvas().image(), w.canvas().record(), scale, path,
                                      keepGoing);
                  });
}

}  // namespace

void bindRecordCommands(Form1& w) {
    w.bind("chexiao", [&w] { w.undo(); });
    w.bind("chongzuo", [&w] { w.redo(); });
    // Undo takes Ctrl+Z; redo gets two sequences, Ctrl+Y and Ctrl+Shift+Z, that trigger the same
    // action.
    w.findChild<QAction*>("chexiao")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    w.findChild<QAction*>("chongzuo")
        ->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    // Each vector export passes its own filter and progress label, and a writer that works from
    // the canvas record alone.
    w.bind("dcsvg", [&w] {
        exportPicture(w, texts::kSvgFilter, texts::kExportingSvg,
                      [&w](const QString& path, const KeepGoing& keepGoing) {
                          return writeSvg(w.canvas().record(), path, keepGoing);
                      });
    });
    w.bind("dcpdf", [&w] {
        exportPicture(w, texts::kPdfFilter, texts::kExportingPdf,
                      [&w](const QString& path, const KeepGoing& keepGoing) {
                          return writePdf(w.canvas().record(), path, keepGoing);
                      });
    });
    w.bind("dcpng", [&w] { exportPng(w); });
    w.bind("dcdxf", [&w] {
        exportPicture(w, texts::kDxfFilter, texts::kExportingDxf,
                      [&w](const QString& path, const KeepGoing& keepGoing) {
                          return writeDxf(w.canvas().record(), path, keepGoing);
                      });
    });
}

}  // namespace moyan
