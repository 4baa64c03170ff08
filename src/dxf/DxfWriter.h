// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string_view>

#include "record/PictureRecord.h"

namespace moyan::dxf {

// Takes the file's bytes piece by piece; false stops the writing.
using DxfSink = std::function<bool(std::string_view bytes)>;

// Writes the record as an ASCII DXF drawing in millimetres: AutoCAD R2000 (AC1015), text in
// code page 936 (GBK). Polyline runs become LWPOLYLINEs (closed when they end where they
// start), separate lines LINEs, circles CIRCLEs, points POINTs and texts TEXTs, each with its
// pen's colour (true colour and the nearest index colour), line type and line weight, at the
// record's coordinates. The background is no entity. The file goes out in pieces of about
// 64 KB, so a large drawing takes no more memory than that. Returns false when the sink
// refused a piece.
bool writeDxf(const PictureRecord& record, const DxfSink& sink);

}  // namespace moyan::dxf
