// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/CanvasView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "canvas/CanvasMapping.h"
#include "view/GridSpacing.h"
#include "view/RecordBounds.h"

namespace moyan {

namespace {

// One wheel notch (120 units) zooms by the square root of two, so two notches double.
double wheelFactor(int angleDelta) { return std::exp2(angleDelta / 240.0); }

// The grid colour is half-transparent (alpha 90), so it shows the picture through it; the axes are
// nearly opaque.
const QColor kGridColor(128, 128, 128, 90);
const QColor kAxisColor(255, 96, 96, 200);
const QColor kPreviewColor(0, 200, 255);
const QColor kMarkerColor(255, 220, 0);

}  // namespace

CanvasView::CanvasView(RasterCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setObjectName("Picture1");
    // The widget is the canvas plus a kBorder-pixel frame on every side, so at this size the view
    // area is exactly the canvas size.
    resize(CanvasMapping::kWidthPx + 2 * kBorder, CanvasMapping::kHeightPx + 2 * kBorder);
    setMouseTracking(true);
    // Only a press on the enabled canvas takes the focus (mousePressEvent); a click on the
    // disabled canvas must leave the caret where it was.
    setFocusPolicy(Qt::NoFocus);
    // Qt does not erase the background before paintEvent, so each paint must cover its own
    // rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    showInputState();
    canvas_.setDirtyCallback([this] {
        // Queued, so the repaint runs later from the event loop rather than inside the call that
        // dirtied the canvas.
        QMetaObject::invokeMethod(this, &CanvasView::repaintTouched, Qt::QueuedConnection);
    });
}

void CanvasView::showInputState() { updatePointerCursor(); }

void CanvasView::updatePointerCursor() {
    // Precedence: an active pan shows the closed hand, a held Space the open hand, and only then
    // does the canvas's enabled state choose the cursor.
    if (panning_)
        setCursor(Qt::ClosedHandCursor);
    else if (spaceHeld_)
        setCursor(Qt::OpenHandCursor);
    else
        setCursor(canvas_.enabled() ? Qt::CrossCursor : Qt::ArrowCursor);
}

QPointF CanvasView::toMillimetres(QPointF p) {
    // Uses the fixed CanvasMapping and not view_, so zoom and pan are ignored.
    return {CanvasMapping::toMmX(p.x() - kBorder), CanvasMapping::toMmY(p.y() - kBorder)};
}

QPointF CanvasView::millimetresAt(QPointF p) const {
    return {view_.mmX(p.x() - kBorder), view_.mmY(p.y() - kBorder)};
}

QPointF CanvasView::widgetPosOf(double xMm, double yMm) const {
    return {view_.viewXOfMm(xMm) + kBorder, view_.viewYOfMm(yMm) + kBorder};
}

QPointF CanvasView::landingAt(QPointF widgetPos) const {
    const QPointF mm = millimetresAt(widgetPos);
    if (snapping_ && snapper_) {
        // The reach goes to the snapper in millimetres: at 0.5 mm per view pixel, 6 pixels give 3
        // mm, so the catch radius stays the same on screen at any zoom.
        const auto t = snapper_(static_cast<float>(mm.x()), static_cast<float>(mm.y()),
                                kSnapReachPixels * view_.mmPerViewPixel());
        if (t) return {t->x, t->y};
    }
    return mm;
}

void CanvasView::setView(const ViewTransform& view) {
    // An unchanged view neither repaints nor emits viewChanged.
    if (view == view_) return;
    view_ = view;
    // The same pointer position now lies over other millimetres, so the preview and marker are
    // worked out again.
    refreshOverlay();
    update();
    emit viewChanged();
}

void CanvasView::zoomAt(QPointF widgetPos, double factor) {
    ViewTransform v = view_;
    // ViewTransform works in view pixels, which start inside the border.
    v.zoomAbout(widgetPos.x() - kBorder, widgetPos.y() - kBorder, factor);
    setView(v);
}

void CanvasView::zoomBy(double factor) {
    const QSize s = viewSize();
    zoomAt(QPointF(kBorder + s.width() / 2.0, kBorder + s.height() / 2.0), factor);
}

void CanvasView::fitAll() {
    const auto box = recordBounds(canvas_.record());
    ViewTransform v;
    // Without bounds the default-constructed transform stays unfitted. The fit takes left, bottom,
    // right, top because Y grows upwards.
    if (box)
        v.fit(box->left, box->bottom, box->right, box->top, viewSize().width(),
              viewSize().height());
    setView(v);
}

void CanvasView::setGridShown(bool on) {
    if (grid_ == on) return;
    grid_ = on;
    refreshOverlay();
    update();
}

void CanvasView::setSnapping(bool on) {
    if (snapping_ == on) return;
    snapping_ = on;
    // No update() here: refreshOverlay repaints only if the preview or the marker actually
    // changed.
    refreshOverlay();
}

void CanvasView::refreshOverlay() {
    PreviewShape preview;
    std::optional<SnapTarget> marker;
    // Without a pointer over the view, or while the canvas is disabled, both stay empty, which
    // clears any preview still shown.
    if (pointer_ && canvas_.enabled()) {
        const QPointF mm = millimetresAt(*pointer_);
        if (snapping_ && snapper_)
            marker = snapper_(static_cast<float>(mm.x()), static_cast<float>(mm.y()),
                              kSnapReachPixels * view_.mmPerViewPixel());
        // The preview is anchored at the snap target when one caught, so it matches where a click
        // would land.
        const QPointF at = marker ? QPointF(marker->x, marker->y) : mm;
        if (previewSource_)
            preview = previewSource_(static_cast<float>(at.x()), static_cast<float>(at.y()),
                                     pressDelivered_);
    }
    // Nothing was shown and nothing is: the picture need not be painted again.
    if (preview == preview_ && marker == marker_) return;
    preview_ = preview;
    marker_ = marker;
    update();
}

void CanvasView::repaintTouched() {
    const QRect touched = canvas_.flush();
    if (touched.isEmpty()) return;
    // At the identity view a canvas pixel is a widget pixel shifted by the border, so only the
    // touched rectangle needs repainting; any other view repaints everything.
    if (view_.isIdentity())
        update(touched.translated(kBorder, kBorder));
    else
        update();
}

void CanvasView::paintEvent(QPaintEvent* e) {
    // Flushing here would lose the touched rectangle the queued repaint is waiting for, so
    // schedule it now; this paint may cover only part of it.
    const QRect touched = canvas_.flush();
    if (!touched.isEmpty()) {
        if (view_.isIdentity())
            update(touched.translated(kBorder, kBorder));
        else
            update();
    }
    QPainter p(this);
    const QRect area(QPoint(kBorder, kBorder), viewSize());
    // Clipped to the view area so the picture and overlay never paint over the border, which is
    // drawn after clipping is switched off.
    p.setClipRect(area.intersected(e->rect()));
    paintPicture(p, e->rect().intersected(area));
    paintOverlay(p);
    p.setClipping(false);
    paintBorder(p);
}

void CanvasView::paintPicture(QPainter& p, const QRect& dirty) {
    const qreal dpr = devicePixelRatioF();
    const PictureRecord& record = canvas_.record();
    const QRect pictureRect(QPoint(kBorder, kBorder), canvas_.size());
    const bool pictureFills = QRect(QPoint(kBorder, kBorder), viewSize()) == pictureRect;
    // Only at 1:1 with no pan and a device pixel ratio of 1 do the canvas image's pixels equal
    // device pixels.
    if (view_.isIdentity() && dpr == 1.0) {
        // The kept picture itself, pixel for pixel; the plane around it when the view is larger.
        if (!pictureFills && !record.incomplete())
            p.drawImage(QPoint(kBorder, kBorder),
                        viewImage_.update(record, view_, viewSize(), dpr));
        const QRect target = dirty.intersected(pictureRect);
        // The same pixels as the image would give, without making one for a plain picture.
        if (const auto plain = canvas_.plainColor())
            p.fillRect(target, *plain);
        else
            p.drawImage(target, canvas_.image(), target.translated(-kBorder, -kBorder));
        return;
    }
    if (record.incomplete()) {
        // Beyond the record's capacity only the kept picture can show, enlarged.
        viewImage_.clear();
        // The dirty area gets the record's background first, then the canvas image is placed by
        // the view's offset and scaled by its zoom.
        p.fillRect(dirty, toQColor(record.background()));
        p.save();
        p.translate(kBorder + view_.offsetX(), kBorder + view_.offsetY());
        p.scale(view_.zoom(), view_.zoom());
        p.drawImage(QPoint(0, 0), canvas_.image());
        p.restore();
        return;
    }
    p.drawImage(QPoint(kBorder, kBorder), viewImage_.update(record, view_, viewSize(), dpr));
}

void CanvasView::paintOverlay(QPainter& p) {
    if (grid_) paintGrid(p);
    // The grid is painted even when there is no preview or marker.
    if (preview_.kind == PreviewShape::Kind::None && !marker_) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(kPreviewColor);
    pen.setCosmetic(true);
    pen.setWidthF(1.0);
    pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Both ends are mapped for every kind; each case uses only what it needs.
    const QPointF a = widgetPosOf(preview_.x1, preview_.y1);
    const QPointF b = widgetPosOf(preview_.x2, preview_.y2);
    switch (preview_.kind) {
        case PreviewShape::Kind::None:
            break;
        case PreviewShape::Kind::Segment:
            p.drawLine(a, b);
            break;
        case PreviewShape::Kind::Circle: {
            // For a circle, the first point is the centre and the radius is the widget distance to
            // the second; infinite or enormous radii are skipped.
            const double r = std::hypot(b.x() - a.x(), b.y() - a.y());
            if (std::isfinite(r) && r < 1.0e6) p.drawEllipse(a, r, r);
            break;
        }
        case PreviewShape::Kind::Rectangle:
            // Normalized, so a rectangle dragged up or to the left still has a positive width and
            // height.
            p.drawRect(QRectF(a, b).normalized());
            break;
    }
    if (marker_) {
        QPen m(kMarkerColor);
        m.setCosmetic(true);
        m.setWidthF(1.5);
        p.setPen(m);
        const QPointF c = widgetPosOf(marker_->x, marker_->y);
        // A 10 by 10 pixel square centred on the snap target.
        p.drawRect(QRectF(c - QPointF(5, 5), QSizeF(10, 10)));
    }
    p.restore();
}

void CanvasView::paintGrid(QPainter& p) {
    const double g = gridSpacingMm(view_.zoom());
    const QSize s = viewSize();
    // The visible millimetres: X grows to the right, Y upwards.
    const double left = view_.mmX(0), right = view_.mmX(s.width());
    // Y grows upwards, so top is mmY(0) and is the larger value, and bottom is mmY(height).
    const double top = view_.mmY(0), bottom = view_.mmY(s.height());
    p.save();
    QPen pen(kGridColor);
    pen.setCosmetic(true);
    // A cosmetic pen of width 0 draws one device pixel wide at any zoom.
    pen.setWidth(0);
    p.setPen(pen);
    QVector<QLineF> lines;
    // Starts at the first multiple of g at or right of the left edge: with g = 10 and left = -23,
    // ceil(-2.3) = -2 gives x = -20.
    for (double x = std::ceil(left / g) * g; x <= right; x += g) {
        const double vx = view_.viewXOfMm(x) + kBorder;
        lines.append(QLineF(vx, kBorder, vx, kBorder + s.height()));
    }
    // Likewise from the lowest visible multiple of g up to the top edge.
    for (double y = std::ceil(bottom / g) * g; y <= top; y += g) {
        const double vy = view_.viewYOfMm(y) + kBorder;
        lines.append(QLineF(kBorder, vy, kBorder + s.width(), vy));
    }
    p.drawLines(lines);
    QPen axis(kAxisColor);
    axis.setCosmetic(true);
    axis.setWidth(0);
    p.setPen(axis);
    // The axes through the origin are drawn even when it is off view; the clip the caller set
    // drops the parts outside.
    const double ox = view_.viewXOfMm(0) + kBorder, oy = view_.viewYOfMm(0) + kBorder;
    p.drawLine(QLineF(ox, kBorder, ox, kBorder + s.height()));
    p.drawLine(QLineF(kBorder, oy, kBorder + s.width(), oy));
    p.restore();
}

void CanvasView::paintBorder(QPainter& p) {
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

void CanvasView::mousePressEvent(QMouseEvent* e) {
    // Panning works whether or not the canvas takes input: the view is the window's.
    if (e->button() == Qt::MiddleButton || (e->button() == Qt::LeftButton && spaceHeld_)) {
        panning_ = true;
        // Records that this press panned during a Space hold, so releasing Space will not type a
        // space.
        spaceUsed_ = spaceHeld_;
        panFrom_ = e->position();
        updatePointerCursor();
        return;
    }
    if (!canvas_.enabled()) return;
    // The focus policy is NoFocus, so this is the only place the view takes the focus.
    setFocus(Qt::MouseFocusReason);
    // Set so that the matching release is delivered too.
    pressDelivered_ = true;
    const QPointF mm = landingAt(e->position());
    emit pressed(static_cast<float>(mm.x()), static_cast<float>(mm.y()));
}

void CanvasView::mouseReleaseEvent(QMouseEvent* e) {
    if (panning_) {
        // A pan ends on a middle or left release; any other button is ignored, and no released
        // signal is emitted for a pan.
        if (e->button() == Qt::MiddleButton || e->button() == Qt::LeftButton) {
            panning_ = false;
            updatePointerCursor();
        }
        return;
    }
    // A release is delivered only if its press was and the canvas is still enabled; the flag is
    // cleared either way.
    const bool deliver = pressDelivered_ && canvas_.enabled();
    pressDelivered_ = false;
    if (!deliver) return;
    const QPointF mm = landingAt(e->position());
    emit released(static_cast<float>(mm.x()), static_cast<float>(mm.y()));
}

void CanvasView::mouseMoveEvent(QMouseEvent* e) {
    // The pointer is remembered even while panning or disabled, so a later refreshOverlay has a
    // place to work from.
    pointer_ = e->position();
    if (panning_) {
        const QPointF d = e->position() - panFrom_;
        // panFrom_ moves with each event, so each pan step is the distance since the last move.
        panFrom_ = e->position();
        ViewTransform v = view_;
        v.panBy(d.x(), d.y());
        setView(v);
        return;
    }
    if (!canvas_.enabled()) return;
    const QPointF mm = millimetresAt(e->position());
    // moved reports the raw millimetres; snapping shows only as the marker until a press or
    // release.
    emit moved(static_cast<float>(mm.x()), static_cast<float>(mm.y()));
    refreshOverlay();
}

void CanvasView::leaveEvent(QEvent* e) {
    // Without a pointer, refreshOverlay clears the preview and marker.
    pointer_.reset();
    refreshOverlay();
    QWidget::leaveEvent(e);
}

void CanvasView::wheelEvent(QWheelEvent* e) {
    // Only the vertical wheel zooms; a purely horizontal turn is ignored and passed on.
    const int delta = e->angleDelta().y();
    if (delta == 0) {
        e->ignore();
        return;
    }
    // A delta of 120 zooms by exp2(0.5) ≈ 1.414; a delta of -240 zooms by 0.5.
    zoomAt(e->position(), wheelFactor(delta));
    e->accept();
}

void CanvasView::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier) {
        // Auto-repeats are skipped, so a long hold does not reset spaceUsed_ after a pan.
        if (!e->isAutoRepeat()) holdSpace();
        return;
    }
    int dx = 0, dy = 0;
    switch (e->key()) {
        case Qt::Key_Left:
            dx = kArrowStep;
            break;
        case Qt::Key_Right:
            dx = -kArrowStep;
            break;
        case Qt::Key_Up:
            dy = kArrowStep;
            break;
        case Qt::Key_Down:
            dy = -kArrowStep;
            break;
        default:
            break;
    }
    if (dx != 0 || dy != 0) {
        // An arrow looks further that way: the plane moves the other way.
        ViewTransform v = view_;
        v.panBy(dx, dy);
        setView(v);
        return;
    }
    // Only keys that type a character count (letters, digits, Enter, Backspace, Esc, ...).
    if (!canvas_.enabled() || e->text().isEmpty()) {
        // Passed on to the base class, so a parent widget can still handle it.
        QWidget::keyPressEvent(e);
        return;
    }
    // keyTyped carries no key; a receiver must learn it elsewhere.
    emit keyTyped();
}

void CanvasView::keyReleaseEvent(QKeyEvent* e) {
    // A Space release is taken only while a hold is active; otherwise it goes to the base class.
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat() && spaceHeld_) {
        // A Space that panned nothing is typed, as any character is.
        if (!releaseSpace() && canvas_.enabled()) emit keyTyped();
        return;
    }
    QWidget::keyReleaseEvent(e);
}

void CanvasView::holdSpace() {
    spaceHeld_ = true;
    spaceUsed_ = false;
    updatePointerCursor();
}

bool CanvasView::releaseSpace() {
    // It panned only if Space was held and a press during the hold started a pan.
    const bool panned = spaceHeld_ && spaceUsed_;
    spaceHeld_ = false;
    updatePointerCursor();
    return panned;
}

}  // namespace moyan
