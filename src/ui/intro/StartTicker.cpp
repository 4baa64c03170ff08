// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/intro/StartTicker.h"

#include "model/Numbers.h"

namespace moyan {

double StartTicker::nextRandom() {
    // The engine yields 1 .. m-1; shifting by one and dividing by m-1 stays below 1.
    const auto v = random_() - std::minstd_rand::min();
    return static_cast<double>(v) / static_cast<double>(std::minstd_rand::max());
}

bool StartTicker::tick() {
    labelLeft_ -= kStep;
    if (labelLeft_ < kWrapBelow) labelLeft_ = kReenterAt;

    const double r = nextRandom();
    const double g = nextRandom();
    const double b = nextRandom();
    background_ =
        rgb(static_cast<int>(roundHalfEven(255 * r)), static_cast<int>(roundHalfEven(255 * g)),
            static_cast<int>(roundHalfEven(255 * b)));

    if (ticks_ < kLastTick) ++ticks_;
    return ticks_ == kLastTick;
}

}  // namespace moyan
