#include "render/PictureExport.h"

#include <QFileDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "canvas/CanvasMapping.h"
#include "dxf/DxfWriter.h"
#include "render/PictureSaving.h"
#include "render/RecordPainter.h"
#include "render/RecordTexts.h"

namespace moyan {

namespace {

using M = CanvasMapping;

// 100 units to the millimetre makes the page's size in whole units exact.
constexpr int kSvgDpi = 2540;

bool written(QIODevice& file) {
    auto* f = qobject_cast<QFileDevice*>(&file);
    return !f || f->error() == QFileDevice::NoError;
}

}  // namespace

std::optional<std::string> writeSvg(const PictureRecord& record, const QString& path) {
    if (record.incomplete()) return std::string(texts::kRecordIncomplete);
    return writeFileAtomically(path, [&](QIODevice& file) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setResolution(kSvgDpi);
        svg.setSize(QSize(qRound(M::kWidthMm * 100), qRound(M::kHeightMm * 100)));
        // One user unit is one millimetre.
        svg.setViewBox(QRectF(0, 0, M::kWidthMm, M::kHeightMm));
        svg.setTitle(QString::fromUtf8(texts::kSvgTitle));
        QPainter p;
        if (!p.begin(&svg)) return false;
        const double mmPerPixel = 1.0 / M::kPxPerMm;
        paintRecordBackground(p, record, QRectF(0, 0, M::kWidthMm, M::kHeightMm));
        paintRecord(p, record, mmPerPixel);
        return p.end() && written(file);
    });
}

std::optional<std::string> writePdf(const PictureRecord& record, const QString& path) {
    if (record.incomplete()) return std::string(texts::kRecordIncomplete);
    return writeFileAtomically(path, [&](QIODevice& file) {
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QSizeF(M::kWidthMm, M::kHeightMm), QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(1200);
        pdf.setTitle(QString::fromUtf8(texts::kSvgTitle));
        pdf.setCreator(QString::fromUtf8(texts::kExportCreator));
        QPainter p;
        if (!p.begin(&pdf)) return false;
        const double unitsPerPixel = pdf.resolution() / 96.0;
        const double unitsPerMm = pdf.resolution() / 25.4;
        paintRecordBackground(p, record,
                              QRectF(0, 0, M::kWidthMm * unitsPerMm, M::kHeightMm * unitsPerMm));
        paintRecord(p, record, unitsPerPixel);
        return p.end() && written(file);
    });
}

std::optional<std::string> writeDxf(const PictureRecord& record, const QString& path) {
    if (record.incomplete()) return std::string(texts::kRecordIncomplete);
    return writeFileAtomically(path, [&](QIODevice& file) {
        return dxf::writeDxf(record,
                             [&file](std::string_view bytes) {
                                 return file.write(bytes.data(), qint64(bytes.size())) ==
                                        qint64(bytes.size());
                             }) &&
               written(file);
    });
}

std::optional<std::string> writePng(const QImage& picture, const PictureRecord& record, int scale,
                                    const QString& path) {
    QImage image;
    if (scale == 1) {
        image = picture;
    } else {
        if (record.incomplete()) return std::string(texts::kRecordIncomplete);
        image = renderRecord(record, scale);
        image.setDevicePixelRatio(1.0);
        // The resolution goes up with the scale, so the printed size stays the picture's.
        image.setDotsPerMeterX(3780 * scale);
        image.setDotsPerMeterY(3780 * scale);
    }
    return writeFileAtomically(path, [&](QIODevice& file) { return image.save(&file, "PNG"); });
}

}  // namespace moyan
