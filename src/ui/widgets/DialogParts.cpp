// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/DialogParts.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace moyan {

namespace {

class ClickKeeper : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                return true;
            default:
                return false;
        }
    }
};

}  // namespace

QLabel* placeLabel(const char* name, const QString& text, QWidget* parent, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    return label;
}

QPushButton* placeButton(const char* name, const QString& caption, QWidget* parent,
                         const QRect& place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Enter in a dialog's text box must not press whichever button Qt would make the default
    // (in the text dialog that would open the font dialog).
    button->setAutoDefault(false);
    button->setGeometry(place);
    return button;
}

void centreOnScreen(QWidget* w) {
    if (const QScreen* screen = w->screen()) {
        QRect frame(QPoint(), w->size());
        frame.moveCenter(screen->availableGeometry().center());
        w->move(frame.topLeft());
    }
}

void keepClicks(QWidget* w) { w->installEventFilter(new ClickKeeper(w)); }

}  // namespace moyan
