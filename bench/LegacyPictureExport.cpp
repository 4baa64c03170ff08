// SPDX-License-Identifier: GPL-3.0-or-later
#include "LegacyPictureExport.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "canvas/CanvasMapping.h"
#include "render/PictureSaving.h"
#include "render/RecordPainter.h"

namespace moyan::bench {

namespace {

using M = CanvasMapping;

// Paints the background over the whole page in device units, then the record with its pixels
// scaled by unitsPerPixel; false if the painter cannot start, drawing fails or ending fails.
bool paintWhole(QPaintDevice& device, const PictureRecord& record, double unitsPerMm,
                double unitsPerPixel) {
    QPainter p;
    if (!p.begin(&device)) return false;
    paintRecordBackground(p, record,
                          QRectF(0, 0, M::kWidthMm * unitsPerMm, M::kHeightMm * unitsPerMm));
    const bool drawn = paintRecord(p, record, unitsPerPixel, 0, {});
    // end() runs even when drawing failed, so the device is always closed before the result is
    // returned.
    return p.end() && drawn;
}

}  // namespace

std::optional<std::string> writeSvgThroughQt(const PictureRecord& record, const QString& path) {
    return writeThroughQt(path, [&](QIODevice& file) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        // 2540 dots per inch is 100 per millimetre, which matches the size in hundredths of a
        // millimetre; the view box makes one painter unit one millimetre.
        svg.setResolution(2540);
        svg.setSize(QSize(qRound(M::kWidthMm * 100), qRound(M::kHeightMm * 100)));
        svg.setViewBox(QRectF(0, 0, M::kWidthMm, M::kHeightMm));
        return paintWhole(svg, record, 1.0, 1.0 / M::kPxPerMm);
    });
}

std::optional<std::string> writePdfThroughQt(const PictureRecord& record, const QString& path) {
    return writeThroughQt(path, [&](QIODevice& file) {
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QSizeF(M::kWidthMm, M::kHeightMm), QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(1200);
        // At 1200 dpi a millimetre is 1200 / 25.4 ≈ 47.24 units, and a 96-dpi pixel is 12.5.
        return paintWhole(pdf, record, pdf.resolution() / 25.4, pdf.resolution() / 96.0);
    });
}

}  // namespace moyan::bench
