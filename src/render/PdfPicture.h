// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/FileWriting.h"
#include "record/PictureRecord.h"
#include "render/KeepGoing.h"

namespace moyan {

// The picture as a one-page PDF of the picture's size, made as it is written: the page is
// drawn in millimetres with the record's own floats, every connected run is one path stroked
// once with its pen set once, and the page's content is compressed as it goes. Text is drawn as
// the outlines of its glyphs in the font the canvas uses, so it looks the same on any reader
// without the font. Dashes are as long as on the canvas. False when `write` failed or
// `keepGoing` said stop.
bool writePdfContent(const PictureRecord& record, const WriteBytes& write,
                     const KeepGoing& keepGoing);

}  // namespace moyan
