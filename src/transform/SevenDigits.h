#pragma once

namespace moyan {

// x rounded to seven significant digits (halves to even, on x's exact value) and read back as
// the nearest double: what printing x with seven digits and reading the text back gives. Zero
// keeps its sign; infinities and NaN come back as they went in.
double keptSevenDigits(float x);

}  // namespace moyan
