// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settingsdialogs/PointStyleDialog.h"

#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "ui/settingsdialogs/SettingsDialogTexts.h"
#include "ui/widgets/DialogParts.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/WidgetTexts.h"

namespace moyan {

namespace {

// The picture beside an option: an upright cross, a circle, or the circle with the cross in it.
class MarkerPicture : public QWidget {
  public:
    MarkerPicture(bool cross, bool circle, QWidget* parent)
        : QWidget(parent), cross_(cross), circle_(circle) {}

  protected:
    // The radius is half the smaller side less 2 px, so a 28×28 picture gives r = 12. The cross's
    // arms and the circle then end 2 px inside the widget. When both are wanted, the circle is
    // drawn after the cross.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF c(width() / 2.0, height() / 2.0);
        const double r = std::min(width(), height()) / 2.0 - 2;
        if (cross_) {
            p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
            p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
        }
        if (circle_) p.drawEllipse(c, r, r);
    }

  private:
    bool cross_;
    bool circle_;
};

}  // namespace

PointStyleDialog::PointStyleDialog(ProgramSettings& settings, QWidget* mainWindow)
    : ModelessDialog("psyle", translated(uitexts::kSettingsContext, uitexts::kPointStyleCaption),
                     mainWindow) {
    setFixedSize(160, 210);
    // Each row gives the radio button's object name, the picture's object name (null for a text
    // label), the picture's strokes and the style a click selects.
    const struct {
        const char* option;
        const char* picture;
        bool cross, circle;
        PointStyle style;
    } rows[] = {
        {"Option1", "Cross1", true, false, PointStyle::Cross},
        {"Option2", "Shape1", false, true, PointStyle::SmallCircle},
        {"Option3", "Shape2", true, true, PointStyle::CrossInCircle},
        {"Option4", nullptr, false, false, PointStyle::Dot},
    };
    // Rows start at y = 12, 50, 88 and 126. The last row ends at 154, above the OK button at 170.
    int top = 12;
    for (const auto& row : rows) {
        auto* option = new QRadioButton(this);
        option->setObjectName(row.option);
        option->setGeometry(30, top, 24, 28);
        // Only the Dot row has no picture; the translated default-style text stands beside it
        // instead.
        if (row.picture) {
            auto* picture = new MarkerPicture(row.cross, row.circle, this);
            picture->setObjectName(row.picture);
            picture->setGeometry(70, top, 28, 28);
        } else {
            placeLabel("Label1", translated(uitexts::kSettingsContext, uitexts::kDefaultPointStyle),
                       this, QRect(70, top, 60, 28));
        }
        // The style is captured by value because `row` is gone once the loop ends. `settings` is
        // captured by reference, so it must outlive this dialog.
        const PointStyle style = row.style;
        // `clicked` fires for the user's click, so the setting changes at once, with no wait for
        // OK. The four radio buttons are siblings, so Qt keeps only one of them checked.
        connect(option, &QRadioButton::clicked, this,
                [&settings, style] { settings.pointStyle = style; });
        top += 38;
    }
    auto* ok = placeButton("Command1", translated(uitexts::kCommonContext, uitexts::kOk), this,
                           QRect(40, 170, 80, 30));
    // OK applies nothing itself; each choice was already written by its click.
    connect(ok, &QPushButton::clicked, this, [this] { finish(); });
}

}  // namespace moyan
