// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace moyan {

// frmSplash: product name, version, motto, logo and credits. It stays until the user clicks it
// (most of its parts) or presses a key, then announces that it is done and closes for good.
class SplashWindow : public QWidget {
    Q_OBJECT
  public:
    SplashWindow();

  signals:
    void finished();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    bool done_ = false;
};

// The splash's 80 x 60 logo: an ink stone with a brush resting on it.
QPixmap makeSplashLogo();

}  // namespace moyan
