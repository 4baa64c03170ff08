// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ViewImage.h"

#include <QPainter>
#include <cmath>

#include "render/RecordPainter.h"

namespace moyan {

// Paints `area` of the kept image, clipped to it, from value `fromValue` of the record onward;
// every path of update draws through here.
void ViewImage::drawArea(const PictureRecord& record, const QRectF& area, std::size_t fromValue) {
    QPainter p(&image_);
    p.setClipRect(area);
    // The background goes only under a draw that starts at value 0: a draw that starts later
    // paints over values already on the image, and a background would wipe them out.
    if (fromValue == 0) paintRecordBackground(p, record, area);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A null index makes the painter draw without it, which is what setIndexed(false) asks for.
    paintRecordView(p, record, view_.zoom(), QPointF(view_.offsetX(), view_.offsetY()), area,
                    fromValue, indexed_ ? &index_ : nullptr, &ink_);
}

const QImage& ViewImage::update(const PictureRecord& record, const ViewTransform& view, QSize size,
                                double dpr) {
    if (indexed_) index_.update(record);
    // Device pixels of the area, rounded: 800×600 logical at dpr 1.25 gives 1000×750.
    const QSize pixels(static_cast<int>(std::lround(size.width() * dpr)),
                       static_cast<int>(std::lround(size.height() * dpr)));
    // The old image can only be reused when it is still valid, has the same pixel size and ratio,
    // and the new record extends the one it shows.
    const bool sameFrame = !forgotten_ && !image_.isNull() && image_.size() == pixels &&
                           image_.devicePixelRatio() == dpr && record.extends(drawn_);
    const QRectF all(QPointF(0, 0), QSizeF(size));
    if (sameFrame && view == view_) {
        // Nothing was added since the last draw, so the image is returned as it is.
        if (record.valueEnd() == drawn_.valueEnd()) {
            last_ = Last::Kept;
        } else {
            // Only the values after those already drawn are painted, over the whole area and
            // without a background.
            drawArea(record, all, drawn_.valueEnd());
            last_ = Last::Added;
        }
        drawn_ = record;
        return image_;
    }
    // A pan by whole device pixels: move what is drawn and draw the uncovered strips.
    const double dx = (view.offsetX() - view_.offsetX()) * dpr;
    // Pan in device pixels: a 2.4 change at dpr 1.25 gives 3, a whole pixel, so it can move; a 1.0
    // change at dpr 1.5 gives 1.5, which cannot.
    const double dy = (view.offsetY() - view_.offsetY()) * dpr;
    // The record must be unchanged and the zoom the same, and the pan must be smaller than the
    // image both ways, so that some of the old picture stays in view.
    if (sameFrame && record.valueEnd() == drawn_.valueEnd() && view.zoom() == view_.zoom() &&
        dx == std::round(dx) && dy == std::round(dy) && std::fabs(dx) < pixels.width() &&
        std::fabs(dy) < pixels.height()) {
        const int ix = static_cast<int>(dx), iy = static_cast<int>(dy);
        QImage moved(pixels, QImage::Format_RGB32);
        moved.setDevicePixelRatio(dpr);
        moved.setDotsPerMeterX(3780);
        moved.setDotsPerMeterY(3780);
        {
            QPainter p(&moved);
            // Source mode copies the old pixels as they are instead of blending them over whatever
            // the new image holds.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            // The painter works in logical units on an image with a ratio, so the device shift is
            // divided by dpr.
            p.drawImage(QPointF(ix / dpr, iy / dpr), image_);
        }
        image_ = std::move(moved);
        view_ = view;
        // The uncovered strip is as wide as the pan: ix = 3 at dpr 1.25 gives a 2.4-wide strip on
        // the left, because the content moved right.
        const double lx = ix / dpr, ly = iy / dpr;
        const double w = size.width(), h = size.height();
        // The strips start at value 0, so each gets its background before the record.
        if (ix > 0) drawArea(record, QRectF(0, 0, lx, h), 0);
        if (ix < 0) drawArea(record, QRectF(w + lx, 0, -lx, h), 0);
        if (iy > 0) drawArea(record, QRectF(0, 0, w, ly), 0);
        if (iy < 0) drawArea(record, QRectF(0, h + ly, w, -ly), 0);
        drawn_ = record;
        last_ = Last::Panned;
        return image_;
    }
    // The old image's memory is kept when the size is unchanged.
    if (image_.size() != pixels) image_ = QImage(pixels, QImage::Format_RGB32);
    image_.setDevicePixelRatio(dpr);
    // 96 dpi, so text comes out as on the kept picture.
    image_.setDotsPerMeterX(3780);
    image_.setDotsPerMeterY(3780);
    view_ = view;
    drawArea(record, all, 0);
    drawn_ = record;
    // Only a full draw makes the image valid again after clear().
    forgotten_ = false;
    last_ = Last::Afresh;
    return image_;
}

}  // namespace moyan
