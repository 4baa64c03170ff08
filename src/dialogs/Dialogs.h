// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/Canvas.h"
#include "model/Color.h"
#include "model/Text.h"

namespace moyan {

// RecoverOrNot: 恢复 and 不恢复, answering Yes and No.
enum class MessageButtons { Ok, OkCancel, YesNo, SaveDiscardCancel, RecoverOrNot };
enum class MessageAnswer { Ok, Cancel, Yes, No, Save, Discard };

// How far a long command has got. The command calls step() as it goes and stops, putting back
// everything it changed, once step() answers false.
class Progress {
  public:
    virtual ~Progress() = default;

    // `done` of the announced steps are finished. False when the user asked to stop.
    virtual bool step(int done) = 0;
};

// Everything a command asks of the user, and the few things it asks of the window. The Qt
// program implements it with the platform's dialogs; tests script the answers.
class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // The words of `t` in the user's language; by default the text as written. Every text a
    // command shows passes through here.
    virtual std::string text(Text t) const;
    // `t` in the user's language with the values put into its placeholders (%1, %2, ...).
    std::string compose(Text t, const std::vector<std::string>& args) const;
    std::string message(const Message& m) const { return compose(m.text, m.args); }

    // A modal box. An empty title shows the application title. Closing the box without a
    // button answers Cancel (OK/Cancel, Save/Discard/Cancel) or No (Yes/No, recover or not).
    virtual MessageAnswer messageBox(std::string_view text,
                                     MessageButtons buttons = MessageButtons::Ok,
                                     std::string_view title = {}) = 0;

    // A modal single-line input box without a title of its own; nullopt when cancelled.
    virtual std::optional<std::string> inputBox(std::string_view prompt) = 0;

    // File dialogs, named after the main window's common dialogs ("CommonDialog2", ...), with a
    // filter such as "(*.txt)|*.txt". nullopt when cancelled.
    virtual std::optional<std::string> openFileName(std::string_view dialogName,
                                                    std::string_view filter) = 0;
    virtual std::optional<std::string> saveFileName(std::string_view dialogName,
                                                    std::string_view filter) = 0;

    // A save dialog whose filter offers several kinds of file ("(*.bmp)|*.bmp|墨砚绘图
    // (*.moyan)|*.moyan"): the name chosen, and which kind was selected, counted from 0.
    struct ChosenFile {
        std::string path;
        int kind = 0;
    };
    // By default the name from saveFileName, with the kind whose pattern its extension matches,
    // else the first.
    virtual std::optional<ChosenFile> saveFileChoice(std::string_view dialogName,
                                                     std::string_view filter);

    // The colour dialog, opened at `initial`: the colour confirmed, or nullopt when cancelled.
    virtual std::optional<Color> chooseColor(Color initial) = 0;

    // The text tool's modeless text dialog: open it (or bring it forward) and focus it.
    virtual void showTextDialog() = 0;

    // Announces work of `total` steps that may take long. The program shows a progress dialog
    // with a cancel button once the work is clearly going to take a while. A Dialogs that
    // cannot show progress lets every command run to its end.
    virtual std::unique_ptr<Progress> startProgress(std::string_view label, int total);
};

}  // namespace moyan
