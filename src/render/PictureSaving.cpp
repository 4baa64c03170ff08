#include "render/PictureSaving.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "shell/ShellTexts.h"

namespace moyan {

namespace {

std::string reason(const char* what, const QString& systemText) {
    std::string text = what;
    if (!systemText.isEmpty())
        text += std::string("\r\n") + texts::kSystemSays + systemText.toStdString();
    return text;
}

}  // namespace

std::optional<std::string> writeFileAtomically(const QString& path,
                                               const std::function<bool(QIODevice&)>& write) {
    const QFileInfo target(path);
    if (target.isDir()) return reason(texts::kTargetIsFolder, {});
    if (!target.absoluteDir().exists()) return reason(texts::kFolderMissing, {});
    if (target.exists() && !target.isWritable()) return reason(texts::kFileReadOnly, {});

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return reason(texts::kCannotCreate, file.errorString());
    if (!write(file)) {
        const QString why = file.errorString();
        file.cancelWriting();
        return reason(texts::kCannotWrite, why);
    }
    if (!file.commit()) return reason(texts::kCannotWrite, file.errorString());
    return std::nullopt;
}

std::optional<std::string> writeBitmap(const QImage& image, const QString& path) {
    // Qt writes 32-bit images as 24-bit bitmaps: every colour of the canvas survives.
    return writeFileAtomically(path, [&](QIODevice& file) { return image.save(&file, "BMP"); });
}

}  // namespace moyan
