#pragma once

#include <QIcon>
#include <QImage>

namespace moyan {

// The main window's 1024 x 768 background picture: an ink-wash landscape painted by the program
// itself, so no outside image is shipped.
QImage makeBackgroundPicture();

// The program icon (an ink stone and a brush) at 32 x 32 and 16 x 16.
QIcon makeAppIcon();

}  // namespace moyan
