#include "ui/mainwindow/CanvasView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "canvas/CanvasMapping.h"
#include "render/RecordPainter.h"

namespace moyan {

CanvasView::CanvasView(RasterCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setObjectName("Picture1");
    setFixedSize(CanvasMapping::kWidthPx + 2 * kBorder, CanvasMapping::kHeightPx + 2 * kBorder);
    setMouseTracking(true);
    // Only a press on the enabled canvas takes the focus (mousePressEvent); a click on the
    // disabled canvas must leave the caret where it was.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    showInputState();
    canvas_.setDirtyCallback([this] {
        QMetaObject::invokeMethod(this, &CanvasView::repaintTouched, Qt::QueuedConnection);
    });
}

void CanvasView::showInputState() {
    setCursor(canvas_.enabled() ? Qt::CrossCursor : Qt::ArrowCursor);
}

QPointF CanvasView::toMillimetres(QPointF p) {
    return {CanvasMapping::toMmX(p.x() - kBorder), CanvasMapping::toMmY(p.y() - kBorder)};
}

void CanvasView::repaintTouched() {
    const QRect touched = canvas_.flush();
    if (!touched.isEmpty()) update(touched.translated(kBorder, kBorder));
}

void CanvasView::paintEvent(QPaintEvent* e) {
    // Flushing here would lose the touched rectangle the queued repaint is waiting for, so
    // schedule it now; this paint may cover only part of it.
    const QRect touched = canvas_.flush();
    if (!touched.isEmpty()) update(touched.translated(kBorder, kBorder));
    QPainter p(this);
    const QImage& img = canvas_.image();
    const QRect target = e->rect().intersected(QRect(QPoint(kBorder, kBorder), img.size()));
    const qreal scale = devicePixelRatioF();
    if (scale > 1.0 && updateCrisp(scale)) {
        const QRectF source(QRectF(target.translated(-kBorder, -kBorder)).topLeft() * scale,
                            QSizeF(target.size()) * scale);
        p.drawImage(QRectF(target), crisp_, source);
    } else {
        crisp_ = QImage();
        crispRecord_ = PictureRecord();
        p.drawImage(target, img, target.translated(-kBorder, -kBorder));
    }
    // Sunken 3-D border: dark above and left, light below and right.
    const int w = width(), h = height();
    p.setPen(QColor(128, 128, 128));
    p.drawLine(0, 0, w - 2, 0);
    p.drawLine(0, 0, 0, h - 2);
    p.setPen(QColor(0, 0, 0));
    p.drawLine(1, 1, w - 3, 1);
    p.drawLine(1, 1, 1, h - 3);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.setPen(QColor(212, 208, 200));
    p.drawLine(1, h - 2, w - 2, h - 2);
    p.drawLine(w - 2, 1, w - 2, h - 2);
}

bool CanvasView::updateCrisp(qreal scale) {
    const PictureRecord& record = canvas_.record();
    // Drawing a picture this large again would hold up the window for seconds; the kept
    // picture, enlarged, shows it instead.
    if (record.incomplete() || record.operationCount() > kCrispLimit) return false;
    if (crisp_.isNull() || crisp_.devicePixelRatio() != scale || !record.extends(crispRecord_)) {
        crisp_ = renderRecord(record, scale);
    } else if (record.valueEnd() != crispRecord_.valueEnd()) {
        QPainter p(&crisp_);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        paintRecord(p, record, 1.0, crispRecord_.valueEnd());
    }
    crispRecord_ = record;
    return true;
}

void CanvasView::mousePressEvent(QMouseEvent* e) {
    if (!canvas_.enabled()) return;
    setFocus(Qt::MouseFocusReason);
    pressDelivered_ = true;
    const QPointF mm = toMillimetres(e->position());
    emit pressed(static_cast<float>(mm.x()), static_cast<float>(mm.y()));
}

void CanvasView::mouseReleaseEvent(QMouseEvent* e) {
    const bool deliver = pressDelivered_ && canvas_.enabled();
    pressDelivered_ = false;
    if (!deliver) return;
    const QPointF mm = toMillimetres(e->position());
    emit released(static_cast<float>(mm.x()), static_cast<float>(mm.y()));
}

void CanvasView::mouseMoveEvent(QMouseEvent* e) {
    if (!canvas_.enabled()) return;
    const QPointF mm = toMillimetres(e->position());
    emit moved(static_cast<float>(mm.x()), static_cast<float>(mm.y()));
}

void CanvasView::keyPressEvent(QKeyEvent* e) {
    // Only keys that type a character count (letters, digits, Enter, Backspace, Esc, ...).
    if (!canvas_.enabled() || e->text().isEmpty()) {
        QWidget::keyPressEvent(e);
        return;
    }
    emit keyTyped();
}

}  // namespace moyan
