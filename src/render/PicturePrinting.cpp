// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PicturePrinting.h"

#include <algorithm>

#include "canvas/CanvasMapping.h"
#include "render/RecordPainter.h"

namespace moyan {

namespace {

using M = CanvasMapping;

}  // namespace

// At true scale k stays 1; fitting takes the smaller of the two ratios, so on a page twice the
// picture's width and equal height k is 1, and the spare width is split evenly either side.
QRectF printedArea(const QSizeF& pageMm, PrintScale scale) {
    double k = 1.0;
    if (scale == PrintScale::FitToPage)
        k = std::min(pageMm.width() / M::kWidthMm, pageMm.height() / M::kHeightMm);
    const QSizeF size(M::kWidthMm * k, M::kHeightMm * k);
    return QRectF(
        QPointF((pageMm.width() - size.width()) / 2, (pageMm.height() - size.height()) / 2), size);
}

void printPicture(QPainter& p, double dotsPerInch, const QSizeF& pageMm,
                  const PictureRecord& record, const QImage& picture, PrintScale scale) {
    const double dotsPerMm = dotsPerInch / 25.4;
    const QRectF area = printedArea(pageMm, scale);
    // Millimetres become device dots: at 600 dpi, 600 / 25.4 gives about 23.6 dots per millimetre.
    const QRectF target(area.topLeft() * dotsPerMm, area.size() * dotsPerMm);
    // Saved and restored around the drawing, so the clip and translation do not stay on the
    // caller's painter.
    p.save();
    p.setClipRect(target);
    p.translate(target.topLeft());
    // The picture's pixels are 96 to the inch at true scale.
    const double dotsPerPixel = target.width() / M::kWidthPx;
    // A record that stopped short cannot be redrawn, so the kept bitmap is stretched over the
    // target.
    if (record.incomplete()) {
        p.drawImage(QRectF(QPointF(0, 0), target.size()), picture);
    } else {
        paintRecordBackground(p, record, QRectF(QPointF(0, 0), target.size()));
        p.setRenderHint(QPainter::Antialiasing, true);
        paintRecord(p, record, dotsPerPixel);
    }
    p.restore();
}

}  // namespace moyan
