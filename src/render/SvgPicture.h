// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/FileWriting.h"
#include "record/PictureRecord.h"
#include "render/KeepGoing.h"

namespace moyan {

// The picture as an SVG document on a 257.44 x 166.42 mm page, one user unit to the millimetre,
// made as it is written: every connected run of the record is one polyline whose points read
// back as the record's own floats, and each run's pen is written once, on a group around it. A
// run longer than XML readers take in one attribute (some 60 KB of text) goes on in further
// polylines, each from the last point of the one before.
// Dashes are as long as on the canvas. False when `write` failed or `keepGoing` said stop.
bool writeSvgContent(const PictureRecord& record, const WriteBytes& write,
                     const KeepGoing& keepGoing);

}  // namespace moyan
