// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/intro/StartWindow.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>

#include "render/RasterCanvas.h"
#include "ui/intro/IntroTexts.h"
#include "ui/widgets/DialogParts.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/Twips.h"

namespace moyan {

namespace {

constexpr double kCellHeight = 180;
constexpr double kAverageWidth = 70;
constexpr int kTickMs = 20;

int px(double twips) { return static_cast<int>(std::lround(twips / layout::kTwipsPerPixel)); }

}  // namespace

QFont StartWindow::letterFont() {
    // A heavy italic with serifs, as the letters were designed; the first of these that exists.
    QFont font;
    const QStringList installed = QFontDatabase::families();
    for (const char* family :
         {"DejaVu Serif", "Nimbus Roman", "Liberation Serif", "Times New Roman"}) {
        if (installed.contains(family)) {
            font.setFamily(family);
            break;
        }
    }
    font.setStyleHint(QFont::Serif);
    font.setWeight(QFont::Black);
    font.setItalic(true);
    font.setPixelSize(static_cast<int>(kCellHeight));
    return font;
}

QPainterPath StartWindow::letterOutline() {
    const QFont font = letterFont();
    const QFontMetricsF metrics(font);
    QPainterPath path;
    path.addText(QPointF(0, metrics.ascent()), font, QString::fromUtf8(uitexts::kStartWord));
    // Fonts come in whole pixel sizes and their own proportions; scaling the outline gives the
    // letter cell and the average width exactly.
    const double sx = kAverageWidth / metrics.averageCharWidth();
    const double sy = kCellHeight / metrics.height();
    return QTransform::fromScale(sx, sy).map(path);
}

StartWindow::StartWindow(bool runTimer) {
    setObjectName("FrmStart");
    setWindowTitle(QString::fromUtf8(uitexts::kStartWord));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);

    const QPainterPath outline = letterOutline();
    const QRectF bounds = outline.boundingRect();
    setFixedSize(static_cast<int>(std::ceil(bounds.right())) + 1, static_cast<int>(kCellHeight));
    QBitmap shape(size());
    shape.fill(Qt::color0);
    {
        QPainter p(&shape);
        p.fillPath(outline, Qt::color1);
    }
    setMask(shape);

    label_ = new QLabel(translated(uitexts::kIntroContext, uitexts::kProductName), this);
    label_->setObjectName("Label1");
    QFont labelFont;
    labelFont.setFamilies({QString::fromUtf8("隶书"), "LiSu"});
    labelFont.setPointSizeF(26.25);
    label_->setFont(labelFont);
    QPalette pal = label_->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 192));
    label_->setPalette(pal);
    label_->setAutoFillBackground(false);
    label_->setGeometry(px(StartTicker::kStartLeft), px(840), px(4695), px(615));
    // A click on the label is the label's own and does not end the start window.
    keepClicks(label_);

    centreOnScreen(this);

    timer_ = new QTimer(this);
    timer_->setObjectName("Timer1");
    timer_->setInterval(kTickMs);
    connect(timer_, &QTimer::timeout, this, &StartWindow::tick);
    if (runTimer) timer_->start();
    showTicker();
}

void StartWindow::showTicker() {
    label_->move(px(ticker_.labelLeft()), label_->y());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(ticker_.background()));
    setPalette(pal);
}

void StartWindow::tick() {
    if (done_) return;
    const bool last = ticker_.tick();
    showTicker();
    if (last) close();
}

void StartWindow::mousePressEvent(QMouseEvent* e) { e->accept(); }

void StartWindow::mouseReleaseEvent(QMouseEvent* e) {
    if (mask().contains(e->position().toPoint())) close();
}

void StartWindow::closeEvent(QCloseEvent* e) {
    // However the window is left, the opening goes on; the splash is shown before this window
    // has gone, so the program never has no window.
    if (!done_) {
        done_ = true;
        timer_->stop();
        emit finished();
    }
    QWidget::closeEvent(e);
}

}  // namespace moyan
