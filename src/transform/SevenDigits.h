// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace moyan {

// A nonzero value written with seven significant digits: (-1)^negative * digits * 10^(exponent
// - 6), digits from 1,000,000 to 9,999,999; what printing with "%.6e" shows.
struct SevenDigitDecimal {
    std::int32_t digits;
    int exponent;
    bool negative;
};

// x rounded to seven significant digits (halves to even, on x's exact value), by arithmetic.
// nullopt for zero, infinities, NaN, subnormals, and magnitudes below 1E-16 or from 1E+28 up,
// which the arithmetic leaves to the text routines.
std::optional<SevenDigitDecimal> sevenDigitDecimal(float x);

// x rounded to seven significant digits and read back as the nearest double: what printing x
// with seven digits and reading the text back gives. Zero keeps its sign; infinities and NaN
// come back as they went in.
double keptSevenDigits(float x);

// The same through the text itself: printed with seven significant digits and read back. The
// definition keptSevenDigits reproduces, and what it falls back to for the magnitudes the
// arithmetic leaves alone.
double keptSevenDigitsByText(float x);

}  // namespace moyan
