// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

#include "record/PictureRecord.h"

namespace moyan {

enum class PrintScale { TrueScale, FitToPage };

// Where the picture goes on a page whose printable area is `page` (in millimetres, from the
// page's printable corner): centred, at its own size (a 100 mm line measures 100 mm) or as large
// as fits. In millimetres too.
QRectF printedArea(const QSizeF& pageMm, PrintScale scale);

// Prints the picture with `p`, open on a printer (or any paged device) of `dotsPerInch`, whose
// printable area measures `pageMm`. Drawn from the record, so lines and text are as sharp as the
// printer makes them; a record that stopped short falls back to the kept picture.
void printPicture(QPainter& p, double dotsPerInch, const QSizeF& pageMm,
                  const PictureRecord& record, const QImage& picture, PrintScale scale);

}  // namespace moyan
