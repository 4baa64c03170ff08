// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <functional>

#include "ui/widgets/ModelessDialog.h"

class QLineEdit;

namespace moyan {

class Canvas;
struct TextFont;

// wzhi: the text tool's dialog. "字体" sets the canvas's text font from the font dialog, "确定"
// writes the text at the canvas's current position (wherever drawing has moved it meanwhile).
class TextDialog : public ModelessDialog {
  public:
    TextDialog(Canvas& canvas, QWidget* mainWindow);

    // How 确定 runs its printing, so it is a command of the main window like any other.
    void setCommandRunner(std::function<void(const std::function<void()>&)> run) {
        run_ = std::move(run);
    }

    // The font dialog's values go to the canvas whether it was confirmed or cancelled, as the
    // colour dialog's do: a cancel applies what the dialog held before it was opened.
    void chooseFont();

  private:
    Canvas& canvas_;
    QLineEdit* text_;
    QFont heldFont_;
    std::function<void(const std::function<void()>&)> run_;
};

// The canvas's text font as a QFont, and a QFont's values back into a text font in the order
// bold, italic, name, size, strikethrough, underline. A font without a size in points stops
// there, keeping what was set before.
QFont toQFont(const TextFont& font);
TextFont fromQFont(const QFont& font, TextFont into);

}  // namespace moyan
