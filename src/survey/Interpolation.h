// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>

namespace moyan {

// A scattered survey point: position in millimetres and its elevation.
struct SurveyPoint {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// The fixed node grid: column a has X = 10·a − 50, row b has Y = 50 − 10·b (a, b = 0..9).
inline constexpr int kGridNodes = 10;
inline float nodeX(int column) { return static_cast<float>(10 * column - 50); }
inline float nodeY(int row) { return static_cast<float>(50 - 10 * row); }

// Node elevations indexed [column][row].
using NodeElevations = std::array<std::array<float, kGridNodes>, kGridNodes>;

// The inverse-distance weighted elevation at (x, y) from every point: weight 1 / (squared
// distance + 0.001), the squares and their sum in double precision and the weight kept in
// single; then both sums in single precision, point by point in order. NaN without points.
float interpolateElevation(float x, float y, std::span<const SurveyPoint> points);

// interpolateElevation at every node of the grid, to the bit.
NodeElevations interpolateNodes(std::span<const SurveyPoint> points);

}  // namespace moyan
