// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PictureExport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <filesystem>

#include "canvas/CanvasMapping.h"
#include "dxf/DxfWriter.h"
#include "files/FileWriting.h"
#include "render/PdfPicture.h"
#include "render/PictureSaving.h"
#include "render/RecordPainter.h"
#include "render/RecordTexts.h"
#include "render/SvgPicture.h"
#include "render/TranslatedText.h"

namespace moyan {

namespace {

using M = CanvasMapping;

// Drawing takes most of an export's time; encoding and writing the rest. Qt writes some of a
// file as it begins, before anything is drawn, so the writing reports where the drawing has got.
class ExportProgress {
  public:
    explicit ExportProgress(const KeepGoing& whole) : whole_(whole) {}
    KeepGoing drawing() {
        if (!whole_) return {};
        return [this](double done) { return tell(done * kDrawn); };
    }
    KeepGoing writing() {
        if (!whole_) return {};
        return [this](double) { return tell(at_); };
    }

  private:
    static constexpr double kDrawn = 0.9;
    bool tell(double at) {
        at_ = std::max(at_, at);
        return whole_(at_);
    }
    const KeepGoing& whole_;
    double at_ = 0.0;
};

}  // namespace

std::optional<std::string> writeSvg(const PictureRecord& record, const QString& path,
                                    const KeepGoing& keepGoing) {
    if (record.incomplete())
        return QCoreApplication::translate(texts::kExportContext, texts::kRecordIncomplete)
            .toStdString();
    return translatedUtf8(writeFileAtomically(
        std::filesystem::path(QFile::encodeName(path).toStdString()),
        [&](const WriteBytes& write) { return writeSvgContent(record, write, keepGoing); }));
}

std::optional<std::string> writePdf(const PictureRecord& record, const QString& path,
                                    const KeepGoing& keepGoing) {
    if (record.incomplete())
        return QCoreApplication::translate(texts::kExportContext, texts::kRecordIncomplete)
            .toStdString();
    return translatedUtf8(writeFileAtomically(
        std::filesystem::path(QFile::encodeName(path).toStdString()),
        [&](const WriteBytes& write) { return writePdfContent(record, write, keepGoing); }));
}

std::optional<std::string> writeDxf(const PictureRecord& record, const QString& path,
                                    const KeepGoing& keepGoing) {
    if (record.incomplete())
        return QCoreApplication::translate(texts::kExportContext, texts::kRecordIncomplete)
            .toStdString();
    // A coordinate takes about 24 bytes of text; the estimate only moves the progress bar.
    const double expected = 24.0 * static_cast<double>(record.valueEnd()) + 65536.0;
    double written = 0;
    return translatedUtf8(writeFileAtomically(
        std::filesystem::path(QFile::encodeName(path).toStdString()), [&](const WriteBytes& write) {
            return dxf::writeDxf(
                       record,
                       [&](std::string_view bytes) {
                           written += static_cast<double>(bytes.size());
                           return write(bytes) &&
                                  (!keepGoing || keepGoing(std::min(0.99, written / expected)));
                       }) &&
                   (!keepGoing || keepGoing(1.0));
        }));
}

std::optional<std::string> writePng(const QImage& picture, const PictureRecord& record, int scale,
                                    const QString& path, const KeepGoing& keepGoing) {
    if (scale != 1 && record.incomplete())
        return QCoreApplication::translate(texts::kExportContext, texts::kRecordIncomplete)
            .toStdString();
    ExportProgress progress(keepGoing);
    // Drawn once the file writer has found the target fit, so a wrong name is told at once.
    return writeThroughQt(
        path,
        [&](QIODevice& file) {
            QImage image = picture;
            if (scale != 1) {
                image = renderRecord(record, scale, progress.drawing());
                if (image.isNull()) return false;
                image.setDevicePixelRatio(1.0);
                // The resolution goes up with the scale, so the printed size stays the picture's.
                image.setDotsPerMeterX(3780 * scale);
                image.setDotsPerMeterY(3780 * scale);
            }
            // Encoded in memory first: Qt's PNG handler loses its buffers when a write fails
            // under it, as on a full disk or a cancel.
            QByteArray png;
            QBuffer buffer(&png);
            if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return false;
            return file.write(png) == png.size();
        },
        progress.writing());
}

}  // namespace moyan
