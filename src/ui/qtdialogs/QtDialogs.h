// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include "dialogs/Dialogs.h"

class QWidget;

namespace moyan {

// The Dialogs of the real program: Qt's message, input, file and colour dialogs, parented to
// the main window so they are modal over it.
class QtDialogs : public Dialogs {
  public:
    explicit QtDialogs(QWidget* parent) : parent_(parent) {}

    MessageAnswer messageBox(std::string_view text, MessageButtons buttons,
                             std::string_view title) override;
    std::optional<std::string> inputBox(std::string_view prompt) override;
    std::string text(Text t) const override;
    std::optional<std::string> openFileName(std::string_view dialogName,
                                            std::string_view filter) override;
    std::optional<std::string> saveFileName(std::string_view dialogName,
                                            std::string_view filter) override;
    // Starts in the folder last used for the filter's kind of file.
    std::optional<ChosenFile> saveFileChoice(std::string_view dialogName,
                                             std::string_view filter) override;
    std::optional<Color> chooseColor(Color initial) override;
    void showTextDialog() override {
        if (textDialogHook_) textDialogHook_();
    }

    // QProgressDialog, opened only once the work clearly takes longer than half a second.
    std::unique_ptr<Progress> startProgress(std::string_view label, int total) override;

    void setTextDialogHook(std::function<void()> hook) { textDialogHook_ = std::move(hook); }

  private:
    QWidget* parent_;
    std::function<void()> textDialogHook_;
};

}  // namespace moyan
