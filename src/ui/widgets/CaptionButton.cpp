// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/CaptionButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace moyan {

void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    const QRect area = rect().adjusted(2, 2, -2, -2);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(area, Qt::AlignCenter | Qt::TextWrapAnywhere, caption.trimmed());
}

}  // namespace moyan
