// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settingsdialogs/TextDialog.h"

#include <QFontDialog>
#include <QLineEdit>
#include <QPushButton>

#include "render/RasterCanvas.h"
#include "ui/settingsdialogs/SettingsDialogTexts.h"
#include "ui/widgets/DialogParts.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/WidgetTexts.h"

namespace moyan {

// Bold, italic and family are always copied. A font whose point size is not positive, such as one
// sized in pixels or a NaN, returns at that point. In that case `into` keeps its own size,
// strikethrough and underline.
TextFont fromQFont(const QFont& font, TextFont into) {
    into.bold = font.bold();
    into.italic = font.italic();
    into.name = font.family().toStdString();
    if (!(font.pointSizeF() > 0)) return into;
    into.size = font.pointSizeF();
    into.strikethrough = font.strikeOut();
    into.underline = font.underline();
    return into;
}

// `heldFont_` starts from the canvas's current text font, so the font dialog's first opening shows
// it.
TextDialog::TextDialog(Canvas& canvas, QWidget* mainWindow)
    : ModelessDialog("wzhi", translated(uitexts::kSettingsContext, uitexts::kTextCaption),
                     mainWindow),
      canvas_(canvas),
      heldFont_(toQFont(canvas.textFont())) {
    setFixedSize(300, 110);
    text_ = new QLineEdit(this);
    text_->setObjectName("Text1");
    text_->setGeometry(15, 15, 270, 28);
    auto* font =
        placeButton("Command1", translated(uitexts::kSettingsContext, uitexts::kFontButton), this,
                    QRect(40, 60, 90, 32));
    auto* ok = placeButton("Command2", translated(uitexts::kCommonContext, uitexts::kOk), this,
                           QRect(170, 60, 90, 32));
    connect(font, &QPushButton::clicked, this, [this] { chooseFont(); });
    connect(ok, &QPushButton::clicked, this, [this] {
        // The text is read at click time and copied into the closure, so a runner that calls
        // `print` later still has it.
        const std::string text = text_->text().toStdString();
        const auto print = [this, text] { canvas_.printText(text); };
        // With no runner set, the text is printed straight away on the canvas.
        if (run_)
            run_(print);
        else
            print();
        finish();
    });
}

void TextDialog::chooseFont() {
    QFontDialog dialog(heldFont_, this);
    dialog.setObjectName("CommonDialog1");
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // Only an accepted choice replaces `heldFont_`. The canvas is set in both cases, merged over
    // its current font, so a cancel reapplies the held font.
    if (dialog.exec() == QDialog::Accepted) heldFont_ = dialog.selectedFont();
    canvas_.setTextFont(fromQFont(heldFont_, canvas_.textFont()));
}

}  // namespace moyan
