// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

#include "model/Color.h"

namespace moyan {

// The start window's clock-work, free of any window so a test can drive it tick by tick: the
// product name scrolls left through the letters and re-enters from the right, the background
// flickers through a fixed sequence of colours, and the window closes on the 100th tick.
class StartTicker {
  public:
    static constexpr int kStartLeft = 3360;  // twips
    static constexpr int kStep = 150;
    static constexpr int kWrapBelow = -4575;
    static constexpr int kReenterAt = 5000;
    static constexpr std::int16_t kLastTick = 100;

    // One tick; true when this was the last one and the window should close.
    bool tick();

    int labelLeft() const { return labelLeft_; }
    Color background() const { return background_; }
    std::int16_t ticks() const { return ticks_; }

  private:
    double nextRandom();  // in [0, 1)

    int labelLeft_ = kStartLeft;
    Color background_ = rgb(255, 255, 255);
    std::int16_t ticks_ = 0;
    // A fixed seed: every start shows the same colours. minstd_rand's sequence is fixed by the
    // C++ standard, so it is also the same on every platform.
    std::minstd_rand random_{20240601u};
};

}  // namespace moyan
