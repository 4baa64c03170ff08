// SPDX-License-Identifier: GPL-3.0-or-later
// The SVG and PDF exports as they were before the streaming writers: the record painted through
// QSvgGenerator and QPdfWriter. Kept only as the baseline the export benchmark measures against.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "record/PictureRecord.h"

namespace moyan::bench {

std::optional<std::string> writeSvgThroughQt(const PictureRecord& record, const QString& path);
std::optional<std::string> writePdfThroughQt(const PictureRecord& record, const QString& path);

}  // namespace moyan::bench
