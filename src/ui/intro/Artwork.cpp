// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/intro/Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <cmath>

namespace moyan {

namespace {

// The ridge is sampled every 16 pixels from x 0 to 1024, 65 points, and closed down to the bottom
// corners at y 768. The bracket in y runs from 0.10 to 1.00, so peaks lie between baseY - height
// and baseY - 0.1·height. For baseY 430 and height 230 that is y 200 to 407. The seed shifts the
// wave by 97 pixels per step and offsets the second harmonic, so each layer has its own outline.
void paintMountains(QPainter& p, double baseY, double height, int seed, const QColor& ink) {
    QPainterPath ridge;
    ridge.moveTo(0, 768);
    ridge.lineTo(0, baseY);
    for (int x = 0; x <= 1024; x += 16) {
        const double phase = (x + seed * 97) * 0.012;
        const double y =
            baseY - height * (0.55 + 0.30 * std::sin(phase) + 0.15 * std::sin(phase * 2.7 + seed));
        ridge.lineTo(x, y);
    }
    ridge.lineTo(1024, 768);
    ridge.closeSubpath();
    // The fade starts at the highest possible peak and reaches full transparency 120 pixels below
    // baseY, so lower slopes melt into the layers behind.
    QLinearGradient fade(0, baseY - height, 0, baseY + 120);
    fade.setColorAt(0.0, ink);
    QColor clear = ink;
    clear.setAlpha(0);
    fade.setColorAt(1.0, clear);
    p.fillPath(ridge, fade);
}

QPixmap iconImage(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawing in a fixed 32-unit space scaled to size gives both icon sizes from one drawing; at
    // 16 every coordinate is halved.
    p.scale(size / 32.0, size / 32.0);
    p.setBrush(QColor(40, 40, 48));
    p.setPen(QPen(QColor(10, 10, 12), 1.2));
    p.drawRoundedRect(QRectF(3, 14, 26, 15), 5, 5);  // ink stone
    p.setBrush(QColor(10, 10, 20));
    p.drawEllipse(QRectF(8, 17, 13, 8));  // ink well
    p.setPen(QPen(QColor(150, 90, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(27, 3), QPointF(16, 17));  // brush handle
    p.setPen(QPen(QColor(20, 20, 20), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 17), QPointF(13, 21));  // brush tip
    return pm;
}

}  // namespace

// save and restore keep the antialiasing hint from leaking into the caller's painter.
void paintBackgroundPicture(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRect all(0, 0, kBackgroundWidth, kBackgroundHeight);
    QLinearGradient sky(0, 0, 0, 768);
    sky.setColorAt(0.0, QColor(250, 236, 246));
    sky.setColorAt(0.6, QColor(236, 226, 240));
    sky.setColorAt(1.0, QColor(214, 224, 230));
    p.fillRect(all, sky);
    // Outside the radius the gradient pads with its end colour, whose alpha is 0, so filling the
    // whole rectangle tints only a disc around (800, 150).
    QRadialGradient sun(800, 150, 90);
    sun.setColorAt(0.0, QColor(230, 120, 120, 200));
    sun.setColorAt(1.0, QColor(230, 120, 120, 0));
    p.fillRect(all, sun);
    // The layers go from far to near: each is lower, darker and more opaque, and is painted over
    // the one before.
    paintMountains(p, 430, 230, 1, QColor(120, 120, 140, 150));
    paintMountains(p, 560, 200, 2, QColor(70, 75, 95, 190));
    paintMountains(p, 700, 160, 3, QColor(30, 32, 40, 230));
    p.restore();
}

QIcon makeAppIcon() {
    QIcon icon;
    icon.addPixmap(iconImage(32));
    icon.addPixmap(iconImage(16));
    return icon;
}

}  // namespace moyan
