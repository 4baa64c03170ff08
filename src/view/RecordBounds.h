// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "record/PictureRecord.h"

namespace moyan {

// A box in millimetres.
struct MmBox {
    double left, bottom, right, top;
};

// The box around everything the record draws (circles whole, a text by its position), wherever
// it lies on the plane; nothing when the record is empty. Values that are not finite are left
// out, as the picture leaves them out.
std::optional<MmBox> recordBounds(const PictureRecord& record);

}  // namespace moyan
