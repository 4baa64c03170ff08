// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settingsdialogs/LineWidthDialog.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "shell/SettingsCommands.h"
#include "ui/settingsdialogs/SettingsDialogTexts.h"
#include "ui/widgets/DialogParts.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/WidgetTexts.h"

namespace moyan {

namespace {

// Three lines: a shaft and a head pointing down, towards the wider end of the scale.
class DownArrow : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    // The tip sits on the bottom row at the middle column and each side stroke rises 8 px while
    // moving 4 px sideways. At the 16×100 size given below, the tip is at (8,99) and the head's
    // ends are at (4,91) and (12,91).
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int x = width() / 2, bottom = height() - 1;
        p.drawLine(x, 0, x, bottom);
        p.drawLine(x, bottom, x - 4, bottom - 8);
        p.drawLine(x, bottom, x + 4, bottom - 8);
    }
};

}  // namespace

LineWidthDialog::LineWidthDialog(ProgramSettings& settings, Canvas& canvas, QWidget* mainWindow)
    : ModelessDialog("frxiantiao",
                     translated(uitexts::kSettingsContext, uitexts::kLineWidthCaption), mainWindow),
      settings_(settings),
      canvas_(canvas) {
    // Every child below is placed at fixed pixel positions inside this fixed size, so resizing the
    // dialog would mean moving all of them by hand.
    setFixedSize(160, 250);
    valueLabel_ = placeLabel("Label1", "1", this, QRect(60, 10, 40, 20));
    valueLabel_->setAlignment(Qt::AlignCenter);

    scrollBar_ = new QScrollBar(Qt::Vertical, this);
    scrollBar_->setObjectName("VScroll1");
    scrollBar_->setGeometry(70, 35, 20, 150);
    // Single and page steps of 1 make each click, page click or arrow key move exactly one width.
    scrollBar_->setRange(1, 10);
    scrollBar_->setSingleStep(1);
    scrollBar_->setPageStep(1);
    scrollBar_->setValue(1);
    scrollBar_->setFocusPolicy(Qt::StrongFocus);  // so the arrow keys can set the width
    // Only the label follows the bar while it moves; the width itself is applied only by OK.
    connect(scrollBar_, &QScrollBar::valueChanged, this,
            [this](int v) { valueLabel_->setText(QString::number(v)); });

    // These labels mark the bar's ends, 1 at the top and 10 at the bottom, with the arrow drawn
    // between them.
    placeLabel("Label2", "1", this, QRect(100, 35, 30, 20));
    placeLabel("Label3", "10", this, QRect(100, 165, 30, 20));
    auto* arrow = new DownArrow(this);
    arrow->setGeometry(100, 60, 16, 100);

    auto* ok = placeButton("Command1", translated(uitexts::kCommonContext, uitexts::kOk), this,
                           QRect(40, 205, 80, 30));
    connect(ok, &QPushButton::clicked, this, [this] {
        // The cast cannot lose anything because the range is held to 1..10.
        setLineWidth(settings_, canvas_, static_cast<std::int16_t>(scrollBar_->value()));
        finish();
    });
}

}  // namespace moyan
