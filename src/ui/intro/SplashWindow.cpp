// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/intro/SplashWindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "ui/intro/IntroTexts.h"
#include "ui/intro/VersionText.h"
#include "ui/widgets/DialogParts.h"
#include "ui/widgets/QtText.h"

namespace moyan {

QPixmap makeSplashLogo() {
    QPixmap logo(80, 60);
    logo.fill(QColor(246, 240, 226));
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 24), 1.5));
    p.setBrush(QColor(48, 48, 56));
    p.drawRoundedRect(QRectF(8, 26, 64, 28), 9, 9);  // the ink stone
    p.setBrush(QColor(12, 12, 22));
    p.drawEllipse(QRectF(18, 32, 30, 15));  // its well
    p.setPen(QPen(QColor(150, 92, 40), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(74, 5), QPointF(50, 33));  // the brush handle
    p.setPen(QPen(QColor(16, 16, 16), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 33), QPointF(44, 41));  // its tip
    return logo;
}

SplashWindow::SplashWindow() {
    using namespace uitexts;
    setObjectName("frmSplash");
    setWindowTitle(translated(kIntroContext, kSplashCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(500, 320);

    centreOnScreen(this);

    auto* frame = new QFrame(this);
    frame->setObjectName("Frame1");
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setGeometry(8, 8, 484, 304);

    auto* logo = placeLabel("imgLogo", {}, frame, QRect(20, 24, 80, 60));
    logo->setPixmap(makeSplashLogo());

    QFont nameFont = font();
    nameFont.setFamilies({QString::fromUtf8("隶书"), "LiSu"});
    nameFont.setPointSizeF(21.75);
    nameFont.setBold(true);
    placeLabel("lblProductName", translated(kIntroContext, kProductName), frame,
               QRect(120, 20, 350, 44))
        ->setFont(nameFont);
    auto* version =
        placeLabel("lblVersion", toQString(versionText()), frame, QRect(120, 70, 350, 20));
    auto* motto =
        placeLabel("lblWarning", translated(kIntroContext, kMotto), frame, QRect(20, 100, 444, 40));
    motto->setWordWrap(true);

    QList<QWidget*> inert{version};
    for (int i = 0; i < static_cast<int>(std::size(kSplashCredits)); ++i) {
        const QRect place(20 + (i % 2) * 230, 150 + (i / 2) * 34, 220, 26);
        auto* credit = placeLabel(qPrintable(QString("lblCredit%1").arg(i + 1)),
                                  translated(kIntroContext, kSplashCredits[i]), frame, place);
        if (i >= kSplashCreditsThatClose) inert.append(credit);
    }
    // The version and the last credits take their clicks without passing them on.
    for (QWidget* w : inert) keepClicks(w);
}

void SplashWindow::mousePressEvent(QMouseEvent* e) { e->accept(); }

void SplashWindow::mouseReleaseEvent(QMouseEvent* e) {
    if (rect().contains(e->position().toPoint())) close();
}

void SplashWindow::keyPressEvent(QKeyEvent*) { close(); }

void SplashWindow::closeEvent(QCloseEvent* e) {
    // Left by a click, a key or its close box, the splash makes way for the main window, which
    // is shown before this one has gone, so the program never has no window.
    if (!done_) {
        done_ = true;
        emit finished();
    }
    QWidget::closeEvent(e);
}

}  // namespace moyan
