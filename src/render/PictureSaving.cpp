// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PictureSaving.h"

#include <QFile>

#include "files/FileWriting.h"
#include "render/TranslatedText.h"

namespace moyan {

namespace {

// A write-only device that hands everything written to it on to the file writer. It may only be
// written front to back: a writer that went back to mend what it wrote is refused, never
// silently given a wrong file.
class ContentDevice : public QIODevice {
  public:
    ContentDevice(const WriteBytes& write, const std::function<bool()>& goOn)
        : write_(write), goOn_(goOn) {
        open(QIODevice::WriteOnly);
    }
    bool failed() const { return failed_; }
    bool seek(qint64 pos) override { return pos == this->pos() && QIODevice::seek(pos); }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (failed_ || !goOn_() || !write_({data, static_cast<std::size_t>(size)})) {
            failed_ = true;
            return -1;
        }
        return size;
    }

  private:
    const WriteBytes& write_;
    std::function<bool()> goOn_;
    bool failed_ = false;
};

}  // namespace

std::optional<std::string> writeThroughQt(const QString& path,
                                          const std::function<bool(QIODevice&)>& write,
                                          const KeepGoing& keepGoing) {
    return translatedUtf8(writeFileAtomically(
        std::filesystem::path(QFile::encodeName(path).toStdString()), [&](const WriteBytes& bytes) {
            ContentDevice device(bytes, [&] { return !keepGoing || keepGoing(1.0); });
            const bool wrote = write(device);
            return wrote && !device.failed();
        }));
}

std::optional<std::string> writeBitmap(const QImage& image, const QString& path) {
    // Qt writes 32-bit images as 24-bit bitmaps: every colour of the canvas survives.
    return writeThroughQt(path, [&](QIODevice& file) { return image.save(&file, "BMP"); });
}

}  // namespace moyan
