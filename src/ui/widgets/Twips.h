// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The windows were designed in twips: 15 to a pixel at 96 dpi.
namespace moyan::layout {

constexpr int kTwipsPerPixel = 15;
constexpr int px(int twips) { return twips / kTwipsPerPixel; }

}  // namespace moyan::layout
