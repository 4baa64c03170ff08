// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

class QPainter;

namespace moyan {

// The main window's 1024 x 768 background picture: an ink-wash landscape painted by the program
// itself, so no outside image is shipped. Painted from the painter's origin; a window paints
// only the part it shows, rather than keeping three megabytes of it from start-up on.
constexpr int kBackgroundWidth = 1024, kBackgroundHeight = 768;
void paintBackgroundPicture(QPainter& p);

// The program icon (an ink stone and a brush) at 32 x 32 and 16 x 16.
QIcon makeAppIcon();

}  // namespace moyan
