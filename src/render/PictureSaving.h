// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "render/KeepGoing.h"

namespace moyan {

// Writes `image` as a Windows bitmap to `path`, exactly that name, replacing an existing file.
// Returns why the file could not be written, in words for the user, or nothing on success.
std::optional<std::string> writeBitmap(const QImage& image, const QString& path);

// Writes a file that Qt's writers fill (an image handler, the PDF or SVG engines) through the
// program's one file writer (files/FileWriting.h): `write` fills the device handed to it and
// says whether it could. Nothing Qt says about the device is trusted: every byte goes through
// the file writer, which checks each write, the flush and the close itself and puts the file in
// place only when all of it is on the disk. The device asks `keepGoing` (at its last word of how
// far the work has got) before each write, so a stop is heeded while Qt writes, too.
std::optional<std::string> writeThroughQt(const QString& path,
                                          const std::function<bool(QIODevice&)>& write,
                                          const KeepGoing& keepGoing = {});

}  // namespace moyan
