// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settingsdialogs/LineStyleDialog.h"

#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "canvas/Canvas.h"
#include "ui/settingsdialogs/SettingsDialogTexts.h"
#include "ui/widgets/DialogParts.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/WidgetTexts.h"

namespace moyan {

namespace {

// A sample of one pattern, drawn from short straight pieces: lengths of dash and gap in turn.
// An empty pattern draws nothing (Transparent); a single piece is a solid line.
class PatternSample : public QWidget {
  public:
    PatternSample(std::vector<int> pattern, QWidget* parent)
        : QWidget(parent), pattern_(std::move(pattern)) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        // This early return also keeps the loop below from taking a modulo by zero.
        if (pattern_.empty()) return;
        QPainter p(this);
        const int y = height() / 2;
        int x = 0;
        // Walks the pattern cyclically until x passes the width: with {9, 4} it draws pixels 0–8,
        // skips 9–12, then draws 13–21.
        for (std::size_t i = 0; x < width(); i = (i + 1) % pattern_.size()) {
            const int length = pattern_[i];
            // Even indices are dashes and odd ones gaps; the end is clipped to the width, and
            // drawLine includes both end points, hence the -1.
            if (i % 2 == 0) p.drawLine(x, y, std::min(x + length, width()) - 1, y);
            x += length;
        }
    }

  private:
    std::vector<int> pattern_;
};

std::vector<int> patternOf(int style) {
    switch (style) {
        case kDash:
            return {9, 4};
        case kDot:
            return {2, 3};
        case kDashDot:
            return {9, 3, 2, 3};
        case kDashDotDot:
            return {9, 3, 2, 3, 2, 3};
        case kTransparent:
            return {};
        default:
            // Solid and any other style get one piece of 65536 pixels, longer than any sample, so
            // a single unbroken line is drawn.
            return {1 << 16};
    }
}

}  // namespace

LineStyleDialog::LineStyleDialog(Canvas& canvas, QWidget* mainWindow)
    : ModelessDialog("form2", translated(uitexts::kSettingsContext, uitexts::kLineStyleCaption),
                     mainWindow) {
    setFixedSize(240, 300);
    int top = 10;
    // One radio button and sample per style value from kSolid to kInsideSolid, indexing
    // kLineStyleOptions by that value.
    for (int style = kSolid; style <= kInsideSolid; ++style) {
        auto* option = new QRadioButton(QString::fromUtf8(uitexts::kLineStyleOptions[style]), this);
        option->setObjectName(QString("Option%1").arg(style + 1));
        // As wide as its caption: the whole button then takes the click.
        option->setGeometry(15, top, option->sizeHint().width(), 26);
        auto* sample = new PatternSample(patternOf(style), this);
        sample->setGeometry(135, top, 90, 26);
        // A click applies the style to the canvas at once; the OK button only finishes the dialog.
        connect(option, &QRadioButton::clicked, this,
                [&canvas, style] { canvas.setDrawStyle(static_cast<std::int16_t>(style)); });
        // Rows are 26 pixels tall and 34 apart, keeping all of them above the OK button at y 255.
        top += 34;
    }
    auto* ok = placeButton("Command1", translated(uitexts::kCommonContext, uitexts::kOk), this,
                           QRect(80, 255, 80, 30));
    connect(ok, &QPushButton::clicked, this, [this] { finish(); });
}

}  // namespace moyan
