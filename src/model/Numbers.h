// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace moyan {

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -12.5 -> -12).
double roundHalfEven(double v);

// roundHalfEven, then a checked conversion to a 16-bit counter; nullopt when it does not fit
// (or v is not finite).
std::optional<std::int16_t> toInt16(double v);

// The leading number of a typed coordinate box: blanks, tabs and line feeds are skipped wherever
// they stand; then a sign, digits with at most one '.', an exponent introduced by E or D, or a
// leading &H / &O integer. Reading stops at the first character that cannot go on; no number
// gives 0. The value is the double nearest the written one, judged by its size however it is
// written: beyond double range it is infinite, below it 0.
double readLeadingNumber(std::string_view text);

// An input-box answer: the whole answer (blanks around it aside) must be one number in the same
// syntax. nullopt for an empty answer, trailing junk or a value beyond double range.
std::optional<double> parseAnswerNumber(std::string_view text);

// True when v rounds to a finite single: anything short of half a unit above the largest one,
// so 3.40282347E+38 fits. False for infinities and NaN.
bool fitsFloat(double v);

// v rounded to single precision; what does not fit becomes the infinity of v's sign (NaN stays
// NaN). For values that must stay finite, use checkedSingle.
float toSingle(double v);

// The one checked conversion of a computed coordinate to single precision: nullopt when v does
// not round to a finite single, so the caller can refuse the whole step with a message.
std::optional<float> checkedSingle(double v);

// At most seven significant digits, no trailing zeros, no decimal point on whole values, a period
// whatever the locale. Magnitudes from 1E-5 up to below 1E+7 are written plainly; others as
// mantissa and exponent, e.g. 1.234568E+07 and 2.5E-06.
std::string formatNumber(double v);

}  // namespace moyan
