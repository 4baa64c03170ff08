// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>
#include <cstddef>
#include <vector>

#include "record/PictureRecord.h"
#include "render/KeepGoing.h"
#include "view/RecordIndex.h"

namespace moyan {

struct DenseInkStorage;

// Draws a record's operations from `fromValue` on (see PictureRecord::forEachRun) with `p`. The
// output is the 96-dpi kept picture's layout with `unitsPerPixel` units of `p` to its pixel, so
// vector files get real coordinates rather than a transform; pens, dashes and text scale
// alike, and text is sized as on the kept picture whatever the device's resolution. Nothing is
// snapped to pixels. Long runs are drawn in parts, and `keepGoing` is asked after each part;
// false when it said stop, with only part of the record drawn.
bool paintRecord(QPainter& p, const PictureRecord& record, double unitsPerPixel,
                 std::size_t fromValue = 0, const KeepGoing& keepGoing = {});

// Draws the record as a view shows it: the 96-dpi picture's pixel p at p * zoom + offset in
// `p`'s units. Only what reaches `visible` (in the same units) is handed to Qt, pens are at least
// one device pixel wide, and consecutive points within half a device pixel merge, so a curve of
// a million segments zoomed out costs what its visible pixels cost.
//
// With an index of the record (up to date with it) on an image, the lines are read chunk by
// chunk: chunks wholly out of sight are passed over unread, and a chunk of a solid pen whose
// segments each fall within one device pixel, at two or more to a pixel on average, is painted as
// ink (DenseInk) instead of stroke by stroke. The picture then differs from the one drawn without
// the index only within DenseInk::reach(pen width) device pixels of such chunks' segments.
// `inkStorage`, if given, is DenseInk's storage kept from call to call.
void paintRecordView(QPainter& p, const PictureRecord& record, double zoom, QPointF offset,
                     const QRectF& visible, std::size_t fromValue = 0,
                     const RecordIndex* index = nullptr, DenseInkStorage* inkStorage = nullptr);

// Fills `area` with the record's background colour.
void paintRecordBackground(QPainter& p, const PictureRecord& record, const QRectF& area);

// The picture drawn from its record at `scale` times the 96-dpi size, antialiased. The image's
// device pixel ratio is `scale`, so it draws at the kept picture's size on a high-density screen.
// A null image when `keepGoing` said stop.
QImage renderRecord(const PictureRecord& record, double scale, const KeepGoing& keepGoing = {});

}  // namespace moyan
