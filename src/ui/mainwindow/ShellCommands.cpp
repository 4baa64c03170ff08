// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPointer>
#include <memory>

#include "render/PictureSaving.h"
#include "shell/SaveAndExit.h"
#include "shell/SettingsCommands.h"
#include "shell/ShellTexts.h"
#include "ui/intro/AboutBox.h"
#include "ui/mainwindow/Commands.h"
#include "ui/mainwindow/Form1.h"
#include "ui/settingsdialogs/LineStyleDialog.h"
#include "ui/settingsdialogs/LineWidthDialog.h"
#include "ui/settingsdialogs/PointStyleDialog.h"
#include "ui/settingsdialogs/TextDialog.h"

namespace moyan {

namespace {

PictureWriter bitmapWriter(Form1& w) {
    // The same bitmap writer serves both the save commands and the bitmap choice on leaving.
    return [&w](const std::string& path) {
        return writeBitmap(w.canvas().image(), QString::fromStdString(path));
    };
}

// On leaving, the drawing may be kept as a bitmap or as a drawing file.
LeavingWriters leavingWriters(Form1& w) {
    return {bitmapWriter(w), [&w](const std::string& path) -> std::optional<std::string> {
                // A failed drawing save comes back as the translated text of its error; success
                // returns no value.
                if (const auto failure = w.document().saveAs(path))
                    return w.dialogs().text(*failure);
                return std::nullopt;
            }};
}

// Returns savePicture's outcome so the caller can decide whether the document counts as saved.
SaveOutcome save(Form1& w) { return savePicture(w.dialogs(), bitmapWriter(w), texts::kSaveFailed); }

// Runs the exit question and ends the program unless a save the user asked for failed.
void exitFromWindow(Form1& w, bool focusSaveFirst) {
    auto ctx = w.context();
    std::function<void()> beforeSaveDialog;
    // Left empty for "exit"; "tuic" passes true so the save button gets focus before the save
    // dialog appears.
    if (focusSaveFirst) beforeSaveDialog = [&w] { w.applyFocus(FocusRequest::SaveButton); };
    // The window stays open for any outcome other than EndProgram.
    if (exitProgram(ctx, leavingWriters(w), beforeSaveDialog) == ExitOutcome::EndProgram)
        w.endProgram();
}

// Binds `control` to showing the one window of a dialog kind, built by `make` when none is open.
template <class D, class Make>
void bindSingle(Form1& w, const char* control, Make make) {
    // The QPointer sits in a shared_ptr, so every copy of the bound lambda sees the same window;
    // Qt clears the pointer when the dialog is destroyed, letting showSingle build a new one.
    auto open = std::make_shared<QPointer<D>>();
    w.bind(control, [open, make] { showSingle(*open, make); });
}

}  // namespace

void bindShellCommands(Form1& w) {
    w.bindCommand({"pbc", "bjys"}, chooseBackgroundColor);
    w.bindCommand({"plc", "xtys"}, chooseForeColor);

    bindSingle<LineWidthDialog>(w, "xtkd",
                                [&w] { return new LineWidthDialog(w.settings(), w.canvas(), &w); });
    bindSingle<PointStyleDialog>(w, "pstyle",
                                 [&w] { return new PointStyleDialog(w.settings(), &w); });
    bindSingle<LineStyleDialog>(w, "xtyssss", [&w] { return new LineStyleDialog(w.canvas(), &w); });
    auto textDialog = std::make_shared<QPointer<TextDialog>>();
    // The text dialog is opened through this opener, not a bound control; its printing runs
    // through w.runCommand like other commands.
    w.setTextDialogOpener([&w, textDialog] {
        showSingle(*textDialog, [&w] {
            auto* d = new TextDialog(w.canvas(), &w);
            d->setCommandRunner([&w](const std::function<void()>& print) { w.runCommand(print); });
            return d;
        });
    });

    // Only the button marks the picture saved.
    w.bind("save", [&w] {
        if (save(w) == SaveOutcome::Saved) w.document().markSaved();
    });
    // "baoc" saves the same way but never marks the document saved.
    w.bind("baoc", [&w] { save(w); });
    w.bind("exit", [&w] { exitFromWindow(w, false); });
    w.bind("tuic", [&w] { exitFromWindow(w, true); });
    w.setCloseQuestion([&w] {
        auto ctx = w.context();
        // Returning false keeps the window open; true is returned only after endProgram.
        if (closeProgram(ctx, leavingWriters(w)) == ExitOutcome::StayOpen) return false;
        w.endProgram();
        return true;
    });

    // One shared pointer serves both "help" and "gyu", so both items raise the same About box.
    auto about = std::make_shared<QPointer<AboutBox>>();
    for (const char* name : {"help", "gyu"}) {
        w.bind(name,
               [&w, about] { showSingle(*about, [&w] { return new AboutBox(w.dialogs(), &w); }); });
    }
}

}  // namespace moyan
