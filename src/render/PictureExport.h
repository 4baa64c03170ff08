// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <string>

#include "record/PictureRecord.h"
#include "render/KeepGoing.h"

namespace moyan {

// The exports go through the program's one file writer, as the bitmap does (see writeBitmap),
// and return why a file could not be written, in words for the user, or nothing on success.
// `keepGoing` hears how far an export has got; once it says stop, the export ends leaving
// neither the file nor a temporary one, and the file it would have replaced as it was.

// A vector picture on a 257.44 x 166.42 mm page in millimetres, written as it is made (see
// render/SvgPicture.h and render/PdfPicture.h): each connected run of lines one path whose
// points are the record's own, circles as circles, text as text in SVG and as its glyphs'
// outlines in PDF, with the colours, widths and the canvas's dashes.
std::optional<std::string> writeSvg(const PictureRecord& record, const QString& path,
                                    const KeepGoing& keepGoing = {});
std::optional<std::string> writePdf(const PictureRecord& record, const QString& path,
                                    const KeepGoing& keepGoing = {});

// The drawing for CAD programs: an ASCII DXF in millimetres (see dxf/DxfWriter.h), with the
// record's coordinates exactly.
std::optional<std::string> writeDxf(const PictureRecord& record, const QString& path,
                                    const KeepGoing& keepGoing = {});

// A PNG of the picture at 1, 2 or 4 times its 973 x 629 pixels. Once is the kept picture itself;
// larger scales are drawn again from the record.
std::optional<std::string> writePng(const QImage& picture, const PictureRecord& record, int scale,
                                    const QString& path, const KeepGoing& keepGoing = {});

}  // namespace moyan
