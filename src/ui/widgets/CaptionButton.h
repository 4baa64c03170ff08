// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace moyan {

// A push button whose caption wraps onto several lines when the button is narrow, as the tool
// buttons of the left column need; text() stays the exact caption.
class CaptionButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace moyan
