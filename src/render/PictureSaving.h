#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace moyan {

// Writes `image` as a Windows bitmap to `path`, exactly that name, replacing an existing file.
// The bitmap goes to a temporary file beside the target that is renamed into place only when
// complete, so a failure never leaves half a file nor harms the file it would replace. Returns
// why the file could not be written, in words for the user, or nothing on success.
std::optional<std::string> writeBitmap(const QImage& image, const QString& path);

// Writes a file the same way: `write` fills the temporary file and says whether it could.
std::optional<std::string> writeFileAtomically(const QString& path,
                                               const std::function<bool(QIODevice&)>& write);

}  // namespace moyan
