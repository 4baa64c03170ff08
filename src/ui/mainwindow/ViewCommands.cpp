// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QKeySequence>
#include <QLocale>

#include "ui/mainwindow/CanvasView.h"
#include "ui/mainwindow/Commands.h"
#include "ui/mainwindow/Form1.h"
#include "ui/mainwindow/MainWindowTexts.h"
#include "ui/mainwindow/ViewTexts.h"
#include "ui/widgets/Language.h"
#include "ui/widgets/QtText.h"
#include "view/GridSpacing.h"
#include "view/Preview.h"
#include "view/Snapping.h"

namespace moyan {

// The view belongs to the window, not to the drawing: its items change no part of the document,
// so they run outside the document's steps and leave no undo step.
void bindViewCommands(Form1& w) {
    CanvasView& view = w.canvasView();
    auto action = [&w](const char* name) { return w.findChild<QAction*>(name); };
    auto on = [&w, action](const char* name, auto f) {
        QObject::connect(action(name), &QAction::triggered, &w, f);
    };

    action("fangda")->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(QKeySequence::ZoomIn)});
    action("suoxiao")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    action("yibiyi")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    on("fangda", [&view] { view.zoomBy(2.0); });
    on("suoxiao", [&view] { view.zoomBy(0.5); });
    on("yibiyi", [&view] { view.setView(ViewTransform()); });
    on("quantu", [&view] { view.fitAll(); });

    action("wangge")->setCheckable(true);
    action("buzhuo")->setCheckable(true);
    on("wangge", [&view](bool checked) { view.setGridShown(checked); });
    on("buzhuo", [&view](bool checked) { view.setSnapping(checked); });

    // Snapping catches what the user can see: the vertices and line ends within reach, and the
    // grid's nodes while the grid is shown.
    view.setSnapper([&w, &view](float x, float y, double reachMm) {
        SnapOptions options;
        options.reachMm = reachMm;
        if (view.gridShown()) options.gridMm = gridSpacingMm(view.view().zoom());
        return snapTarget(x, y, options, w.state(), w.canvas().record(), &view.recordIndex());
    });
    view.setPreviewSource([&w](float x, float y, bool dragging) {
        return previewFor(w.state(), w.canvas().enabled(), dragging, x, y);
    });
    QObject::connect(&w, &Form1::commandRan, &view, [&view] { view.refreshOverlay(); });

    // 语言: the choice is kept for the next start, and said to be so when it differs from the
    // language the window has, which the application's default locale names. Each language's
    // item is "yuyan" and its code. The items carry no check mark: the menus' marks show the
    // current tool.
    Language running = Language::Chinese;
    for (const LanguageInfo& info : kLanguages)
        if (QLocale().language() == info.locale) running = info.language;
    for (const LanguageInfo& info : kLanguages) {
        const QString item = QString("yuyan") + info.code;
        on(qPrintable(item), [&w, language = info.language, running] {
            storeLanguage(language);
            if (language == running) return;
            const QString name = translated(uitexts::kFormContext,
                                            texts::kLanguageNames[static_cast<int>(language)]);
            w.dialogs().messageBox(
                translated(uitexts::kFormContext, texts::kLanguageChosen).arg(name).toStdString());
        });
    }
}

}  // namespace moyan
