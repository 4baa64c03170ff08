// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/CaptionButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextOption>
#include <algorithm>

namespace moyan {

void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    const QRect area = rect().adjusted(2, 2, -2, -2);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // Chinese captions break between any two characters; a translated one between its words,
    // and within a word only where the word is wider than the button.
    const QString text = caption.trimmed();
    const bool ideographic = std::any_of(text.begin(), text.end(),
                                         [](QChar c) { return c.script() == QChar::Script_Han; });
    if (ideographic) {
        p.drawText(area, Qt::AlignCenter | Qt::TextWrapAnywhere, text);
        return;
    }
    QTextOption wrapping(Qt::AlignCenter);
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    p.drawText(QRectF(area), text, wrapping);
}

}  // namespace moyan
