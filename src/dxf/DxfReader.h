// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "dialogs/Dialogs.h"
#include "model/Text.h"
#include "record/PictureRecord.h"

namespace moyan::dxf {

// A DXF drawing as the record of the operations that draw it, in millimetres, in the file's
// order: lines and polylines (arcs, ellipses, splines and bulges evaluated into short segments),
// circles, points and one-line texts, each with its resolved pen; blocks inserted in place.
struct DxfDrawing {
    PictureRecord record;
    // Entities that were not drawn, by type, for one message.
    std::map<std::string, std::size_t> notRead;
};

// What reading gives: the drawing, or why the file is no DXF this program can read (a sentence
// without the file's name, for whoever shows it to translate).
struct DxfReadResult {
    std::optional<DxfDrawing> drawing;
    Message error;
};

// Reads an ASCII DXF file's bytes. Colour index 7 is white on a dark `background` and black on
// a light one, as CAD programs draw it.
DxfReadResult readDxf(std::string_view bytes, Color background = kBlack);

// The not-read counts as one sentence in the user's language, or "" when everything was read.
std::string notReadSummary(const Dialogs& dialogs,
                           const std::map<std::string, std::size_t>& notRead);

}  // namespace moyan::dxf
