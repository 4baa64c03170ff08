// SPDX-License-Identifier: GPL-3.0-or-later
#include "survey/Interpolation.h"

#include <limits>

namespace moyan {

float interpolateElevation(float x, float y, std::span<const SurveyPoint> points) {
    if (points.empty()) return std::numeric_limits<float>::quiet_NaN();
    float weightSum = 0.0f;
    float weightedSum = 0.0f;
    for (const SurveyPoint& p : points) {
        // The differences stay in single precision, as the coordinates are; only the squares
        // and their sum are taken in double.
        const double dy = y - p.y;
        const double dx = x - p.x;
        const float weight = static_cast<float>(1.0 / (dy * dy + dx * dx + 0.001));
        weightSum = weightSum + weight;
        const float term = weight * p.z;
        weightedSum = term + weightedSum;
    }
    return weightedSum / weightSum;
}

NodeElevations interpolateNodes(std::span<const SurveyPoint> points) {
    NodeElevations elevations{};
    if (points.empty()) {
        for (auto& column : elevations) column.fill(std::numeric_limits<float>::quiet_NaN());
        return elevations;
    }
    // Point by point over all nodes at once: each node still sums its points in order, with
    // the same operations as interpolateElevation, so every sum is the same to the bit; but the
    // inner loop runs over independent nodes, which the compiler can do several at a time.
    constexpr int kNodes = kGridNodes * kGridNodes;
    std::array<float, kNodes> x{}, y{}, weightSum{}, weightedSum{};
    for (int a = 0; a < kGridNodes; ++a) {
        for (int b = 0; b < kGridNodes; ++b) {
            x[a * kGridNodes + b] = nodeX(a);
            y[a * kGridNodes + b] = nodeY(b);
        }
    }
    for (const SurveyPoint& p : points) {
        for (int i = 0; i < kNodes; ++i) {
            const double dy = y[i] - p.y;
            const double dx = x[i] - p.x;
            const float weight = static_cast<float>(1.0 / (dy * dy + dx * dx + 0.001));
            weightSum[i] = weightSum[i] + weight;
            const float term = weight * p.z;
            weightedSum[i] = term + weightedSum[i];
        }
    }
    for (int a = 0; a < kGridNodes; ++a)
        for (int b = 0; b < kGridNodes; ++b)
            elevations[a][b] = weightedSum[a * kGridNodes + b] / weightSum[a * kGridNodes + b];
    return elevations;
}

}  // namespace moyan
