// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPainterPath>
#include <QWidget>

#include "ui/intro/StartTicker.h"

class QLabel;
class QTimer;

namespace moyan {

// FrmStart: a window cut to the outline of "DEREZ" in a huge heavy italic font, through whose
// letters the product name scrolls while the colour flickers. After 100 ticks of its 20 ms timer,
// or a click on the letters, it announces that it is done and closes for good.
class StartWindow : public QWidget {
    Q_OBJECT
  public:
    // With `runTimer` false nothing ticks by itself: the caller drives tick() as the clock.
    explicit StartWindow(bool runTimer = true);

    void tick();
    const StartTicker& ticker() const { return ticker_; }

    // The letters: the text's top-left corner at (0, 0), 180 px from the top of the tallest
    // letter cell to the bottom of the lowest, and 70 px of average character width.
    static QPainterPath letterOutline();
    static QFont letterFont();

  signals:
    void finished();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void showTicker();

    StartTicker ticker_;
    QLabel* label_;
    QTimer* timer_;
    bool done_ = false;
};

}  // namespace moyan
