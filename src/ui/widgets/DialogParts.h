// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace moyan {

// The controls of the small windows are placed by hand, as they were designed; these build one
// with its object name, text and place.
QLabel* placeLabel(const char* name, const QString& text, QWidget* parent, const QRect& place);
QPushButton* placeButton(const char* name, const QString& caption, QWidget* parent,
                         const QRect& place);

// Moves a top-level window of fixed size to the middle of its screen.
void centreOnScreen(QWidget* w);

// Makes `w` keep its mouse clicks: a label ignores them, so they would otherwise reach the window
// beneath it.
void keepClicks(QWidget* w);

}  // namespace moyan
